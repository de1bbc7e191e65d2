/*
 * Sets up a sheet of four vertical lines from the shared line kit: createScene hands the
 * background and _typeNo1 to sheetScene, and init feeds the look, the line geometry and the
 * overlay pointer to buildLines.
 */
#include "tracing/shapes/Tracing_Shape_1.h"

#include "engine/render/sprite.h"

int _typeNo1 = 0;
StarCount* _starTraceShape_1 = nullptr;

namespace {

const shapes::SheetLook& sheetLook() {
    // Built once and shared by later sheets; copies is 4 to match the four pictures.
    static const shapes::SheetLook look{
        .picture = "tracing_shape_1.png",
        .pictures = {{.at = {200, 450}, .rotation = 90}, {.at = {400, 450}, .rotation = 90}, {.at = {600, 450}, .rotation = 90},
                     {.at = {800, 450}, .rotation = 90}},
        .arrowPicture = "tracing_arrow_1.png",
        .arrows = {{.at = {175, 520}, .rotation = 90}},
        .copies = 4,
        .doneNodeAt = shapes::DoneNodeAt::AfterSparkle,
    };
    return look;
}

} // namespace

engine::Scene* Tracing_Shape_1::createScene(int background) {
    return shapes::sheetScene<Tracing_Shape_1>(background, _typeNo1);
}

bool Tracing_Shape_1::init() { return buildLines(sheetLook(), shapes::standingLinesSheet(), _typeNo1, _starTraceShape_1, shapes::Axis::X); }
