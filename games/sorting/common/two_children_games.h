#pragma once
// The two-children sorting games: per game number the ten items (1 to 5 the
// boy's group, 6 to 10 the girl's), what the two popups show, the scales, the
// places on the shop table and the display rules applied once the items stand.

#include "engine/base/types.h"

#include <array>

namespace sorting {

inline constexpr int kTwoChildrenGames = 28;
inline constexpr int kSortItems = 10, kLayouts = 10;

// Display rules; a game may have two.
inline constexpr unsigned kRulePictures = 1;   // the popup labels hidden
inline constexpr unsigned kRuleLabels = 2;     // the popup pictures hidden
inline constexpr unsigned kRuleCentred = 4;    // the labels moved down to the popup's centre
inline constexpr unsigned kRuleNoCaptions = 8; // the item captions hidden
inline constexpr unsigned kRuleWords = 16;     // the item pictures hidden: the captions are dragged
inline constexpr unsigned kRuleMirror = 32;    // items 2, 6, 8, 9 and 10 mirrored

struct SortItem {
    const char* picture = "";
    float scaleX = 1, scaleY = 1;
};

struct TwoChildrenGame {
    int number = 0;
    const char* boyLabel = "";
    const char* girlLabel = "";
    const char* boyPicture = "";
    const char* girlPicture = "";
    float boyPictureScale = 1, girlPictureScale = 1;
    int layout = 1;
    unsigned rules = 0;
    std::array<SortItem, kSortItems> items{};
};

// Game `number` (1..28), or null.
[[nodiscard]] const TwoChildrenGame* twoChildrenGame(int number);
// The item places (design units) of layout 1..10 (another number: layout 1).
[[nodiscard]] const std::array<engine::Vec2, kSortItems>& itemLayout(int layout);
// Item i's (1..10) caption in `game`: only games 7, 8 and 9 give words.
[[nodiscard]] const char* itemCaption(int game, int item);
// The group (1 the boy's, 2 the girl's) of item i (1..10).
[[nodiscard]] inline int groupOf(int item) { return item <= 5 ? 1 : 2; }

} // namespace sorting
