/*
 * Sets anchor, turn and opacity and leaves the look's other fields at their defaults.
 */
#include "games/numbers/common/number_hint_hand.h"

namespace number_kit {

kit::HintHandLook hiddenHand(engine::Vec2 anchor, float turn) {
    kit::HintHandLook look;
    look.anchor = anchor;
    look.rotation = turn;
    look.opacity = 0;
    return look;
}

} // namespace number_kit
