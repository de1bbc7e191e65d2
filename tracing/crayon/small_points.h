#pragma once
// The guide points of the small letters "a" .. "z" (the small-letter crayon
// sheet's dots) and where each letter's list jumps to its next stroke. Data only:
// the scene, the picture generator and the tests read it.

#include <span>
#include <string>

struct SmallPoint {
    int x = 0;
    int y = 0;
};

// The points of the letter `key` names, in tracing order; none unless the key is
// exactly one of "a" .. "z".
[[nodiscard]] std::span<const SmallPoint> smallLetterPoints(const std::string& key);
// The index of the last point before each jump, rising; none for a letter of one stroke.
[[nodiscard]] std::span<const int> smallLetterBreaks(const std::string& key);
