// Repeats, endless sequences, actions that end their own node, and the rule that
// an action never outlives its target's place in the running scene.

#include "action_fixture.h"

#include <functional>
#include <memory>
#include <string>

using namespace engine;

namespace {

// Counts calls; `tick` is an action that counts once when reached.
struct Counter {
    // Shared, because every action made by tick() captures its own copy of the pointer. Copies of
    // a Counter and all its actions add to one number, which stays valid however long an action
    // lives.
    std::shared_ptr<int> n = std::make_shared<int>(0);
    [[nodiscard]] CallFunc* tick() const {
        return CallFunc::create([n = n] { ++*n; });
    }
    // The delay comes first, so the call falls at the end of each period. With 0.1 s, which is 6
    // frames, the calls come at frames 6, 12, 18 and so on.
    [[nodiscard]] Sequence* every(float seconds) const { return Sequence::create(DelayTime::create(seconds), tick()); }
};

struct RepeatCase {
    const char* name;
    std::function<FiniteTimeAction*(const Counter&)> make;
    // The start frame counts no time but already runs instant actions. That is why a case of
    // instants can expect calls with 0 here.
    int frames; // after the start frame
    int calls;
    // Actions still on the node at the end: 0 when the repeat has finished, 1 when it goes on. A
    // nested tree counts as one.
    size_t running;
};

// At 60 frames a second a 0.1 s period takes 6 frames, so 3 passes end at frame 18, while at frame
// 17 there are 2 calls and the action still runs. The largest count gives 600 / 6 = 100 calls. An
// instant under a forever runs once a frame, so 1 + 9 frames make 10 calls. A huge repeat of an
// instant is cut off after a fixed number of passes per step, and two steps give twice that
// number. A spawn lasting 0.2 s takes 12 frames a pass, so 3 passes take 36.
const RepeatCase kRepeatCases[] = {
    {"repeat 3", [](const Counter& c) { return Repeat::create(c.every(0.1f), 3); }, 18, 3, 0},
    {"repeat 3, one frame short", [](const Counter& c) { return Repeat::create(c.every(0.1f), 3); }, 17, 2, 1},
    {"repeat 1", [](const Counter& c) { return Repeat::create(c.every(0.1f), 1); }, 60, 1, 0},
    {"repeat 0 ends at once", [](const Counter& c) { return Repeat::create(c.every(0.1f), 0); }, 0, 0, 0},
    {"repeat 4294967295 keeps going", [](const Counter& c) { return Repeat::create(c.every(0.1f), 4294967295u); }, 600, 100, 1},
    {"repeat of an instant runs in one frame", [](const Counter& c) { return Repeat::create(c.tick(), 5); }, 0, 5, 0},
    {"huge repeat of an instant never stalls a frame", [](const Counter& c) { return Repeat::create(c.tick(), 4294967295u); }, 1,
     2 * static_cast<int>(Repeat::kZeroTimePassesPerStep), 1},
    {"forever of an instant runs once per frame", [](const Counter& c) { return RepeatForever::create(c.tick()); }, 9, 10, 1},
    {"forever", [](const Counter& c) { return RepeatForever::create(c.every(0.1f)); }, 60, 10, 1},
    {"sequence ending in forever", [](const Counter& c) {
         // The delay and the move take 60 frames together, which leaves 60 of the 120 for the
         // endless part. At 15 frames a period that makes 4 calls.
         return Sequence::create(DelayTime::create(0.5f), MoveBy::create(0.5f, {10, 0}), RepeatForever::create(c.every(0.25f)));
     }, 120, 4, 1},
    {"sequence ending in a 4294967295 repeat", [](const Counter& c) {
         // The delay ends at frame 30, and the remaining 60 frames hold 4 periods of 15.
         return Sequence::create(DelayTime::create(0.5f), Repeat::create(c.every(0.25f), 4294967295u));
     }, 90, 4, 1},
    {"repeat over a spawn", [](const Counter& c) { return Repeat::create(Spawn::create(c.every(0.1f), DelayTime::create(0.2f)), 3); },
     36, 3, 0},
    {"rate ease over a repeat", [](const Counter& c) { return EaseInOut::create(Repeat::create(c.every(0.1f), 4), 5); }, 24, 4, 0},
};

class Repeats : public ActionTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(Repeats, RunTheirCount) {
    const RepeatCase& c = GetParam();
    Counter counter;
    Node* node = addNode();
    FiniteTimeAction* action = c.make(counter);
    ASSERT_NE(action, nullptr);
    node->runAction(action);
    // One start frame that counts no time, then the frames of the case.
    frames(1 + c.frames);
    EXPECT_EQ(*counter.n, c.calls);
    EXPECT_EQ(node->getNumberOfRunningActions(), c.running);
}

INSTANTIATE_TEST_SUITE_P(Counts, Repeats, ::testing::ValuesIn(kRepeatCases), [](const auto& info) {
    std::string s;
    // Test names may hold only letters, digits and underscores, so "repeat 3" becomes "repeat_3".
    // Row names must stay different after this replacement, or the suite has duplicate names. The
    // cast is needed because isalnum is undefined for negative char values.
    for (const char* p = info.param.name; *p; ++p) s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return s;
});

TEST(RepeatDuration, LargestCountDoesNotOverflow) {
    Repeat* r = Repeat::create(DelayTime::create(1.0f), 4294967295u);
    ASSERT_NE(r, nullptr);
    // The product is far beyond 32 bits, so the count has to be widened to Ticks before the
    // multiplication.
    EXPECT_EQ(r->getDurationTicks(), Ticks{4294967295} * kTicksPerSecond);
    // About 1.8e25 seconds, more than a 64-bit count can hold. The check therefore asks only that
    // the duration stays positive and does not wrap round.
    Repeat* nested = Repeat::create(Repeat::create(DelayTime::create(1e6f), 4294967295u), 4294967295u);
    ASSERT_NE(nested, nullptr);
    EXPECT_GT(nested->getDurationTicks(), 0);
    DelayTime* ages = DelayTime::create(1e15f);
    ASSERT_NE(ages, nullptr);
    // Only a lower bound, which leaves room for a duration that is capped.
    EXPECT_GT(ages->getDurationTicks(), Ticks{1000000000} * kTicksPerSecond);
    AutoreleasePool::drain();
}

// A remove-self while other actions of the node run: the node goes, nothing after
// the remove-self runs, and no action touches the freed node.
struct RemoveCase {
    const char* name;
    // Starts the actions of the case. Each counter call in them is due with or after the removal
    // at 0.5 s, so the expected count is 0 in every case.
    std::function<void(Node&, const Counter&)> run;
};

const RemoveCase kRemoveCases[] = {
    {"move started first", [](Node& n, const Counter& c) {
         // This move is older than the sequence that removes the node, and the next case turns the
         // order round. The removal thus happens both after and before the other action has had
         // its turn in the frame.
         n.runAction(MoveBy::create(2.0f, {100, 0}));
         n.runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create(), c.tick()));
     }},
    {"move started after", [](Node& n, const Counter& c) {
         n.runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create(), c.tick()));
         n.runAction(MoveBy::create(2.0f, {100, 0}));
         // Due at frame 60, thirty frames after the node has gone.
         n.runAction(Sequence::create(DelayTime::create(1.0f), c.tick()));
     }},
    {"inside a spawn", [](Node& n, const Counter& c) {
         // The third member's call is due in the same frame as the removal in the second. A spawn
         // must therefore stop going through its members as soon as one of them has ended the
         // node.
         n.runAction(Spawn::create(RotateBy::create(2.0f, 90), Sequence::create(DelayTime::create(0.5f), RemoveSelf::create(), c.tick()),
                                   Sequence::create(DelayTime::create(0.5f), c.tick())));
         n.runAction(FadeOut::create(2.0f));
     }},
    {"two sequences end in remove-self in the same frame", [](Node& n, const Counter& c) {
         // Both sequences reach their removal at frame 30. The first one takes the node away, and
         // the second must then neither remove it again nor move it.
         n.runAction(Sequence::create(MoveBy::create(0.5f, {300, 0}), RemoveSelf::create(), c.tick()));
         n.runAction(Sequence::create(JumpBy::create(0.5f, {0, -200}, 40, 1), RemoveSelf::create(), c.tick()));
     }},
    {"under an easing", [](Node& n, const Counter& c) {
         // Eased progress reaches 1 only in the last frame, so the removal still comes at frame
         // 30, as in the other cases.
         n.runAction(EaseSineIn::create(Sequence::create(MoveBy::create(0.5f, {0, 10}), RemoveSelf::create(), c.tick())));
         n.runAction(ScaleTo::create(2.0f, 0));
     }},
    {"released without clean-up while blinking", [](Node& n, const Counter& c) {
         n.runAction(Blink::create(2.0f, 4));
         // Detaches the node without stopping its actions. The scene held the only lasting
         // reference, so the node is still freed and its blink has to end with it. The captured
         // reference is valid because the node is alive when the call starts.
         n.runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&n] { n.removeFromParentAndCleanup(false); }),
                                      c.tick()));
     }},
    {"inside a forever", [](Node& n, const Counter& c) {
         // The removal has to end the loop as well, or a second pass would start on a node that is
         // gone.
         n.runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create(), c.tick())));
         n.runAction(RepeatForever::create(c.every(1.0f)));
     }},
};

class RemoveSelfRuns : public ActionTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveSelfRuns, EndsTheNodeAndEveryActionOfIt) {
    Counter counter;
    Node* node = addNode();
    // Watches the node without keeping it alive.
    WeakPtr<Node> weak(node);
    GetParam().run(*node, counter);
    // After 29 counted frames the 0.5 s are one frame short, so the node must still exist. The
    // next frame is the 30th, and by its end the node must be freed, not just detached.
    frames(1 + 29);
    EXPECT_FALSE(weak.expired());
    frames(1);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Three seconds, longer than any action started above, so a surviving call would have had time
    // to show up in the count.
    frames(180);
    EXPECT_EQ(*counter.n, 0);
    EXPECT_EQ(director()->getActionManager().totalActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoveSelfRuns, ::testing::ValuesIn(kRemoveCases), [](const auto& info) {
    std::string s;
    for (const char* p = info.param.name; *p; ++p) s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return s;
});

TEST_F(ActionTest, ActionsRunOnHiddenNodesInsideAZeroScaleLayer) {
    Layer* popup = Layer::create();
    popup->setScale(0);
    popup->setVisible(false);
    scene->addChild(popup);
    Node* piece = Node::create();
    piece->setVisible(false);
    popup->addChild(piece);
    // Both halves take 30 frames, so 60 counted frames finish the sequence. Neither the hidden
    // flags nor the parent's zero scale may hold it back.
    piece->runAction(Sequence::create(EaseBackOut::create(ScaleTo::create(0.5f, 1.0f)), MoveBy::create(0.5f, {7, 0})));
    frames(1 + 60);
    EXPECT_EQ(piece->getScale(), 1.0f);
    EXPECT_EQ(piece->getPosition(), Vec2(7, 0));
}

TEST_F(ActionTest, StopAllActionsCancelsAPendingCall) {
    Counter counter;
    Node* node = addNode();
    node->runAction(Sequence::create(DelayTime::create(1.0f), counter.tick()));
    node->runAction(Spawn::create(MoveBy::create(2.0f, {5, 5}), Sequence::create(DelayTime::create(0.75f), counter.tick())));
    // Half a second in, both calls are still pending, one due at 0.75 s and one at 1 s. The 120
    // frames after the stop go past both times.
    frames(1 + 30);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    frames(120);
    EXPECT_EQ(*counter.n, 0);
}

TEST_F(ActionTest, ACallThatStopsItsOwnNodeEndsTheSequence) {
    Counter counter;
    Node* node = addNode();
    // All three steps are instants and would run in a single frame. The middle one stops the
    // sequence while it is being stepped, so the last call must not follow and the count stays 1.
    node->runAction(Sequence::create(counter.tick(), CallFunc::create([node] { node->stopAllActions(); }), counter.tick()));
    frames(1);
    EXPECT_EQ(*counter.n, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsOfAReplacedSceneNeverRunAgain) {
    Counter pending;
    Counter perFrame;
    // The reference keeps the node alive after the scene is replaced, so its actions can still be
    // asked for at the end.
    RefPtr<Node> node(addNode()); // outlives its scene
    node->runAction(Sequence::create(DelayTime::create(1.0f), pending.tick()));
    node->runAction(RepeatForever::create(perFrame.tick()));
    frames(1 + 29);
    // One call in the start frame and one in each of the 29 that follow.
    EXPECT_EQ(*perFrame.n, 30);
    director()->replaceScene(Scene::create());
    frames(120);
    EXPECT_EQ(*pending.n, 0);
    // Still 30, so not even the first step after the replacement may run the old action.
    EXPECT_EQ(*perFrame.n, 30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Copies run like their originals; reverses undo them.
struct NodeState {
    Vec2 position;
    float sx, sy, rotation, skewX, skewY, orbit;
    uint8_t opacity;
    bool visible;
    // Compares floats exactly, so any rounding left over by a copy or a reverse fails the test.
    bool operator==(const NodeState&) const = default;
};

NodeState stateOf(const Node& n) {
    // The values fill the struct by position and must keep the order of its fields.
    return {n.getPosition(), n.getScaleX(), n.getScaleY(), n.getRotation(), n.getSkewX(), n.getSkewY(), n.getOrbitAngle(),
            n.getOpacity(), n.isVisible()};
}

// googletest finds this function by its name and the argument's type, and uses it when a
// comparison fails. Opacity is cast to int because a uint8_t would print as a character.
void PrintTo(const NodeState& s, std::ostream* os) {
    *os << "pos(" << s.position.x << "," << s.position.y << ") scale(" << s.sx << "," << s.sy << ") rot " << s.rotation << " skew("
        << s.skewX << "," << s.skewY << ") orbit " << s.orbit << " opacity " << int(s.opacity) << (s.visible ? " shown" : " hidden");
}

struct ReverseCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    // Length of the forward action alone; the test runs this many frames twice.
    int frames;
};

// The scale factors are powers of two, so multiplying and then undoing it gives back the start
// value without rounding. Three passes of 0.1 s make 18 frames, and the spawn takes its 30 from
// the 0.5 s member.
const ReverseCase kReverseCases[] = {
    {"move-by", [] { return MoveBy::create(0.5f, {30, -40}); }, 30},
    {"jump-by", [] { return JumpBy::create(0.5f, {64, 0}, 20, 3); }, 30},
    {"scale-by", [] { return ScaleBy::create(0.5f, 2, 0.5f); }, 30},
    {"rotate-by", [] { return RotateBy::create(0.25f, 45); }, 15},
    {"skew-by", [] { return SkewBy::create(0.25f, 5, 2); }, 15},
    {"orbit flip", [] { return OrbitFlip::create(2.0f); }, 120},
    {"fade-out", [] { return FadeOut::create(0.25f); }, 15},
    {"sequence", [] { return Sequence::create(MoveBy::create(0.25f, {8, 0}), Hide::create(), RotateBy::create(0.25f, 90)); }, 30},
    {"spawn", [] { return Spawn::create(MoveBy::create(0.25f, {0, 16}), ScaleBy::create(0.5f, 4)); }, 30},
    {"repeat", [] { return Repeat::create(MoveBy::create(0.1f, {2, 0}), 3); }, 18},
    {"back-out", [] { return EaseBackOut::create(MoveBy::create(0.5f, {100, 0})); }, 30},
};

class CloneReverse : public ActionTest, public ::testing::WithParamInterface<ReverseCase> {};

TEST_P(CloneReverse, CopyMatchesAndReverseUndoes) {
    const ReverseCase& c = GetParam();
    Node* a = addNode();
    Node* b = addNode();
    for (Node* n : {a, b}) {
        // Start values away from the defaults, so an action that ignores where the node stands
        // gives a wrong result.
        n->setPosition(100, 200);
        n->setScale(0.5f);
    }
    const NodeState initial = stateOf(*a);
    FiniteTimeAction* action = c.make();
    ASSERT_NE(action, nullptr);
    // Made before the action has run, so the reverse cannot depend on values read from a node at
    // the start.
    FiniteTimeAction* back = action->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getDurationTicks(), action->getDurationTicks());
    a->runAction(Sequence::create(action, back));
    b->runAction(action->clone());
    // Here the first node is at the border between the action and its reverse, and the second has
    // just finished its copy. Both must look the same, so the reverse may not have changed
    // anything yet.
    frames(1 + c.frames);
    EXPECT_EQ(stateOf(*a), stateOf(*b));
    // Without this, an action that does nothing would pass both comparisons.
    EXPECT_NE(stateOf(*b), initial);
    frames(c.frames);
    EXPECT_EQ(stateOf(*a), initial);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CloneReverse, ::testing::ValuesIn(kReverseCases), [](const auto& info) {
    std::string s;
    for (const char* p = info.param.name; *p; ++p) s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return s;
});

} // namespace
