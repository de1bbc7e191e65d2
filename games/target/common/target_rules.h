#pragma once
// Rules the find-the-target games share: which item a spawn shows, the marks
// that say which node is right, key prefixes, parking places and the layout
// scale the games size their nodes by.

#include "core/state/layout_scale.h"
#include "engine/base/types.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FiniteTimeAction;
class Node;
class Sprite;
} // namespace engine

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

// A permutation of 1..count for grid places: the 48-bit source seeded with the
// time in seconds, then one lrand48 draw per place from the first on (the
// bubble and cloud games).
[[nodiscard]] std::vector<int> timedPlaceOrder(int count);

// Raw scene points far outside every screen where popped, caught or judged
// nodes are parked (never converted by the layout scale).
inline constexpr engine::Vec2 kParkNear{2000, 2000};
inline constexpr engine::Vec2 kParkFar{145263, 145263};
inline constexpr engine::Vec2 kParkAside{20504, 25242};

// Sets `factor` times the layout scale, x and y separately.
void scaleByLayout(engine::Node* node, float factor, const LayoutScale& s);
// Sets one uniform scale of `factor` times the mean layout scale.
void scaleByMean(engine::Node* node, float factor, const LayoutScale& s);

// Turns the node to -d, d, -d, d and 0 degrees, 0.1 s each (a wrong item's shake).
void wobble(engine::Node* node, float degrees);
// The same turns as one action, `step` seconds each, for a game that chains more after it.
[[nodiscard]] engine::FiniteTimeAction* wobbleAction(float degrees, float step);
// Opacity 254 now and 255 again after `seconds`: the one-bit "taken" mark that
// keeps a node from being chosen twice in a row.
void markTakenFor(engine::Node* node, float seconds);
// A right bubble's pop: to 1.1 and back to 1.0 twice (back-out, sine-in, 0.2 s each),
// to 0 in 0.2 s, then parked far away.
void popBubble(engine::Node* bubble);
// Its item's spin: through the four scales (back-out, sine-in, 0.2 s each), a turn of
// 360 degrees and a shrink to 0 (0.2 s each), hidden, `done`, then parked far away.
void spinAway(engine::Node* item, const std::array<float, 4>& scales, std::function<void()> done);

// The sample as a sound button: when its box holds `point` (shown or not) and it is
// not taken, it shakes, plays `voice` and is taken for 2 s. True when it played.
bool tapSoundButton(engine::Node* sample, engine::Vec2 point, const std::string& voice);

// Breathing for ever: a wait drawn from [1, 2) s, a grow to `peak` times the layout
// scale and a shrink back to it, each over a time drawn from [0.5, 0.8) s (drawn once).
void breathe(engine::Node* node, float peak, const LayoutScale& s);

// A grow from scale 0 after `delay`: to (sx, sy) in 1 s under the rate ease 5.
engine::FiniteTimeAction* growIn(float delay, float sx, float sy);

// Adds `node` to `parent` at z `z`, at scale 0, growing to (sx, sy) at once.
void addGrowing(engine::Node* parent, engine::Node* node, int z, float sx, float sy);

// The picture form of an item or target: made from "Apple.png" and switched to
// `file`. When the content's items are texts (`texts`) the name is a text and no
// picture: the hidden picture keeps "Apple.png" and no missing picture is reported.
engine::Sprite* itemPicture(const std::string& file, bool texts);

// The target's picture at `at`, growing to `scale` (see itemPicture for `texts`).
engine::Sprite* addGrowingPicture(engine::Node* parent, const std::string& file, engine::Vec2 at, float scale, int z,
                                  bool texts);

} // namespace target_kit
