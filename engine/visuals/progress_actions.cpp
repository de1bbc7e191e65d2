/*
 * Actions that move a ProgressTimer's percentage over time. Each init refuses percentages that are
 * not finite, and each update blends the two ends by t and passes the result to setBar. ProgressTo
 * learns its start value when it starts, while ProgressFromTo is given both.
 */
#include "engine/visuals/progress_actions.h"

#include "engine/actions/action_support.h"
#include "engine/base/log.h"
#include "engine/visuals/progress_timer.h"

#include <cmath>

namespace engine {

namespace {
bool finitePercent(float p, const char* kind) {
    if (std::isfinite(p)) return true;
    log("%s: bad percentage; no action created", kind);
    return false;
}

void setBar(Node* target, float percent) {
    // A target of another type is left alone without a message.
    if (auto* bar = dynamic_cast<ProgressTimer*>(target)) bar->setPercentage(percent);
}
} // namespace

// ---- ProgressTo

ProgressTo* ProgressTo::create(float duration, float percent) { return createObject<ProgressTo>(duration, percent); }

bool ProgressTo::init(float duration, float percent) {
    if (!finitePercent(percent, "ProgressTo")) return false;
    m_to = percent;
    return initDuration(*this, duration, "ProgressTo");
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at every start, so a repeated run begins where the bar then stands: a bar at 20 moves
    // from 20 to the target value.
    if (auto* bar = dynamic_cast<ProgressTimer*>(target)) m_from = bar->getPercentage();
}

void ProgressTo::update(float t) { setBar(m_target, lerpExact(m_from, m_to, t)); }

ProgressTo* ProgressTo::clone() const {
    ProgressTo* a = createObject<ProgressTo>(0.0f, m_to);
    // The duration is copied in ticks, which avoids a round trip through seconds. m_from is not
    // copied, as the clone reads its own when started.
    a->setDurationTicks(m_duration);
    return a;
}

// ---- ProgressFromTo

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    return createObject<ProgressFromTo>(duration, fromPercent, toPercent);
}

bool ProgressFromTo::init(float duration, float fromPercent, float toPercent) {
    if (!finitePercent(fromPercent, "ProgressFromTo") || !finitePercent(toPercent, "ProgressFromTo")) return false;
    m_from = fromPercent;
    m_to = toPercent;
    return initDuration(*this, duration, "ProgressFromTo");
}

void ProgressFromTo::update(float t) { setBar(m_target, lerpExact(m_from, m_to, t)); }

ProgressFromTo* ProgressFromTo::clone() const {
    ProgressFromTo* a = createObject<ProgressFromTo>(0.0f, m_from, m_to);
    a->setDurationTicks(m_duration);
    return a;
}

ProgressFromTo* ProgressFromTo::reverse() const {
    // Swaps the ends, so 20 to 80 becomes 80 to 20 over the same number of ticks.
    ProgressFromTo* a = createObject<ProgressFromTo>(0.0f, m_to, m_from);
    a->setDurationTicks(m_duration);
    return a;
}

} // namespace engine
