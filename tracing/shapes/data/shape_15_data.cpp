// The square wave of the dot-chain sheet: the 32 dots the finger must reach in
// order, from the bottom of the left edge to the bottom of the right edge, and
// the 14 ends of the seven segments the finished figure is redrawn as.

#include "tracing/shapes/data/shape_tables.h"

namespace shapes {

namespace {

constexpr DesignPoint kChain[] = {
    {142, 275}, {142, 327}, {142, 377}, {142, 429}, {142, 483}, {142, 529}, // up the left edge
    {192, 540}, {251, 540}, {311, 540}, {373, 540},                         // across the first top
    {378, 482}, {378, 424}, {378, 363}, {378, 274},                         // down the second edge
    {435, 268}, {496, 268}, {556, 268}, {611, 268},                         // across the bottom
    {612, 311}, {612, 362}, {612, 422}, {612, 483}, {612, 538},             // up the third edge
    {662, 540}, {715, 540}, {776, 540}, {847, 540},                         // across the second top
    {847, 483}, {847, 427}, {847, 369}, {847, 314}, {847, 270},             // down the right edge
};

constexpr DesignPoint kSegmentEnds[] = {
    {142, 270}, {142, 540}, {142, 540}, {375, 540}, {375, 540}, {375, 270}, {375, 270},
    {612, 270}, {612, 270}, {612, 540}, {612, 540}, {847, 540}, {847, 540}, {847, 270},
};

} // namespace

const SheetData& dotChainSheet() {
    static const SheetData data{"Tracing_Shape_15", {}, {kChain, {}, {}}, nullptr};
    return data;
}

std::span<const DesignPoint> dotChainSegmentEnds() { return kSegmentEnds; }

} // namespace shapes
