#pragma once
// The number games' shuffle, with the random source handed in so each game
// says which one it draws from (and tests can script the draws).

#include <cstdint>
#include <functional>

namespace number_kit {

using DrawSource = std::function<uint32_t()>;

// The system's 32-bit source (scriptable through the engine's random sources).
[[nodiscard]] uint32_t systemDraw();

// For n from count down to 2: exchanges values[n - 1] and values[draw() mod n].
void randomize(int* values, int count, const DrawSource& draw = systemDraw);

} // namespace number_kit
