#pragma once
// Scale, rotation, skew and orbit actions. They are absolute: each update sets
// the property from the value it had when the action started, so when two run
// at once the one updated later in the frame wins.

#include "engine/scene/action.h"

namespace engine {

// Scales to (sx, sy) from the scale at start. The X / Y forms keep the other axis.
class ScaleTo : public ActionInterval {
public:
    // Both axes to `scale` (replaces differing x / y scales).
    [[nodiscard]] static ScaleTo* create(float duration, float scale);
    [[nodiscard]] static ScaleTo* create(float duration, float sx, float sy);
    [[nodiscard]] static ScaleTo* createX(float duration, float sx);
    [[nodiscard]] static ScaleTo* createY(float duration, float sy);
    bool init(float duration, float sx, float sy, bool setX, bool setY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] ScaleTo* clone() const override;
    [[nodiscard]] ScaleTo* reverse() const override { return clone(); }

protected:
    float m_endX = 1;
    float m_endY = 1;
    bool m_setX = true;
    bool m_setY = true;
    float m_fromX = 1;
    float m_fromY = 1;
    float m_toX = 1;
    float m_toY = 1;
};

// Multiplies the scale at start by (sx, sy).
class ScaleBy : public ScaleTo {
public:
    [[nodiscard]] static ScaleBy* create(float duration, float factor);
    [[nodiscard]] static ScaleBy* create(float duration, float sx, float sy);

    void startWithTarget(Node* target) override;
    [[nodiscard]] ScaleBy* clone() const override;
    // Divides by the factors (a zero factor has no inverse: a plain copy, logged).
    [[nodiscard]] ScaleBy* reverse() const override;
};

// Turns to `degrees` from the angle at start, literally: 0 -> 720 spins twice.
class RotateTo : public ActionInterval {
public:
    [[nodiscard]] static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] RotateTo* clone() const override;
    [[nodiscard]] RotateTo* reverse() const override { return clone(); }

protected:
    float m_end = 0;
    float m_from = 0;
    float m_to = 0;
};

// Turns by `degrees` (clockwise positive) from the angle at start.
class RotateBy : public RotateTo {
public:
    [[nodiscard]] static RotateBy* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    [[nodiscard]] RotateBy* clone() const override;
    [[nodiscard]] RotateBy* reverse() const override;
};

// Skews to (sx, sy) degrees from the skew at start.
class SkewTo : public ActionInterval {
public:
    [[nodiscard]] static SkewTo* create(float duration, float sx, float sy);
    bool init(float duration, float sx, float sy);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] SkewTo* clone() const override;
    [[nodiscard]] SkewTo* reverse() const override { return clone(); }

protected:
    float m_endX = 0;
    float m_endY = 0;
    float m_fromX = 0;
    float m_fromY = 0;
    float m_toX = 0;
    float m_toY = 0;
};

// Skews by (dx, dy) degrees from the skew at start.
class SkewBy : public SkewTo {
public:
    [[nodiscard]] static SkewBy* create(float duration, float dx, float dy);

    void startWithTarget(Node* target) override;
    [[nodiscard]] SkewBy* clone() const override;
    [[nodiscard]] SkewBy* reverse() const override;
};

// Turns the node about its vertical axis by `degrees` (a flip is 180) from the
// orbit angle at start; the node draws with an x scale of cos(angle).
class OrbitFlip : public ActionInterval {
public:
    [[nodiscard]] static OrbitFlip* create(float duration, float degrees = 180);
    bool init(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] OrbitFlip* clone() const override;
    // Turns back the same way it came.
    [[nodiscard]] OrbitFlip* reverse() const override;

private:
    float m_delta = 180;
    float m_from = 0;
    float m_to = 0;
};

} // namespace engine
