#pragma once
// Easing curves: map an action's progress t in [0, 1] to eased progress. Every
// curve gives exactly 0 at t = 0 and exactly 1 at t = 1; between them some
// overshoot (back, elastic).

namespace engine {

class Easing {
public:
    enum class Kind {
        Linear,
        BackIn, BackOut, BackInOut,
        ElasticIn, ElasticOut,
        SineIn, SineOut, SineInOut,
        ExponentialInOut,
        BounceIn, BounceOut,
        PowerIn, PowerOut, PowerInOut, // t^rate based
        Decelerate,                    // 1 - (1 - t)^rate: full speed, then slows to rest
    };

    [[nodiscard]] static constexpr Easing linear() { return {Kind::Linear, 0}; }
    [[nodiscard]] static constexpr Easing backIn() { return {Kind::BackIn, 0}; }
    [[nodiscard]] static constexpr Easing backOut() { return {Kind::BackOut, 0}; }
    [[nodiscard]] static constexpr Easing backInOut() { return {Kind::BackInOut, 0}; }
    // `period` is the length of one oscillation as a fraction of the duration.
    [[nodiscard]] static constexpr Easing elasticIn(float period = 0.3f) { return {Kind::ElasticIn, period}; }
    [[nodiscard]] static constexpr Easing elasticOut(float period = 0.3f) { return {Kind::ElasticOut, period}; }
    [[nodiscard]] static constexpr Easing sineIn() { return {Kind::SineIn, 0}; }
    [[nodiscard]] static constexpr Easing sineOut() { return {Kind::SineOut, 0}; }
    [[nodiscard]] static constexpr Easing sineInOut() { return {Kind::SineInOut, 0}; }
    [[nodiscard]] static constexpr Easing exponentialInOut() { return {Kind::ExponentialInOut, 0}; }
    [[nodiscard]] static constexpr Easing bounceIn() { return {Kind::BounceIn, 0}; }
    [[nodiscard]] static constexpr Easing bounceOut() { return {Kind::BounceOut, 0}; }
    [[nodiscard]] static constexpr Easing powerIn(float rate) { return {Kind::PowerIn, rate}; }
    [[nodiscard]] static constexpr Easing powerOut(float rate) { return {Kind::PowerOut, rate}; }
    // The "rate ease": slow start and end, rate 5 for growth animations.
    [[nodiscard]] static constexpr Easing powerInOut(float rate) { return {Kind::PowerInOut, rate}; }
    // Scroll views settle with this one.
    [[nodiscard]] static constexpr Easing decelerate(float rate = 2) { return {Kind::Decelerate, rate}; }

    [[nodiscard]] float apply(float t) const;
    // The curve played backwards in time (in <-> out; in-out curves are their own).
    [[nodiscard]] Easing reversed() const;

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] float parameter() const { return m_param; }
    // A curve whose parameter is out of range (period <= 0, rate <= 0, NaN).
    [[nodiscard]] bool isValid() const;

private:
    constexpr Easing(Kind kind, float param) : m_kind(kind), m_param(param) {}
    Kind m_kind = Kind::Linear;
    float m_param = 0;
};

} // namespace engine
