// Every action kind lands exactly on its end value after exactly its duration,
// and bad arguments give null instead of an action.

#include "action_fixture.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace engine;

namespace {

struct EndCase {
    const char* name;
    // May be null, and then the node keeps the state it was created with. The test checks for this
    // before calling, since calling an empty std::function throws.
    std::function<void(Node&)> setup;
    // Builds the action when the test runs, not when the table is set up, so each run gets a new
    // one and no action outlives its test.
    std::function<FiniteTimeAction*()> make;
    // Counted at 60 frames a second: 0.3 s is 18 and 0.8 s is 48. A sequence adds its steps, so
    // 0.25 s, an instant and 0.5 s make 45, while a spawn takes its longest member. Actions with
    // no duration have 0.
    int frames; // expected duration
    // Runs once the action has left the node, so it sees the state that stays behind.
    std::function<void(const Node&)> check;
};

void pos(Node& n, float x, float y) { n.setPosition(x, y); }

// End values are compared exactly, so an action that adds up small steps and keeps their rounding
// error fails. It has to set its end value in the last frame. Positions such as 5555555 - 120 =
// 5555435 are whole numbers that a float still holds exactly. The scale-by row computes its
// expected value with the same float product, 0.5f * 0.8f, instead of writing 0.4. Four turns of
// 90 degrees at 0.25 s each give 360 degrees in 60 frames, and the ease around them may change
// neither number.
const EndCase kEndCases[] = {
    {"move-to", [](Node& n) { pos(n, 10, 20); }, [] { return MoveTo::create(0.5f, {110, -80}); }, 30,
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(110, -80)); }},
    {"move-by from a parked height", [](Node& n) { pos(n, 100, 5555555); }, [] { return MoveBy::create(1.0f, {0, -120}); }, 60,
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(100, 5555435)); }},
    {"move-by in 0 s", [](Node& n) { pos(n, 1, 2); }, [] { return MoveBy::create(0, {1300, 0}); }, 0,
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(1301, 2)); }},
    {"jump-by bob with negative height", [](Node& n) { pos(n, 40, 50); }, [] { return JumpBy::create(0.5f, {0, 0}, -10, 2); }, 30,
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(40, 50)); }},
    {"jump-by up a page", [](Node& n) { pos(n, 512, -900); }, [] { return JumpBy::create(1.0f, {0, 900}, 500, 1); }, 60,
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(512, 0)); }},
    {"jump-to in hops", [](Node& n) { pos(n, -3.5f, 7); }, [] { return JumpTo::create(0.8f, {300.25f, 40}, 50, 4); }, 48,
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(300.25f, 40)); }},
    {"uniform scale-to replaces x/y scales", [](Node& n) { n.setScale(2, -0.5f); }, [] { return ScaleTo::create(0.3f, 1.5f); }, 18,
     [](const Node& n) { EXPECT_EQ(n.getScaleX(), 1.5f); EXPECT_EQ(n.getScaleY(), 1.5f); }},
    {"scale-to zero and negative", [](Node& n) { n.setScale(0.7f); }, [] { return ScaleTo::create(0.5f, 0, -0.5f); }, 30,
     [](const Node& n) { EXPECT_EQ(n.getScaleX(), 0.0f); EXPECT_EQ(n.getScaleY(), -0.5f); }},
    {"scale-x-to keeps y", [](Node& n) { n.setScale(0.7f, 0.4f); }, [] { return ScaleTo::createX(0.2f, -0.3f); }, 12,
     [](const Node& n) { EXPECT_EQ(n.getScaleX(), -0.3f); EXPECT_EQ(n.getScaleY(), 0.4f); }},
    {"scale-y-to keeps x", [](Node& n) { n.setScale(0.7f, 0.4f); }, [] { return ScaleTo::createY(0.2f, 0); }, 12,
     [](const Node& n) { EXPECT_EQ(n.getScaleX(), 0.7f); EXPECT_EQ(n.getScaleY(), 0.0f); }},
    {"scale-by", [](Node& n) { n.setScale(0.5f, -2); }, [] { return ScaleBy::create(0.5f, 0.8f); }, 30,
     [](const Node& n) { EXPECT_EQ(n.getScaleX(), 0.5f * 0.8f); EXPECT_EQ(n.getScaleY(), -2 * 0.8f); }},
    {"rotate-to beyond a turn", nullptr, [] { return RotateTo::create(2.0f, 720); }, 120,
     [](const Node& n) { EXPECT_EQ(n.getRotation(), 720.0f); }},
    {"rotate-to backwards, no folding", [](Node& n) { n.setRotation(700); }, [] { return RotateTo::create(0.5f, 600); }, 30,
     [](const Node& n) { EXPECT_EQ(n.getRotation(), 600.0f); }},
    {"rotate-by negative", [](Node& n) { n.setRotation(30); }, [] { return RotateBy::create(5.0f, -360); }, 300,
     [](const Node& n) { EXPECT_EQ(n.getRotation(), -330.0f); }},
    {"skew-to", nullptr, [] { return SkewTo::create(0.5f, 5, 2); }, 30,
     [](const Node& n) { EXPECT_EQ(n.getSkewX(), 5.0f); EXPECT_EQ(n.getSkewY(), 2.0f); }},
    {"skew-by", [](Node& n) { n.setSkewX(-35); n.setSkewY(3); }, [] { return SkewBy::create(1.0f, 180, 0); }, 60,
     [](const Node& n) { EXPECT_EQ(n.getSkewX(), 145.0f); EXPECT_EQ(n.getSkewY(), 3.0f); }},
    {"fade-in", [](Node& n) { n.setOpacity(0); }, [] { return FadeIn::create(0.5f); }, 30,
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
    {"fade-out", nullptr, [] { return FadeOut::create(1.0f); }, 60, [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
    {"fade-to 254", [](Node& n) { n.setOpacity(100); }, [] { return FadeTo::create(0.5f, 254); }, 30,
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 254); }},
    {"fade-to in 0 s", nullptr, [] { return FadeTo::create(0, 254); }, 0, [](const Node& n) { EXPECT_EQ(n.getOpacity(), 254); }},
    {"fade-to 255 on an opaque node is a timer", nullptr, [] { return FadeTo::create(1.0f, 255); }, 60,
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
    {"blink on a hidden node ends hidden", [](Node& n) { n.setVisible(false); }, [] { return Blink::create(0.3f, 1); }, 18,
     [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
    {"blink on a visible node ends visible", nullptr, [] { return Blink::create(1.0f, 2); }, 60,
     [](const Node& n) { EXPECT_TRUE(n.isVisible()); }},
    {"delay", nullptr, [] { return DelayTime::create(0.25f); }, 15, [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2()); }},
    {"delay 0 s", nullptr, [] { return DelayTime::create(0); }, 0, [](const Node&) {}},
    {"show", [](Node& n) { n.setVisible(false); }, [] { return Show::create(); }, 0, [](const Node& n) { EXPECT_TRUE(n.isVisible()); }},
    {"hide", nullptr, [] { return Hide::create(); }, 0, [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
    {"place far away", nullptr, [] { return Place::create({99999, 145263}); }, 0,
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(99999, 145263)); }},
    {"orbit flip", nullptr, [] { return OrbitFlip::create(2.0f); }, 120, [](const Node& n) { EXPECT_EQ(n.getOrbitAngle(), 180.0f); }},
    {"orbit flip back", [](Node& n) { n.setOrbitAngle(180); }, [] { return OrbitFlip::create(2.0f)->reverse(); }, 120,
     [](const Node& n) { EXPECT_EQ(n.getOrbitAngle(), 0.0f); }},
    {"sequence sums its steps", nullptr,
     [] { return Sequence::create(MoveBy::create(0.25f, {40, 0}), Hide::create(), ScaleTo::create(0.5f, 2)); }, 45,
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(40, 0)); EXPECT_FALSE(n.isVisible()); EXPECT_EQ(n.getScale(), 2.0f); }},
    {"spawn lasts as long as its longest member", nullptr,
     [] { return Spawn::create(MoveBy::create(0.5f, {0, 120}), FadeTo::create(1.0f, 50), Show::create()); }, 60,
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(0, 120)); EXPECT_EQ(n.getOpacity(), 50); }},
    // Easings: same duration, exact end values.
    {"back-out", [](Node& n) { n.setScale(0); }, [] { return EaseBackOut::create(ScaleTo::create(0.3f, 1)); }, 18,
     [](const Node& n) { EXPECT_EQ(n.getScale(), 1.0f); }},
    {"back-in", nullptr, [] { return EaseBackIn::create(MoveTo::create(0.5f, {-1300, 7})); }, 30,
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(-1300, 7)); }},
    {"back-in-out", nullptr, [] { return EaseBackInOut::create(RotateBy::create(1.0f, 45)); }, 60,
     [](const Node& n) { EXPECT_EQ(n.getRotation(), 45.0f); }},
    {"elastic-out period 5", [](Node& n) { n.setScale(0.2f); }, [] { return EaseElasticOut::create(ScaleTo::create(1.0f, 1), 5); }, 60,
     [](const Node& n) { EXPECT_EQ(n.getScale(), 1.0f); }},
    {"elastic-in period 0.5", nullptr, [] { return EaseElasticIn::create(MoveBy::create(0.5f, {0, -333}), 0.5f); }, 30,
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(0, -333)); }},
    {"sine-in", nullptr, [] { return EaseSineIn::create(FadeTo::create(0.5f, 150)); }, 30,
     [](const Node& n) { EXPECT_EQ(n.getOpacity(), 150); }},
    {"exponential-in-out", [](Node& n) { n.setScale(0.3f); }, [] { return EaseExponentialInOut::create(ScaleTo::create(0.2f, 0.9f)); }, 12,
     [](const Node& n) { EXPECT_EQ(n.getScale(), 0.9f); }},
    {"bounce-out", [](Node& n) { pos(n, 0, 800); }, [] { return EaseBounceOut::create(MoveTo::create(1.0f, {0, 384})); }, 60,
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(0, 384)); }},
    {"rate ease 5", [](Node& n) { n.setScale(0.1f); }, [] { return EaseInOut::create(ScaleTo::create(3.0f, 1.1f), 5); }, 180,
     [](const Node& n) { EXPECT_EQ(n.getScale(), 1.1f); }},
    {"decelerate", nullptr, [] { return EaseDecelerate::create(MoveBy::create(0.5f, {-250.5f, 0})); }, 30,
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(-250.5f, 0)); }},
    {"back-out over a sequence", nullptr,
     [] { return EaseBackOut::create(Sequence::create(MoveBy::create(0.25f, {40, 0}), ScaleTo::create(0.25f, 2))); }, 30,
     [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(40, 0)); EXPECT_EQ(n.getScale(), 2.0f); }},
    {"rate ease over a repeat", nullptr, [] { return EaseInOut::create(Repeat::create(RotateBy::create(0.25f, 90), 4), 5); }, 60,
     [](const Node& n) { EXPECT_EQ(n.getRotation(), 360.0f); }},
};

// The fixture resets the director for every row, so no row sees nodes or actions of another.
class EndValues : public ActionTest, public ::testing::WithParamInterface<EndCase> {};

// Looks at an action three times: its stated duration before it runs, the frame before its end,
// and its last frame. An action that is a single frame early or late fails, even when its end
// value is right.
TEST_P(EndValues, LandsExactlyAfterItsDuration) {
    const EndCase& c = GetParam();
    Node* node = addNode();
    if (c.setup) c.setup(*node);
    FiniteTimeAction* action = c.make();
    // The action is dereferenced in the next check, so a factory that returns null has to end the
    // test here.
    ASSERT_NE(action, nullptr);
    // Durations are whole ticks. Seconds such as 0.3f have no exact binary form, so the conversion
    // must round to exactly 18 frames' worth and not to one tick beside it.
    EXPECT_EQ(action->getDurationTicks(), c.frames * kTicksPerFrame);
    node->runAction(action);
    // An action of 0 frames must finish in this very step, so it goes straight to the checks at
    // the end.
    frames(1); // the first step counts no time
    if (c.frames > 0) {
        // Stops one frame short of the end. For an 18-frame action that is 1 + 17 steps, with the
        // action still running, and one more step must finish it.
        frames(c.frames - 1);
        // Always 1, also for sequences, spawns and eases, because only the outermost action is
        // given to the node.
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "ended early";
        frames(1);
    }
    // A finished action must leave the node in the same frame in which it reaches its end.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "still running";
    c.check(*node);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EndValues, ::testing::ValuesIn(kEndCases), [](const auto& info) {
    std::string s;
    // Turns a row name into a valid test name, so "delay 0 s" becomes "delay_0_s". Two rows that
    // differ only in punctuation would clash.
    for (const char* p = info.param.name; *p; ++p) s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return s;
});

// Needs no scene or director, since the factories must refuse bad arguments before any action is
// given to a node.
TEST(ActionFactories, BadArgumentsGiveNull) {
    // Every ordered comparison with NaN is false, so a check for a negative duration alone would
    // let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Infinity is positive and passes such a check as well, yet it cannot be turned into a count
    // of ticks.
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        // Returns the base type, so that finite and endless actions fit in one table. Each row
        // gives one bad argument and keeps the others valid, so a null result can be traced to
        // that argument. An endless action cannot be eased because an ease needs an end to measure
        // progress against.
        std::function<Action*()> make;
    } cases[] = {
        {"negative duration", [] { return MoveBy::create(-1, {1, 1}); }},
        {"NaN duration", [nan] { return ScaleTo::create(nan, 1); }},
        {"endless delay", [inf] { return DelayTime::create(inf); }},
        {"no jumps", [] { return JumpBy::create(1, {0, 0}, 10, 0); }},
        {"no blinks", [] { return Blink::create(1, 0); }},
        {"empty function", [] { return CallFunc::create(nullptr); }},
        {"empty sequence", [] { return Sequence::create(std::vector<FiniteTimeAction*>{}); }},
        {"null step", [] { return Sequence::create(MoveBy::create(1, {1, 0}), nullptr); }},
        {"null member", [] { return Spawn::create(std::vector<FiniteTimeAction*>{nullptr}); }},
        {"repeat of null", [] { return Repeat::create(nullptr, 3); }},
        {"forever of null", [] { return RepeatForever::create(nullptr); }},
        {"ease of null", [] { return EaseBackOut::create(nullptr); }},
        {"ease of an endless action", [] { return EaseSineIn::create(RepeatForever::create(DelayTime::create(1))); }},
        {"elastic period 0", [] { return EaseElasticOut::create(MoveBy::create(1, {1, 0}), 0); }},
        {"negative rate", [] { return EaseInOut::create(MoveBy::create(1, {1, 0}), -5); }},
    };
    // Uses EXPECT, so one factory that accepts its argument does not hide the rows after it. The
    // row name tells which one it was.
    for (const auto& c : cases) EXPECT_EQ(c.make(), nullptr) << c.name;
    // Valid inner actions, such as the move handed to an ease with period 0, were created although
    // the outer factory refused them. No director runs in this test, so the pool is emptied by
    // hand.
    AutoreleasePool::drain();
}

} // namespace
