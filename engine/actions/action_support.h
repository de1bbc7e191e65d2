#pragma once
// Helpers shared by the action kinds: checked durations, saturating time sums for
// endless composites, and interpolation that lands exactly on its end value.

#include "engine/base/ticks.h"
#include "engine/scene/action.h"

#include <cstdint>

namespace engine {

// The duration of an action that never ends; sums and products saturate here.
inline constexpr Ticks kEndlessTicks = INT64_MAX / 2;

[[nodiscard]] constexpr Ticks addTicks(Ticks a, Ticks b) {
    return (a >= kEndlessTicks || b >= kEndlessTicks || a > kEndlessTicks - b) ? kEndlessTicks : a + b;
}
[[nodiscard]] constexpr Ticks mulTicks(Ticks a, uint64_t n) {
    if (a == 0 || n == 0) return 0;
    return static_cast<uint64_t>(a) > static_cast<uint64_t>(kEndlessTicks) / n ? kEndlessTicks
                                                                               : a * static_cast<Ticks>(n);
}
[[nodiscard]] constexpr bool isEndless(Ticks t) { return t >= kEndlessTicks; }

// Sets the action's duration; a negative, infinite or NaN value is logged and
// refused (the factory then returns null); a value too large to count in ticks
// becomes endless.
bool initDuration(FiniteTimeAction& action, float seconds, const char* kind);

// a -> b at progress t; exactly b at t == 1 (float rounding of a + (b - a) would
// miss it), extrapolates for easings that overshoot.
[[nodiscard]] inline float lerpExact(float a, float b, float t) {
    if (t == 1.0f) return b;
    return static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - a) * t);
}

} // namespace engine
