/*
 * Repeats a voice on a keyed timer of the game node. It keeps the address of the game's overlay
 * pointer, not its value, so an overlay attached or cleared after the start is noticed at the next
 * repeat.
 */
#include "games/kit/hint_voice.h"

#include "core/overlay/StarCount.h"
#include "engine/scene/node.h"

namespace kit {

void RepeatingHint::start(engine::Node* game, StarCount* const& overlay, const std::string& key, float every,
                          std::function<void()> voice, float first) {
    // Must come before m_game and m_key change: the old timer can only be found under the old
    // pair.
    stop();
    if (!game) return;
    m_game = game;
    m_overlay = &overlay;
    m_key = key;
    m_voice = std::move(voice);
    // The timer belongs to the game layer, this hint is its member: both end together.
    game->schedule([this](float) { repeat(); }, m_key, every, engine::Node::kRepeatForever, first);
}

void RepeatingHint::repeat() {
    const StarCount* overlay = m_overlay ? *m_overlay : nullptr;
    if (overlay && overlay->ending()) {
        stop();
        return;
    }
    if (m_voice) m_voice();
}

void RepeatingHint::stop() {
    if (m_game) m_game->unschedule(m_key);
}

bool RepeatingHint::running() const {
    const StarCount* overlay = m_overlay ? *m_overlay : nullptr;
    return m_game && m_game->isScheduled(m_key) && !(overlay && overlay->ending());
}

} // namespace kit
