#pragma once
// Action base classes. Time is counted in exact ticks; an interval action's last
// update always receives exactly 1.0 so end values are exact.

#include "engine/base/ref.h"
#include "engine/base/ticks.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Called when the action starts on a target (also when a sequence reaches it).
    virtual void startWithTarget(Node* target) { m_target = target; }
    // Advances by dt ticks; returns the ticks left over after the action ended
    // during this step (0 when it goes on), so sequences can hand the rest of a
    // frame to the next step.
    virtual Ticks step(Ticks dt) = 0;
    [[nodiscard]] virtual bool isDone() const = 0;
    virtual void stop() { m_target = nullptr; }
    // A fresh copy that can run on another target.
    [[nodiscard]] virtual Action* clone() const = 0;

    [[nodiscard]] Node* getTarget() const { return m_target; }
    void setTag(int tag) { m_tag = tag; }
    [[nodiscard]] int getTag() const { return m_tag; }

protected:
    Node* m_target = nullptr;
    int m_tag = kInvalidTag;
};

// An action with a duration (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    [[nodiscard]] Ticks getDurationTicks() const { return m_duration; }
    [[nodiscard]] float getDuration() const { return static_cast<float>(ticksToSeconds(m_duration)); }
    void setDuration(double seconds) { m_duration = secondsToTicks(seconds); }
    void setDurationTicks(Ticks t) { m_duration = t; }
    // A copy that plays backwards where the kind allows it (else a plain copy).
    [[nodiscard]] virtual FiniteTimeAction* reverse() const { return static_cast<FiniteTimeAction*>(clone()); }

protected:
    Ticks m_duration = 0;
};

// Runs over time: update(t) gets the progress 0..1.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    Ticks step(Ticks dt) override;
    [[nodiscard]] bool isDone() const override { return m_done; }
    virtual void update(float t) {}
    [[nodiscard]] Ticks getElapsedTicks() const { return m_elapsed; }

protected:
    Ticks m_elapsed = 0;
    bool m_done = false;
};

// Happens at once when reached.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    Ticks step(Ticks dt) override;
    [[nodiscard]] bool isDone() const override { return m_done; }
    // The effect of the action.
    virtual void execute() = 0;

protected:
    bool m_done = false;
};

} // namespace engine
