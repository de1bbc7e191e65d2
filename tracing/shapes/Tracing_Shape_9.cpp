#include "tracing/shapes/Tracing_Shape_9.h"

int _typeNo9 = 0;
StarCount* _starTraceShape_9 = nullptr;

namespace {

// Arrow 0 is turned by a half turn and mirrored on both axes, so it shows as
// drawn; arrow 1 shows turned.
const shapes::SheetLook& sheetLook() {
    static const shapes::SheetLook look{
        .picture = "tracing_shape_5.png",
        .pictures = shapes::threeCopies(),
        .arrowPicture = "tracing_arrow_2.png",
        .arrows = {{.at = {209, 562}, .scale = {-1, -1}, .rotation = 180}, {.at = {209, 335}, .rotation = 180}},
    };
    return look;
}

} // namespace

engine::Scene* Tracing_Shape_9::createScene(int background) {
    return shapes::sheetScene<Tracing_Shape_9>(background, _typeNo9);
}

bool Tracing_Shape_9::init() { return build(sheetLook(), shapes::circleSheet(), _typeNo9, _starTraceShape_9); }
