/*
 * Changes a node's opacity or visibility as progress runs from 0 to 1. startWithTarget() records
 * the node's present state, update() derives each new value from that record, and the end is set
 * directly instead of being computed. FadeIn and FadeOut are FadeTo with a fixed goal and reverse
 * into each other.
 */
#include "engine/actions/appearance_actions.h"

#include "engine/actions/action_support.h"
#include "engine/base/log.h"
#include "engine/base/types.h"
#include "engine/scene/node.h"

#include <cmath>

namespace engine {

// ---- FadeTo

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return createObject<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, uint8_t opacity) {
    m_to = opacity;
    return initDuration(*this, duration, "FadeTo");
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start, not at creation, so a clone or a repeated run fades from whatever opacity the
    // node has by then.
    if (target) m_from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!m_target) return;
    if (t == 1.0f) {
        m_target->setOpacity(m_to);
        return;
    }
    // Easings may overshoot; opacity stays within a byte.
    const double v = m_from + (static_cast<double>(m_to) - m_from) * t;
    m_target->setOpacity(clampByte(static_cast<int>(std::lround(v))));
}

FadeTo* FadeTo::clone() const {
    FadeTo* a = createObject<FadeTo>(0.0f, m_to);
    // Copies the tick count itself; a detour through float seconds could round it.
    a->setDurationTicks(m_duration);
    return a;
}

// ---- FadeIn / FadeOut

FadeIn* FadeIn::create(float duration) { return createObject<FadeIn>(duration, uint8_t{255}); }

FadeIn* FadeIn::clone() const {
    FadeIn* a = createObject<FadeIn>(0.0f, uint8_t{255});
    a->setDurationTicks(m_duration);
    return a;
}

FadeTo* FadeIn::reverse() const {
    FadeOut* a = FadeOut::create(0);
    a->setDurationTicks(m_duration);
    return a;
}

FadeOut* FadeOut::create(float duration) { return createObject<FadeOut>(duration, uint8_t{0}); }

FadeOut* FadeOut::clone() const {
    FadeOut* a = createObject<FadeOut>(0.0f, uint8_t{0});
    a->setDurationTicks(m_duration);
    return a;
}

FadeTo* FadeOut::reverse() const {
    FadeIn* a = FadeIn::create(0);
    a->setDurationTicks(m_duration);
    return a;
}

// ---- Blink

Blink* Blink::create(float duration, unsigned times) { return createObject<Blink>(duration, times); }

bool Blink::init(float duration, unsigned times) {
    if (times == 0) {
        log("Blink: zero blinks; no action created");
        return false;
    }
    m_times = times;
    return initDuration(*this, duration, "Blink");
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_wasVisible = target->isVisible();
}

void Blink::stop() {
    // Restores visibility on an early stop only. After a normal end update() has already done it,
    // and restoring again would undo a change made since.
    if (m_target && !m_done) m_target->setVisible(m_wasVisible);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!m_target) return;
    // The end is handled apart because fmod() may miss 0 there: with 10 blinks, fmod(1, 0.1) is
    // just under 0.1 and would count as toggled.
    if (t >= 1.0f) {
        m_target->setVisible(m_wasVisible);
        return;
    }
    // Each blink spends its first half as the node started, the second half toggled.
    const double slice = 1.0 / m_times;
    // With 2 blinks a slice is 0.5: t = 0.3 lies past 0.25 and is toggled, t = 0.6 is 0.1 into the
    // second slice and is not.
    const double within = std::fmod(static_cast<double>(t), slice);
    const bool toggled = within > slice / 2;
    m_target->setVisible(toggled ? !m_wasVisible : m_wasVisible);
}

Blink* Blink::clone() const {
    Blink* a = createObject<Blink>(0.0f, m_times);
    a->setDurationTicks(m_duration);
    return a;
}

} // namespace engine
