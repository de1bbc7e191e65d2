#include "tracing/shapes/Tracing_Shape_5.h"

int _typeNo5 = 0;
StarCount* _starTraceShape_5 = nullptr;

namespace {

// The sparkle of a finished copy bursts on its middle path point, the angle's tip.
const shapes::SheetLook& sheetLook() {
    static const shapes::SheetLook look{
        .picture = "tracing_shape_2.png",
        .pictures = shapes::threeCopies(),
        .arrowPicture = "tracing_arrow_1.png",
        .arrows = {{.at = {168, 411}, .rotation = 50}, {.at = {213, 524}, .scale = {-1, -1}, .rotation = -50}},
        .sparkleAt = shapes::SparkleAt::MiddlePathPoint,
    };
    return look;
}

} // namespace

engine::Scene* Tracing_Shape_5::createScene(int background) {
    return shapes::sheetScene<Tracing_Shape_5>(background, _typeNo5);
}

bool Tracing_Shape_5::init() { return build(sheetLook(), shapes::angleSheet(), _typeNo5, _starTraceShape_5); }
