#pragma once
// Three slanting lines falling to the left, each traced from its top end until
// the pen meets its bottom end, whatever way it takes.

#include "tracing/shapes/kit/line_sheets.h"

class StarCount;

extern int _typeNo4;                 // the background number of the last createScene
extern StarCount* _starTraceShape_4; // the running sheet's overlay

class Tracing_Shape_4 : public shapes::SegmentSheet {
public:
    static engine::Scene* createScene(int background);
    ENGINE_CREATE_FUNC(Tracing_Shape_4)
    bool init() override;
};
