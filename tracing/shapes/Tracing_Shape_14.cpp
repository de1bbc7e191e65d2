/*
 * Runs four arches as a single copy traced in one stroke. After build, init moves the pictures
 * edge to edge and derives the paths of arches two to four from the first arch's path. Once the
 * stroke is done, completeDrawing draws dots on all four paths and ends the level.
 */
#include "tracing/shapes/Tracing_Shape_14.h"

#include "core/overlay/StarCount.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "engine/visuals/particle_system.h"

#include <cmath>

using namespace engine;

int _typeNo14 = 0;
StarCount* _starTraceShape_14 = nullptr;

namespace {

constexpr int kArches = 4;
constexpr float kArchWidth = 195; // "tracing_shape_7.png"

const shapes::SheetLook& sheetLook() {
    static const shapes::SheetLook look = [] {
        shapes::SheetLook l{
            .picture = "tracing_shape_7.png",
            .arrowPicture = "tracing_arrow_2.png",
            .arrows = {{.at = {103, 390}, .scale = {-1, -1}, .rotation = 110}, {.at = {305, 430}, .rotation = 45}},
            .copies = 1,
            .sparkleAt = shapes::SparkleAt::Fixed,
            .sparklePoint = {512, 384},
            .doneNodeAt = shapes::DoneNodeAt::AfterPictures,
        };
        // The x values are 215, 410, 605 and 800; the anchor puts each arch's bottom middle there.
        for (int k = 0; k < kArches; ++k)
            l.pictures.push_back({.at = {215 + kArchWidth * static_cast<float>(k), 360}, .anchor = {0.5f, 0}});
        return l;
    }();
    return look;
}

} // namespace

engine::Scene* Tracing_Shape_14::createScene(int background) {
    return shapes::sheetScene<Tracing_Shape_14>(background, _typeNo14);
}

bool Tracing_Shape_14::init() {
    if (!build(sheetLook(), shapes::fourArchSheet(), _typeNo14, _starTraceShape_14)) return false;
    standEdgeToEdge(); // by the picture's own width
    const float d = repeatStep();
    // Each list is the one before it moved right by d, so list - 1 must get its point i first.
    // With d 195, a point at x 100 repeats at 295, 490 and 685.
    for (size_t i = 0; i < pathPoints[0].size(); ++i)
        for (size_t list = 1; list < kArches; ++list)
            pathPoints[list].push_back({pathPoints[list - 1][i].x + d, pathPoints[0][i].y});
    return true;
}

float Tracing_Shape_14::repeatStep() const {
    // With sx 1 and the first picture at x 215 this gives 195, the arch width. Without pictures it
    // is 0, and the repeats would lie on the first arch.
    return shapeImage.empty() ? 0 : std::trunc(shapeImage[0]->getPositionX() - 20 * sx);
}

void Tracing_Shape_14::completeDrawing(int) {
    finishParticle->resetSystem();
    finishParticle->setPosition({512 * sx, 384 * sy});
    if (trailNode[0]) trailNode[0]->clear();
    playPraise();
    const float radius = shapes::kDoneRadius * (sx + sy) / 2;
    for (size_t i = 0; i < pathPoints[0].size(); ++i)
        for (size_t list = 0; list < kArches; ++list) doneNode->drawDot(pathPoints[list][i], radius, shapes::kTrailColour);
    if (_starTraceShape_14) _starTraceShape_14->call_level_complete();
}
