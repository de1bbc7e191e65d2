#pragma once
// Three hooks, each a stroke down that turns left at the bottom and up to
// its end, traced from the top through five checkpoints.

#include "tracing/shapes/kit/tracing_sheet.h"

class StarCount;

extern int _typeNo11;                 // the background number of the last createScene
extern StarCount* _starTraceShape_11; // the running sheet's overlay

class Tracing_Shape_11 : public shapes::TracingSheet {
public:
    static engine::Scene* createScene(int background);
    ENGINE_CREATE_FUNC(Tracing_Shape_11)
    bool init() override;
};
