#pragma once
// The sheets' literal data in design units: each copy's dense path (for the
// redraw of a finished copy and the pictures) and its checkpoints. The rules a
// path keeps are in its plan (data/plans/<plan>.txt, the path tool's input),
// checked by the tests and the picture generator.

#include "tracing/shapes/kit/shape_path.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace shapes {

struct SheetData {
    const char* name;                                 // the class, for logs and the generator
    std::span<const DesignPoint> path;                // copy 1
    std::array<std::span<const DesignPoint>, 4> checkpoints; // per copy (or line), in tracing order
    const char* plan;                                 // data/plans/<plan>.txt
};

// The anticlockwise circles; the clockwise ones (the same path, the checkpoints reversed).
[[nodiscard]] const SheetData& circleSheet();
[[nodiscard]] const SheetData& clockwiseCircleSheet();
// The down strokes with a hook to the left and to the right, and the hook over the top.
[[nodiscard]] const SheetData& leftHookSheet();
[[nodiscard]] const SheetData& rightHookSheet();
[[nodiscard]] const SheetData& overHookSheet();
// The left-pointing angle; the curves bowing to the left and to the right.
[[nodiscard]] const SheetData& angleSheet();
[[nodiscard]] const SheetData& leftCurveSheet();
[[nodiscard]] const SheetData& rightCurveSheet();

// The double curve (a 3) of three copies; the four arches' one arch and their
// 13 checkpoints (no plan); the zig-zag's corners, its checkpoints (no path, no plan).
[[nodiscard]] const SheetData& doubleCurveSheet();
[[nodiscard]] const SheetData& fourArchSheet();
[[nodiscard]] const SheetData& zigZagSheet();

// The line sheets: four standing and three sleeping lines (the first line's points
// as the path, every line's 180 dots as its checkpoints); the slanting lines, falling
// to the right and to the left (each line's points, dot 0 the top end); the dot
// chain's 32 dots and the 14 ends of its finished figure's segments. No plans.
[[nodiscard]] const SheetData& standingLinesSheet();
[[nodiscard]] const SheetData& sleepingLinesSheet();
[[nodiscard]] const SheetData& fallingRightSheet();
[[nodiscard]] const SheetData& fallingLeftSheet();
[[nodiscard]] const SheetData& dotChainSheet();
[[nodiscard]] std::span<const DesignPoint> dotChainSegmentEnds();

// Every table with a plan, for the validator.
[[nodiscard]] std::span<const SheetData* const> allSheetData();

// What `data` breaks of its plan in `planFolder` (one line each, the plan's
// trouble included), and checkpoint lists of unequal length; empty when none.
[[nodiscard]] std::vector<std::string> checkAgainstPlan(const SheetData& data, const std::string& planFolder);

} // namespace shapes
