// Easing curves: pinned ends, the overshoot where a curve has one, and reversal
// in time.

#include "engine/actions/easing.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Easing;

namespace {

const struct {
    const char* name;
    Easing curve;
    // False is a demand too: such a curve must leave the range at some sample, or the test reports
    // a missing overshoot.
    bool staysWithin; // never leaves [0, 1]
} kCurves[] = {
    {"linear", Easing::linear(), true},
    {"back-in", Easing::backIn(), false},
    {"back-out", Easing::backOut(), false},
    {"back-in-out", Easing::backInOut(), false},
    {"elastic-in 0.5", Easing::elasticIn(0.5f), false},
    {"elastic-out 5 (period longer than the action: no swing)", Easing::elasticOut(5), true},
    {"elastic-out 0.5", Easing::elasticOut(0.5f), false},
    {"sine-in", Easing::sineIn(), true},
    {"sine-out", Easing::sineOut(), true},
    {"sine-in-out", Easing::sineInOut(), true},
    {"exponential-in-out", Easing::exponentialInOut(), true},
    {"bounce-in", Easing::bounceIn(), true},
    {"bounce-out", Easing::bounceOut(), true},
    {"power-in 2", Easing::powerIn(2), true},
    {"power-out 2", Easing::powerOut(2), true},
    {"rate 5 in-out", Easing::powerInOut(5), true},
    {"decelerate", Easing::decelerate(), true},
};

TEST(Easing, EndsArePinnedAndReversalMirrorsInTime) {
    for (const auto& c : kCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.curve.apply(0), 0.0f);
        EXPECT_EQ(c.curve.apply(1), 1.0f);
        // Time outside 0 to 1 is held at the nearer end, which also covers curves that overshoot
        // inside the range.
        EXPECT_EQ(c.curve.apply(-0.5f), 0.0f);
        EXPECT_EQ(c.curve.apply(1.5f), 1.0f);
        const Easing back = c.curve.reversed();
        // The ends are known to be 0 and 1, so the samples can only widen this range.
        float lowest = 0, highest = 1;
        for (int i = 1; i < 100; ++i) {
            const float t = i / 100.0f;
            const float v = c.curve.apply(t);
            // Checked before the range is updated, because std::min and std::max as called here
            // would drop a NaN and hide it.
            ASSERT_TRUE(std::isfinite(v)) << "t " << t;
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
            // Reversal plays the curve backwards and upside down: at t 0.25 the reversed curve
            // must equal 1 minus the original at 0.75.
            EXPECT_NEAR(back.apply(t), 1 - c.curve.apply(1 - t), 1e-5) << "t " << t;
        }
        if (c.staysWithin) {
            EXPECT_GE(lowest, 0.0f);
            EXPECT_LE(highest, 1.0f);
        } else {
            EXPECT_TRUE(lowest < 0 || highest > 1) << "no overshoot";
        }
    }
}

TEST(Easing, RateEaseIsSlowAtBothEnds) {
    const Easing rate = Easing::powerInOut(5);
    EXPECT_NEAR(rate.apply(0.5f), 0.5f, 1e-6);
    // A hundred times below the 0.1 of a linear curve, and the next line asks for the same
    // closeness to 1 at the other end.
    EXPECT_LT(rate.apply(0.1f), 0.001f);
    EXPECT_GT(rate.apply(0.9f), 0.999f);
    const Easing decel = Easing::decelerate();
    EXPECT_GT(decel.apply(0.1f), 0.1f); // fast first
}

TEST(Easing, BadParametersAreInvalid) {
    // A bad period, rate or NaN still yields an Easing object, and isValid is what tells it apart.
    EXPECT_FALSE(Easing::elasticOut(0).isValid());
    EXPECT_FALSE(Easing::powerInOut(-5).isValid());
    EXPECT_FALSE(Easing::decelerate(std::nanf("")).isValid());
    EXPECT_TRUE(Easing::elasticIn(0.5f).isValid());
}

} // namespace
