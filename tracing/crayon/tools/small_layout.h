#pragma once
// How the small-letter crayon sheets are laid out from the guide point table: a
// part ends at each break of the letter's list and at its last point, one arrow
// per part at the part's first point, and the letter picture's frame around the
// points. The picture generator, the content writer and the tests share it.

#include <string>
#include <vector>

namespace crayon {

inline constexpr double kSmallStroke = 44; // the white stroke of a letter picture
inline constexpr double kSmallEdge = 6;    // its dark edge on each side

struct SmallArrowPlace {
    int x = 0, y = 0;  // the part's first point
    int rotation = 0;  // clockwise degrees along the part's first step (the arrow points right)
    int hide = 0;      // the part's second point
};

struct SmallLayout {
    std::string key; // "a" .. "z"
    std::vector<int> ends;
    std::vector<SmallArrowPlace> arrows;
    int centreX = 0, centreY = 0; // the picture's centre, design units
    int width = 0, height = 0;    // the picture's size
};

[[nodiscard]] SmallLayout layOutSmall(const std::string& key);
[[nodiscard]] std::string smallLetterPicture(const std::string& key);
[[nodiscard]] std::string smallLetterSound(const std::string& key);

} // namespace crayon
