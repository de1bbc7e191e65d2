/*
 * Runs a zig-zag of five pictures as a single copy traced in one stroke. After build, init moves
 * the pictures edge to edge. No dense path is built, so completeDrawing redraws the figure from
 * the checkpoint corners and then ends the level.
 */
#include "tracing/shapes/Tracing_Shape_6.h"

#include "core/overlay/StarCount.h"
#include "engine/render/draw_node.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

int _typeNo6 = 0;
StarCount* _starTraceShape_6 = nullptr;

namespace {

constexpr int kPictures = 5;
constexpr float kPictureWidth = 166; // "tracing_shape_3.png"

const shapes::SheetLook& sheetLook() {
    static const shapes::SheetLook look = [] {
        shapes::SheetLook l{
            .picture = "tracing_shape_3.png",
            .arrowPicture = "tracing_arrow_1.png",
            .arrows = {{.at = {81, 504}, .rotation = 65}, {.at = {179, 425}, .rotation = 295}},
            .copies = 1,
            .sparkleAt = shapes::SparkleAt::Fixed,
            .sparklePoint = {512, 384},
            .doneNodeAt = shapes::DoneNodeAt::AfterSparkle,
        };
        // The x values are 170, 336, 502, 668 and 834, one picture width apart.
        for (int k = 0; k < kPictures; ++k)
            l.pictures.push_back({.at = {170 + kPictureWidth * static_cast<float>(k), 449}, .rotation = 180});
        return l;
    }();
    return look;
}

} // namespace

engine::Scene* Tracing_Shape_6::createScene(int background) {
    return shapes::sheetScene<Tracing_Shape_6>(background, _typeNo6);
}

bool Tracing_Shape_6::init() {
    if (!build(sheetLook(), shapes::zigZagSheet(), _typeNo6, _starTraceShape_6)) return false;
    standEdgeToEdge(); // by the picture's own width
    return true;
}

void Tracing_Shape_6::completeDrawing(int) {
    finishParticle->resetSystem();
    finishParticle->setPosition({512 * sx, 384 * sy});
    // The hand-drawn trail goes first, so that only the straight segments remain.
    if (trailNode[0]) trailNode[0]->clear();
    playPraise();
    const std::vector<Vec2>& corners = checkpointPoints[0];
    const float radius = shapes::kDoneRadius * (sx + sy) / 2;
    // Starting at 1 joins each corner to the one before it; eleven corners give ten segments.
    for (size_t k = 1; k < corners.size(); ++k) doneNode->drawSegment(corners[k - 1], corners[k], radius, shapes::kTrailColour);
    if (_starTraceShape_6) _starTraceShape_6->call_level_complete();
}
