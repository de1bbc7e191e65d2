#pragma once
// The pointing hand of the number games: the games kit's hand (kit::HintHand),
// which these games start invisible; a demonstration fades it in.

#include "games/kit/hint_hand.h"

namespace number_kit {

// "corvel_Hand.png" with its anchor (the fingertip by default), turned by `turn`
// degrees, at opacity 0.
[[nodiscard]] kit::HintHandLook hiddenHand(engine::Vec2 anchor = {0.75f, 1.0f}, float turn = -50);

} // namespace number_kit
