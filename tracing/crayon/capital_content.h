#pragma once
// One entry of "tracing_CapitalAlpha.plist", read and checked before the scene
// uses any of it.

#include "engine/base/types.h"
#include "engine/services/value/value.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kCapitalContentFile = "tracing_CapitalAlpha.plist";

struct PlacedPicture {
    std::string picture;
    engine::Vec2 at; // design units
};

struct CapitalEntry {
    static constexpr int kMaxParts = 4;
    static constexpr int kMaxDots = 30;

    std::string background;
    std::string letter;
    std::vector<PlacedPicture> arrows; // one a part
    std::vector<PlacedPicture> fills;  // one a part
    std::vector<engine::Vec2> dots;    // design units, in tracing order
    std::array<int, kMaxParts> ends{}; // the last dot of each part; unused ones as the file has them

    [[nodiscard]] int parts() const { return static_cast<int>(arrows.size()); }
    [[nodiscard]] int dotCount() const { return static_cast<int>(dots.size()); }
};

// The entry under `key` of the file's root `root`; nothing, with `reason` set,
// when it breaks a rule: no entry, a missing field or one of the wrong type, an
// array shorter than its fields, no part or more than 4, fewer dots than parts or
// more than 30, End values not rising or a last one other than the last dot.
[[nodiscard]] std::optional<CapitalEntry> readCapitalEntry(const engine::Value& root, const std::string& key,
                                                           std::string& reason);
