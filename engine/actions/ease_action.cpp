/*
 * Wraps an interval action so that it sees eased progress instead of plain progress. The wrapper
 * takes over the inner action's length, passes start and stop on to it, and drives it through
 * update alone.
 */
#include "engine/actions/ease_action.h"

#include "engine/actions/action_support.h"
#include "engine/base/log.h"

namespace engine {

EaseAction* EaseAction::create(ActionInterval* inner, Easing easing) { return createObject<EaseAction>(inner, easing); }

bool EaseAction::init(ActionInterval* inner, Easing easing) {
    if (!inner || isEndless(inner->getDurationTicks())) {
        log("EaseAction: %s inner action; no action created", inner ? "endless" : "null");
        return false;
    }
    if (!easing.isValid()) {
        log("EaseAction: bad curve parameter %g; no action created", static_cast<double>(easing.parameter()));
        return false;
    }
    m_inner = inner;
    m_easing = easing;
    setDurationTicks(inner->getDurationTicks());
    return true;
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void EaseAction::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

// Back and elastic curves leave the range 0 to 1, so the inner action must cope with progress
// outside it.
void EaseAction::update(float t) { m_inner->update(m_easing.apply(t)); }

EaseAction* EaseAction::clone() const {
    // If the cast fails, inner is null and init refuses it.
    auto* inner = dynamic_cast<ActionInterval*>(m_inner->clone());
    return create(inner, m_easing);
}

EaseAction* EaseAction::reverse() const {
    auto* inner = dynamic_cast<ActionInterval*>(m_inner->reverse());
    // Both halves must be reversed: the inner action swaps the path's ends, the curve swaps its
    // pace.
    return create(inner, m_easing.reversed());
}

} // namespace engine
