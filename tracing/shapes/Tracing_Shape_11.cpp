/*
 * Describes a sheet of three hooks turning left as data and leaves the tracing to the base class:
 * init passes the look, the hook geometry, _typeNo11 and the overlay pointer to build and returns
 * its result.
 */
#include "tracing/shapes/Tracing_Shape_11.h"

int _typeNo11 = 0;
StarCount* _starTraceShape_11 = nullptr;

namespace {

// The sparkle of a finished copy bursts on its middle path point.
const shapes::SheetLook& sheetLook() {
    // Arrow 0 names its own picture, which replaces arrowPicture; arrow 1 names none.
    static const shapes::SheetLook look{
        .picture = "tracing_shape_6.png",
        .pictures = shapes::threeCopies(),
        .arrowPicture = "tracing_arrow_2.png",
        .arrows = {{.at = {274, 518}, .rotation = 90, .picture = "tracing_arrow_1.png"}, {.at = {213, 335}, .rotation = 180}},
        .sparkleAt = shapes::SparkleAt::MiddlePathPoint,
        .renderTexture = true,
    };
    return look;
}

} // namespace

engine::Scene* Tracing_Shape_11::createScene(int background) {
    return shapes::sheetScene<Tracing_Shape_11>(background, _typeNo11);
}

bool Tracing_Shape_11::init() { return build(sheetLook(), shapes::leftHookSheet(), _typeNo11, _starTraceShape_11); }
