/*
 * Expands the integer conversions of a printf-style pattern. formatFrameName copies plain text,
 * splits each '%' sequence into flags, width and precision, and gives snprintf a format rebuilt
 * from those parts. frameNames calls it for each number of a range, both ends included.
 */
#include "engine/visuals/frame_names.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace engine {

namespace {
constexpr long long kMaxFrames = 100000;
} // namespace

std::string formatFrameName(const std::string& pattern, int number) {
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const char ch = pattern[i];
        if (ch != '%') {
            out += ch;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        // %[flags][width][.precision]conversion
        size_t j = i + 1;
        std::string flags;
        while (j < pattern.size() && std::string_view("-+ 0#").find(pattern[j]) != std::string_view::npos)
            flags += pattern[j++];
        // Capping at 64 after each digit keeps a long run from overflowing: "%999d" goes 9, 64,
        // 64.
        int width = 0;
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') width = std::min(width * 10 + (pattern[j++] - '0'), 64);
        // -1 means no precision was written, which differs from the 0 that a bare '.' gives.
        int precision = -1;
        if (j < pattern.size() && pattern[j] == '.') {
            precision = 0;
            ++j;
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9')
                precision = std::min(precision * 10 + (pattern[j++] - '0'), 64);
        }
        const char conv = j < pattern.size() ? pattern[j] : '\0';
        if (conv != 'd' && conv != 'i' && conv != 'u') {
            // Not a number conversion: the text stays as written.
            out.append(pattern, i, j - i);
            // Goes on at the character that did not fit, so it is looked at afresh: "%5%d" with 7
            // keeps "%5" and then expands "%d", giving "%57".
            i = j;
            continue;
        }
        // Rebuilt from checked parts only, so the format handed to snprintf is known.
        std::string conversion = "%";
        // '#' is dropped because C leaves it undefined for integer conversions.
        for (char f : flags)
            if (f != '#') conversion += f;
        if (width > 0) conversion += std::to_string(width);
        if (precision >= 0) {
            conversion += '.';
            conversion += std::to_string(precision);
        }
        conversion += conv == 'u' ? 'u' : 'd';
        // Width and precision stop at 64, so one number with its sign fits well within the buffer.
        char buf[160];
        if (conv == 'u') std::snprintf(buf, sizeof buf, conversion.c_str(), static_cast<unsigned>(number));
        else std::snprintf(buf, sizeof buf, conversion.c_str(), number);
        out += buf;
        i = j + 1;
    }
    return out;
}

std::vector<std::string> frameNames(const std::string& pattern, int first, int last) {
    std::vector<std::string> names;
    if (last < first) return names;
    // Widened first, since last - first can overflow int. 1..100000 passes with a difference of
    // 99999; 1..100001 is refused.
    if (static_cast<long long>(last) - first >= kMaxFrames) {
        log("frames: %d..%d is too long a range; no names made", first, last);
        return names;
    }
    names.reserve(static_cast<size_t>(static_cast<long long>(last) - first + 1));
    // A long long counter can step past last even when that is the largest int, so the loop ends.
    for (long long n = first; n <= last; ++n) names.push_back(formatFrameName(pattern, static_cast<int>(n)));
    return names;
}

} // namespace engine
