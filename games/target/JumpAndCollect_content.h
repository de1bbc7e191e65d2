#pragma once
// What the stone-jump game shows for each content type (1 letters, 2 numbers,
// 3 colours, 4 Hindi letters, 5 words, 6 fruit pictures): the items, their
// voices, the letters' phonic voices, the target the key names, and the fruit
// entries of "JumpAndCollact.plist".

#include "games/target/common/content_check.h"

#include "engine/base/types.h"
#include "engine/services/value/value.h"

#include <array>
#include <string>
#include <vector>

inline constexpr int kJumpTypeCount = 6;
inline constexpr int kJumpFruitType = 6;
inline constexpr const char* kJumpFruitFile = "JumpAndCollact.plist";

struct JumpContent {
    int type = 0;         // 1..6; 0 when the type is none of them
    int itemKind = 0;     // 1 capital letters, 2 small letters, 3 digits; 0 for the other types
    int targetIndex = 0;  // may lie outside the items: a number target above 9
    int highestIndex = 0; // decoys are drawn from 0..highestIndex
    std::vector<std::string> itemTexts; // what a decoy stone shows for item i; empty for colours and fruit
    std::vector<std::string> voices;
    std::vector<std::string> phonicVoices; // letters only
    std::vector<engine::Color3B> colours;  // colours only
    std::string targetText; // the target stones', the start stone's and the flag's text
    target_kit::ContentCheck check;

    // Item i's text, voice and phonic voice; "" outside the tables.
    [[nodiscard]] const std::string& itemText(int i) const;
    [[nodiscard]] const std::string& voice(int i) const;
    [[nodiscard]] const std::string& phonicVoice(int i) const;
    // The target's colour (white when it has none).
    [[nodiscard]] engine::Color3B colour(int i) const;
};

// The tables of `type` and the target `key` names; a type outside 1..6 or a key
// that names no item is logged and fails the check.
[[nodiscard]] JumpContent jumpContent(int type, const std::string& key);

// Font sizes of a text: on the start stone 75, or 50 from 7 code points on; on
// a grid stone the same, but 40 for exactly 7.
[[nodiscard]] float jumpStartTextSize(const std::string& text);
[[nodiscard]] float jumpStoneTextSize(const std::string& text);

// One fruit entry: the target picture and the pictures of the three rows, in file order.
struct FruitEntry {
    std::string hint;
    std::array<std::vector<std::string>, 3> rows;
};
struct FruitRead {
    target_kit::ContentCheck check;
    FruitEntry entry;
};

// The entry `key` of the fruit file's root dictionary, checked: every row holds
// its images and the hint exactly once.
[[nodiscard]] FruitRead readFruitEntry(const engine::ValueMap& root, const std::string& key,
                                       const std::string& file = kJumpFruitFile);
[[nodiscard]] FruitRead readFruitEntry(const std::string& key);

// The rows' pictures by column: in file order for b = 0, each row turned left by one for b = 1.
[[nodiscard]] std::array<std::vector<std::string>, 3> fruitStoneOrder(const FruitEntry& entry, bool b);
