#pragma once
// Three curves bowing to the left, each traced from its upper end round to its
// lower end through four checkpoints of its own.

#include "tracing/shapes/kit/tracing_sheet.h"

class StarCount;

extern int _typeNo7;                 // the background number of the last createScene
extern StarCount* _starTraceShape_7; // the running sheet's overlay

class Tracing_Shape_7 : public shapes::TracingSheet {
public:
    static engine::Scene* createScene(int background);
    ENGINE_CREATE_FUNC(Tracing_Shape_7)
    bool init() override;
};
