// The zig-zag: its 11 corners are both the path redrawn at the end (straight
// segments from corner to corner) and the checkpoints, in tracing order.

#include "tracing/shapes/data/shape_tables.h"

namespace shapes {

namespace {

constexpr DesignPoint kVertices[] = {
    {97, 527}, {171, 367}, {253, 534}, {337, 367}, {420, 532}, {503, 366},
    {585, 533}, {668, 369}, {753, 533}, {835, 368}, {913, 534},
};

} // namespace

const SheetData& zigZagSheet() {
    static const SheetData data{"Tracing_Shape_6", {}, {kVertices, {}, {}}, nullptr};
    return data;
}

} // namespace shapes
