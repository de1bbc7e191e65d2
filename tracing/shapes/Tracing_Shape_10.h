#pragma once
// Three circles, each traced clockwise from the top and back to the top
// through nine checkpoints (the anticlockwise sheet's path, its checkpoints reversed).

#include "tracing/shapes/kit/tracing_sheet.h"

class StarCount;

extern int _typeNo10;                 // the background number of the last createScene
extern StarCount* _starTraceShape_10; // the running sheet's overlay

class Tracing_Shape_10 : public shapes::TracingSheet {
public:
    static engine::Scene* createScene(int background);
    ENGINE_CREATE_FUNC(Tracing_Shape_10)
    bool init() override;
};
