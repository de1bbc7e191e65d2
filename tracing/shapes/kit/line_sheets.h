#pragma once
// The rules of the line sheets, on the frame: a straight line traced inside a
// corridor around it (standing lines: the corridor's axis is x; sleeping
// lines: y), and a slanting segment traced from its start dot until the pen
// meets its end dot. Neither uses the checkpoint rule: each line's dots are in
// checkpointSprites, dot 0 the start.

#include "tracing/shapes/kit/tracing_sheet.h"

namespace shapes {

// A finished line's start dot is parked here (the checkpoint sheets park farther).
inline const engine::Vec2 kLineParking{999999, 999999};

enum class Axis { X, Y };

// Lines traced inside a corridor. `currentShape` is the line's number, 1 to N
// (its trail is trailNode[currentShape - 1]); a pen outside the corridor fails the
// stroke with one error, a lift fails it with a voice only.
class CorridorSheet : public TracingSheet {
public:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Finishes line `line` (1 to N): sparkle on its middle dot, one segment from its
    // start to its end dot, its start parked; the last line ends the sheet.
    void completeDrawing(int line) override;

    // The corridor's half-width: the dot picture's own width (height on Y) plus 20 design units.
    [[nodiscard]] float corridorHalfWidth() const;

    int lineCoordinate = 0; // the corridor's centre: the start dot's x (or y), cut to whole units

protected:
    // The frame's build; then the pen at (200, 540) and the dots after the first at the design scale.
    bool buildLines(const SheetLook& look, const SheetData& data, int background, StarCount*& overlay, Axis along);

private:
    [[nodiscard]] int lines() const { return look ? look->copies : 0; }
    [[nodiscard]] float across(engine::Vec2 p) const { return axis == Axis::X ? p.x : p.y; }
    [[nodiscard]] engine::DrawNode* currentTrail() const;

    Axis axis = Axis::X;
};

// Slanting segments: a stroke begins on any line's start dot (isDrawing is not
// consulted) and ends when the pen's box meets the end dot of its own line; a lift
// before that fails it with one error.
class SegmentSheet : public TracingSheet {
public:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // Finishes the current line: sparkle on dot lastPointIndex / 2, one segment, its start parked.
    void completeDrawing(int unused) override;
};

} // namespace shapes
