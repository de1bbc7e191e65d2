/*
 * Exercises the helpers that game screens share: picking and playing voices, building a scene
 * around one layer, swapping scenes, wiring touch handlers and converting a touch point. The
 * helpers act on the engine's shared singletons, and the tests then read back what those recorded:
 * audio calls, random draws, log lines and the running scene. Random picks are made predictable by
 * queuing the draw beforehand. Since the recorders outlive a test, they are emptied before each
 * one, and the voice table empties them again between its cases.
 */
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class ScreenKitTest : public ::testing::Test {
protected:
    // The audio calls, draws and log lines belong to the whole process. Left uncleared, the exact
    // counts in the tests would include what an earlier test did.
    void SetUp() override {
        Harness::resetAll();
        AudioEngine::getInstance().clearCalls();
        RandomSources::shared().reset(3);
        clearLoggedLines();
    }
    void TearDown() override { Harness::resetAll(); }

    // Keeps just the effects that were started and leaves out other audio operations. The entries
    // are copies, so they stay valid after clearCalls.
    static std::vector<AudioCall> effects() {
        std::vector<AudioCall> out;
        for (const AudioCall& c : AudioEngine::getInstance().calls())
            if (c.op == AudioCall::Op::PlayEffect) out.push_back(c);
        return out;
    }
};

TEST_F(ScreenKitTest, VoicePickersDrawFromOneToTheListSizeAndPlayOnce) {
    struct Case {
        const char* what;
        std::function<const char*()> play;
        int draw;     // queued on the shared generator
        int size;     // the range the picker must ask for
        const char* file;
    };
    // Draws count from 1, so 1 is the first file and 7 the last of seven. A draw past the end
    // takes the last file: 6 out of three gives the third. Draw 4 therefore gives the third
    // "wrong" voice in the plain list, and reaches the oops voice only where the list has four.
    const std::vector<Case> cases = {
        {"praise, first", [] { return kit::playPraise(); }, 1, 7, "perfect.ogg"},
        {"praise, last", [] { return kit::playPraise(); }, 7, 7, "owsome.ogg"},
        {"praise of three", [] { return kit::playPraise(kit::Praise::FirstThree); }, 3, 3, "Well_Done.ogg"},
        {"praise of three, a draw past the end is clamped", [] { return kit::playPraise(kit::Praise::FirstThree); }, 6, 3,
         "Well_Done.ogg"},
        {"wrong", [] { return kit::playWrong(); }, 2, 3, "ohono.ogg"},
        {"wrong of three never says oops", [] { return kit::playWrong(); }, 4, 3, "wrong_ans123.ogg"},
        {"wrong with oops", [] { return kit::playWrong(kit::Wrong::WithOops); }, 4, 4, "girl-oops-try-again.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioEngine::getInstance().clearCalls();
        RandomSources& random = RandomSources::shared();
        random.clearDraws();
        random.queueInts({c.draw});
        // The single call to play() in a case; the counts of one draw and one effect below depend
        // on it.
        EXPECT_STREQ(c.play(), c.file);
        ASSERT_EQ(random.draws().size(), 1u);
        EXPECT_EQ(random.draws()[0].low, 1);
        // The range asked for is recorded apart from the queued value, so a picker with the wrong
        // list size is caught even when the file happens to match.
        EXPECT_EQ(random.draws()[0].high, c.size);
        const std::vector<AudioCall> played = effects();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].file, c.file);
        EXPECT_FALSE(played[0].loop);
        EXPECT_EQ(played[0].pitch, 1.0f);
        EXPECT_EQ(played[0].pan, 0.0f);
        EXPECT_EQ(played[0].gain, 1.0f);
    }
}

TEST_F(ScreenKitTest, TapAndFixedVoicesDrawNothing) {
    kit::playTap();
    kit::playOnce("Bubble_pop.ogg");
    // An empty list gives nullptr without a draw, and a null name gives -1 without a sound. The
    // two voices above are thus the only effects counted below.
    EXPECT_EQ(kit::playOneOf({}), nullptr);
    EXPECT_EQ(kit::playOnce(nullptr), -1);
    EXPECT_TRUE(RandomSources::shared().draws().empty());
    const std::vector<AudioCall> played = effects();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].file, "Tap Button.ogg");
    EXPECT_EQ(played[1].file, "Bubble_pop.ogg");
}

// init() returns false, so creating this layer fails and sceneOf has to take its failure path.
struct FailingLayer : Layer {
    ENGINE_CREATE_FUNC(FailingLayer)
    bool init() override { return false; }
};

TEST_F(ScreenKitTest, SceneOfOneLayerAndTheSwap) {
    Scene* scene = kit::sceneOf<Layer>("some_game");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getName(), "some_game");
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<Layer*>(scene->getChildren().front()), nullptr);

    // A layer that fails still gives a scene to run, empty, and says so.
    Scene* empty = kit::sceneOf<FailingLayer>("broken_game");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
    EXPECT_TRUE(logContains("broken_game: the layer could not be built"));

    // The swap is checked after one step, once the director has had the chance to carry it out.
    kit::replaceWith(scene);
    Harness::step(1);
    EXPECT_EQ(Harness::runningSceneName(), "some_game");
    kit::replaceWith(nullptr); // nothing to swap to: the running scene stays
    // Without this step a swap wrongly queued by the null call would not have shown yet, and the
    // check below would prove nothing.
    Harness::step(1);
    EXPECT_EQ(Harness::runningSceneName(), "some_game");
}

// Records what reaches it, with or without a cancel handler.
struct Recorder : Layer {
    ENGINE_CREATE_FUNC(Recorder)
    std::vector<std::string> seen;
    // The answer given to a new touch. With true the layer also receives the moves and the end of
    // that touch.
    bool claim = true;
    bool onTouchBegan(Touch*, Event*) {
        seen.push_back("began");
        return claim;
    }
    void onTouchMoved(Touch*, Event*) { seen.push_back("moved"); }
    void onTouchEnded(Touch*, Event*) { seen.push_back("ended"); }
};
// Differs from Recorder in the cancel handler alone, so any difference in what the two see comes
// from whether a cancel is passed on.
struct CancelRecorder : Recorder {
    ENGINE_CREATE_FUNC(CancelRecorder)
    void onTouchCancelled(Touch*, Event*) { seen.push_back("cancelled"); }
};

TEST_F(ScreenKitTest, OneCallWiresTheHandlersWithoutSwallowing) {
    Scene* scene = Scene::create();
    auto* plain = Recorder::create();
    auto* withCancel = CancelRecorder::create();
    scene->addChild(plain, 0);
    // The higher z-order puts this layer on top, so it is offered a touch first. Were its listener
    // to swallow touches, `plain` would see none.
    scene->addChild(withCancel, 1);
    Director::getInstance()->replaceScene(scene);
    Harness::step(1);
    // Switched off first, so that the checks can tell the two modes apart: the default call must
    // leave dispatch off, and Input::TurnOn must turn it on.
    EventDispatcher::getInstance()->setEnabled(false);

    EventListenerTouchOneByOne* l = kit::listenToTouches(plain);
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->isSwallowTouches());
    EXPECT_FALSE(l->onTouchCancelled);
    EXPECT_FALSE(InputHarness::dispatchEnabled()); // left as it was
    kit::listenToTouches(withCancel, kit::Input::TurnOn);
    EXPECT_TRUE(InputHarness::dispatchEnabled());

    // Touch 1 runs its full course and touch 2 is cancelled after the press, so both endings are
    // covered.
    InputHarness::pressNow(1, {100, 100});
    InputHarness::moveNow(1, {120, 100});
    InputHarness::liftNow(1, {120, 100});
    InputHarness::pressNow(2, {100, 100});
    InputHarness::cancelNow(2, {100, 100});
    // The upper screen claims every touch and still lets the lower one have it.
    EXPECT_EQ(withCancel->seen, (std::vector<std::string>{"began", "moved", "ended", "began", "cancelled"}));
    // Without a cancel handler the second touch simply stops after "began"; the cancel isn't
    // turned into an "ended".
    EXPECT_EQ(plain->seen, (std::vector<std::string>{"began", "moved", "ended", "began"}));
}

TEST_F(ScreenKitTest, TouchPointInANodesSpace) {
    Node* parent = Node::create();
    parent->setPosition({100, 50});
    // The touch takes the same point twice, in UI coordinates and in the scene's own. With the
    // parent at (100, 50), the point (130, 80) becomes (30, 30) in the parent's space.
    Touch touch(1, Director::getInstance()->convertToUI({130, 80}), {130, 80});
    const Vec2 at = kit::touchIn(parent, &touch);
    EXPECT_FLOAT_EQ(at.x, 30);
    EXPECT_FLOAT_EQ(at.y, 30);
}

} // namespace
