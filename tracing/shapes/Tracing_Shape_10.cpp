#include "tracing/shapes/Tracing_Shape_10.h"

int _typeNo10 = 0;
StarCount* _starTraceShape_10 = nullptr;

namespace {

// Arrow 1 shows as drawn above the circle, arrow 2 turned half a turn below it.
const shapes::SheetLook& sheetLook() {
    static const shapes::SheetLook look{
        .picture = "tracing_shape_5.png",
        .pictures = shapes::threeCopies(),
        .arrowPicture = "tracing_arrow_2.png",
        .arrows = {{.at = {209, 562}}, {.at = {209, 335}, .scale = {-1, -1}}},
        .renderTexture = true,
    };
    return look;
}

} // namespace

engine::Scene* Tracing_Shape_10::createScene(int background) {
    return shapes::sheetScene<Tracing_Shape_10>(background, _typeNo10);
}

bool Tracing_Shape_10::init() { return build(sheetLook(), shapes::clockwiseCircleSheet(), _typeNo10, _starTraceShape_10); }
