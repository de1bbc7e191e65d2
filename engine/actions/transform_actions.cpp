/*
 * Animates scale, rotation, skew and orbit angle between two absolute values. Starting an action
 * reads the node's present value as the "from" side and works out the "to" side; each update then
 * writes a blend of the two. Changes made by others to the same property during a run are
 * therefore overwritten, not added. The By forms let the To form start first and then replace its
 * "to" side with one relative to "from". The configured end or delta is not altered by a run, so
 * restarts and clones work from the configuration.
 */
#include "engine/actions/transform_actions.h"

#include "engine/actions/action_support.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

// ---- ScaleTo

ScaleTo* ScaleTo::create(float duration, float scale) { return createObject<ScaleTo>(duration, scale, scale, true, true); }
ScaleTo* ScaleTo::create(float duration, float sx, float sy) { return createObject<ScaleTo>(duration, sx, sy, true, true); }
// The 1.0 for the other axis is only a filler; the false flag keeps update() from writing that
// axis.
ScaleTo* ScaleTo::createX(float duration, float sx) { return createObject<ScaleTo>(duration, sx, 1.0f, true, false); }
ScaleTo* ScaleTo::createY(float duration, float sy) { return createObject<ScaleTo>(duration, 1.0f, sy, false, true); }

bool ScaleTo::init(float duration, float sx, float sy, bool setX, bool setY) {
    m_endX = sx;
    m_endY = sy;
    m_setX = setX;
    m_setY = setY;
    return initDuration(*this, duration, "ScaleTo");
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    // Read at start, not at creation, so a step late in a sequence begins from what earlier steps
    // left behind.
    m_fromX = target->getScaleX();
    m_fromY = target->getScaleY();
    // The goal is copied to a separate field so that ScaleBy can put a computed one there without
    // losing its factor.
    m_toX = m_endX;
    m_toY = m_endY;
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    // An axis that is not set is left alone, so createX and createY actions can run side by side
    // on one node.
    if (m_setX) m_target->setScaleX(lerpExact(m_fromX, m_toX, t));
    if (m_setY) m_target->setScaleY(lerpExact(m_fromY, m_toY, t));
}

ScaleTo* ScaleTo::clone() const {
    ScaleTo* a = createObject<ScaleTo>(0.0f, m_endX, m_endY, m_setX, m_setY);
    a->setDurationTicks(m_duration);
    return a;
}

// ---- ScaleBy

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }
ScaleBy* ScaleBy::create(float duration, float sx, float sy) { return createObject<ScaleBy>(duration, sx, sy, true, true); }

void ScaleBy::startWithTarget(Node* target) {
    // Must run first, as it fills the from values that the products below use.
    ScaleTo::startWithTarget(target);
    // A factor of 2 on a scale of 1.5 aims at 3; a second run from there aims at 6.
    m_toX = m_fromX * m_endX;
    m_toY = m_fromY * m_endY;
}

ScaleBy* ScaleBy::clone() const {
    // Copies the factors, not the computed goal, so the copy multiplies the scale its own node has
    // at its start.
    ScaleBy* a = createObject<ScaleBy>(0.0f, m_endX, m_endY, true, true);
    a->setDurationTicks(m_duration);
    return a;
}

ScaleBy* ScaleBy::reverse() const {
    ScaleBy* a = clone();
    // A factor of 0 would need a division by zero below, so the result is an unreversed copy
    // instead of null.
    if (m_endX == 0 || m_endY == 0) {
        log("ScaleBy: a zero factor has no reverse; copy used");
        return a;
    }
    // The inverse factor undoes the scaling: 2 becomes 0.5, so a scale of 3 goes back to 1.5.
    a->m_endX = 1.0f / m_endX;
    a->m_endY = 1.0f / m_endY;
    return a;
}

// ---- RotateTo / RotateBy

RotateTo* RotateTo::create(float duration, float degrees) { return createObject<RotateTo>(duration, degrees); }

bool RotateTo::init(float duration, float degrees) {
    m_end = degrees;
    return initDuration(*this, duration, "RotateTo");
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    m_from = target->getRotation();
    // The angle is used as given, with no search for the shorter way round: going from 350 to 10
    // turns back by 340 degrees.
    m_to = m_end;
}

void RotateTo::update(float t) {
    if (m_target) m_target->setRotation(lerpExact(m_from, m_to, t));
}

RotateTo* RotateTo::clone() const {
    RotateTo* a = createObject<RotateTo>(0.0f, m_end);
    a->setDurationTicks(m_duration);
    return a;
}

RotateBy* RotateBy::create(float duration, float degrees) { return createObject<RotateBy>(duration, degrees); }

void RotateBy::startWithTarget(Node* target) {
    RotateTo::startWithTarget(target);
    // From 30 by 90 the goal is 120. The sum is not wrapped at 360, so a delta of 720 makes two
    // full turns.
    m_to = m_from + m_end;
}

RotateBy* RotateBy::clone() const {
    RotateBy* a = createObject<RotateBy>(0.0f, m_end);
    a->setDurationTicks(m_duration);
    return a;
}

RotateBy* RotateBy::reverse() const {
    RotateBy* a = clone();
    // Only the configured delta is negated; the goal follows from it when the copy starts.
    a->m_end = -m_end;
    return a;
}

// ---- SkewTo / SkewBy

SkewTo* SkewTo::create(float duration, float sx, float sy) { return createObject<SkewTo>(duration, sx, sy); }

bool SkewTo::init(float duration, float sx, float sy) {
    m_endX = sx;
    m_endY = sy;
    return initDuration(*this, duration, "SkewTo");
}

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    // Both axes are read and written together; unlike scale, skew has no per-axis flags.
    m_fromX = target->getSkewX();
    m_fromY = target->getSkewY();
    m_toX = m_endX;
    m_toY = m_endY;
}

void SkewTo::update(float t) {
    if (!m_target) return;
    m_target->setSkewX(lerpExact(m_fromX, m_toX, t));
    m_target->setSkewY(lerpExact(m_fromY, m_toY, t));
}

SkewTo* SkewTo::clone() const {
    SkewTo* a = createObject<SkewTo>(0.0f, m_endX, m_endY);
    a->setDurationTicks(m_duration);
    return a;
}

SkewBy* SkewBy::create(float duration, float dx, float dy) { return createObject<SkewBy>(duration, dx, dy); }

void SkewBy::startWithTarget(Node* target) {
    SkewTo::startWithTarget(target);
    // Here m_endX and m_endY hold amounts to add, so the goal replaces the absolute one the base
    // start has just set.
    m_toX = m_fromX + m_endX;
    m_toY = m_fromY + m_endY;
}

SkewBy* SkewBy::clone() const {
    SkewBy* a = createObject<SkewBy>(0.0f, m_endX, m_endY);
    a->setDurationTicks(m_duration);
    return a;
}

SkewBy* SkewBy::reverse() const {
    SkewBy* a = clone();
    // A sum is undone by its negative, so zero needs no special case as it does for scale.
    a->m_endX = -m_endX;
    a->m_endY = -m_endY;
    return a;
}

// ---- OrbitFlip

OrbitFlip* OrbitFlip::create(float duration, float degrees) { return createObject<OrbitFlip>(duration, degrees); }

bool OrbitFlip::init(float duration, float degrees) {
    m_delta = degrees;
    return initDuration(*this, duration, "OrbitFlip");
}

void OrbitFlip::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    m_from = target->getOrbitAngle();
    // Relative to the angle at the start, so repeated runs keep turning the same way: 0 to 180,
    // then 180 to 360.
    m_to = m_from + m_delta;
}

void OrbitFlip::update(float t) {
    if (m_target) m_target->setOrbitAngle(lerpExact(m_from, m_to, t));
}

OrbitFlip* OrbitFlip::clone() const {
    // Takes over the delta but not the from and to values, which the copy works out when it
    // starts.
    OrbitFlip* a = createObject<OrbitFlip>(0.0f, m_delta);
    a->setDurationTicks(m_duration);
    return a;
}

OrbitFlip* OrbitFlip::reverse() const {
    OrbitFlip* a = clone();
    a->m_delta = -m_delta;
    return a;
}

} // namespace engine
