#pragma once
// Instant actions: they take effect the moment they are reached, so several in
// a row inside a sequence all happen in the same frame.

#include "engine/base/types.h"
#include "engine/scene/action.h"

#include <functional>

namespace engine {

// Makes the node visible.
class Show : public ActionInstant {
public:
    [[nodiscard]] static Show* create();
    bool init() { return true; }
    void execute() override;
    [[nodiscard]] Show* clone() const override { return create(); }
    [[nodiscard]] FiniteTimeAction* reverse() const override;
};

// Makes the node invisible (it keeps running its actions and timers).
class Hide : public ActionInstant {
public:
    [[nodiscard]] static Hide* create();
    bool init() { return true; }
    void execute() override;
    [[nodiscard]] Hide* clone() const override { return create(); }
    [[nodiscard]] FiniteTimeAction* reverse() const override;
};

// Overwrites the position; moves running at the time carry on from there.
class Place : public ActionInstant {
public:
    [[nodiscard]] static Place* create(Vec2 position);
    bool init(Vec2 position);
    void execute() override;
    [[nodiscard]] Place* clone() const override { return create(m_position); }

private:
    Vec2 m_position;
};

// Calls a function. Captured values are copies taken when the action is made.
// The call never happens once the node was stopped, removed or its scene left.
class CallFunc : public ActionInstant {
public:
    [[nodiscard]] static CallFunc* create(std::function<void()> fn);
    bool init(std::function<void()> fn);
    void execute() override;
    [[nodiscard]] CallFunc* clone() const override { return create(m_fn); }

private:
    std::function<void()> m_fn;
};

// Removes the node from its parent with clean-up: every action and timer of
// the node ends, the steps after this one in the same sequence never run.
class RemoveSelf : public ActionInstant {
public:
    [[nodiscard]] static RemoveSelf* create();
    bool init() { return true; }
    void execute() override;
    [[nodiscard]] RemoveSelf* clone() const override { return create(); }
};

} // namespace engine
