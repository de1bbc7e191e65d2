/*
 * Describes a sheet of three hooks over the top as data and leaves the tracing to the base class;
 * build receives the look together with the path geometry, so the two have to agree.
 */
#include "tracing/shapes/Tracing_Shape_13.h"

int _typeNo13 = 0;
StarCount* _starTraceShape_13 = nullptr;

namespace {

// The sparkle of a finished copy bursts on its middle path point.
const shapes::SheetLook& sheetLook() {
    // Only arrow 0 replaces arrowPicture; arrow 1 uses it mirrored left to right.
    static const shapes::SheetLook look{
        .picture = "tracing_shape_6.png",
        .pictures = shapes::threeCopies({.rotation = 180}),
        .arrowPicture = "tracing_arrow_2.png",
        .arrows = {{.at = {145, 380}, .rotation = 90, .picture = "tracing_arrow_1.png"}, {.at = {205, 566}, .scale = {-1, 1}}},
        .sparkleAt = shapes::SparkleAt::MiddlePathPoint,
        .renderTexture = true,
    };
    return look;
}

} // namespace

engine::Scene* Tracing_Shape_13::createScene(int background) {
    return shapes::sheetScene<Tracing_Shape_13>(background, _typeNo13);
}

bool Tracing_Shape_13::init() { return build(sheetLook(), shapes::overHookSheet(), _typeNo13, _starTraceShape_13); }
