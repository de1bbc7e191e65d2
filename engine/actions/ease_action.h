#pragma once
// An interval action played through an easing curve: same duration, same end
// values, different pace. Works over composites too (they seek forward).

#include "engine/actions/easing.h"
#include "engine/base/ref.h"
#include "engine/scene/action.h"

namespace engine {

class EaseAction : public ActionInterval {
public:
    // Null for a null or endless inner action, or a curve with a bad parameter.
    [[nodiscard]] static EaseAction* create(ActionInterval* inner, Easing easing);
    bool init(ActionInterval* inner, Easing easing);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] EaseAction* clone() const override;
    // The reversed inner action with the curve reversed in time.
    [[nodiscard]] EaseAction* reverse() const override;

    [[nodiscard]] ActionInterval* getInner() const { return m_inner.get(); }
    [[nodiscard]] const Easing& getEasing() const { return m_easing; }

private:
    RefPtr<ActionInterval> m_inner;
    Easing m_easing = Easing::linear();
};

// Named forms of the curves games use; each returns an EaseAction.
struct EaseBackIn { static EaseAction* create(ActionInterval* a) { return EaseAction::create(a, Easing::backIn()); } };
struct EaseBackOut { static EaseAction* create(ActionInterval* a) { return EaseAction::create(a, Easing::backOut()); } };
struct EaseBackInOut { static EaseAction* create(ActionInterval* a) { return EaseAction::create(a, Easing::backInOut()); } };
struct EaseElasticIn {
    static EaseAction* create(ActionInterval* a, float period = 0.3f) { return EaseAction::create(a, Easing::elasticIn(period)); }
};
struct EaseElasticOut {
    static EaseAction* create(ActionInterval* a, float period = 0.3f) { return EaseAction::create(a, Easing::elasticOut(period)); }
};
struct EaseSineIn { static EaseAction* create(ActionInterval* a) { return EaseAction::create(a, Easing::sineIn()); } };
struct EaseSineOut { static EaseAction* create(ActionInterval* a) { return EaseAction::create(a, Easing::sineOut()); } };
struct EaseSineInOut { static EaseAction* create(ActionInterval* a) { return EaseAction::create(a, Easing::sineInOut()); } };
struct EaseExponentialInOut {
    static EaseAction* create(ActionInterval* a) { return EaseAction::create(a, Easing::exponentialInOut()); }
};
struct EaseBounceOut { static EaseAction* create(ActionInterval* a) { return EaseAction::create(a, Easing::bounceOut()); } };
// Power ease-in-out: slow start and end ("rate ease"; games use rate 5).
struct EaseInOut {
    static EaseAction* create(ActionInterval* a, float rate) { return EaseAction::create(a, Easing::powerInOut(rate)); }
};
// Starts at full speed and slows to rest (scroll views).
struct EaseDecelerate {
    static EaseAction* create(ActionInterval* a, float rate = 2) { return EaseAction::create(a, Easing::decelerate(rate)); }
};

} // namespace engine
