/*
 * Describes a sheet of three hooks turning right as data and leaves the tracing to the base class;
 * build receives the look together with the path geometry, so the two have to agree.
 */
#include "tracing/shapes/Tracing_Shape_12.h"

int _typeNo12 = 0;
StarCount* _starTraceShape_12 = nullptr;

namespace {

// The sparkle of a finished copy bursts on its middle path point.
const shapes::SheetLook& sheetLook() {
    // The x scale of -1 mirrors each copy; flipping arrow 1 on both axes looks like a half turn.
    static const shapes::SheetLook look{
        .picture = "tracing_shape_6.png",
        .pictures = shapes::threeCopies({.scale = {-1, 1}}),
        .arrowPicture = "tracing_arrow_2.png",
        .arrows = {{.at = {145, 520}, .rotation = 90, .picture = "tracing_arrow_1.png"}, {.at = {213, 335}, .scale = {-1, -1}}},
        .sparkleAt = shapes::SparkleAt::MiddlePathPoint,
        .renderTexture = true,
    };
    return look;
}

} // namespace

engine::Scene* Tracing_Shape_12::createScene(int background) {
    return shapes::sheetScene<Tracing_Shape_12>(background, _typeNo12);
}

bool Tracing_Shape_12::init() { return build(sheetLook(), shapes::rightHookSheet(), _typeNo12, _starTraceShape_12); }
