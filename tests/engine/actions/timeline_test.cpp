// Timelines on the virtual clock: stacking moves, absolute kinds, steps of a
// sequence within one frame, running-action counts.

#include "action_fixture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// One row of the stacking test. The second callback is called without a null check, so it may be
// null only where midFrame is 0.
struct StackCase {
    const char* name;
    Vec2 start;
    std::function<void(Node&)> run;
    int midFrame; // frames after the start frame when `mid` runs (0: never)
    std::function<void(Node&)> mid;
    int totalFrames;
    Vec2 expected;
};

// The placement rows show that a move adds its change to wherever the node is now. At frame 30 of
// 60 a move of 120 still owes 60, so a node put at x 1000 ends at 1060. The move-to from 0 to 100
// still owes 50, so from (0, 50) it ends at (50, 50).
const StackCase kStackCases[] = {
    {"two moves add up", {0, 0},
     [](Node& n) { n.runAction(MoveBy::create(1.0f, {100, 0})); n.runAction(MoveBy::create(0.5f, {0, 50})); }, 0, nullptr, 60,
     {100, 50}},
    {"a bob during a move", {10, 10},
     [](Node& n) { n.runAction(MoveBy::create(1.0f, {200, 0})); n.runAction(JumpBy::create(0.5f, {0, 0}, 30, 2)); }, 0, nullptr, 60,
     {210, 10}},
    {"placement shifts a move's end", {0, 0}, [](Node& n) { n.runAction(MoveBy::create(1.0f, {120, 0})); }, 30,
     [](Node& n) { n.setPosition(1000, 100); }, 60, {1060, 100}},
    {"placement shifts a move-to's end", {0, 0}, [](Node& n) { n.runAction(MoveTo::create(1.0f, {100, 0})); }, 30,
     [](Node& n) { n.setPosition(0, 50); }, 60, {50, 50}},
    {"a place step puts the rise higher, the rise goes on", {500, 0},
     [](Node& n) {
         // The rise is started before the sequence, so in frame 30 it adds its step first and the
         // place then overwrites the result with 255. The remaining half adds 150, which gives
         // 405.
         n.runAction(MoveBy::create(1.0f, {0, 300}));
         n.runAction(Sequence::create(DelayTime::create(0.5f), Place::create({500, 255})));
     },
     0, nullptr, 60, {500, 405}},
};

class Stacking : public ActionTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(Stacking, PositionActionsAddTheirChanges) {
    const StackCase& c = GetParam();
    Node* node = addNode();
    node->setPosition(c.start);
    c.run(*node);
    // The start frame begins the actions with no time elapsed, so a one second action needs 60
    // more frames to finish.
    frames(1);
    if (c.midFrame > 0) {
        frames(c.midFrame);
        c.mid(*node);
        frames(c.totalFrames - c.midFrame);
    } else {
        frames(c.totalFrames);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(node->getPositionX(), c.expected.x, 1e-3);
    EXPECT_NEAR(node->getPositionY(), c.expected.y, 1e-3);
}

// gtest wants unique names of letters, digits and underscores, so other characters become
// underscores. The cast is needed because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Moves, Stacking, ::testing::ValuesIn(kStackCases), [](const auto& info) {
    std::string s;
    for (const char* p = info.param.name; *p; ++p) s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return s;
});

// Scale and rotation are written, not added up. At frame 30 the longer rotation is halfway to -10
// and overwrites the 90 with -5. Once the shorter scale has ended, the longer one is the only
// writer and finishes at 2.
TEST_F(ActionTest, AbsoluteKindsLaterUpdatedWins) {
    Node* node = addNode();
    node->runAction(ScaleTo::create(1.0f, 2));   // updated first each frame
    node->runAction(ScaleTo::create(0.5f, 3));   // ...then this one overwrites
    node->runAction(RotateTo::create(0.5f, 90));
    node->runAction(RotateBy::create(1.0f, -10));
    frames(1 + 30);
    EXPECT_EQ(node->getScale(), 3.0f);
    EXPECT_EQ(node->getRotation(), -5.0f);
    frames(30);
    EXPECT_EQ(node->getScale(), 2.0f);
    EXPECT_EQ(node->getRotation(), -10.0f);
}

TEST_F(ActionTest, RotateToSevenTwentyPassesThroughEveryTurn) {
    Node* node = addNode();
    // The angle is neither reduced to one turn nor sent the short way round: 720 over 120 frames
    // is 180 for every 30.
    node->runAction(RotateTo::create(2.0f, 720));
    frames(1);
    const std::pair<int, float> marks[] = {{30, 180}, {30, 360}, {30, 540}, {30, 720}};
    for (const auto& [step, angle] : marks) {
        frames(step);
        EXPECT_EQ(node->getRotation(), angle);
    }
}

TEST_F(ActionTest, InstantStepsOfASequenceRunInTheSameFrame) {
    Node* node = addNode();
    std::vector<std::pair<std::string, uint64_t>> calls;
    auto call = [&calls](const char* what) { return CallFunc::create([&calls, what] { calls.emplace_back(what, frame()); }); };
    node->runAction(Sequence::create(call("a"), Hide::create(), Place::create({10, 10}), FadeTo::create(0, 0), DelayTime::create(0),
                                     call("b"), MoveBy::create(0.5f, {30, 0}), call("c"), Show::create(), call("d")));
    // The callbacks run inside the coming frame, when the counter has already moved on by one.
    const uint64_t start = frame() + 1;
    frames(1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_pair(std::string("a"), start));
    EXPECT_EQ(calls[1], std::make_pair(std::string("b"), start));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
    // The move has now run 29 of its 30 frames, so the calls after it must still be waiting.
    frames(29);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1); // the move ends: what follows happens in this same frame
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[2], std::make_pair(std::string("c"), start + 30));
    EXPECT_EQ(calls[3], std::make_pair(std::string("d"), start + 30));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(40, 10));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, NextIntervalStartsWithTheLeftoverOfTheFrame) {
    Node* node = addNode();
    bool called = false;
    // 1.5 frames, then one frame: the second move gets the half frame left over.
    node->runAction(Sequence::create(MoveBy::create(0.025f, {60, 0}), MoveBy::create(1.0f / 60, {0, 100}),
                                     CallFunc::create([&called] { called = true; })));
    frames(2);
    // One frame of time has passed since the start, two thirds of the first move's 0.025 s, hence
    // 40 of 60. The next frame ends that move and leaves half a frame, which takes the second move
    // to 50 of 100.
    EXPECT_EQ(node->getPosition(), Vec2(40, 0));
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(60, 50));
    EXPECT_FALSE(called);
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(60, 100));
    EXPECT_TRUE(called);
}

TEST_F(ActionTest, CallCopiesWhatItCaptures) {
    Node* node = addNode();
    std::string name = "Tap_01";
    std::string seen;
    CallFunc* call = CallFunc::create([name, &seen] { seen = name; });
    name = "changed";
    // The clone is made after the string was changed and runs first; the original runs 0.1 s, or 6
    // frames, later. Both must still report the captured value.
    node->runAction(Sequence::create(call->clone(), DelayTime::create(0.1f), call));
    frames(1);
    EXPECT_EQ(seen, "Tap_01");
    seen.clear();
    frames(6);
    EXPECT_EQ(seen, "Tap_01");
}

TEST_F(ActionTest, RunningCountsIncludeWaitingAndEndlessActions) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([&calls] { ++calls; })));
    node->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
    node->runAction(FadeTo::create(0.5f, 255));
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u); // counted before the first frame too
    // The steps add up to frames 1, 30, 31, 60, 61 and 661. The fade leaves at frame 31, the
    // delayed call at 61, and the endless rotation is the one that stays.
    const struct {
        int step;
        size_t running;
        int calls;
    } timeline[] = {{1, 3, 0}, {29, 3, 0}, {1, 2, 0}, {29, 2, 0}, {1, 1, 1}, {600, 1, 1}};
    for (const auto& t : timeline) {
        frames(t.step);
        EXPECT_EQ(node->getNumberOfRunningActions(), t.running) << "at frame " << frame();
        EXPECT_EQ(calls, t.calls) << "at frame " << frame();
    }
}

TEST_F(ActionTest, BlinkTogglesThenRestoresAHiddenNode) {
    Node* node = addNode();
    node->setVisible(false);
    node->runAction(Blink::create(0.6f, 2));
    frames(1);
    int shown = 0;
    // The blink lasts 36 frames, so these 35 stop just short of its end. The bounds ask only for a
    // rough half of them visible.
    for (int i = 0; i < 35; ++i) {
        frames(1);
        if (node->isVisible()) ++shown;
    }
    EXPECT_GT(shown, 10);
    EXPECT_LT(shown, 25);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Stopped while toggled, it still leaves the node as it found it.
    node->runAction(Blink::create(0.6f, 2));
    frames(1 + 12);
    // Frame 12 of 36 falls within the first blink. If the node were hidden here, the check after
    // the stop would prove nothing.
    ASSERT_TRUE(node->isVisible());
    node->stopAllActions();
    EXPECT_FALSE(node->isVisible());
}

} // namespace
