#pragma once
// One entry of "small_aplha_tracing.plist", read and checked against the
// letter's guide points before the scene uses any of it.

#include "engine/base/types.h"
#include "engine/services/value/value.h"

#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kSmallContentFile = "small_aplha_tracing.plist";

struct SmallArrow {
    std::string picture;
    engine::Vec2 at; // design units
    float scaleX = 1;
    float scaleY = 1;
    int rotation = 0;
    int hide = 0; // the guide point whose tracing hides it
};

struct SmallEntry {
    static constexpr int kMaxParts = 10;
    static constexpr int kMaxArrows = 20;

    bool isLabel = false;
    std::string letterName;
    engine::Vec2 position; // design units
    float scaleX = 1;
    float scaleY = 1;
    std::string sound;
    int fontSize = 0;
    std::vector<int> ends; // the last guide point of each part
    std::vector<SmallArrow> arrows;

    [[nodiscard]] int parts() const { return static_cast<int>(ends.size()); }
};

// The entry under `key` for a letter of `points` guide points; nothing, with
// `reason` set, when it breaks a rule: no guide points, no entry, a missing
// field or one of the wrong type, "Total_Parts" outside 1 .. 10, more than 20
// arrows, End values not rising or a last one other than the last point, a
// "Hide" outside the points.
[[nodiscard]] std::optional<SmallEntry> readSmallEntry(const engine::Value& root, const std::string& key, int points,
                                                       std::string& reason);
