#pragma once
// The pointing hand several number games move from an item to its place.

#include "engine/base/types.h"

namespace engine {
class Sprite;
}

namespace number_kit {

inline constexpr const char* kHintHandPicture = "corvel_Hand.png";

// A new hand, not yet added anywhere: anchored at the fingertip by default,
// turned by `turn` degrees, invisible (opacity 0) until a demonstration fades it in.
[[nodiscard]] engine::Sprite* makeHintHand(engine::Vec2 anchor = {0.75f, 1.0f}, float turn = -50);

} // namespace number_kit
