/*
 * Runs the overlay that lies over a game, with its panel, instruction line, mascot and result
 * screen, on simulated time. The fixture puts a fresh overlay into a named scene; tests then call
 * its actions or send taps and keys, move the clock, and read the outcome from the nodes and from
 * the engine's logs of sounds, random draws and scene changes. Times given to advanceTo count from
 * the latest open, so a test that opens another scene starts again at zero. Many checks come in
 * pairs just before and just after a moment, which pins the timing down.
 */
#include "core/result/LevelCompleted.h"
#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "core/state/skeleton_caches.h"
#include "tests/core/test_paths.h"

#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/input_harness.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/store/user_default.h"
#include "engine/testing/harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace engine;

namespace {

// Counts over the whole log since it was last cleared. A test that runs after other sounds
// therefore takes a count first and compares against it.
int effectCount(const std::string& file) {
    int n = 0;
    for (const AudioCall& c : AudioEngine::getInstance().calls())
        if (c.op == AudioCall::Op::PlayEffect && c.file == file) ++n;
    return n;
}

// Gives -1 when the node has no timer under that key, which no expected interval equals, so a
// missing timer fails the comparison.
double timerInterval(Node* node, const std::string& key) {
    for (const TimerInfo& t : Director::getInstance()->getScheduler().timersOf(node))
        if (t.key == key) return t.interval;
    return -1;
}

class OverlayTest : public ::testing::Test {
protected:
    StarCount* star = nullptr;

    void SetUp() override { open("TestGame"); }
    void TearDown() override { Harness::resetAll(); }

    // Builds a new scene and points star at its overlay; pointers taken from the scene before must
    // not be used afterwards. The scene gets its name before it runs, because the instruction is
    // looked up by that name. The caches are filled before the overlay is created, and the random
    // source is reseeded so that unscripted draws repeat from run to run.
    void open(const std::string& sceneName) {
        Harness::resetAll();
        UserDefault::useMemoryStore();
        useGeneratedFigures();
        preloadSkeletonCaches();
        const char* assets = std::getenv("LUMAKIN_ASSETS");
        // The fixtures folder is listed ahead of the real assets, which come from LUMAKIN_ASSETS
        // or, when that is unset, from the current directory.
        FileUtils::getInstance().setAssetRoots({std::string(CORE_TEST_DIR) + "/fixtures", assets ? assets : "."});
        AudioEngine::getInstance().clearCalls();
        RandomSources::shared().reset(11);
        Scene* game = Scene::create();
        game->setName(sceneName);
        Layer* layer = Layer::create();
        game->addChild(layer);
        star = StarCount::create();
        ASSERT_NE(star, nullptr);
        layer->addChild(star, 100);
        Director::getInstance()->runWithScene(game);
    }
    // About 700 when the panel is open and 820 when it is closed, so a larger value means further
    // up and out of the way.
    float panelY() const { return star->settingsPanel->getPositionY(); }
    bool buttonsOn() const { return star->panelHomeMenu->isEnabled() && star->panelHelpMenu->isEnabled(); }
};

} // namespace

TEST_F(OverlayTest, BuildResetsErrorsAndHidesTheResultScreen) {
    // SetUp has already opened a scene, so the count is spoiled here and a second open has to
    // bring it back to 0.
    _errors = 4;
    open("TestGame");
    EXPECT_EQ(_errors, 0);
    // A global that building the overlay fills in. The result screen exists from the start as a
    // hidden child of the overlay.
    ASSERT_NE(level_complete, nullptr);
    EXPECT_FALSE(level_complete->isVisible());
    EXPECT_EQ(level_complete->getParent(), star);
    // Both names must refer to one figure, not to two mascots in the same corner.
    EXPECT_EQ(star->cornerMascot, star->mascotFigure);
    EXPECT_EQ(star->mascotFigure->getLocalZOrder(), 500);
    EXPECT_EQ(star->mascotFigure->getPosition(), (Vec2{135, 45}));
}

TEST_F(OverlayTest, PanelOpensClosesBobsAndHelpReArmsTheClose) {
    // The panel starts open, and 1.9 and 2.1 enclose its first closing.
    Harness::advanceTo(1.9);
    EXPECT_TRUE(star->panelOpen);
    EXPECT_FLOAT_EQ(panelY(), 700);
    EXPECT_TRUE(buttonsOn());

    Harness::advanceTo(2.1);                     // closeSetting at 2.0
    EXPECT_FALSE(star->panelOpen);
    EXPECT_FALSE(buttonsOn());
    // Half a second after the close began the slide has ended, before the bobbing moves the panel
    // again.
    Harness::advanceTo(2.5);
    EXPECT_NEAR(panelY(), 820, 0.5);
    Harness::advanceTo(2.75);                    // the closed panel bobs downwards
    EXPECT_LT(panelY(), 819.0f);
    EXPECT_GE(panelY(), 810.0f);

    Harness::advanceTo(6.0);
    // The log may already hold taps, so the two calls below are judged by the increase: one sound
    // for two requests.
    const int taps = effectCount("Tap Button.ogg");
    star->settingAction();                       // opens; closes by itself 5.7 s later
    star->settingAction();                       // ignored while the toggle's press runs
    EXPECT_EQ(effectCount("Tap Button.ogg"), taps + 1);
    EXPECT_TRUE(star->panelOpen);
    Harness::advanceTo(6.55);
    EXPECT_NEAR(panelY(), 700, 0.5);
    EXPECT_TRUE(buttonsOn());
    Harness::advanceTo(11.6);
    EXPECT_TRUE(star->panelOpen);
    Harness::advanceTo(11.8);                    // 6.0 + 5.7
    EXPECT_FALSE(star->panelOpen);

    Harness::advanceTo(13.0);
    star->settingAction();                       // open again: close due at 18.7
    Harness::advanceTo(14.0);
    star->helpAction();                          // re-arms the close to 16.0
    // Help was pressed at 14.0, so the close now falls 2.0 s later. A panel still waiting for 18.7
    // would fail the check at 16.1.
    Harness::advanceTo(15.9);
    EXPECT_TRUE(star->panelOpen);
    Harness::advanceTo(16.1);
    EXPECT_FALSE(star->panelOpen);
}

TEST_F(OverlayTest, InstructionLineTimelineAndColour) {
    Label* label = star->instructionLabel;
    Harness::advanceTo(0.4);
    EXPECT_EQ(label->getString(), "");           // nothing applied before 0.5 s
    struct Check { double at; uint8_t opacity; };
    // The text arrives at 0.5 s fully transparent, appears at once about 1.0 s later, holds for
    // some three seconds and has faded out by 5.25. Samples lie close to the jumps, at 1.45 and
    // 1.55, because that is where a shifted delay shows.
    const Check timeline[] = {{0.55, 0}, {1.45, 0}, {1.55, 255}, {4.45, 255}, {5.25, 0}};
    for (const Check& c : timeline) {
        Harness::advanceTo(c.at);
        EXPECT_EQ(label->getOpacity(), c.opacity) << c.at;
    }
    // Read after the fade: the label keeps its text and style and only its opacity goes to 0.
    EXPECT_EQ(label->getString(), "Tap the red apple!");
    EXPECT_EQ(label->getColor(), (Color3B{44, 10, 20}));
    EXPECT_EQ(label->getPosition(), (Vec2{512, 600}));
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 32);
    EXPECT_TRUE(label->isShadowEnabled());
}

TEST_F(OverlayTest, MissingOrBrokenInstructionEntryLeavesTheLabelEmpty) {
    // One scene without an entry and one whose entry cannot be used must end alike, with a log
    // line naming the scene and an empty label.
    for (const char* scene : {"NoSuchGame", "BrokenGame"}) {
        open(scene);
        clearLoggedLines();
        Harness::advanceTo(1.0);
        EXPECT_TRUE(logContains(std::string("no instruction for ") + scene)) << scene;
        EXPECT_EQ(star->instructionLabel->getString(), "") << scene;
        star->helpAction();                      // blinks the empty label; nothing breaks
        Harness::advanceTo(6.0);
    }
}

TEST_F(OverlayTest, UnscheduledInstructionLeavesTheLabelToTheGame) {
    // Must come before 0.5 s, when the text would be set. The clock then runs well past that point
    // to show that it never arrives.
    star->Instruction_Unschedul();
    Harness::advanceTo(2.0);
    EXPECT_EQ(star->instructionLabel->getString(), "");
}

TEST_F(OverlayTest, OneBackKeyReleaseIsOneLevelAction) {
    struct Case { int subject; double pressAt; const char* scene; };
    // Subjects 1, 5 and 6 have level screens of their own; 0 and 7 stand for the values that fall
    // through to the topic screen. The key is pressed with the panel closed at 2.5 and still open
    // at 0.5, and works in both states.
    const Case cases[] = {
        {1, 2.5, "Level_Screen_A"}, {5, 2.5, "Level_Screen_B"}, {6, 0.5, "Level_Screen_C"},
        {0, 2.5, "TopicLevelScreen"}, {7, 2.5, "TopicLevelScreen"},
    };
    for (const Case& c : cases) {
        open("TestGame");
        subjectNo = c.subject;
        Harness::advanceTo(c.pressAt);
        // The history is compared by growth, so scene changes recorded earlier do not matter.
        const size_t replaced = Director::getInstance()->replaceHistory().size();
        const int taps = effectCount("Tap Button.ogg");
        InputHarness::backKey();
        Harness::advance(0.1);
        EXPECT_EQ(effectCount("Tap Button.ogg"), taps + 1) << c.subject;
        // The keyboard is switched off as soon as the action starts, so a second release during
        // the short wait cannot ask for another scene change.
        EXPECT_FALSE(star->isKeyboardEnabled());
        Harness::advance(0.3);
        EXPECT_EQ(Director::getInstance()->replaceHistory().size(), replaced + 1) << c.subject;
        EXPECT_EQ(Harness::runningSceneName(), c.scene) << c.subject;
    }
}

// For each reaction, checks the range it draws from, the sound it plays, the animation it picks
// and the interval it gives the idle timer.
TEST_F(OverlayTest, ReactionsDrawFromTheSharedRandomAndSetTheIdleInterval) {
    struct Case {
        const char* name;
        std::function<void(StarCount*)> call;
        int low, high;           // the expected draw range; low > high: no draw
        const char* sound;
        double idle;
        const char* animation;   // with the draw scripted to `high`
    };
    const Case cases[] = {
        {"happy", [](StarCount* s) { s->happyAnimation(0); }, 0, 2, nullptr, 3.0, "Full_Happy"},
        {"sad", [](StarCount* s) { s->sadAnimation(0.5); }, 1, 3, nullptr, 3.0, "Tap_03"},
        {"clap", [](StarCount* s) { s->clapAnimation(0); }, 0, 1, "clapping-beginning-and-e.ogg", 4.0, "Clap2"},
        {"jump", [](StarCount* s) { s->jumpAnimation(0.2); }, 1, 0, "kids_arrive.ogg", 3.0, "Jump"},
        {"tap", [](StarCount* s) { s->tapAnimation(); }, 0, 2, nullptr, 3.0, "Idle_Slepp_Right"},
    };
    for (const Case& c : cases) {
        open("TestGame");
        EXPECT_EQ(star->mascotFigure->getCurrentAnimationName(0), "Idle");
        Harness::advanceTo(1.0);
        // Draws made while the scene was starting must not be counted with the reaction's own.
        RandomSources::shared().clearDraws();
        AudioEngine::getInstance().clearCalls();
        // Scripting the upper bound makes the choice predictable: "happy" draws from 0 to 2, gets
        // 2 and must play "Full_Happy". The jump row has low 1 and high 0, so nothing is queued
        // and no draw is expected.
        if (c.low <= c.high) RandomSources::shared().queueInts({c.high});
        c.call(star);
        // Covers the longest delay in the table, 0.5 s for "sad", yet ends at 1.6 s, before an
        // idle tick could replace the animation.
        Harness::advance(0.6);
        const auto& draws = RandomSources::shared().draws();
        if (c.low <= c.high) {
            ASSERT_EQ(draws.size(), 1u) << c.name;
            EXPECT_EQ(draws[0].low, c.low) << c.name;
            EXPECT_EQ(draws[0].high, c.high) << c.name;
        } else {
            EXPECT_TRUE(draws.empty()) << c.name;
        }
        if (c.sound) {
            EXPECT_EQ(effectCount(c.sound), 1) << c.name;
        }
        // The reaction restarts the idle timer, with 4 s after the clap and 3 s after the others,
        // so that it can play out.
        EXPECT_DOUBLE_EQ(timerInterval(star, "idleAnimation"), c.idle) << c.name;
        EXPECT_EQ(star->mascotFigure->getCurrentAnimationName(0), c.animation) << c.name;
        EXPECT_FALSE(star->mascotFigure->isTrackLooping(0)) << c.name;
    }
}

TEST_F(OverlayTest, IdleTicksEveryThreeSecondsAndEveryFourAfterAClap) {
    // The order matters, because the first queued number goes to whichever figure draws first: 3
    // makes the mascot look around and 5 gives the box figure "Tap_4".
    RandomSources::shared().queueInts({3, 5});  // mascot, then box figure
    Harness::advanceTo(3.05);
    EXPECT_EQ(star->mascotFigure->getCurrentAnimationName(0), "Idle_Cross_Looking");
    EXPECT_EQ(star->boxFigure->getCurrentAnimationName(0), "Tap_4");
    star->clapAnimation(0);
    Harness::advance(0.1);
    RandomSources::shared().clearDraws();
    Harness::advance(3.5);                       // no mascot idle within 4 s of the clap
    // An upper bound of 9 marks the mascot's idle draw. The box figure keeps its own rhythm and
    // may draw in this time, so an empty list cannot be demanded.
    for (const RandomDraw& d : RandomSources::shared().draws()) EXPECT_NE(d.high, 9);
    // The clap came at 3.05, which puts the next mascot idle near 7.05. The quiet stretch above
    // ended at 6.65 and this one ends at 7.25.
    Harness::advance(0.6);
    bool mascotIdle = false;
    for (const RandomDraw& d : RandomSources::shared().draws()) mascotIdle |= d.high == 9;
    EXPECT_TRUE(mascotIdle);
}

TEST_F(OverlayTest, RepeatedReactionRequestRunsOnceAfterTheNewest) {
    Harness::advanceTo(1.0);
    RandomSources::shared().clearDraws();
    // Asked for at 1.2 s and then again at once, the reaction must run a single time; if the first
    // request survived, there would be two draws by 1.5 s.
    star->happyAnimation(0.2);
    star->happyAnimation(0);
    Harness::advance(0.5);
    EXPECT_EQ(RandomSources::shared().draws().size(), 1u);
}

TEST_F(OverlayTest, ApplyAnimationChainsOnAnyFigureAndStopsWithIt) {
    Figure* figure = figureFromCache(skeleRendererCache, "pelkoMain");
    Figure* removed = figureFromCache(skeleRendererCache, "pelkoMain");
    star->addChild(figure);
    star->addChild(removed);
    // The three requests on one figure are independent and run by delay, not by the order of the
    // calls: Down at once, Jump at 0.5 and Clap at 1.0. A newer request does not cancel an older
    // one here, unlike the mascot's reactions.
    star->applyAnimation(figure, "Jump", 0.5f, false);
    star->applyAnimation(figure, "Clap", 1.0f, true);
    star->applyAnimation(figure, "Down", -1.0f, false);  // a bad delay runs at once
    star->applyAnimation(removed, "Jump", 0.5f, false);
    // The Jump for this figure is still waiting. It must end with the figure, and no line below
    // reads the pointer again.
    removed->removeFromParent();
    struct Check { double at; const char* animation; bool loop; };
    const Check timeline[] = {{0.1, "Down", false}, {0.6, "Jump", false}, {1.1, "Clap", true}};
    for (const Check& c : timeline) {
        Harness::advanceTo(c.at);
        EXPECT_EQ(figure->getCurrentAnimationName(0), c.animation) << c.at;
        EXPECT_EQ(figure->isTrackLooping(0), c.loop) << c.at;
    }
}

TEST_F(OverlayTest, LevelCompleteShowsTheResultOnceWithinAndAfterTheWait) {
    auto* result = static_cast<LevelCompleted*>(level_complete);
    Harness::advanceTo(1.0);
    // Input is switched off beforehand to prove that the win turns it on again, as the result
    // screen needs it.
    EventDispatcher::getInstance()->setEnabled(false);
    star->call_level_complete();
    EXPECT_TRUE(EventDispatcher::getInstance()->isEnabled());
    ASSERT_NE(star->starBurst, nullptr);
    EXPECT_EQ(star->starBurst->getFileName(), "fallingstar.plist");
    EXPECT_EQ(star->starBurst->getPosition(), (Vec2{512, 384}));
    EXPECT_EQ(star->starBurst->getLocalZOrder(), 1000);
    EXPECT_FLOAT_EQ(star->starBurst->getDuration(), 1.5f);
    Harness::advanceTo(3.0);
    star->call_level_complete();                 // within the wait: a game ends once, ignored
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
    Harness::advanceTo(4.4);
    EXPECT_FALSE(result->isVisible());
    Harness::advanceTo(4.6);                     // 1.0 + 3.5
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(result->starScreenCalls(), 1);
    // The panel is parked far outside the design area, so it cannot be seen or tapped behind the
    // result.
    EXPECT_EQ(star->settingsPanel->getPosition(), (Vec2{10000, 10000}));

    clearLoggedLines();
    star->call_level_complete();                 // after the result screen: ignored
    star->doneAction();
    // A second ending accepted at 4.6 would have shown its result by 8.1, so 12.0 leaves ample
    // time for one to appear.
    Harness::advanceTo(12.0);
    EXPECT_EQ(result->starScreenCalls(), 1);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
    EXPECT_TRUE(logContains("ignored"));
}

// From the start of the end only the overlay takes touches and keys and the game's
// endless repeating timers (its hints, throws and idle stories) stop; Done and the
// panel's buttons also hold the rest of its timers and actions, a win only once the
// result screen shows (its ending's one-shot, counted and per-frame timers run).
TEST_F(OverlayTest, TheEndConfinesInputToTheOverlayAndStopsTheGame) {
    struct Case {
        const char* what;
        std::function<void(StarCount*)> end;
        // True when the rest of the game's timers and actions must be held as soon as the end
        // begins, not just its endless ones.
        bool stopsAtOnce;
    };
    const Case cases[] = {
        {"the win", [](StarCount* o) { o->call_level_complete(); }, false},
        {"the game's own ending first", [](StarCount* o) { o->beginEnding(); }, false},
        {"Done", [](StarCount* o) { o->doneAction(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open("TestGame");
        Node* game = star->getParent();
        // Stands for a game's own node: it is a child of the scene beside the overlay's layer, so
        // it lies outside the part that keeps receiving input.
        Node* piece = Node::create();
        game->addChild(piece);
        int taps = 0, throws = 0, once = 0, steps = 0, frames = 0;
        auto* touches = EventListenerTouchOneByOne::create();
        // The callbacks hold references to counters that live for one pass of the loop. The piece
        // must not tick after the pass, and the next open replaces the scene before the clock
        // moves again.
        touches->onTouchBegan = [&](Touch*, Event*) { ++taps; return true; };
        EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(touches, piece);
        piece->schedule([&](float) { ++throws; }, "throw", 0.5f);
        Harness::advanceTo(2.5);
        InputHarness::tap({500, 300});
        Harness::advance(0.1);
        // Proves that the piece does receive touches before the end; without this the later check
        // would pass even if the tap never reached it.
        ASSERT_EQ(taps, 1);
        const int thrown = throws;
        // Scheduled right before the end so that they are still pending when it begins. Two
        // repeats after the first run make three steps, at 0.2, 0.4 and 0.6 s, and an interval of
        // 0 runs on each frame.
        piece->scheduleOnce([&](float) { ++once; }, "reward", 0.5f);
        piece->schedule([&](float) { ++steps; }, "steps", 0.2f, 2, 0);
        piece->schedule([&](float) { ++frames; }, "wheels", 0);

        c.end(star);
        EXPECT_TRUE(star->ending());
        EXPECT_EQ(EventDispatcher::getInstance()->inputConfinement(), star);
        InputHarness::tap({500, 300});
        // Long enough for the one-shot at 0.5 s, all three steps and about two throws, had the
        // throws not been stopped.
        Harness::advance(1.0);
        EXPECT_EQ(taps, 1) << "a touch judged after the end began";
        EXPECT_EQ(throws, thrown) << "a throw after the end began";
        EXPECT_EQ(once, c.stopsAtOnce ? 0 : 1);
        EXPECT_EQ(steps, c.stopsAtOnce ? 0 : 3);
        if (c.stopsAtOnce) EXPECT_EQ(frames, 0);
        else EXPECT_GT(frames, 0) << "the game's own ending was held";
        EXPECT_EQ(piece->isPaused(), c.stopsAtOnce);
        EXPECT_FALSE(star->isPaused());
    }
    // Leaving by the panel stops the game before the next screen comes.
    open("TestGame");
    Node* left = Node::create();
    star->getParent()->addChild(left);
    star->levelAction();
    // Checked without moving the clock: the pause belongs to the action itself and not to the
    // later scene change.
    EXPECT_TRUE(left->isPaused());
    EXPECT_EQ(EventDispatcher::getInstance()->inputConfinement(), star);

    // A win's game is held once the result screen shows.
    open("TestGame");
    Node* piece = Node::create();
    star->getParent()->addChild(piece);
    star->call_level_complete();
    // Just past the 3.5 s wait between the win and the result screen.
    Harness::advance(3.6);
    EXPECT_TRUE(star->resultShown());
    EXPECT_TRUE(piece->isPaused());
    EXPECT_TRUE(star->getParent()->isPaused());
    // The pause must spare the overlay's branch, or the result screen itself would stand still.
    EXPECT_FALSE(level_complete->isPaused());
}

TEST_F(OverlayTest, DoneEndsTheWorksheetWithNoWrongAnswers) {
    // Done at 1.0 s puts the result at 4.5 s, the same wait as after a win.
    Harness::advanceTo(1.0);
    _errors = 3;
    star->doneAction();
    EXPECT_EQ(_errors, 0);
    EXPECT_FALSE(star->doneMenu->isEnabled());
    // Two claps belong to Done, whereas a win plays the sound once.
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 2);
    Harness::advanceTo(4.6);
    EXPECT_TRUE(star->resultShown());
    EXPECT_EQ(static_cast<LevelCompleted*>(level_complete)->starScreenCalls(), 1);
}

TEST(OverlayRescale, WorksWithoutAnOverlay) {
    Node* picture = Node::create();
    picture->setContentSize({200, 100});
    // A picture of 200 by 100 for a box of 100 by 100 has the ratios 0.5 and 1.0; the smaller one
    // is returned, so both sides fit. A null node gives 1.0, which leaves sizes unchanged.
    EXPECT_FLOAT_EQ(StarCount::rescaleImage(picture, 100, 100), 0.5f);
    EXPECT_FLOAT_EQ(StarCount::rescaleImage(nullptr, 100, 100), 1.0f);
    // The picture was never added to a parent, so draining the pool releases it; it must not be
    // used after this.
    AutoreleasePool::drain();
}

TEST_F(OverlayTest, ResultLayerCountsSecondsAndSpendsTheAllowance) {
    struct Case { int timerAtStart; double after; int wantTimer; int wantSeconds; bool stored; };
    // The allowance falls by one each second and is stored at each fall: 600 becomes 597 after
    // three ticks, and 1 becomes a stored 0. At 0 or below it is neither reduced nor written,
    // while the seconds played go on counting.
    const Case cases[] = {{1, 1.05, 0, 1, true}, {600, 3.05, 597, 3, true}, {0, 2.05, 0, 2, false},
                          {-4, 2.05, -4, 2, false}};
    for (const Case& c : cases) {
        open("TestGame");
        // Set after open and before the first tick at 1.0 s, so every tick works on the row's
        // value.
        parent_Timer = c.timerAtStart;
        Harness::advanceTo(c.after);
        EXPECT_EQ(parent_Timer, c.wantTimer) << c.timerAtStart;
        EXPECT_EQ(timesec, c.wantSeconds) << c.timerAtStart;
        EXPECT_EQ(UserDefault::getInstance().hasKey("RemainTimeLimit"), c.stored) << c.timerAtStart;
        if (c.stored) {
            EXPECT_EQ(UserDefault::getInstance().getString("RemainTimeLimit"), std::to_string(c.wantTimer));
        }
    }
}

TEST_F(OverlayTest, TapsReachThePanelButtonsAndDone) {
    struct Case { Vec2 point; double at; const char* scene; };
    const Case cases[] = {
        {{300, 700}, 0.5, "MainLevelScreen"},     // Home on the open panel
        {{510, 700}, 0.5, "ReplaceLevelScreen"},  // Replay
    };
    for (const Case& c : cases) {
        open("TestGame");
        worksheetId = 42;
        // At 0.5 s the panel is still in its opening position, where these points lie on its
        // buttons; from 2.0 s it would slide away.
        Harness::advanceTo(c.at);
        InputHarness::tap(c.point);
        Harness::advance(0.4);
        EXPECT_EQ(Harness::runningSceneName(), c.scene) << c.scene;
    }
    // Replay must leave the worksheet number as it was, since the replacing screen opens in its
    // place.
    EXPECT_EQ(worksheetId, 42);

    open("TestGame");
    _errors = 2;
    Harness::advanceTo(1.0);
    // Hits Done itself, so the cleared error count shows that the tap arrived and not merely that
    // the action works when called.
    InputHarness::tap({950, 700});
    Harness::advance(0.1);
    EXPECT_EQ(_errors, 0);
    Harness::advanceTo(4.6);
    EXPECT_TRUE(star->resultShown());
}
