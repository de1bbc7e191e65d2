#pragma once
// One flash-card sheet as "flash_card.plist" gives it, read and checked. What
// does not fit is listed in `problems` (the scene logs them) and left out: a
// missing or short object leaves its slot empty, objects past 50 are dropped.

#include "engine/base/types.h"
#include "engine/services/value/value.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kFlashCardMaxObjects = 50;

struct FlashCardObject {
    bool isLabel = false;
    std::string name;  // picture file, or the label's text
    engine::Vec2 position;
    float scale = 1;   // as the file gives it, before the layout factor
    int z = 0;
    bool tappable = false;
    std::string sound;
    int fontSize = 0;  // labels only
    engine::Color3B colour;
};

struct FlashCardSheet {
    bool found = false;
    std::string background;
    bool isAction = false;
    std::array<float, 3> mascotPlace{};
    int objectCount = 0;                                // N, at most 50
    std::vector<std::optional<FlashCardObject>> objects; // N slots, object i at i - 1

    // Object `number` (from 1) when it is there and of that kind.
    [[nodiscard]] const FlashCardObject* picture(int number) const { return ofKind(number, false); }
    [[nodiscard]] const FlashCardObject* label(int number) const { return ofKind(number, true); }

private:
    [[nodiscard]] const FlashCardObject* ofKind(int number, bool isLabel) const;
};

// The two sheets whose figure acts when its hidden spots are tapped.
[[nodiscard]] bool isBodyPartSheet(const std::string& key);

// Reads the entry `key` of the file's root; problems are appended as text.
[[nodiscard]] FlashCardSheet readFlashCardSheet(const engine::ValueMap& root, const std::string& key,
                                                std::vector<std::string>& problems);
