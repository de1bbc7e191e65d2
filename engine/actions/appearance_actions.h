#pragma once
// Opacity and visibility over time.

#include "engine/scene/action.h"

#include <cstdint>

namespace engine {

// Fades from the opacity at start to `opacity`, exact on the last update. Runs its
// full duration even when the node already has that opacity; 0 s sets it at once.
class FadeTo : public ActionInterval {
public:
    [[nodiscard]] static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] FadeTo* clone() const override;
    [[nodiscard]] FadeTo* reverse() const override { return clone(); }

protected:
    uint8_t m_to = 255;
    uint8_t m_from = 255;
};

// Fades to 255.
class FadeIn : public FadeTo {
public:
    [[nodiscard]] static FadeIn* create(float duration);
    [[nodiscard]] FadeIn* clone() const override;
    [[nodiscard]] FadeTo* reverse() const override;
};

// Fades to 0.
class FadeOut : public FadeTo {
public:
    [[nodiscard]] static FadeOut* create(float duration);
    [[nodiscard]] FadeOut* clone() const override;
    [[nodiscard]] FadeTo* reverse() const override;
};

// Toggles visibility `times` times over `duration`; at the end, or when stopped
// early, the node has the visibility it had when the blink started.
class Blink : public ActionInterval {
public:
    [[nodiscard]] static Blink* create(float duration, unsigned times);
    bool init(float duration, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] Blink* clone() const override;
    [[nodiscard]] Blink* reverse() const override { return clone(); }

private:
    unsigned m_times = 1;
    bool m_wasVisible = true;
};

} // namespace engine
