/*
 * Sets up three lines slanting down to the left: the same line picture and places as the
 * right-falling sheet, turned by -65 instead of 65 degrees. Here init adds nothing to build, so
 * the dots keep its styling.
 */
#include "tracing/shapes/Tracing_Shape_4.h"

#include "engine/render/sprite.h"

int _typeNo4 = 0;
StarCount* _starTraceShape_4 = nullptr;

namespace {

const shapes::SheetLook& sheetLook() {
    static const shapes::SheetLook look{
        .picture = "tracing_shape_1.png",
        .pictures = {{.at = {210, 450}, .rotation = -65}, {.at = {510, 450}, .rotation = -65}, {.at = {810, 450}, .rotation = -65}},
        .arrowPicture = "tracing_arrow_1.png",
        .arrows = {{.at = {216, 518}, .rotation = -65}},
    };
    return look;
}

} // namespace

engine::Scene* Tracing_Shape_4::createScene(int background) {
    return shapes::sheetScene<Tracing_Shape_4>(background, _typeNo4);
}

bool Tracing_Shape_4::init() { return build(sheetLook(), shapes::fallingLeftSheet(), _typeNo4, _starTraceShape_4); }
