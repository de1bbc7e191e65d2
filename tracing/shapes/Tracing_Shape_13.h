#pragma once
// Three hooks over the top (the left hook's picture turned by 180 degrees),
// each traced from its free end over the top and down through five checkpoints.

#include "tracing/shapes/kit/tracing_sheet.h"

class StarCount;

extern int _typeNo13;                 // the background number of the last createScene
extern StarCount* _starTraceShape_13; // the running sheet's overlay

class Tracing_Shape_13 : public shapes::TracingSheet {
public:
    static engine::Scene* createScene(int background);
    ENGINE_CREATE_FUNC(Tracing_Shape_13)
    bool init() override;
};
