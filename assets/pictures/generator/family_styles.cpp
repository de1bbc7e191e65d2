// One style row per game family: cards, edges and text keep a family's games
// alike and tell the families apart.

#include "assets/pictures/generator/table_kit.h"

#include <map>

namespace pictures {

const Style& styleOf(const std::string& family) {
    static const std::map<std::string, Style> rows = {
        {"screens", {kCream, kGreen, kLeaf, kGreen}},
        {"target", {{1.0, 0.96, 0.86}, kOrange, {0.55, 0.25, 0.05}, kCoral}},
        {"cards_play", {{0.99, 0.95, 1.0}, kPurple, {0.32, 0.2, 0.55}, kPink}},
        {"sorting", {{0.93, 0.98, 1.0}, kBlue, {0.1, 0.3, 0.55}, kTeal}},
        {"quiz", {{1.0, 0.98, 0.9}, kSun, {0.45, 0.3, 0.0}, kOrange}},
        {"puzzles", {{0.94, 1.0, 0.94}, kGreen, kLeaf, kTeal}},
        {"numbers", {{1.0, 0.95, 0.95}, kCoral, {0.5, 0.12, 0.1}, kBlue}},
        {"shapes", {kWhite, kTeal, kDeepTeal, kPurple}},
        {"crayon", {kWhite, kPink, {0.45, 0.1, 0.3}, kSun}},
        {"letters", {kCream, kBlue, {0.1, 0.25, 0.5}, kGreen}},
    };
    const auto it = rows.find(family);
    return it != rows.end() ? it->second : rows.at("screens");
}

} // namespace pictures
