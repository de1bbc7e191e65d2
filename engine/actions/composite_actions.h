#pragma once
// Actions made of other actions: sequence, spawn, repeat, repeat forever.
//
// A composite steps its members with the frame's ticks; a member that ends hands
// the rest of the frame to what follows it, so instant steps run one after
// another in the same frame and the step after an interval that ends this frame
// starts this frame. Under an easing, update(t) seeks forward to t * duration
// (an easing that goes backwards is clamped: time never runs back).
//
// A member may stop its composite while it runs (a remove-self, a call that
// stops the node's actions); the composite then goes no further.

#include "engine/base/ref.h"
#include "engine/scene/action.h"

#include <concepts>
#include <cstdint>
#include <vector>

namespace engine {

class CompositeAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    Ticks step(Ticks dt) override;
    void update(float t) override;

protected:
    // Advances the members by dt ticks; returns the ticks left after the
    // composite ended in this step (0 while it goes on).
    virtual Ticks advance(Ticks dt) = 0;
    // True when, since `run` began, the composite was stopped or started anew.
    [[nodiscard]] bool interrupted(uint64_t run) const { return !m_target || run != m_run; }
    [[nodiscard]] uint64_t currentRun() const { return m_run; }

private:
    uint64_t m_run = 0;
};

// Runs its steps one after another.
class Sequence : public CompositeAction {
public:
    // Null when the list is empty or holds a null step.
    [[nodiscard]] static Sequence* create(const std::vector<FiniteTimeAction*>& steps);
    template <std::convertible_to<FiniteTimeAction*>... Rest>
    [[nodiscard]] static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    bool init(const std::vector<FiniteTimeAction*>& steps);

    void startWithTarget(Node* target) override;
    void stop() override;
    [[nodiscard]] Sequence* clone() const override;
    // The reversed steps in reverse order.
    [[nodiscard]] Sequence* reverse() const override;

protected:
    Ticks advance(Ticks dt) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> m_steps;
    size_t m_index = 0;
};

// Runs its members side by side; lasts as long as the longest.
class Spawn : public CompositeAction {
public:
    // Null when the list is empty or holds a null member.
    [[nodiscard]] static Spawn* create(const std::vector<FiniteTimeAction*>& members);
    template <std::convertible_to<FiniteTimeAction*>... Rest>
    [[nodiscard]] static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    bool init(const std::vector<FiniteTimeAction*>& members);

    void startWithTarget(Node* target) override;
    void stop() override;
    [[nodiscard]] Spawn* clone() const override;
    [[nodiscard]] Spawn* reverse() const override;

protected:
    Ticks advance(Ticks dt) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> m_members;
};

// Runs its body `times` times in all (0: ends at once without running it). A
// body that takes no time runs at most kZeroTimePassesPerStep times per frame,
// so a huge count never stalls a frame; the rest follows in later frames.
class Repeat : public CompositeAction {
public:
    static constexpr uint32_t kZeroTimePassesPerStep = 1024;

    [[nodiscard]] static Repeat* create(FiniteTimeAction* body, uint32_t times);
    bool init(FiniteTimeAction* body, uint32_t times);

    void startWithTarget(Node* target) override;
    void stop() override;
    [[nodiscard]] Repeat* clone() const override;
    [[nodiscard]] Repeat* reverse() const override;
    [[nodiscard]] uint32_t getTimes() const { return m_times; }
    // Passes completed since the repeat started.
    [[nodiscard]] uint32_t getCompletedPasses() const { return m_passes; }

protected:
    Ticks advance(Ticks dt) override;

private:
    RefPtr<FiniteTimeAction> m_body;
    uint32_t m_times = 1;
    uint32_t m_passes = 0;
};

// Runs its body again and again; never done. A body that takes no time runs
// once per frame.
class RepeatForever : public CompositeAction {
public:
    [[nodiscard]] static RepeatForever* create(FiniteTimeAction* body);
    bool init(FiniteTimeAction* body);

    void startWithTarget(Node* target) override;
    void stop() override;
    [[nodiscard]] RepeatForever* clone() const override;
    [[nodiscard]] RepeatForever* reverse() const override;

protected:
    Ticks advance(Ticks dt) override;

private:
    RefPtr<FiniteTimeAction> m_body;
};

} // namespace engine
