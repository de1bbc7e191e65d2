/*
 * Sets up a sheet of three horizontal lines from the shared line kit. It passes Axis::Y to
 * buildLines where the vertical sheet passes Axis::X, and leaves copies at its default for the
 * three pictures.
 */
#include "tracing/shapes/Tracing_Shape_2.h"

#include "engine/render/sprite.h"

int _typeNo2 = 0;
StarCount* _starTraceShape_2 = nullptr;

namespace {

const shapes::SheetLook& sheetLook() {
    static const shapes::SheetLook look{
        .picture = "tracing_shape_1.png",
        .pictures = {{.at = {200, 541}}, {.at = {520, 541}}, {.at = {820, 541}}},
        .arrowPicture = "tracing_arrow_1.png",
        .arrows = {{.at = {130, 563}}},
        .doneNodeAt = shapes::DoneNodeAt::AfterSparkle,
    };
    return look;
}

} // namespace

engine::Scene* Tracing_Shape_2::createScene(int background) {
    return shapes::sheetScene<Tracing_Shape_2>(background, _typeNo2);
}

bool Tracing_Shape_2::init() { return buildLines(sheetLook(), shapes::sleepingLinesSheet(), _typeNo2, _starTraceShape_2, shapes::Axis::Y); }
