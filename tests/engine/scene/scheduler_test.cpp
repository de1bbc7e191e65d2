/*
 * Pins down when timers run, counted in frames of the fixture's clock at 60 frames to the second.
 * Tests schedule through a node, move time on with step() in frames or advance() in seconds, and
 * then compare the recorded frames, run counts or timersOf(). They cover first run and cadence,
 * replacing a key, order within a frame, changes made from inside a callback, and the states in
 * which no time counts: a paused node, a stopped loop and a scene that isn't running yet.
 */
#include "engine/base/log.h"
#include "engine/scene/action.h"
#include "engine/scene/node.h"
#include "scene_fixture.h"

#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Frame numbers (counted from the request) at which a timer ran.
struct Recorder {
    std::vector<uint64_t> frames;
    // Set right before scheduling, so that a 0.5 s delay reads as frame 30 however many frames ran
    // earlier.
    uint64_t base = 0;
    Node::TimerCallback cb() {
        // Captures this, so the Recorder must stay where it is and outlive the timer.
        return [this](float) { frames.push_back(Director::getInstance()->frameCount() - base); };
    }
};
} // namespace

TEST_F(SceneTest, FirstRunAndCadenceFollowDelayAndInterval) {
    // repeat counts the runs after the first, so repeat 2 means three. A 0.3 s delay is 18 frames
    // and a 0.8 s interval 48, which gives 18, 66 and 114. With delay 0 and an interval above 0
    // the first run waits one interval: 1 s gives 60 and 120.
    struct Case {
        const char* what;
        float interval;
        unsigned repeat;
        float delay;
        int frames;
        std::vector<uint64_t> expected;
    } cases[] = {
        {"one-shot delay 0 runs next frame", 0, 0, 0, 5, {1}},
        {"one-shot 0.5 s", 0, 0, 0.5f, 40, {30}},
        {"three runs 0.3 then every 0.8", 0.8f, 2, 0.3f, 200, {18, 66, 114}},
        {"no delay waits one interval", 1.0f, 1, 0, 200, {60, 120}},
        {"0.05 s fires every third frame", 0.05f, 3, 0, 20, {3, 6, 9, 12}},
        {"shorter than a frame fires once per frame", 0.01f, 4, 0, 10, {1, 2, 3, 4, 5}},
        {"interval 0 forever is per frame", 0, Node::kRepeatForever, 0, 3, {1, 2, 3}},
    };
    // An interval of 0.01 s is shorter than a frame of about 0.0167 s. Such a timer runs once per
    // frame and does not catch up, so its five runs take five frames.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* n = Node::create();
        scene->addChild(n);
        Recorder rec;
        rec.base = director()->frameCount();
        n->schedule(rec.cb(), "t", c.interval, c.repeat, c.delay);
        director()->step(c.frames);
        EXPECT_EQ(rec.frames, c.expected);
        // Ends the timers before rec goes out of scope; the endless case would otherwise call into
        // a dead Recorder during the next case.
        n->removeFromParent();
    }
}

TEST_F(SceneTest, RepeatForeverValueIsAccepted) {
    Node* n = Node::create();
    scene->addChild(n);
    int runs = 0;
    n->schedule([&](float) { ++runs; }, "spark", 1.0f / 60, 4294967295u, 0);
    director()->step(120);
    // As a float, 1/60 is slightly longer than a frame. Deadlines added up from it would slip
    // behind the frames, so 120 runs in 120 frames need it to count as exactly one.
    EXPECT_EQ(runs, 120);
    ASSERT_EQ(director()->getScheduler().timersOf(n).size(), 1u);
    // An endless timer keeps reporting the marker value and doesn't count down from it, even after
    // 120 runs.
    EXPECT_EQ(director()->getScheduler().timersOf(n)[0].remainingRuns, Scheduler::kRepeatForever);
}

TEST_F(SceneTest, ReschedulingPendingKeyRestartsFromNewestRequest) {
    Node* n = Node::create();
    scene->addChild(n);
    Recorder rec;
    rec.base = director()->frameCount();
    n->scheduleOnce(rec.cb(), "closeSetting", 5.7f);
    director()->step(60);
    n->scheduleOnce(rec.cb(), "closeSetting", 5.7f); // re-armed at frame 60
    director()->step(400);
    // 5.7 s is 342 frames, counted from the second request at frame 60. Had the first request
    // survived, 342 would be listed as well.
    EXPECT_EQ(rec.frames, (std::vector<uint64_t>{60 + 342}));

    // A repeating timer re-requested as a one-shot runs once.
    Recorder twice;
    twice.base = director()->frameCount();
    n->schedule(twice.cb(), "vocal", 0.1f);
    n->scheduleOnce(twice.cb(), "vocal", 0.2f);
    director()->step(100);
    // 0.2 s is 12 frames. The replaced 0.1 s timer would have shown up at frame 6.
    EXPECT_EQ(twice.frames, (std::vector<uint64_t>{12}));
}

TEST_F(SceneTest, OneShotRescheduledFromItsOwnCallbackRunsAgain) {
    Node* n = Node::create();
    scene->addChild(n);
    int runs = 0;
    // A std::function, because the callback has to name itself to schedule itself again. It asks
    // for its own key while that key's timer is still running, and the new request must not be
    // dropped when the old timer ends.
    std::function<void(float)> again = [&](float) {
        if (++runs < 3) n->scheduleOnce(again, "again", 0);
    };
    n->scheduleOnce(again, "again", 0);
    director()->step(10);
    EXPECT_EQ(runs, 3);
}

TEST_F(SceneTest, ZeroOrNegativeRunCountIsRefused) {
    Node* n = Node::create();
    scene->addChild(n);
    // The count is signed so that these values arrive as they are. Turned into an unsigned repeat,
    // 0 - 1 would be 4294967295, which means forever.
    for (int64_t runs : {0, -1, -5}) {
        // Cleared each round, so each refusal has to log its own line.
        clearLoggedLines();
        EXPECT_FALSE(n->scheduleRuns([](float) {}, "moveHint", 0.05f, runs, 0));
        EXPECT_FALSE(n->isScheduled("moveHint"));
        EXPECT_TRUE(logContains("moveHint"));
    }
    int runs = 0;
    EXPECT_TRUE(n->scheduleRuns([&](float) { ++runs; }, "moveHint", 0.05f, 4, 0));
    director()->step(100);
    // Here 4 is the total number of runs; as the repeat argument of schedule() it would give five.
    EXPECT_EQ(runs, 4);
}

TEST_F(SceneTest, DueTimersRunInDeadlineOrderTiesInSchedulingOrder) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    std::vector<std::string> order;
    // Both due in the same frame at 5.2 s; an earlier deadline in the same frame
    // (a 1/60000 s difference is below a frame) goes first.
    b->scheduleOnce([&](float) { order.push_back("createView"); }, "createView", 5.2f);
    a->scheduleOnce([&](float) { order.push_back("moveBackLayer"); }, "moveBackLayer", 5.2f);
    // 5.19 s is 311.4 frames, so this comes due in frame 312 together with the 5.2 s pair. It was
    // requested last and goes first by its deadline alone.
    a->scheduleOnce([&](float) { order.push_back("early"); }, "early", 5.19f);
    director()->advance(5.25);
    // b's timer wins the tie because it was requested first, although a was added to the scene
    // before b.
    EXPECT_EQ(order, (std::vector<std::string>{"early", "createView", "moveBackLayer"}));
}

TEST_F(SceneTest, UnscheduleAllTouchesOnlyThatNode) {
    Node* game = Node::create();
    Node* overlay = Node::create();
    scene->addChild(game);
    scene->addChild(overlay);
    bool handedOver = false;
    overlay->scheduleOnce([&](float) { handedOver = true; }, "start_screen", 3.5f);
    game->schedule([](float) {}, "hint", 1.0f);
    // Clears by node: the timer on the sibling in the same scene must still run at 3.5 s.
    game->unscheduleAllCallbacks();
    director()->advance(4);
    EXPECT_TRUE(handedOver);
    EXPECT_FALSE(game->isScheduled("hint"));
}

TEST_F(SceneTest, UpdateCallbackMayUnscheduleItself) {
    struct Catcher : Node {
        int judged = 0;
        void update(float) override {
            ++judged;
            // Drops the entry while the scheduler is in the middle of calling it; the four steps
            // that follow must not call it again.
            unscheduleUpdate();
        }
    };
    auto* c = createObject<Catcher>();
    scene->addChild(c);
    c->scheduleUpdate();
    director()->step(5);
    EXPECT_EQ(c->judged, 1);
}

TEST_F(SceneTest, TimersOfAPendingSceneStartWhenItRuns) {
    // Held here because no director owns the scene yet, and the 100 steps below drain the pool.
    RefPtr<Scene> next = Scene::create();
    Node* n = Node::create();
    next->addChild(n);
    Recorder rec;
    n->scheduleOnce(rec.cb(), "later", 0.5f);
    director()->step(100); // not running yet: no time counts
    EXPECT_TRUE(rec.frames.empty());
    rec.base = director()->frameCount();
    director()->replaceScene(next);
    director()->step(40);
    // The swap frame counts as the scene's first frame.
    EXPECT_EQ(rec.frames, (std::vector<uint64_t>{30}));
}

TEST_F(SceneTest, StoppedLoopCountsNoTime) {
    Node* n = Node::create();
    scene->addChild(n);
    int runs = 0;
    n->scheduleOnce([&](float) { ++runs; }, "replaceToMainScreen", 7.0f);
    director()->advance(3);
    director()->stopAnimation();
    director()->advance(30);
    EXPECT_EQ(runs, 0);
    director()->startAnimation();
    // 3 s before the stop and 3.9 s after it make 6.9 s. The six frames below add the missing 0.1
    // s; the 30 s in between must not count.
    director()->advance(3.9);
    EXPECT_EQ(runs, 0);
    director()->step(6);
    EXPECT_EQ(runs, 1);
}

// A paused node's timers count no time and its actions hold still; its children and
// other nodes go on, and resume() goes on from where it held.
TEST_F(SceneTest, PausedNodeHoldsItsTimersAndActionsNotItsChildren) {
    struct Ticker : ActionInterval {
        int* steps;
        // Ten seconds outlast the 5.1 s of this test, so the action can't finish by itself.
        explicit Ticker(int* s) : steps(s) { setDuration(10); }
        Ticks step(Ticks dt) override {
            ++*steps;
            return ActionInterval::step(dt);
        }
        [[nodiscard]] Action* clone() const override { return new Ticker(steps); }
    };
    Node* game = Node::create();
    Node* child = Node::create();
    scene->addChild(game);
    game->addChild(child);
    int gameRuns = 0, childRuns = 0, gameSteps = 0;
    game->schedule([&](float) { ++gameRuns; }, "throw", 1.0f);
    child->schedule([&](float) { ++childRuns; }, "spin", 1.0f);
    auto* ticker = new Ticker(&gameSteps);
    game->runAction(ticker);
    // Gives back the reference from new; from here on the node keeps the action alive.
    ticker->release();
    director()->advance(1.5);
    ASSERT_EQ(gameRuns, 1);
    const int stepsBefore = gameSteps;

    game->pause();
    EXPECT_TRUE(game->isPaused());
    director()->advance(3);
    EXPECT_EQ(gameRuns, 1);
    EXPECT_EQ(gameSteps, stepsBefore);
    // The child has had 4.5 s in all, with runs at 1, 2, 3 and 4 s.
    EXPECT_EQ(childRuns, 4);
    EXPECT_EQ(game->getNumberOfRunningActions(), 1u);

    game->resume();
    director()->advance(0.6); // half a second was counted before the pause
    // 0.5 s before the pause and 0.6 s after it pass the 1 s interval. A timer that began again at
    // resume() would stand at 0.6 s and not have run.
    EXPECT_EQ(gameRuns, 2);
    EXPECT_GT(gameSteps, stepsBefore);
}

TEST_F(SceneTest, TimerIntrospectionReportsNextRunAndRemainingRuns) {
    Node* n = Node::create();
    scene->addChild(n);
    n->schedule([](float) {}, "particleDelay", 0.8f, 2, 0.3f);
    director()->advance(0.5); // first run at 0.3 s done
    auto timers = director()->getScheduler().timersOf(n);
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].key, "particleDelay");
    // repeat 2 makes three runs, one of them done.
    EXPECT_EQ(timers[0].remainingRuns, 2u);
    // The next run is due at 0.3 + 0.8 = 1.1 s and the clock stands at 0.5 s.
    EXPECT_NEAR(timers[0].nextFireIn, 0.6, 1e-9);
}

// What an endless repeating timer sets going on its runs (a thrown item's splash,
// and what that sets going) is part of its run; an endless per-frame update, a
// counted repeat and what a one-shot or a counted repeat sets going are not.
TEST_F(SceneTest, TimersSetGoingByAnEndlessRunArePartOfIt) {
    Node* n = Node::create();
    scene->addChild(n);
    n->schedule([n](float) {
        n->scheduleOnce([n](float) { n->scheduleOnce([](float) {}, "splash", 1); }, "item", 1);
    }, "throw", 2);
    n->schedule([](float) {}, "wheels", 0);
    n->schedule([n](float) { n->scheduleOnce([](float) {}, "burst", 1); }, "pulse", 1.5f, 1, 0);
    n->scheduleOnce([n](float) { n->scheduleOnce([](float) {}, "result", 5); }, "reward", 0.5f);
    // At 3.1 s the timers asked about are all pending: splash for 4 s, burst for 4 s from the
    // second pulse at 3 s, and result for 5.5 s.
    director()->advance(3.1); // throw at 2, its item at 3
    // A key without a pending timer gives nullopt, which equals neither true nor false, so a timer
    // that has gone can't pass for one with the flag off.
    auto runOf = [&](const std::string& key) -> std::optional<bool> {
        for (const TimerInfo& t : director()->getScheduler().timersOf(n))
            if (t.key == key) return t.endlessRun;
        return std::nullopt;
    };
    EXPECT_EQ(runOf("throw"), true);
    EXPECT_EQ(runOf("splash"), true);
    EXPECT_EQ(runOf("wheels"), false);
    EXPECT_EQ(runOf("burst"), false);
    EXPECT_EQ(runOf("result"), false);
}
