#pragma once
// The road line pairs' content: 44 games as a table, each of two to four pairs
// (left item i belongs with right item i), the style each game number shows
// its items in, and the places of the two columns with the right column turned.

#include "engine/base/types.h"

#include <optional>
#include <string>
#include <vector>

namespace puzzles {

enum class RoadStyle {
    Pictures,        // both pictures; games 1..6 hide the (empty) right label
    PictureToWord,   // the left picture, the right text
    NumeralToName,   // texts only: the numeral at 100, the name at 40 moved left with its dot
    WordToWord,      // texts only, both at 40
};

struct RoadPair {
    std::string leftPicture, rightPicture, leftText, rightText; // texts empty where the game has none
    engine::Vec2 leftScale, rightScale;
};

struct RoadGame {
    RoadStyle style = RoadStyle::Pictures;
    bool rightLabelHidden = false; // games 1..6
    std::vector<RoadPair> pairs;
};

inline constexpr int kRoadGames = 44;

// Games 1..44; any other number has no row.
[[nodiscard]] std::optional<RoadGame> roadGame(int game);

struct RoadLayout {
    std::vector<engine::Vec2> left, right; // design units, pair 0 first
};

// Left item i at (320, Y[i]), right item i at (724, Y[k]) with k turned by r (1 or 2),
// for n = 2, 3 or 4; empty otherwise. No right item stands level with its partner.
[[nodiscard]] RoadLayout roadLayout(int n, int r);

} // namespace puzzles
