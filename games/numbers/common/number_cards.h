#pragma once
// The five number cards of the counting games: four distractors drawn from the
// engine's generator, none equal to the answer or to each other, and the answer
// as the fifth, shuffled with the system source.

#include "games/numbers/common/shuffle.h"

#include <array>

namespace number_kit {

inline constexpr int kNumberCards = 5;

// Card values in [lowest, highest] (at least four numbers besides the answer),
// the answer exactly once, shuffled with `shuffleDraw`.
[[nodiscard]] std::array<int, kNumberCards> drawCardValues(int answer, int lowest, int highest,
                                                           const DrawSource& shuffleDraw = systemDraw);

} // namespace number_kit
