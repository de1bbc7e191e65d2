#include "tracing/shapes/Tracing_Shape_16.h"

int _typeNo16 = 0;
StarCount* _starTraceShape_16 = nullptr;

namespace {

// Each copy shows the bump picture twice, anchored at the middle of its left
// edge; the trail nodes follow the first three pictures and doneNode the sixth,
// so finished copies lie over the live trails.
const shapes::SheetLook& sheetLook() {
    auto bump = [](engine::Vec2 at, bool trailAfter) {
        return shapes::Placement{.at = at, .scale = {0.8f, 0.8f}, .anchor = {0, 0.5f}, .trailAfter = trailAfter};
    };
    static const shapes::SheetLook look{
        .picture = "tracing_shape_10.png",
        .pictures = {bump({162, 473}, true), bump({165, 333}, true), bump({462, 473}, true), bump({465, 333}, false),
                     bump({762, 473}, false), bump({765, 333}, false)},
        .arrowPicture = "tracing_arrow_2.png",
        .arrows = {{.at = {214, 562}, .rotation = 35}, {.at = {263, 350}, .scale = {-1, -1}, .rotation = -100}},
        .checkpointScale = 1.25f,
        .hit = shapes::HitRule::PenBox,
        .sparkleAt = shapes::SparkleAt::MiddlePathPoint,
        .doneNodeAt = shapes::DoneNodeAt::AfterPictures,
        .switchInputOn = false,
    };
    return look;
}

} // namespace

engine::Scene* Tracing_Shape_16::createScene(int background) {
    return shapes::sheetScene<Tracing_Shape_16>(background, _typeNo16);
}

bool Tracing_Shape_16::init() { return build(sheetLook(), shapes::doubleCurveSheet(), _typeNo16, _starTraceShape_16); }
