/*
 * Builds the hand with its anchor already set, so a later position places the fingertip and the
 * turn pivots there.
 */
#include "games/numbers/common/hint_hand.h"

#include "engine/render/sprite.h"

namespace number_kit {

engine::Sprite* makeHintHand(engine::Vec2 anchor, float turn) {
    engine::Sprite* hand = engine::Sprite::create(kHintHandPicture);
    hand->setAnchorPoint(anchor);
    hand->setRotation(turn);
    hand->setOpacity(0);
    return hand;
}

} // namespace number_kit
