/*
 * Sets up three lines slanting down to the right, then restyles the checkpoint dots that build has
 * created. The restyling has to follow a successful build, because it works on the sprites in
 * checkpointSprites.
 */
#include "tracing/shapes/Tracing_Shape_3.h"

#include "engine/render/sprite.h"

int _typeNo3 = 0;
StarCount* _starTraceShape_3 = nullptr;

namespace {

const shapes::SheetLook& sheetLook() {
    static const shapes::SheetLook look{
        .picture = "tracing_shape_1.png",
        .pictures = {{.at = {210, 450}, .rotation = 65}, {.at = {510, 450}, .rotation = 65}, {.at = {810, 450}, .rotation = 65}},
        .arrowPicture = "tracing_arrow_1.png",
        .arrows = {{.at = {156, 513}, .rotation = 65}},
    };
    return look;
}

} // namespace

engine::Scene* Tracing_Shape_3::createScene(int background) {
    return shapes::sheetScene<Tracing_Shape_3>(background, _typeNo3);
}

bool Tracing_Shape_3::init() {
    if (!build(sheetLook(), shapes::fallingRightSheet(), _typeNo3, _starTraceShape_3)) return false;
    // The inner dots are smaller, and all keep the picture's own colour.
    for (const auto& dots : checkpointSprites)
        for (size_t i = 0; i < dots.size(); ++i) {
            // Setting the scale replaces the one from build; sx and sy keep the dots in proportion
            // to the window.
            if (i == 1 || i == 2) dots[i]->setScale(1.5f * sx, 1.5f * sy);
            dots[i]->setColor({255, 255, 255});
        }
    return true;
}
