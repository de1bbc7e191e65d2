#pragma once
// The tens-and-ones puzzle's rules: where its N counted pictures stand (groups of
// five, blocks of ten) and which layout parameters a count uses.

#include "engine/base/types.h"

#include <array>
#include <vector>

namespace puzzles {

// T0 start x, T1 start y, T2 picture box, T3 pictures per row (counts up to 10),
// T4 x step, T5 y step; design units.
using CountLayout = std::array<int, 6>;

// The "Total_%d" key for N: 6 for 6..10, 7 for 11..20, 8 for 21..40, 9 otherwise.
[[nodiscard]] int countLayoutKey(int n);
// The design points of pictures 1..N in placing order; N up to 100.
[[nodiscard]] std::vector<engine::Vec2> countedPlaces(int n, const CountLayout& t);

} // namespace puzzles
