#pragma once
// Three slanting lines falling to the right, each traced from its top end until
// the pen meets its bottom end, whatever way it takes.

#include "tracing/shapes/kit/line_sheets.h"

class StarCount;

extern int _typeNo3;                 // the background number of the last createScene
extern StarCount* _starTraceShape_3; // the running sheet's overlay

class Tracing_Shape_3 : public shapes::SegmentSheet {
public:
    static engine::Scene* createScene(int background);
    ENGINE_CREATE_FUNC(Tracing_Shape_3)
    bool init() override;
};
