#pragma once
// The house's connect-the-pairs content: 26 games as a table, each of three or
// four pairs (left item i belongs with right item i), the way each game shows
// its right column, and the two arrangements of the columns.

#include "engine/base/types.h"

#include <optional>
#include <string>
#include <vector>

namespace puzzles {

enum class ConnectStyle {
    Pictures,           // right cards shown, labels shown but empty
    PicturesNoLabel,    // right cards shown, labels hidden
    PictureToWord,      // right cards made but hidden, labels show the words
};

struct ConnectPair {
    std::string left, right, text; // text empty where the game has none
    engine::Vec2 leftScale, rightScale;
};

struct ConnectGame {
    ConnectStyle style = ConnectStyle::Pictures;
    std::vector<ConnectPair> pairs;
};

inline constexpr int kConnectGames = 26;

// Games 1..26; any other number has no row.
[[nodiscard]] std::optional<ConnectGame> connectGame(int game);

struct ConnectLayout {
    std::vector<engine::Vec2> left, right; // design units, pair 0 first
};

// The places for n = 2, 3 or 4 pairs in arrangement r (1 or 2); empty otherwise.
[[nodiscard]] ConnectLayout connectLayout(int n, int r);

} // namespace puzzles
