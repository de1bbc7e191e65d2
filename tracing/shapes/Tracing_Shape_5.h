#pragma once
// Three left-pointing angles, each traced from its upper end down to the tip
// and on to its lower end through four checkpoints of its own.

#include "tracing/shapes/kit/tracing_sheet.h"

class StarCount;

extern int _typeNo5;                 // the background number of the last createScene
extern StarCount* _starTraceShape_5; // the running sheet's overlay

class Tracing_Shape_5 : public shapes::TracingSheet {
public:
    static engine::Scene* createScene(int background);
    ENGINE_CREATE_FUNC(Tracing_Shape_5)
    bool init() override;
};
