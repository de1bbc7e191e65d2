#pragma once
// One stroke over four arches standing edge to edge: the arch's path and three
// repeats of it, through thirteen checkpoints from the first arch's left foot to
// the last one's right foot.

#include "tracing/shapes/kit/tracing_sheet.h"

class StarCount;

extern int _typeNo14;                 // the background number of the last createScene
extern StarCount* _starTraceShape_14; // the running sheet's overlay

class Tracing_Shape_14 : public shapes::TracingSheet {
public:
    static engine::Scene* createScene(int background);
    ENGINE_CREATE_FUNC(Tracing_Shape_14)
    bool init() override;
    // Redraws all four arches, sparkles at the centre and ends the sheet at once.
    void completeDrawing(int unused) override;

    // The repeat step: the first picture's x less 20 design units, cut to whole window units.
    [[nodiscard]] float repeatStep() const;

protected:
    void buildCopyPaths() override {} // the repeats follow the pictures (init)
};
