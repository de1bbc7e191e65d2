#pragma once
// Rules the find-the-target games share: which item a spawn shows, the marks
// that say which node is right, key prefixes, parking places and the layout
// scale the games size their nodes by.

#include "core/state/layout_scale.h"
#include "engine/base/types.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class Node;
}

namespace target_kit {

// A spawn shows the target when the drawn item index is a multiple of 3,
// otherwise the drawn item (which may itself be the target).
[[nodiscard]] constexpr int shownItem(int drawn, int target) { return drawn % 3 == 0 ? target : drawn; }

// Draws an item index 1..count from the shared generator; nothing (and no draw)
// for an empty set, which spawns nothing.
[[nodiscard]] std::optional<int> drawItem(int count);

// The opacity mark 256 - index, kept to its low byte as every content value is.
[[nodiscard]] constexpr uint8_t opacityMark(int index) { return static_cast<uint8_t>((256 - index) & 0xff); }

// Marks by name: the node that carries the target is "Clicked".
inline constexpr const char* kRightName = "Clicked";
inline constexpr const char* kWrongName = "UnClicked";
[[nodiscard]] constexpr const char* markName(bool right) { return right ? kRightName : kWrongName; }

// The case-sensitive test the games with a content key use for its prefixes.
[[nodiscard]] constexpr bool startsWith(std::string_view key, std::string_view prefix) {
    return key.substr(0, prefix.size()) == prefix;
}

// Raw scene points far outside every screen where popped, caught or judged
// nodes are parked (never converted by the layout scale).
inline constexpr engine::Vec2 kParkNear{2000, 2000};
inline constexpr engine::Vec2 kParkFar{145263, 145263};
inline constexpr engine::Vec2 kParkAside{20504, 25242};

// Sets `factor` times the layout scale, x and y separately.
void scaleByLayout(engine::Node* node, float factor, const LayoutScale& s);
// Sets one uniform scale of `factor` times the mean layout scale.
void scaleByMean(engine::Node* node, float factor, const LayoutScale& s);

} // namespace target_kit
