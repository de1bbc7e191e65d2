// The runner game on fixture content: the count-up and the coins, catches,
// jumps and the end, the phonic key and the entries that cannot be played.

#include "games/target/Run_And_Jump.h"
#include "tests/games/target/target_fixture.h"
#include "tests/support/temp_folder.h"

#include "core/overlay/StarCount.h"
#include "core/state/skeleton_caches.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/testing/harness.h"

#include <fstream>

using namespace engine;

namespace {

// Builds one plist entry. Option keys count from 1, so {"71", "72", "73"} gives Option_1 to
// Option_3, and the first option is also the display target. The list must therefore not be empty,
// and since the text goes in unescaped, it must not hold XML characters such as & or <.
std::string runnerEntry(const std::string& key, const std::vector<std::string>& options, bool label = true) {
    std::string o;
    for (size_t i = 0; i < options.size(); ++i)
        o += "<key>Option_" + std::to_string(i + 1) + "</key><string>" + options[i] + "</string>";
    return "<key>" + key + "</key><dict><key>isLabel</key><" + (label ? "true" : "false") +
           "/><key>Display_Target</key><string>" + options.front() +
           "</string><key>Sound</key><string>target.ogg</string><key>Options</key><dict>" + o + "</dict></dict>";
}

// Runs the game on a plist written to a temporary folder. The helpers jump, coinAt and onRunner
// work on `game`, so openRunner has to be called first in a test.
class RunnerTest : public TargetGameTest {
protected:
    void SetUp() override {
        TargetGameTest::SetUp();
        FileUtils::getInstance().setSearchPaths({folder.path()});
        PictureSizes::setOverride("RAJ_Coin.png", {120, 120});
        PictureSizes::setOverride("tens_ones_ok_button.png", {150, 150});
        // One option more than the ten the game uses, for the entry that must be cut.
        std::vector<std::string> eleven;
        for (int i = 1; i <= 11; ++i) eleven.push_back("w" + std::to_string(i));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test opens a scene. GAP has Option_2 but no Option_1, and NO_OPTIONS
        // has no Options dictionary.
        std::ofstream(folder.path() + "Run_and_Jump.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
            << runnerEntry("NUMBER_71", {"71", "72", "73"}) + runnerEntry("PHONIC_AM", {"AM", "BE"}) +
                   runnerEntry("ONE", {"a"}) + runnerEntry("ELEVEN", eleven) +
                   runnerEntry("FRUIT", {"fixture_apple.png", "fixture_pear.png"}, false) +
                   "<key>GAP</key><dict><key>isLabel</key><true/><key>Display_Target</key>"
                   "<string>x</string><key>Sound</key><string>s.ogg</string><key>Options</key>"
                   "<dict><key>Option_2</key><string>b</string></dict></dict>"
                   "<key>NO_OPTIONS</key><dict><key>isLabel</key><true/><key>Display_Target</key>"
                   "<string>x</string><key>Sound</key><string>s.ogg</string></dict>"
            << "</dict></plist>";
    }
    void TearDown() override {
        TargetGameTest::TearDown();
        // Drops the search path into this fixture's folder, so that later tests do not look there.
        FileUtils::getInstance().reset();
    }
    // Opening again replaces `game`, so nodes taken from the earlier runner should not be used
    // afterwards.
    Run_And_Jump* openRunner(const char* key) { return game = open<Run_And_Jump>(Run_And_Jump::createScene(key, 5)); }
    void jump() { tapAt(game->jumpButton->getPosition()); }
    // A coin made now and held at `at`, off its drift.
    Node* coinAt(Vec2 at) {
        // Fixes the draw for the coin's place. The coin is moved anyway, but a queued value keeps
        // that draw from depending on the random sequence.
        RandomSources::shared().queueInts({1500});
        game->generateObject();
        // Tags count from 0 and generateObject has already raised coinsMade, so the newest coin is
        // coinsMade - 1: the first coin has tag 0 when coinsMade is 1.
        Node* coin = game->getChildByTag(game->coinsMade - 1);
        // The drift has to stop first, or it would carry the coin away from `at` in the next
        // frame.
        coin->stopAllActions();
        coin->setPosition(at);
        return coin;
    }
    // A coin placed here is caught while the runner is on the ground, without a jump.
    Vec2 onRunner() const { return game->runner->getPosition() + Vec2{0, 60}; }

    testing_support::TempFolder folder;
    Run_And_Jump* game = nullptr;
};

} // namespace

// The size hangs on the key's prefix and, for number names, on the number: 73, 76 and 79 get 27,
// while 24 and 100 get 31. Keys outside the phonic and number-name groups get 80 here.
TEST(RunnerRules, TextSizesByKey) {
    const struct {
        const char* key;
        int size;
    } rows[] = {{"PHONIC_AM", 40},      {"NUMBER_NAME_73", 27}, {"NUMBER_NAME_76", 27}, {"NUMBER_NAME_79", 27},
                {"NUMBER_NAME_24", 31}, {"NUMBER_NAME_100", 31}, {"NUMBER_71", 80},     {"VOWEL_A", 80},
                {"Game_3", 80},         {"\u0915", 80}};
    for (const auto& r : rows) EXPECT_EQ(runnerTextSize(r.key), r.size) << r.key;
}

TEST_F(RunnerTest, CountUpThenCoins) {
    ASSERT_NE(openRunner("NUMBER_71"), nullptr);
    EXPECT_EQ(effectCount("Lets do this worksheet.ogg"), 1);
    EXPECT_FALSE(InputHarness::dispatchEnabled());
    EXPECT_EQ(o_runJump_star->mascotFigure->getScale(), 0);
    // Ground layer 2 covers x 1024..2048 before the run, mirrored.
    EXPECT_FLOAT_EQ(game->groundLayers[1]->getPositionX(), 1024);
    EXPECT_FLOAT_EQ(game->groundLayers[1]->getScaleX(), -1);
    // The middle of the second span, (1024 + 2048) / 2 = 1536: the backdrop is placed by its
    // centre, the ground layer above by an edge.
    EXPECT_FLOAT_EQ(game->backdrops[1][0]->getPositionX(), 1536);
    EXPECT_TRUE(game->backdrops[1][2]->isFlippedX());
    EXPECT_FALSE(game->backdrops[1][3]->isFlippedX());
    EXPECT_EQ(game->runner->getCurrentAnimationName(0), "Side_Idle");

    const struct {
        double at;
        const char* shown;
    } counts[] = {{2.0, "count 1"}, {3.3, "count 2"}, {4.6, "count 3"}, {5.9, "count Go"}};
    for (const auto& c : counts) {
        // Each word is checked on both sides of its moment. For "count 1" at 2.0 s, it must be
        // absent or at scale 0 at 1.95 s and grown past 0.1 at 2.5 s.
        Harness::advanceTo(c.at - 0.05);
        const Node* early = byName(c.shown);
        EXPECT_TRUE(!early || early->getScale() == 0) << c.shown;
        Harness::advanceTo(c.at + 0.5);
        EXPECT_GT(byName(c.shown)->getScale(), 0.1f) << c.shown;
    }
    EXPECT_EQ(effectCount("go.ogg"), 1);
    // 7.15 and 7.25 s bracket the start of the run. Touch, the target voice, the running animation
    // and the target display are all expected within that tenth of a second.
    Harness::advanceTo(7.15);
    EXPECT_FALSE(InputHarness::dispatchEnabled());
    jump(); // touches are off until the run
    EXPECT_EQ(effectCount("Jump.ogg"), 0);
    Harness::advanceTo(7.25);
    EXPECT_TRUE(InputHarness::dispatchEnabled());
    EXPECT_EQ(effectCount("target.ogg"), 1);
    EXPECT_EQ(game->runner->getCurrentAnimationName(0), "Side_Run_Step_02");
    EXPECT_TRUE(game->runner->isTrackLooping(0));
    ASSERT_NE(game->targetDisplay, nullptr);
    EXPECT_EQ(static_cast<Label*>(game->targetDisplay)->getString(), "71");

    // Coins at 10.2, 13.2 ... s; coins 1, 5 and 9 carry "Option_1".
    Harness::advanceTo(10.15);
    EXPECT_EQ(game->coinsMade, 0);
    Harness::advanceTo(10.25);
    EXPECT_EQ(game->coinsMade, 1);
    Harness::advanceTo(13.25);
    EXPECT_EQ(game->coinsMade, 2);
    // From here the coins are made by hand, so a scheduled spawn cannot use up the queued draws.
    // Two coins exist already, which is why the loop starts at 2.
    game->unschedule("generateObject");
    for (int i = 2; i < 9; ++i) {
        RandomSources::shared().queueInts({1500, 1}); // place, then a decoy wherever an index is drawn
        game->generateObject();
    }
    // Tags 4 and 8 are the fifth and ninth coins, the ones that carry the target. A right coin
    // bears the target text as its name, which sets it apart from a decoy.
    for (int t = 2; t < 9; ++t) EXPECT_EQ(game->getChildByTag(t)->getName(), t % 4 == 0 ? "71" : "") << t;

    // The next coin's place: r stands unless it falls within a coin icon's width of the last place.
    const float w = game->coinIcon->getContentSize().width;
    const struct {
        int previous, r, placed;
    } places[] = {{0, 1500, 1500}, {1500, 1550, 1500 - static_cast<int>(w)}, {1500, 1380, 1380},
                  {1500, 1700, 1700}, {1500, 1500 + static_cast<int>(w), 1500 - static_cast<int>(w)}};
    // After a coin at 1500, a draw of 1550 is too close and becomes 1500 - w. A draw exactly w to
    // the right is moved as well, so that edge belongs to the range, while 1700 stands.
    for (const auto& p : places) {
        RandomSources::shared().queueInts({p.r});
        EXPECT_EQ(game->randomNoGenerator(p.previous), p.placed) << p.previous << " " << p.r;
    }
}

TEST_F(RunnerTest, CatchesJumpsAndTheEnd) {
    ASSERT_NE(openRunner("NUMBER_71"), nullptr);
    Harness::advanceTo(7.3);
    // The first scheduled coin would come at 10.2 s. Stopping the spawns at 7.3 s leaves coinsMade
    // at 0, so tags and right coins can be worked out from the calls below.
    game->unschedule("generateObject");
    // At the top of a jump the runner's box reaches the coins' height.
    const float restTop = game->runner->getBoundingBox().getMaxY();
    EXPECT_LT(restTop, Run_And_Jump::kCoinY - 60) << "coins pass over a runner on the ground";
    jump();
    EXPECT_EQ(effectCount("Jump.ogg"), 1);
    EXPECT_EQ(game->runner->getCurrentAnimationName(0), "Side_Run_Step_Jump");
    // The run is queued behind the jump, so the runner goes back to running without a further
    // call.
    EXPECT_EQ(game->runner->getQueuedAnimationNames(0), std::vector<std::string>{"Side_Run_Step_02"});
    Harness::advance(0.55);
    EXPECT_GE(game->runner->getBoundingBox().getMaxY(), Run_And_Jump::kCoinY);
    jump(); // in the air: nothing
    EXPECT_EQ(effectCount("Jump.ogg"), 1);
    tapAt({600, 400}); // off the button: nothing
    // With the 0.55 s above, 1.25 s have passed since the jump, enough to land. The box top must
    // then be back at restTop.
    Harness::advance(0.7);
    EXPECT_EQ(effectCount("Jump.ogg"), 1);
    EXPECT_FLOAT_EQ(game->runner->getBoundingBox().getMaxY(), restTop);

    // Two coins on the runner in one frame: the lower tag now, the other in the next frame, each once.
    coinAt(onRunner());                           // tag 0: right (every fourth from the first)
    RandomSources::shared().queueInts({1500, 1}); // tag 1: a decoy
    game->generateObject();
    game->getChildByTag(1)->stopAllActions();
    game->getChildByTag(1)->setPosition(onRunner());
    clearEffects();
    Harness::step(1);
    EXPECT_EQ(game->catches, 1);
    EXPECT_EQ(errors(), 0);
    // Opacity doubles as the judged mark: 255 is a coin not yet judged, 254 a decoy that has been.
    // Tag 1 still has 255 here because one frame judges one coin, and it drops to 254 in the next.
    EXPECT_EQ(game->getChildByTag(1)->getOpacity(), 255);
    EXPECT_EQ(effectCount("Pickup_Coin.ogg"), 1);
    Harness::step(1);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(wrongCount(), 1);
    EXPECT_EQ(game->getChildByTag(1)->getOpacity(), 254);
    Harness::step(5);
    EXPECT_EQ(errors(), 1) << "a judged coin is never judged again";
    Harness::advance(0.85); // the flight into the icon, then the target voice and the praise
    EXPECT_EQ(praiseCount(), 1);
    EXPECT_EQ(game->getChildByTag(0), nullptr);

    StarCount* overlay = o_runJump_star;
    ASSERT_NE(overlay, nullptr);
    while (game->catches < 5) {
        // Rounds up to a multiple of 4, the tag of a right coin: 2 gives (2 + 3) / 4 * 4 = 4, 5
        // gives 8, and 4 stays 4. One catch is already counted, so the loop makes four more.
        game->coinsMade = (game->coinsMade + 3) / 4 * 4; // the next coin is a right one
        coinAt(onRunner());
        Harness::step(1);
        // The result screen must be scheduled by the fifth catch itself, and not by an earlier
        // one.
        EXPECT_EQ(overlay->isScheduled("start_screen"), game->catches == 5);
    }
    EXPECT_EQ(game->runner->getOpacity(), 254);
    EXPECT_FALSE(game->isScheduled("generateObject"));
    // After the end nothing is judged.
    Node* late = coinAt(onRunner());
    Harness::step(2);
    // At this spot a coin was judged within one frame before the end. Two frames without a change
    // of opacity show that judging has stopped.
    EXPECT_EQ(late->getOpacity(), 255);
    Harness::advance(0.85);
    EXPECT_EQ(game->runner->getCurrentAnimationName(0), "Side_Idle");
    EXPECT_EQ(game->backdrops[0][0]->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(game->groundLayers[1]->getNumberOfRunningActions(), 0u);
    jump(); // after the end: nothing
    // A jump runs as an action on the runner, so a count of zero proves that the tap started none.
    EXPECT_EQ(game->runner->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(errors(), 1);
}

TEST_F(RunnerTest, PhonicKeyPicturesAndOneOption) {
    ASSERT_NE(openRunner("PHONIC_AM"), nullptr);
    Harness::advanceTo(7.3);
    EXPECT_FALSE(game->targetDisplay->isVisible());
    EXPECT_EQ(game->textSize, 40);
    clearEffects();
    // After the effects are cleared, each stretch of 5 s adds one target voice: the phonic key
    // shows no target and repeats the sound instead.
    Harness::advance(5);
    EXPECT_EQ(effectCount("target.ogg"), 1);
    Harness::advance(5);
    EXPECT_EQ(effectCount("target.ogg"), 2);

    // Pictures: the item is fitted by the target picture's size.
    PictureSizes::setOverride("fixture_apple.png", {180, 90});
    PictureSizes::setOverride("fixture_pear.png", {45, 45});
    ASSERT_NE(openRunner("FRUIT"), nullptr);
    // Relative time, unlike the advanceTo above: the clock has moved on since the first scene
    // opened, and this scene's count-up starts from now.
    Harness::advance(7.3);
    EXPECT_FLOAT_EQ(game->targetDisplay->getScale(), 0.5f);
    game->unschedule("generateObject");
    RandomSources::shared().queueInts({1500});
    game->generateObject();
    // The first coin is right by its position. The second draws an index, and 1 picks the second
    // option, the pear.
    RandomSources::shared().queueInts({1500, 1});
    game->generateObject();
    auto* pear = dynamic_cast<Sprite*>(game->getChildByTag(1)->getChildren().front());
    ASSERT_NE(pear, nullptr);
    EXPECT_EQ(pear->getFileName(), "fixture_pear.png");
    // The apple at 180 x 90 is shown at 0.5, as 90 x 45. The pear is only 45 x 45 but gets the
    // same 0.5, so its scale comes from the target and not from its own size.
    EXPECT_FLOAT_EQ(pear->getScale(), 0.5f);

    // One option only: every coin is right.
    ASSERT_NE(openRunner("ONE"), nullptr);
    Harness::advance(7.3);
    game->unschedule("generateObject");
    for (int i = 0; i < 3; ++i) {
        // 0 is the one valid index in a list of one option.
        RandomSources::shared().queueInts({1500, 0});
        game->generateObject();
    }
    for (int t = 0; t < 3; ++t) EXPECT_EQ(game->getChildByTag(t)->getName(), "a");
}

TEST_F(RunnerTest, EntriesThatCannotBePlayed) {
    const struct {
        const char* key;
        const char* logged;
        int coins; // made in the first 14 s
    } rows[] = {
        {"GAP", "bad content GAP in Run_and_Jump.plist: no \"Option_1\"", 0},
        {"NO_OPTIONS", "bad content NO_OPTIONS in Run_and_Jump.plist", 0},
        {"Nope", "bad content Nope in Run_and_Jump.plist: no such entry", 0},
        {"ELEVEN", "bad content ELEVEN in Run_and_Jump.plist: 11 options, the first 10 are used", 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        clearLoggedLines();
        ASSERT_NE(openRunner(r.key), nullptr);
        // Coins come at 10.2 and 13.2 s and the next would be at 16.2 s, so a playable entry has
        // made exactly two by now.
        Harness::advance(14);
        EXPECT_TRUE(logContains(r.logged));
        EXPECT_EQ(game->coinsMade, r.coins);
        // Even without playable content the scene opens and its runner figure is loaded.
        EXPECT_TRUE(game->runner->hasData());
    }
    // `game` still points at the scene of the last row, so ELEVEN has to stay last. Its eleventh
    // option, w11, is dropped.
    EXPECT_EQ(game->content.options.size(), 10u);
    EXPECT_EQ(game->content.options.back(), "w10");
}

TEST_F(RunnerTest, WithoutTheCachedFigureTheRunnerComesFromTheFiles) {
    // Has to happen before the scene opens, because the runner's figure is set up by then. An
    // empty cache forces the way through the files.
    skeleRendererCache4.clear();
    clearLoggedLines();
    ASSERT_NE(openRunner("NUMBER_71"), nullptr);
    ASSERT_TRUE(game->runner->hasData());
    EXPECT_TRUE(logContains("loading the files"));
    EXPECT_FALSE(game->runner->getBoundingBox().isEmpty());
    EXPECT_EQ(game->runner->getCurrentAnimationName(0), "Side_Idle");
}
