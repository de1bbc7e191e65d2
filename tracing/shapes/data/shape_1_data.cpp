// The standing lines (four, traced down) and the sleeping lines (three, traced
// to the right): runs of points one design unit apart, made by loops. Line 1
// of the standing sheet starts a unit higher than the others; every line's
// last point carries no dot, so the dots are points 0 to 179.

#include "tracing/shapes/data/shape_tables.h"

#include <array>

namespace shapes {

namespace {

constexpr int kDots = 180;

// `count` points from (x, y), each `step` on from the one before.
template <size_t count>
constexpr std::array<DesignPoint, count> run(float x, float y, float dx, float dy) {
    std::array<DesignPoint, count> points{};
    for (size_t i = 0; i < count; ++i)
        points[i] = {x + dx * static_cast<float>(i), y + dy * static_cast<float>(i)};
    return points;
}

constexpr auto kStanding1 = run<181>(200, 540, 0, -1);
constexpr auto kStanding2 = run<180>(400, 539, 0, -1);
constexpr auto kStanding3 = run<180>(600, 539, 0, -1);
constexpr auto kStanding4 = run<180>(800, 539, 0, -1);
constexpr auto kSleeping1 = run<181>(110, 541, 1, 0);
constexpr auto kSleeping2 = run<181>(430, 541, 1, 0);
constexpr auto kSleeping3 = run<181>(730, 541, 1, 0);

std::span<const DesignPoint> dots(std::span<const DesignPoint> line) { return line.first(kDots); }

} // namespace

const SheetData& standingLinesSheet() {
    static const SheetData data{"Tracing_Shape_1", kStanding1,
                                {dots(kStanding1), dots(kStanding2), dots(kStanding3), dots(kStanding4)}, nullptr};
    return data;
}

const SheetData& sleepingLinesSheet() {
    static const SheetData data{"Tracing_Shape_2", kSleeping1, {dots(kSleeping1), dots(kSleeping2), dots(kSleeping3)},
                                nullptr};
    return data;
}

} // namespace shapes
