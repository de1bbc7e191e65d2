// The tracing play on the number 7 (dots 0 .. 33; strokes start at 1 and 14,
// closed by 33): what lights, stroke ends, the glyph end and the hint hand.

#include "tests/tracing/letters/tracing_fixture.h"

#include "core/result/LevelCompleted.h"
#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/sprite.h"
#include "engine/testing/harness.h"

#include <functional>
#include <vector>

using namespace engine;

namespace {

// The touch steps of one judging case, on the running scene's dots.
struct Step {
    char phase; // 'd'own, 'm'ove, 'u'p
    int dot;
    float dx = 0; // offset from the dot's place
};

struct JudgeCase {
    const char* what;
    std::vector<Step> steps;
    int lit; // dots 1 .. N visible afterwards
};

} // namespace

TEST_F(TracingTest, JudgingTable) {
    // Dot boxes are 36 wide, the marker's 30: their edges meet 33 units apart.
    // Dots 3 and 4 of the 7 lie 21 apart, so a finger on dot 3 covers both.
    const JudgeCase cases[] = {
        {"touching down alone lights nothing", {{'d', 1}}, 0},
        {"a move onto dot 1 lights it", {{'d', 1}, {'m', 1}}, 1},
        {"a later dot waits for the next one", {{'d', 5}, {'m', 5}, {'m', 4}, {'m', 5}}, 0},
        {"back over the dots, one per move", {{'d', 5}, {'m', 5}, {'m', 1}, {'m', 2}, {'m', 3}, {'m', 4}, {'m', 5}}, 5},
        {"boxes touching at an edge count", {{'d', 1}, {'m', 1, 33}}, 1},
        {"boxes apart do not", {{'d', 1}, {'m', 1, 33.5f}}, 0},
        {"one dot per move however many are covered", {{'d', 1}, {'m', 1}, {'m', 2}, {'m', 3}}, 3}, // 3 covers 4
        {"a lift and a new touch go on", {{'d', 1}, {'m', 1}, {'u', 1}, {'d', 20}, {'m', 2}}, 2},
        {"a skipped dot stops the chain", {{'d', 1}, {'m', 1}, {'m', 5}, {'m', 6}}, 1},
    };
    for (const JudgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open("NUMBER_7"), nullptr);
        EXPECT_EQ(layer->tracingDots[0]->getOpacity(), 1);
        for (const Step& s : c.steps) {
            const Vec2 at = dotAt(s.dot) + Vec2{s.dx, 0};
            if (s.phase == 'd') InputHarness::pressNow(1, at);
            if (s.phase == 'm') InputHarness::moveNow(1, at);
            if (s.phase == 'u') InputHarness::liftNow(1, at);
        }
        EXPECT_EQ(litCount(), c.lit);
        EXPECT_EQ(layer->tracingDots[0]->getOpacity(), c.lit > 0 ? 255 : 1);
        for (int d = 1; d <= c.lit; ++d) EXPECT_TRUE(layer->tracingDots[static_cast<size_t>(d)]->isVisible()) << d;
    }
}

TEST_F(TracingTest, TracingSevenToTheEnd) {
    ASSERT_NE(open("NUMBER_7"), nullptr);
    ASSERT_EQ(layer->lastDotIndex, 33);
    clearLoggedLines();
    traceDots(1, 12);
    EXPECT_EQ(praiseCount(), 0);
    traceDots(13, 13); // the top bar's last dot ends stroke 1
    EXPECT_EQ(layer->currentStroke, 1);
    EXPECT_EQ(praiseCount(), 1);
    EXPECT_TRUE(layer->hintHand->isVisible()); // shows stroke 2 at once
    EXPECT_EQ(layer->hintHand->getPosition(), dotAt(14));
    traceDots(14, 32); // the closing entry makes dot 32 end stroke 2
    EXPECT_EQ(praiseCount(), 2);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 0);
    traceDots(33, 33);
    EXPECT_EQ(litCount(), 33);
    EXPECT_EQ(praiseCount(), 2);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
    EXPECT_TRUE(logContains("Tracing Over"));
    EXPECT_FLOAT_EQ(layer->hintHand->getScaleX(), 0);
    EXPECT_TRUE(InputHarness::dispatchEnabled()); // the overlay switched it on again

    // Touches after the end light nothing and complete nothing again.
    traceDots(1, 33);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
    Harness::advance(4.0);
    ASSERT_NE(level_complete, nullptr);
    EXPECT_TRUE(o_letterTracing_star->resultShown());
    EXPECT_EQ(level_complete->starCount, 5);
    EXPECT_EQ(_errors, 0);
}

// The hand's place (as a dot number, -1 elsewhere) and whether it shows, after
// each 0.05 s step of a tour.
namespace {
struct HandAt {
    int dot;
    bool shown;
    bool operator==(const HandAt&) const = default;
};
} // namespace

TEST_F(TracingTest, HintTourTimelineAndItsGuard) {
    ASSERT_NE(open("NUMBER_7"), nullptr);
    auto handAt = [&] {
        for (int d = 0; d <= layer->lastDotIndex; ++d)
            if (dotAt(d) == layer->hintHand->getPosition()) return HandAt{d, layer->hintHand->isVisible()};
        return HandAt{-1, layer->hintHand->isVisible()};
    };
    auto tour = [&](int steps) {
        std::vector<HandAt> seen{handAt()};
        for (int s = 0; s < steps; ++s) {
            Harness::step(3);
            seen.push_back(handAt());
        }
        return seen;
    };
    // The scene's first hint comes 3 s in: stroke 1, dots 1 .. 13, 13 steps.
    Harness::advance(2.9);
    EXPECT_FALSE(layer->hintHand->isVisible());
    Harness::advanceTo(3.0 + 1.0 / 60);
    EXPECT_EQ(layer->hintStart, 1);
    EXPECT_EQ(layer->hintEnd, 13);
    std::vector<HandAt> seen = tour(14);
    EXPECT_EQ(seen[0], (HandAt{1, true}));
    EXPECT_EQ(seen[11], (HandAt{11, true}));
    EXPECT_EQ(seen[12], (HandAt{12, false})); // hidden on the step onto dot hintEnd - 1
    EXPECT_EQ(seen[13], (HandAt{13, false})); // the last step, unseen
    EXPECT_EQ(seen[14], (HandAt{13, false})); // and no more

    // A touch stops the repeating hint but not a tour under way; the tour starts
    // from the first unlit dot.
    traceDots(1, 5);
    layer->Hintmove();
    EXPECT_EQ(layer->hintStart, 6);
    EXPECT_EQ(tour(1)[1], (HandAt{6, true}));

    // After the last stroke end the tour has no end of its own: the hand stands
    // on the last dot and goes no further.
    traceDots(6, 32);
    EXPECT_EQ(layer->currentStroke, 2);
    EXPECT_EQ(layer->hintStart, 33);
    EXPECT_EQ(layer->hintEnd, -1);
    seen = tour(4);
    EXPECT_EQ(seen[0], (HandAt{33, true}));
    EXPECT_EQ(seen[1], (HandAt{33, true}));
    EXPECT_EQ(seen[2], (HandAt{33, false}));
    EXPECT_EQ(seen[4], (HandAt{33, false}));
    EXPECT_FALSE(layer->isScheduled("moveHint"));
    EXPECT_LE(layer->hintIndex, layer->lastDotIndex + 1);

    // After a lift the hint comes back 1.5 s later, then every 4 s.
    EXPECT_TRUE(layer->isScheduled("Hintmove"));
    InputHarness::pressNow(1, {100, 100});
    EXPECT_FALSE(layer->isScheduled("Hintmove"));
    InputHarness::liftNow(1, {100, 100});
    bool found = false;
    for (const TimerInfo& t : Director::getInstance()->getScheduler().timersOf(layer))
        if (t.key == "Hintmove") {
            found = true;
            EXPECT_DOUBLE_EQ(t.interval, 4.0);
            EXPECT_NEAR(t.nextFireIn, 1.5, 1e-9);
        }
    EXPECT_TRUE(found);
}
