#pragma once
// Three curves bowing to the right (the left curve's picture turned by 180
// degrees), each traced from its upper end round to its lower end through four
// checkpoints, each checkpoint sprite tagged with its index.

#include "tracing/shapes/kit/tracing_sheet.h"

class StarCount;

extern int _typeNo8;                 // the background number of the last createScene
extern StarCount* _starTraceShape_8; // the running sheet's overlay

class Tracing_Shape_8 : public shapes::TracingSheet {
public:
    static engine::Scene* createScene(int background);
    ENGINE_CREATE_FUNC(Tracing_Shape_8)
    bool init() override;
};
