#pragma once
// Number <-> text rules shared by every reader of content values and stored keys.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Leading integer: skips leading white space, takes an optional sign and the digits
// that follow; no digits gives 0; saturates to the int range.
[[nodiscard]] int leadingInt(std::string_view text);
[[nodiscard]] int64_t leadingInt64(std::string_view text);

// Leading decimal: white space, optional sign, digits with at most one point, an
// optional exponent; "1.4.2" gives 1.4, "default" gives 0.0.
[[nodiscard]] double leadingDecimal(std::string_view text);

// Truncates toward zero and saturates to the int range; NaN gives 0.
[[nodiscard]] int truncateToInt(double v);

// Shortest decimal text that reads back as the same number: plain digits ("0.2", "2",
// "1000000000000") from 1e-6 to 1e21, exponent form ("1e+25") beyond.
[[nodiscard]] std::string shortestDecimal(double v);
[[nodiscard]] std::string shortestDecimal(float v);

// "true", "yes" or a non-zero leading integer.
[[nodiscard]] bool textToBool(std::string_view text);

} // namespace engine
