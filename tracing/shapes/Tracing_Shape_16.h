#pragma once
// Three double curves, two bumps bulging to the right like a 3, each traced
// from the top left through eleven checkpoints; a checkpoint counts when the
// pen's box meets it (the pen trails the finger by one move).

#include "tracing/shapes/kit/tracing_sheet.h"

class StarCount;

extern int _typeNo16;                 // the background number of the last createScene
extern StarCount* _starTraceShape_16; // the running sheet's overlay

class Tracing_Shape_16 : public shapes::TracingSheet, public shapes::SheetExtras {
public:
    static engine::Scene* createScene(int background);
    ENGINE_CREATE_FUNC(Tracing_Shape_16)
    bool init() override;
};
