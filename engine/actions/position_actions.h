#pragma once
// Position actions: move and jump. They are delta-based: each update adds the
// change since this action's own previous update to the node's current position,
// so concurrent moves and jumps add up and a placement during a move shifts
// where that move ends.

#include "engine/base/types.h"
#include "engine/scene/action.h"

namespace engine {

// Where a position action started, following changes made by others since.
class PositionStack {
public:
    void begin(const Node& node);
    // Puts the node at start + (dx, dy), start having absorbed every outside change.
    void apply(Node& node, double dx, double dy);

private:
    double m_startX = 0;
    double m_startY = 0;
    Vec2 m_last; // the position this action left on the node
};

// Adds `delta` to the position over `duration` seconds.
class MoveBy : public ActionInterval {
public:
    [[nodiscard]] static MoveBy* create(float duration, Vec2 delta);
    bool init(float duration, Vec2 delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] MoveBy* clone() const override;
    // Moves back by the same delta.
    [[nodiscard]] MoveBy* reverse() const override;

protected:
    double m_dx = 0;
    double m_dy = 0;
    PositionStack m_stack;
};

// Moves to `target`: the delta is target - position when the action starts.
class MoveTo : public MoveBy {
public:
    [[nodiscard]] static MoveTo* create(float duration, Vec2 target);
    bool init(float duration, Vec2 target);

    void startWithTarget(Node* target) override;
    [[nodiscard]] MoveTo* clone() const override;
    // No backwards form: a plain copy.
    [[nodiscard]] MoveTo* reverse() const override { return clone(); }

private:
    Vec2 m_to;
};

// Adds `delta` over `duration` in `jumps` parabolic hops of `height` (negative
// dips down; a zero delta bobs in place).
class JumpBy : public ActionInterval {
public:
    [[nodiscard]] static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    bool init(float duration, Vec2 delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] JumpBy* clone() const override;
    [[nodiscard]] JumpBy* reverse() const override;

protected:
    double m_dx = 0;
    double m_dy = 0;
    float m_height = 0;
    int m_jumps = 1;
    PositionStack m_stack;
};

// Jumps to `target`: the delta is target - position when the action starts.
class JumpTo : public JumpBy {
public:
    [[nodiscard]] static JumpTo* create(float duration, Vec2 target, float height, int jumps);
    bool init(float duration, Vec2 target, float height, int jumps);

    void startWithTarget(Node* target) override;
    [[nodiscard]] JumpTo* clone() const override;
    [[nodiscard]] JumpTo* reverse() const override { return clone(); }

private:
    Vec2 m_to;
};

} // namespace engine
