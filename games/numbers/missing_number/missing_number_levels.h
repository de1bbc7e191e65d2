#pragma once
// The missing-number content: per content key one dictionary of levels
// "Level_1" .. "Level_N", each a row of numbers with gaps and the tiles to
// fill them. Texts are compared as texts: "05" is not "5".

#include "engine/services/value/value.h"

#include <optional>
#include <string>
#include <vector>

inline constexpr int kMissingRowMin = 2;
inline constexpr int kMissingRowMax = 4;
inline constexpr int kMissingTileSlots = 5;

struct MissingNumberLevel {
    std::vector<std::string> row;     // the numbers, left to right, as shown and judged
    int rowFontSize = 0;
    std::vector<int> gaps;            // positions in the row, from 1; one per gap
    std::vector<std::string> tiles;   // the options in file order, at most five
    int tileFontSize = 0;
    int levelCount = 0;               // N: entries of the key's level dictionary
};

// Level `level` of `key` in the tree `root` of `file`; nothing when the content
// breaks the format (each fault logged as "content: <file> <key>: <problem>").
// Options beyond the five tile slots are left out (logged), the level kept.
[[nodiscard]] std::optional<MissingNumberLevel> readMissingNumberLevel(const std::string& file,
                                                                       const engine::Value& root,
                                                                       const std::string& key, int level);
// The same, reading `file` through the search paths.
[[nodiscard]] std::optional<MissingNumberLevel> readMissingNumberLevel(const std::string& file,
                                                                       const std::string& key, int level);
