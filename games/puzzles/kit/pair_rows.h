#pragma once
// What the pair tables in code share: item scales by pair (one value for all
// four pairs, or one each; x and y may differ) and the numbered picture names
// their rows are written with.

#include <array>

namespace puzzles {

struct PairScales {
    std::array<float, 4> x, y;
};
constexpr PairScales all(float v) { return {{v, v, v, v}, {v, v, v, v}}; }
constexpr PairScales each(float a, float b, float c, float d) { return {{a, b, c, d}, {a, b, c, d}}; }

} // namespace puzzles

#define PUZZLE_ROW_NAMES(prefix, a, b, c, d) {prefix #a ".png", prefix #b ".png", prefix #c ".png", prefix #d ".png"}
#define CAP(a, b, c, d) PUZZLE_ROW_NAMES("Alphabate_Capital_", a, b, c, d)
#define SMALL(a, b, c, d) PUZZLE_ROW_NAMES("Alphabate_Small_", a, b, c, d)
#define NUM(a, b, c, d) PUZZLE_ROW_NAMES("Number_", a, b, c, d)
#define HAND(a, b, c, d) PUZZLE_ROW_NAMES("FC_Number_Hand_", a, b, c, d)
