#include "tracing/shapes/Tracing_Shape_9.h"

#include "core/screen/scenes.h"

int _typeNo9 = 0;
StarCount* _starTraceShape_9 = nullptr;

namespace {

// Arrow 0 is turned by a half turn and mirrored on both axes, so it shows as
// drawn; arrow 1 shows turned.
const shapes::SheetLook& circleLook() {
    static const shapes::SheetLook sheet{
        .picture = "tracing_shape_5.png",
        .pictures = {{.at = {210, 449}}, {.at = {510, 449}}, {.at = {810, 449}}},
        .arrowPicture = "tracing_arrow_2.png",
        .arrows = {{.at = {209, 562}, .scale = {-1, -1}, .rotation = 180}, {.at = {209, 335}, .rotation = 180}},
    };
    return sheet;
}

} // namespace

engine::Scene* Tracing_Shape_9::createScene(int background) {
    _typeNo9 = background;
    return kit::sceneOf<Tracing_Shape_9>(shapes::kSceneName);
}

bool Tracing_Shape_9::init() { return build(circleLook(), shapes::circleSheet(), _typeNo9, _starTraceShape_9); }
