#pragma once
// The sheets' literal data in design units: each copy's dense path (for the
// redraw of a finished copy and the pictures) and its checkpoints, with the
// rules its path table keeps (checked by the tests and the picture generator).

#include "tracing/shapes/kit/shape_path.h"

#include <array>
#include <span>

namespace shapes {

struct SheetData {
    const char* name;                                 // the class, for logs and the generator
    std::span<const DesignPoint> path;                // copy 1
    std::array<std::span<const DesignPoint>, 3> checkpoints; // per copy, in tracing order
    PathRules rules;                                  // what `path` keeps
};

// The anticlockwise circles.
[[nodiscard]] const SheetData& circleSheet();

// Every table, for the validator.
[[nodiscard]] std::span<const SheetData* const> allSheetData();

} // namespace shapes
