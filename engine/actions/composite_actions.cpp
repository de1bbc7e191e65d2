/*
 * Runs actions built from other actions: in order, side by side, a set number of times or without
 * end. step() hands its ticks to the kind's advance(), which steps the children and returns the
 * ticks left over, so an enclosing action can spend them in the same call. update() turns progress
 * into a tick difference and goes through step() as well. startWithTarget() has to come first, as
 * it resets the position and starts the children; after each child step advance() asks
 * interrupted() before it touches its own state again.
 */
#include "engine/actions/composite_actions.h"

#include "engine/actions/action_support.h"
#include "engine/base/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Gives null when the clone is no FiniteTimeAction; the init() that receives it then refuses the
// whole composite.
FiniteTimeAction* cloneStep(const FiniteTimeAction& a) { return dynamic_cast<FiniteTimeAction*>(a.clone()); }

bool noNullSteps(const std::vector<FiniteTimeAction*>& steps, const char* kind) {
    if (steps.empty()) {
        log("%s: no steps; no action created", kind);
        return false;
    }
    if (std::find(steps.begin(), steps.end(), nullptr) != steps.end()) {
        log("%s: a null step; no action created", kind);
        return false;
    }
    return true;
}

} // namespace

// ---- CompositeAction

void CompositeAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++m_run;
}

Ticks CompositeAction::step(Ticks dt) {
    if (m_done) return dt;
    const Ticks left = advance(dt);
    // Counts just the ticks the children used. The max() keeps the elapsed time from running
    // backwards should a child hand back more than it got.
    m_elapsed = addTicks(m_elapsed, std::max<Ticks>(0, dt - left));
    return left;
}

void CompositeAction::update(float t) {
    if (m_done) return;
    Ticks goal = m_duration;
    // With a duration of 600 and 240 ticks elapsed, t = 0.5 makes the goal 300 and steps by 60. An
    // easing that swings back puts the goal behind the elapsed time and steps by 0, as children
    // cannot run backwards. From t = 1 on the goal is the exact duration, free of rounding.
    if (t < 1.0f) goal = std::clamp<Ticks>(std::llround(static_cast<double>(t) * static_cast<double>(m_duration)), 0, m_duration);
    step(goal > m_elapsed ? goal - m_elapsed : 0);
}

// ---- Sequence

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& steps) { return createObject<Sequence>(steps); }

bool Sequence::init(const std::vector<FiniteTimeAction*>& steps) {
    if (!noNullSteps(steps, "Sequence")) return false;
    Ticks total = 0;
    for (FiniteTimeAction* s : steps) {
        m_steps.emplace_back(s);
        total = addTicks(total, s->getDurationTicks());
    }
    setDurationTicks(total);
    return true;
}

void Sequence::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    m_index = 0;
    // Index 0 exists because init() refuses an empty list.
    if (target) m_steps[0]->startWithTarget(target);
}

void Sequence::stop() {
    // Only the current step can be running: earlier ones were stopped in advance(), and after the
    // end m_index equals the size.
    if (m_index < m_steps.size()) m_steps[m_index]->stop();
    CompositeAction::stop();
}

Ticks Sequence::advance(Ticks dt) {
    const uint64_t run = currentRun();
    for (;;) {
        FiniteTimeAction* current = m_steps[m_index].get();
        // With steps of 100 and 200 ticks, dt = 130 ends the first with 30 left, and the second
        // starts and gets those 30 in the same call. With dt = 350 both end and 50 go back to the
        // caller.
        dt = current->step(dt);
        if (interrupted(run)) return 0;
        if (!current->isDone()) return 0;
        current->stop();
        if (++m_index == m_steps.size()) {
            m_done = true;
            return dt;
        }
        m_steps[m_index]->startWithTarget(m_target);
    }
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> steps;
    for (const auto& s : m_steps) steps.push_back(cloneStep(*s));
    return create(steps);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> steps;
    for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it) steps.push_back((*it)->reverse());
    return create(steps);
}

// ---- Spawn

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& members) { return createObject<Spawn>(members); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& members) {
    if (!noNullSteps(members, "Spawn")) return false;
    Ticks longest = 0;
    for (FiniteTimeAction* m : members) {
        m_members.emplace_back(m);
        longest = std::max(longest, m->getDurationTicks());
    }
    setDurationTicks(longest);
    return true;
}

void Spawn::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    if (!target) return;
    for (auto& m : m_members) m->startWithTarget(target);
}

void Spawn::stop() {
    // Members that ended were already stopped in advance(), so a member's stop() must bear a
    // second call.
    for (auto& m : m_members) m->stop();
    CompositeAction::stop();
}

Ticks Spawn::advance(Ticks dt) {
    const uint64_t run = currentRun();
    // The last member to end leaves the least time over.
    Ticks least = dt;
    bool goesOn = false;
    for (size_t i = 0; i < m_members.size(); ++i) {
        FiniteTimeAction* m = m_members[i].get();
        // A member that ended in an earlier call must not be stepped again, as it would only hand
        // dt back.
        if (m->isDone()) continue;
        const Ticks left = m->step(dt);
        if (interrupted(run)) return 0;
        if (m->isDone()) {
            // Members of 100 and 300 ticks stepped by 350 leave 250 and 50; the spawn ends with
            // the longer one, so 50 is returned.
            least = std::min(least, left);
            m->stop();
        } else {
            goesOn = true;
        }
    }
    if (goesOn) return 0;
    m_done = true;
    return least;
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> members;
    for (const auto& m : m_members) members.push_back(cloneStep(*m));
    return create(members);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> members;
    for (const auto& m : m_members) members.push_back(m->reverse());
    return create(members);
}

// ---- Repeat

Repeat* Repeat::create(FiniteTimeAction* body, uint32_t times) { return createObject<Repeat>(body, times); }

bool Repeat::init(FiniteTimeAction* body, uint32_t times) {
    if (!body) {
        log("Repeat: null body; no action created");
        return false;
    }
    m_body = body;
    m_times = times;
    setDurationTicks(mulTicks(body->getDurationTicks(), times));
    return true;
}

void Repeat::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    m_passes = 0;
    if (target && m_times > 0) m_body->startWithTarget(target);
}

void Repeat::stop() {
    m_body->stop();
    CompositeAction::stop();
}

Ticks Repeat::advance(Ticks dt) {
    // With zero repeats the body was never started, so the action ends here without stepping it
    // and returns all the time.
    if (m_times == 0) {
        m_done = true;
        return dt;
    }
    const uint64_t run = currentRun();
    const bool zeroTime = m_body->getDurationTicks() == 0;
    uint32_t zeroTimePasses = 0;
    for (;;) {
        dt = m_body->step(dt);
        if (interrupted(run)) return 0;
        if (!m_body->isDone()) return 0;
        if (++m_passes >= m_times) {
            m_body->stop();
            m_done = true;
            return dt;
        }
        m_body->startWithTarget(m_target);
        // A body without duration never uses up dt, so this cap spreads many passes over several
        // steps. The body is restarted before the return, ready for the next call.
        if (zeroTime && ++zeroTimePasses >= kZeroTimePassesPerStep) return 0;
    }
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* body = cloneStep(*m_body);
    return create(body, m_times);
}

Repeat* Repeat::reverse() const { return create(m_body->reverse(), m_times); }

// ---- RepeatForever

RepeatForever* RepeatForever::create(FiniteTimeAction* body) { return createObject<RepeatForever>(body); }

bool RepeatForever::init(FiniteTimeAction* body) {
    if (!body) {
        log("RepeatForever: null body; no action created");
        return false;
    }
    m_body = body;
    setDurationTicks(kEndlessTicks);
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    if (target) m_body->startWithTarget(target);
}

void RepeatForever::stop() {
    m_body->stop();
    CompositeAction::stop();
}

// Each return gives 0 and m_done is never set here, so a Sequence never gets past this action; it
// ends by being stopped from outside.
Ticks RepeatForever::advance(Ticks dt) {
    const uint64_t run = currentRun();
    for (;;) {
        dt = m_body->step(dt);
        if (interrupted(run)) return 0;
        if (!m_body->isDone()) return 0;
        m_body->startWithTarget(m_target);
        // A body that takes no time would otherwise loop within the frame forever.
        if (m_body->getDurationTicks() == 0) return 0;
    }
}

RepeatForever* RepeatForever::clone() const { return create(cloneStep(*m_body)); }

RepeatForever* RepeatForever::reverse() const { return create(m_body->reverse()); }

} // namespace engine
