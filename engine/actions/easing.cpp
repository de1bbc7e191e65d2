/*
 * Computes eased progress from plain progress. apply() settles the two ends itself and hands what
 * lies between to curve(), which picks a formula by kind and works in double. isValid() tells
 * whether the parameter suits the kind; apply() does not check it, so callers have to ask first.
 * reversed() maps a curve to the one that plays it backwards, that is 1 - f(1 - t).
 */
#include "engine/actions/easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;          // about 10 % overshoot
constexpr double kBackInOut = kBack * 1.525;

// Four parabolas with the same steepness. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1
// / 2.75; the later ones dip to 0.75, 0.9375 and 0.984375 midway and touch 1 where they meet.
double bounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double curve(Easing::Kind kind, double p, double t) {
    using K = Easing::Kind;
    switch (kind) {
    case K::Linear: return t;
    // Dips below 0 first: at t = 0.42 the result is about -0.1.
    case K::BackIn: return t * t * ((kBack + 1) * t - kBack);
    case K::BackOut: {
        const double u = t - 1;
        return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case K::BackInOut: {
        const double u = t * 2;
        if (u < 1) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
        const double v = u - 2;
        return (v * v * ((kBackInOut + 1) * v + kBackInOut)) / 2 + 1;
    }
    case K::ElasticIn: {
        const double u = t - 1;
        // A sine whose swing grows by 2^10 over the run. The shift by p / 4 puts a peak at t = 1,
        // where the value is exactly 1; at t = 0 a remainder of up to 2^-10 can be left.
        return -std::pow(2.0, 10 * u) * std::sin((u - p / 4) * 2 * kPi / p);
    }
    case K::ElasticOut: return std::pow(2.0, -10 * t) * std::sin((t - p / 4) * 2 * kPi / p) + 1;
    case K::SineIn: return 1 - std::cos(t * kPi / 2);
    case K::SineOut: return std::sin(t * kPi / 2);
    case K::SineInOut: return -(std::cos(kPi * t) - 1) / 2;
    case K::ExponentialInOut:
        if (t < 0.5) return std::pow(2.0, 10 * (2 * t - 1)) / 2;
        return (2 - std::pow(2.0, -10 * (2 * t - 1))) / 2;
    case K::BounceIn: return 1 - bounceOut(1 - t);
    case K::BounceOut: return bounceOut(t);
    case K::PowerIn: return std::pow(t, p);
    case K::PowerOut: return std::pow(t, 1 / p);
    case K::PowerInOut: {
        const double u = t * 2;
        // With p = 2, t = 0.25 gives 0.5^2 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875, so
        // the halves mirror each other.
        if (u < 1) return std::pow(u, p) / 2;
        return 1 - std::pow(2 - u, p) / 2;
    }
    case K::Decelerate: return 1 - std::pow(1 - t, p);
    }
    return t;
}

} // namespace

bool Easing::isValid() const {
    switch (m_kind) {
    case Kind::ElasticIn:
    case Kind::ElasticOut:
    case Kind::PowerIn:
    case Kind::PowerOut:
    case Kind::PowerInOut:
    // The parameter is a divisor or an exponent in these kinds. NaN fails the first test, infinity
    // the second.
    case Kind::Decelerate: return m_param > 0 && std::isfinite(m_param);
    default: return true;
    }
}

float Easing::apply(float t) const {
    // The ends are pinned so eased actions land exactly on their end values.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(curve(m_kind, m_param, t));
}

Easing Easing::reversed() const {
    switch (m_kind) {
    case Kind::BackIn: return {Kind::BackOut, m_param};
    case Kind::BackOut: return {Kind::BackIn, m_param};
    case Kind::ElasticIn: return {Kind::ElasticOut, m_param};
    case Kind::ElasticOut: return {Kind::ElasticIn, m_param};
    case Kind::SineIn: return {Kind::SineOut, m_param};
    case Kind::SineOut: return {Kind::SineIn, m_param};
    case Kind::BounceIn: return {Kind::BounceOut, m_param};
    case Kind::BounceOut: return {Kind::BounceIn, m_param};
    case Kind::PowerIn: return {Kind::Decelerate, m_param};
    case Kind::Decelerate: return {Kind::PowerIn, m_param};
    // 1 - (1 - t)^(1/p) is Decelerate with the inverse rate: PowerOut with 2 becomes Decelerate
    // with 0.5.
    case Kind::PowerOut: return {Kind::Decelerate, 1 / m_param};
    // Linear and the in-out curves are symmetric about their midpoint, so they are their own
    // reverse.
    default: return *this;
    }
}

} // namespace engine
