/*
 * Steps actions through time, handing back unused ticks.
 */
#include "engine/scene/action.h"

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_done = false;
}

Ticks ActionInterval::step(Ticks dt) {
    if (m_done) return dt;
    m_elapsed += dt;
    if (m_elapsed >= m_duration) {
        // With 90 of 100 ticks elapsed, a step of 30 returns 20. A zero duration ends here too,
        // before the division below.
        const Ticks left = m_elapsed - m_duration;
        m_elapsed = m_duration;
        m_done = true;
        update(1.0f);
        return left;
    }
    update(static_cast<float>(static_cast<double>(m_elapsed) / static_cast<double>(m_duration)));
    return 0;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
}

Ticks ActionInstant::step(Ticks dt) {
    if (!m_done) {
        // Set first, so a nested step cannot execute twice.
        m_done = true;
        execute();
    }
    return dt;
}

} // namespace engine
