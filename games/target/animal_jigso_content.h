#pragma once
// The animal pick's content file "animal_type.plist": per key a title, how many
// right pictures end the worksheet, and pictures "name_1".."name_N" with their
// places and scales in the landscape, tags (1 = right), draw orders and voices.
// Checked before a scene is built.

#include "games/target/common/content_check.h"

#include "engine/services/value/value.h"

#include <string>
#include <vector>

inline constexpr const char* kAnimalContentFile = "animal_type.plist";
// The scene's tables start at 1 and hold 50 slots.
inline constexpr int kAnimalMostPictures = 49;

struct AnimalPicture {
    std::string image;
    float x = 0; // read as whole numbers
    float y = 0;
    int tag = 0;
    int zOrder = 0;
    float scale = 0;
    std::string sound;
};

struct AnimalEntry {
    std::string text;
    int rightTotal = 0; // "Right_Ans"
    std::vector<AnimalPicture> pictures; // picture k at k - 1
};

struct AnimalRead {
    AnimalEntry entry; // on a failed check only the title, when it could be read
    target_kit::ContentCheck check;
};

[[nodiscard]] AnimalRead readAnimalEntry(const std::string& key);
[[nodiscard]] AnimalRead animalEntryOf(const engine::ValueMap& root, const std::string& key, const std::string& file);
