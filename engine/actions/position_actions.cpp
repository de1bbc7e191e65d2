/*
 * Moves nodes along straight lines and hops while letting other position changes stand. An action
 * records the node's position at its start, then each update asks its PositionStack for start plus
 * an offset worked out from t. The To forms reuse the By forms and only replace the delta once the
 * start position is known. Calls must therefore run startWithTarget first, then update.
 */
#include "engine/actions/position_actions.h"

#include "engine/actions/action_support.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

#include <cmath>

namespace engine {

// Sets both the start and the last seen position, so the first apply() finds no outside change
// unless one really happened.
void PositionStack::begin(const Node& node) {
    m_last = node.getPosition();
    m_startX = m_last.x;
    m_startY = m_last.y;
}

void PositionStack::apply(Node& node, double dx, double dy) {
    // Differences of floats are exact in double, so an undisturbed move lands
    // exactly on start + delta.
    const Vec2 now = node.getPosition();
    // Whatever moved the node since the last call shifts the start. Example: start 0, delta 100,
    // node left at 50; another action puts it at 60, so the start becomes 10 and the move ends at
    // 110.
    m_startX += static_cast<double>(now.x) - m_last.x;
    m_startY += static_cast<double>(now.y) - m_last.y;
    node.setPosition(static_cast<float>(m_startX + dx), static_cast<float>(m_startY + dy));
    // Read back from the node, not taken from the sum: the stored float may differ from the
    // double, and that difference would otherwise count as an outside move next time.
    m_last = node.getPosition();
}

// ---- MoveBy

MoveBy* MoveBy::create(float duration, Vec2 delta) { return createObject<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, Vec2 delta) {
    m_dx = delta.x;
    m_dy = delta.y;
    return initDuration(*this, duration, "MoveBy");
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_stack.begin(*target);
}

void MoveBy::update(float t) {
    if (m_target) m_stack.apply(*m_target, m_dx * t, m_dy * t);
}

MoveBy* MoveBy::clone() const {
    // Made with placeholder values; the double deltas and the tick length are then copied
    // directly, with no narrowing to float or seconds.
    MoveBy* a = createObject<MoveBy>(0.0f, Vec2{});
    a->m_dx = m_dx;
    a->m_dy = m_dy;
    a->setDurationTicks(m_duration);
    return a;
}

MoveBy* MoveBy::reverse() const {
    MoveBy* a = clone();
    a->m_dx = -m_dx;
    a->m_dy = -m_dy;
    return a;
}

// ---- MoveTo

MoveTo* MoveTo::create(float duration, Vec2 target) { return createObject<MoveTo>(duration, target); }

bool MoveTo::init(float duration, Vec2 target) {
    m_to = target;
    return initDuration(*this, duration, "MoveTo");
}

void MoveTo::startWithTarget(Node* target) {
    // Must come first: it attaches the target and records the start that the delta below belongs
    // to.
    MoveBy::startWithTarget(target);
    if (!target) return;
    // Measured anew on each start: with a goal of 100 and the node at 30 the delta is 70, and a
    // second run from 100 has a delta of 0.
    m_dx = static_cast<double>(m_to.x) - target->getPositionX();
    m_dy = static_cast<double>(m_to.y) - target->getPositionY();
}

MoveTo* MoveTo::clone() const {
    // Copies the goal, not the delta, so the copy measures from wherever its own node stands.
    MoveTo* a = createObject<MoveTo>(0.0f, m_to);
    a->setDurationTicks(m_duration);
    return a;
}

// ---- JumpBy

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return createObject<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, Vec2 delta, float height, int jumps) {
    // At least one hop is needed, and a height that is NaN or infinite would spoil the node's y
    // position.
    if (jumps < 1 || !std::isfinite(height)) {
        log("JumpBy: bad jumps %d or height %g; no action created", jumps, static_cast<double>(height));
        return false;
    }
    m_dx = delta.x;
    m_dy = delta.y;
    m_height = height;
    m_jumps = jumps;
    return initDuration(*this, duration, "JumpBy");
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_stack.begin(*target);
}

void JumpBy::update(float t) {
    if (!m_target) return;
    // Each hop is a parabola peaking at `height`; at t == 1 the hop phase is 0,
    // so the end is exactly start + delta.
    const double phase = std::fmod(static_cast<double>(t) * m_jumps, 1.0);
    // The factor 4 makes the peak equal the height: at phase 0.5 it is 4 * h * 0.25 = h. With two
    // jumps, t = 0.25 is the top of the first hop and t = 0.5 is the landing between them.
    const double arc = 4.0 * m_height * phase * (1.0 - phase);
    m_stack.apply(*m_target, m_dx * t, m_dy * t + arc);
}

JumpBy* JumpBy::clone() const {
    JumpBy* a = createObject<JumpBy>(0.0f, Vec2{}, m_height, m_jumps);
    a->m_dx = m_dx;
    a->m_dy = m_dy;
    a->setDurationTicks(m_duration);
    return a;
}

JumpBy* JumpBy::reverse() const {
    JumpBy* a = clone();
    a->m_dx = -m_dx;
    a->m_dy = -m_dy;
    return a;
}

// ---- JumpTo

JumpTo* JumpTo::create(float duration, Vec2 target, float height, int jumps) {
    return createObject<JumpTo>(duration, target, height, jumps);
}

bool JumpTo::init(float duration, Vec2 target, float height, int jumps) {
    m_to = target;
    // The zero delta is a placeholder until startWithTarget knows where the node stands.
    return JumpBy::init(duration, Vec2{}, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    // The base start goes first, since it records the position; the real delta then replaces the
    // placeholder.
    JumpBy::startWithTarget(target);
    if (!target) return;
    m_dx = static_cast<double>(m_to.x) - target->getPositionX();
    m_dy = static_cast<double>(m_to.y) - target->getPositionY();
}

JumpTo* JumpTo::clone() const {
    JumpTo* a = createObject<JumpTo>(0.0f, m_to, m_height, m_jumps);
    a->setDurationTicks(m_duration);
    return a;
}

} // namespace engine
