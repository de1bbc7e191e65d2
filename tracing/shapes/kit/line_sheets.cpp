/*
 * Runs two kinds of straight-line tracing from touch events: a stroke starts on a line's start
 * dot, draws a trail as the finger moves, and finishes when the pen's box meets that line's end
 * dot. The corridor kind also fails a stroke whose pen strays too far sideways. isDrawing marks a
 * live stroke and currentShape its line, counted from 1 in CorridorSheet and from 0 in
 * SegmentSheet. Finishing swaps the trail for one clean segment and parks the start dot out of
 * reach, so that line cannot be begun again; when the number finished equals the number of copies,
 * the overlay is told.
 */
#include "tracing/shapes/kit/line_sheets.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/input/touch.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "engine/visuals/particle_system.h"
#include "games/kit/kit.h"

#include <cmath>

using namespace engine;

namespace shapes {

namespace {

constexpr const char* kFailureVoices[] = {"ohono.ogg", "No.ogg"};
constexpr float kCorridorMargin = 20;

// The segment from a line's start dot to its dot `end`, in the finished colour and size.
void drawFinishedLine(DrawNode* into, const std::vector<Sprite*>& dots, size_t end, float radius) {
    // The bound also catches a lastPointIndex of 0 in CorridorSheet: 0 - 1 cast to size_t is huge,
    // so nothing is drawn.
    if (dots.empty() || end >= dots.size()) return;
    into->drawSegment(dots.front()->getPosition(), dots[end]->getPosition(), radius, kTrailColour);
}

} // namespace

bool CorridorSheet::buildLines(const SheetLook& sheetLook, const SheetData& data, int background, StarCount*& overlay,
                               Axis along) {
    axis = along;
    if (!build(sheetLook, data, background, overlay)) return false;
    penDot->setPosition({200 * sx, 540 * sy});
    // Starts at dot 1 because the start dots keep the scale the frame's build gave them; they only
    // turn white, in the next loop.
    for (const auto& dots : checkpointSprites)
        for (size_t i = 1; i < dots.size(); ++i) {
            dots[i]->setScale(sx, sy);
            dots[i]->setColor({255, 255, 255});
        }
    for (const auto& dots : checkpointSprites)
        if (!dots.empty()) dots.front()->setColor({255, 255, 255});
    return true;
}

// Only the margin is scaled here: a dot 40 wide with sx 1.5 gives 40 + 20 * 1.5 = 70 to each side.
// Without dots it is 0.
float CorridorSheet::corridorHalfWidth() const {
    if (checkpointSprites.empty() || checkpointSprites[0].empty()) return 0;
    const Size dot = checkpointSprites[0].front()->getContentSize();
    return axis == Axis::X ? dot.width + kCorridorMargin * sx : dot.height + kCorridorMargin * sy;
}

// Null when currentShape names no line, so callers test the result before clearing.
DrawNode* CorridorSheet::currentTrail() const {
    return currentShape >= 1 && currentShape <= static_cast<int>(trailNode.size())
               ? trailNode[static_cast<size_t>(currentShape - 1)]
               : nullptr;
}

bool CorridorSheet::onTouchBegan(Touch* touch, Event*) {
    touchPoint = toLayer(touch->getLocationInView());
    for (int k = 1; k <= lines(); ++k) {
        const auto& dots = checkpointSprites[static_cast<size_t>(k - 1)];
        if (dots.empty() || !dots[static_cast<size_t>(startCheckpoint)]->getBoundingBox().containsPoint(touchPoint)) continue;
        const Sprite* start = dots[static_cast<size_t>(startCheckpoint)];
        isDrawing = 1;
        penDot->setPosition(start->getPosition());
        currentShape = k;
        // The centre is cut to a whole number: a start dot at x 250.8 gives a corridor around 250.
        lineCoordinate = static_cast<int>(across(start->getPosition()));
        break;
    }
    return true;
}

void CorridorSheet::onTouchMoved(Touch* touch, Event*) {
    touchPoint = toLayer(touch->getLocationInView());
    // The pen stands where the previous event's trail ended.
    const float c = static_cast<float>(lineCoordinate), h = corridorHalfWidth(), q = across(penDot->getPosition());
    // Tests the pen before this event moves it, so leaving the corridor is noticed one event
    // later. With centre 200 and half-width 70 the pen may stand from 130 to 270, both included.
    if (q < c - h || q > c + h) {
        if (isDrawing != 1) return;
        ++_errors;
        isDrawing = 0;
        if (DrawNode* trail = currentTrail()) trail->clear();
        startCheckpoint = 0;
        kit::playOneOf(kFailureVoices);
        return;
    }
    if (isDrawing != 1) return;
    drawTrailInto(currentTrail(), toLayer(touch->getPreviousLocationInView()), touchPoint);
    const Rect pen = penDot->getBoundingBox();
    for (int k = 1; k <= lines(); ++k) {
        const auto& dots = checkpointSprites[static_cast<size_t>(k - 1)];
        // The end dot here is lastPointIndex - 1; SegmentSheet uses lastPointIndex itself.
        const size_t end = static_cast<size_t>(lastPointIndex - 1);
        if (end >= dots.size() || !pen.intersectsRect(dots[end]->getBoundingBox()) || currentShape != k) continue;
        completeDrawing(k);
        startCheckpoint = 0;
        isDrawing = 0;
        if (!arrow.empty()) arrow[0]->setVisible(false);
        break;
    }
}

void CorridorSheet::onTouchEnded(Touch* touch, Event*) {
    touchPoint = toLayer(touch->getLocationInView());
    // A stroke that finished or left the corridor has already set isDrawing to 0, so its lift
    // plays no second voice.
    if (isDrawing != 1) return;
    kit::playOneOf(kFailureVoices);
    isDrawing = 0;
    if (DrawNode* trail = currentTrail()) trail->clear();
    startCheckpoint = 0;
}

void CorridorSheet::completeDrawing(int line) {
    finishParticle->resetSystem();
    // Clears the trail of currentShape, not of `line`; onTouchMoved calls this only when the two
    // are equal.
    if (DrawNode* trail = currentTrail()) trail->clear();
    ++shapesDone;
    playPraise();
    if (line >= 1 && line <= lines()) {
        const auto& dots = checkpointSprites[static_cast<size_t>(line - 1)];
        const size_t middle = static_cast<size_t>(lastPointIndex / 2);
        if (middle < dots.size()) finishParticle->setPosition(dots[middle]->getPosition());
        drawFinishedLine(doneNode, dots, static_cast<size_t>(lastPointIndex - 1), kDoneRadius * (sx + sy) / 2);
        // Parked last, because drawFinishedLine reads the start dot's position.
        if (!dots.empty()) dots.front()->setPosition(kLineParking);
    }
    if (shapesDone == lines() && *overlayGlobal) (*overlayGlobal)->call_level_complete();
}

bool SegmentSheet::onTouchBegan(Touch* touch, Event*) {
    touchPoint = toLayer(touch->getLocationInView());
    for (int k = 0; k < look->copies; ++k) {
        const auto& dots = checkpointSprites[static_cast<size_t>(k)];
        if (dots.empty() || !dots[static_cast<size_t>(startCheckpoint)]->getBoundingBox().containsPoint(touchPoint)) continue;
        isDrawing = 1;
        penDot->setPosition(dots[static_cast<size_t>(startCheckpoint)]->getPosition());
        currentShape = k;
        break;
    }
    return true;
}

void SegmentSheet::onTouchMoved(Touch* touch, Event*) {
    touchPoint = toLayer(touch->getLocationInView());
    if (isDrawing != 1) return;
    drawTrail(toLayer(touch->getPreviousLocationInView()), touchPoint);
    // Only the current line's end dot counts; crossing another line's end dot does nothing. There
    // is no corridor, so the pen may wander on the way.
    const auto& dots = checkpointSprites[static_cast<size_t>(currentShape)];
    const size_t end = static_cast<size_t>(lastPointIndex);
    if (end >= dots.size() || !penDot->getBoundingBox().intersectsRect(dots[end]->getBoundingBox())) return;
    completeDrawing(0);
    startCheckpoint = 0;
    isDrawing = 0;
    if (!arrow.empty()) arrow[0]->setVisible(false);
}

// The argument is ignored: the line comes from currentShape, which must still be the stroke's own
// when this runs.
void SegmentSheet::completeDrawing(int) {
    finishParticle->resetSystem();
    if (DrawNode* trail = trailNode[static_cast<size_t>(currentShape)]) trail->clear();
    ++shapesDone;
    playPraise();
    const auto& dots = checkpointSprites[static_cast<size_t>(currentShape)];
    // Whole division: lastPointIndex 3 puts the sparkle on dot 1, and 1 puts it on dot 0, the
    // start dot, so its position has to be read before the parking below.
    const size_t middle = static_cast<size_t>(lastPointIndex / 2);
    if (middle < dots.size()) finishParticle->setPosition(dots[middle]->getPosition());
    drawFinishedLine(doneNode, dots, static_cast<size_t>(lastPointIndex), kDoneRadius * (sx + sy) / 2);
    if (!dots.empty()) dots.front()->setPosition(kLineParking);
    if (shapesDone == look->copies && *overlayGlobal) (*overlayGlobal)->call_level_complete();
}

} // namespace shapes
