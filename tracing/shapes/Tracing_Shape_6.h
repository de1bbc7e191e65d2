#pragma once
// One zig-zag of ten straight strokes through its eleven corners, traced from
// the top-left corner; the corners are both the checkpoints and the path the
// finished line is redrawn on.

#include "tracing/shapes/kit/tracing_sheet.h"

class StarCount;

extern int _typeNo6;                 // the background number of the last createScene
extern StarCount* _starTraceShape_6; // the running sheet's overlay

class Tracing_Shape_6 : public shapes::TracingSheet {
public:
    static engine::Scene* createScene(int background);
    ENGINE_CREATE_FUNC(Tracing_Shape_6)
    bool init() override;
    // Joins the corners with ten segments, sparkles at the centre and ends the sheet at once.
    void completeDrawing(int unused) override;

protected:
    void buildCopyPaths() override {} // no dense path
};
