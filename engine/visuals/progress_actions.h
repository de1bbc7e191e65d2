#pragma once
// Progress bar actions. They set the percentage absolutely, so when two run on
// one bar at once, the one updated later in the frame (started later) wins.

#include "engine/scene/action.h"

namespace engine {

// Moves a ProgressTimer's percentage to a target fixed at creation, starting from
// the value the bar has when the action starts (after any wait before it in a
// sequence). On a node that is no ProgressTimer it only takes its time.
class ProgressTo : public ActionInterval {
public:
    [[nodiscard]] static ProgressTo* create(float duration, float percent);
    bool init(float duration, float percent);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] ProgressTo* clone() const override;
    [[nodiscard]] ProgressTo* reverse() const override { return clone(); }
    [[nodiscard]] float getTargetPercentage() const { return m_to; }

private:
    float m_to = 100;
    float m_from = 0;
};

// From one fixed percentage to another, whatever the bar shows at the start.
class ProgressFromTo : public ActionInterval {
public:
    [[nodiscard]] static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    bool init(float duration, float fromPercent, float toPercent);

    void update(float t) override;
    [[nodiscard]] ProgressFromTo* clone() const override;
    [[nodiscard]] ProgressFromTo* reverse() const override;

private:
    float m_from = 0;
    float m_to = 100;
};

} // namespace engine
