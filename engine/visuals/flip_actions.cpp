/*
 * Creates the flip actions and applies the flag to a sprite target.
 */
#include "engine/visuals/flip_actions.h"

#include "engine/base/log.h"
#include "engine/render/sprite.h"

namespace engine {

FlipX* FlipX::create(bool flipped) { return createObject<FlipX>(flipped); }

bool FlipX::init(bool flipped) {
    m_flipped = flipped;
    return true;
}

// Sets the flag instead of toggling it, so running it twice changes nothing more.
void FlipX::execute() {
    if (auto* sprite = dynamic_cast<Sprite*>(m_target)) sprite->setFlippedX(m_flipped);
    else if (m_target) log("FlipX: the target is no sprite; nothing mirrored");
}

FlipXOff* FlipXOff::create() { return createObject<FlipXOff>(); }

} // namespace engine
