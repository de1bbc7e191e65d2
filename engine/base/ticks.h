#pragma once
// Virtual time. One frame is 1/60 s; time is counted in exact ticks of 1/60000 s
// so that 0.05 s is exactly three frames and 1.0 s exactly sixty.

#include <cmath>
#include <cstdint>

namespace engine {

using Ticks = int64_t;
inline constexpr Ticks kTicksPerSecond = 60000;
inline constexpr Ticks kTicksPerFrame = 1000;
inline constexpr double kFrameSeconds = 1.0 / 60.0;

inline Ticks secondsToTicks(double s) {
    if (!(s > 0)) return 0;
    const double t = s * static_cast<double>(kTicksPerSecond);
    if (t > 9.0e18) return INT64_MAX / 2; // before rounding, which would overflow
    return static_cast<Ticks>(std::llround(t));
}
inline constexpr double ticksToSeconds(Ticks t) { return static_cast<double>(t) / kTicksPerSecond; }

} // namespace engine
