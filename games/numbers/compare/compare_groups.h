#pragma once
// The comparing game's content: per key two groups of pictures, "Left_Data"
// and "Right_Data"; the number of pictures of a group is the count its panel
// accepts. And the rules that need no scene: the grid the pictures stand in,
// the sign between two counts, the tile numbers.

#include "engine/base/types.h"
#include "games/numbers/common/shuffle.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kGroupPictures = 99; // pictures a group shows at most

struct PictureGroup {
    int count = 0;          // "Total_Image"
    std::string picture;    // "Image_Name"
    int size = 0;           // "Image_Size": the box each picture is fitted into
    int startX = 0, startY = 0;
    int stepX = 0, stepY = 0;
    int perRow = 1;         // "Colum"
};

struct CompareGroups {
    PictureGroup left;
    PictureGroup right;
};

// The groups of `key` in `file`; nothing (each fault logged) when the key or a
// group or one of its values is missing.
[[nodiscard]] std::optional<CompareGroups> readCompareGroups(const std::string& file, const std::string& key);

// Where the group's pictures stand, in design units: x grows by the step after
// each picture; after picture n (n >= 2, n a multiple of the row length) the
// next row starts lower, at the start x. At most kGroupPictures places (the cut
// is logged); a row length below 1 counts as 1 (logged).
[[nodiscard]] std::vector<engine::Vec2> pictureGrid(const PictureGroup& g);

// "<", ">" or "=": how the left count compares with the right one.
[[nodiscard]] const char* compareSign(int left, int right);

// Makes the four drawn numbers distinct from each other and from both counts,
// redrawing (draw mod 20 + 1) as the game always did.
void Duplication_Chk(std::array<int, 4>& numbers, int left, int right, const number_kit::DrawSource& draw);
