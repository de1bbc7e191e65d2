/*
 * Finds code point boundaries by continuation bytes alone: a point is one byte plus up to three
 * continuation bytes after it, and nothing is validated.
 */
#include "engine/input/utf8.h"

namespace engine::utf8 {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xc0u) == 0x80u; }

// Byte length of the code point starting at `i`.
size_t pointLength(const std::string& s, size_t i) {
    // Starting at 1 guarantees progress, so the loops that add this length end even on malformed
    // text.
    size_t n = 1;
    while (i + n < s.size() && isContinuation(static_cast<unsigned char>(s[i + n])) && n < 4) ++n;
    return n;
}
} // namespace

size_t length(const std::string& text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += pointLength(text, i)) ++count;
    return count;
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> points;
    for (size_t i = 0; i < text.size();) {
        const size_t n = pointLength(text, i);
        points.push_back(text.substr(i, n));
        i += n;
    }
    return points;
}

std::string dropLast(const std::string& text) {
    if (text.empty()) return text;
    // Walks back to the lead byte: for "aé" (3 bytes) i goes from 2 to 1, leaving "a".
    size_t i = text.size() - 1;
    while (i > 0 && isContinuation(static_cast<unsigned char>(text[i])) && text.size() - i < 4) --i;
    return text.substr(0, i);
}

std::string prefix(const std::string& text, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < text.size(); ++n) i += pointLength(text, i);
    return text.substr(0, i);
}

} // namespace engine::utf8
