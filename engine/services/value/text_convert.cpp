/*
 * Converts between numbers and stored text without failing: readers take the longest number at the
 * start of the text, ignore what follows and give 0 when there is none. Integers out of range stop
 * at the nearest limit. The writers choose the shortest text that reads back as the same value.
 */
#include "engine/services/value/text_convert.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

size_t skipSpace(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && isSpace(t[i])) ++i;
    return i;
}
} // namespace

int64_t leadingInt64(std::string_view t) {
    size_t i = skipSpace(t);
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    // Accumulate as a negative number so INT64_MIN is reachable without overflow.
    int64_t value = 0;
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    bool saturated = false;
    for (; i < t.size() && isDigit(t[i]); ++i) {
        int digit = t[i] - '0';
        if (saturated) continue;
        // Tests before multiplying, as the overflow itself would be undefined. With value at
        // -922337203685477580, a digit 8 passes and gives exactly the minimum, while a 9
        // saturates.
        if (value < (kMin + digit) / 10) {
            saturated = true;
            continue;
        }
        value = value * 10 - digit;
    }
    if (saturated) return negative ? kMin : std::numeric_limits<int64_t>::max();
    if (negative) return value;
    // The minimum has no positive counterpart in int64_t, so negating it would overflow.
    return value == kMin ? std::numeric_limits<int64_t>::max() : -value;
}

int leadingInt(std::string_view text) {
    int64_t v = leadingInt64(text);
    // "3000000000" fits in 64 bits but reads as 2147483647 here.
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// First finds where the number ends, then lets from_chars convert just that part: "12.5abc" gives
// 12.5.
double leadingDecimal(std::string_view t) {
    size_t i = skipSpace(t);
    size_t start = i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digits = 0;
    while (i < t.size() && isDigit(t[i])) { ++i; ++digits; }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) { ++i; ++digits; }
    }
    // Catches "", "-" and ".", which have no digit on either side of the point.
    if (digits == 0) return 0.0;
    size_t end = i;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        // An exponent counts only with a digit in it, so "1e" and "1e+" read as 1.
        if (j < t.size() && isDigit(t[j])) {
            while (j < t.size() && isDigit(t[j])) ++j;
            end = j;
        }
    }
    // from_chars takes no '+' and is independent of the C locale.
    size_t from = start;
    bool negative = false;
    if (t[from] == '+' || t[from] == '-') negative = t[from++] == '-';
    double v = 0.0;
    auto res = std::from_chars(t.data() + from, t.data() + end, v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large: infinity; too small: zero. Tell them apart by the exponent sign.
        std::string_view s = t.substr(from, end - from);
        size_t e = s.find_first_of("eE");
        // "1e-400" becomes 0 and "1e400" infinity.
        bool tiny = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
        v = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (res.ec != std::errc()) {
        v = 0.0;
    }
    return negative ? -v : v;
}

int truncateToInt(double v) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

namespace {
// Plain digits in the usual range (so a leading-integer read keeps the magnitude),
// exponent form only for very large or very small numbers.
template <class T>
std::string shortestText(T v) {
    char buf[400];
    T mag = v < 0 ? -v : v;
    bool plain = v == 0 || (mag >= T(1e-6) && mag < T(1e21));
    // Without the fixed format 10000000000.0 would become "1e+10", from which leadingInt64 reads
    // 1.
    auto res = plain ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                     : std::to_chars(buf, buf + sizeof buf, v);
    if (res.ec != std::errc()) return "0";
    return std::string(buf, res.ptr);
}
} // namespace

std::string shortestDecimal(double v) { return shortestText(v); }
// Stays in float: 0.1f gives "0.1", where widening it first would give "0.10000000149011612".
std::string shortestDecimal(float v) { return shortestText(v); }

// The words must match exactly, and other text counts by its leading integer: "-3" is true, while
// "True" and "0.5" are false.
bool textToBool(std::string_view text) {
    if (text == "true" || text == "yes") return true;
    return leadingInt64(text) != 0;
}

} // namespace engine
