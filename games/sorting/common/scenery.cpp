/*
 * Places a picture through the layout's `at` and stretches it by `sx` and `sy` separately, so its
 * proportions change when the two factors differ.
 */
#include "games/sorting/common/scenery.h"

#include "core/state/layout_scale.h"
#include "engine/render/sprite.h"

namespace sorting {

engine::Sprite* stretchedPicture(const char* picture, engine::Node* parent, engine::Vec2 designAt, int z,
                                 const LayoutScale& s) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    sprite->setPosition(s.at(designAt.x, designAt.y));
    sprite->setScale(s.sx, s.sy);
    parent->addChild(sprite, z);
    return sprite;
}

} // namespace sorting
