/*
 * Traces one figure through an ordered chain of dots, with its own touch handlers. A touch on the
 * due dot starts the stroke, moves advance nextCheckpoint, and a lift before the last dot starts
 * the chain over. The last dot sets isFinished and schedules completeDrawing, which redraws the
 * figure from segmentEnds and ends the level.
 */
#include "tracing/shapes/Tracing_Shape_15.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/input/touch.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "engine/visuals/particle_system.h"
#include "games/kit/kit.h"

using namespace engine;

int _typeNo15 = 0;
StarCount* _starTraceShape_15 = nullptr;

namespace {

constexpr float kDrawDelay = 1.5f;
constexpr const char* kFailureVoices[] = {"ohono.ogg", "No.ogg"};

const shapes::SheetLook& sheetLook() {
    static const shapes::SheetLook look{
        .picture = "tracing_shape_8.png",
        .pictures = {{.at = {494, 405}}},
        .copies = 1,
        .checkpointScale = 1.5f,
        .sparkleAt = shapes::SparkleAt::Fixed,
        .sparklePoint = {512, 384},
        .doneNodeAt = shapes::DoneNodeAt::AfterPictures,
        .switchInputOn = false,
    };
    return look;
}

} // namespace

engine::Scene* Tracing_Shape_15::createScene(int background) {
    return shapes::sheetScene<Tracing_Shape_15>(background, _typeNo15);
}

bool Tracing_Shape_15::init() {
    if (!build(sheetLook(), shapes::dotChainSheet(), _typeNo15, _starTraceShape_15)) return false;
    for (const shapes::DesignPoint& p : shapes::dotChainSegmentEnds()) segmentEnds.push_back({p.x * sx, p.y * sy});
    // The chain dots are never seen; their opacity marks which are still due.
    for (Sprite* dot : checkpointSprites[0]) {
        dot->setVisible(false);
        // 255 and 254 look alike on screen, so opacity can serve as a flag.
        dot->setOpacity(kDue);
    }
    return true;
}

Sprite* Tracing_Shape_15::dueDot() const {
    const auto& dots = checkpointSprites[0];
    return nextCheckpoint >= 0 && nextCheckpoint < static_cast<int>(dots.size()) ? dots[static_cast<size_t>(nextCheckpoint)]
                                                                                 : nullptr;
}

bool Tracing_Shape_15::onTouchBegan(Touch* touch, Event*) {
    touchPoint = toLayer(touch->getLocationInView());
    // Between the last dot and the scheduled redraw, a new touch must not start another stroke.
    if (isFinished == 1) return true;
    // After the last dot the index stands past the chain: nothing is read there.
    if (Sprite* due = dueDot(); due && due->getBoundingBox().containsPoint(touchPoint)) {
        // A touch that misses the due dot starts no stroke. Since a lift resets the index to 0,
        // every new attempt begins at the first dot.
        isDrawing = 1;
        penDot->setPosition(due->getPosition());
    }
    return true;
}

void Tracing_Shape_15::onTouchMoved(Touch* touch, Event*) {
    touchPoint = toLayer(touch->getLocationInView());
    if (isDrawing != 1) return;
    drawTrail(toLayer(touch->getPreviousLocationInView()), touchPoint);
    // The pen moves before the box test, so the test uses the finger's current position. At most
    // one dot is taken per move event, which keeps the order.
    penDot->setPosition(touchPoint);
    Sprite* due = dueDot();
    if (due && due->getOpacity() == kDue && due->getBoundingBox().intersectsRect(penDot->getBoundingBox())) {
        due->setOpacity(kReached);
        due->setVisible(false);
        ++nextCheckpoint;
    }
    if (nextCheckpoint != kDots) return;
    // Clearing isDrawing makes the coming lift return early in onTouchEnded; otherwise it would
    // count an error and reset the finished chain.
    isDrawing = 0;
    isFinished = 1;
    scheduleOnce([this](float) { completeDrawing(); }, "completeDrawing", kDrawDelay);
}

void Tracing_Shape_15::onTouchEnded(Touch* touch, Event*) {
    touchPoint = toLayer(touch->getLocationInView());
    if (isDrawing != 1) return;
    nextCheckpoint = 0;
    if (trailNode[0]) trailNode[0]->clear();
    isDrawing = 0;
    ++_errors;
    // Only the opacity is restored; the dots stay invisible from init on.
    for (Sprite* dot : checkpointSprites[0]) dot->setOpacity(kDue);
    kit::playOneOf(kFailureVoices);
}

void Tracing_Shape_15::completeDrawing() {
    finishParticle->resetSystem();
    finishParticle->setPosition({512 * sx, 384 * sy});
    if (trailNode[0]) trailNode[0]->clear();
    playPraise();
    const float radius = shapes::kDoneRadius * (sx + sy) / 2;
    // Ends are read in pairs, 0-1, 2-3 up to 12-13, so 14 ends give seven separate segments.
    for (size_t k = 0; k + 1 < segmentEnds.size(); k += 2)
        doneNode->drawSegment(segmentEnds[k], segmentEnds[k + 1], radius, shapes::kTrailColour);
    if (_starTraceShape_15) _starTraceShape_15->call_level_complete();
}
