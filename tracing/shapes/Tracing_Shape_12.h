#pragma once
// Three hooks, each a stroke down that turns right at the bottom and up to
// its end (the left hook's picture mirrored), traced from the top through five checkpoints.

#include "tracing/shapes/kit/tracing_sheet.h"

class StarCount;

extern int _typeNo12;                 // the background number of the last createScene
extern StarCount* _starTraceShape_12; // the running sheet's overlay

class Tracing_Shape_12 : public shapes::TracingSheet {
public:
    static engine::Scene* createScene(int background);
    ENGINE_CREATE_FUNC(Tracing_Shape_12)
    bool init() override;
};
