// The shell bubbles and the bubble stage on fixture content: the item draws, the
// opacity marks, the newest-first hit test, the timelines from the first bubble to
// the fifth right tap, the key prefixes and a missing entry.

#include "games/target/bubble_shankh_worksheet.h"
#include "games/target/pulka_bubble.h"
#include "tests/games/target/target_fixture.h"
#include "tests/support/temp_folder.h"

#include "core/overlay/StarCount.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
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

// An entry of nine items: item i is "p<i>.png" (or the text "w<i>"), its mark `tags[i]`.
std::string spawnEntry(const std::string& key, int form, int maxImage, const std::vector<int>& tags,
                       const std::string& extra = "") {
    // The three arrays run in parallel, one element per mark, so the length of `tags` sets the
    // number of items. maxImage is written as given and may disagree with that length, which the
    // bad entries make use of. Form 0 gives pictures at scale 0.5, another form gives words with
    // 40.
    std::string names = "<array>", scales = "<array>", marks = "<array>";
    for (size_t i = 0; i < tags.size(); ++i) {
        names += form == 0 ? "<string>p" + std::to_string(i) + ".png</string>" : "<string>w" + std::to_string(i) + "</string>";
        scales += form == 0 ? "<real>0.5</real>" : "<real>40</real>";
        marks += "<integer>" + std::to_string(tags[i]) + "</integer>";
    }
    return "<key>" + key + "</key><dict><key>which_type</key><integer>" + std::to_string(form) +
           "</integer><key>max_image</key><integer>" + std::to_string(maxImage) + "</integer><key>image_name</key>" +
           names + "</array><key>scale</key>" + scales + "</array><key>Final_ans</key><array><string>p0.png</string>"
           "<real>0.5</real></array><key>tag</key>" + marks + "</array><key>Sound</key><string>target.ogg</string>" +
           extra + "</dict>";
}

// Passed as `extra` by the phonics entries, whose hint sound is played or scheduled.
const std::string kHint = "<key>hint_sound</key><string>hint.ogg</string>";
// Left of every bubble's path and clear of the sample and the overlay's buttons.
const Vec2 kClear{40, 500};
// The mark at index i is the opacity of item i's bubble. Items 0 and 4 are right with 255, while
// items 1, 2 and 3 cover three wrong values: 254, 100 and 0.
const std::vector<int> kMarks = {255, 254, 100, 0, 255, 200, 200, 200, 200};
// The stage's target sits at item 1, the index its draws give most.
const std::vector<int> kStageMarks = {0, 255, 100, 254, 200, 200, 200, 200, 200};

// Holds both bubble games, each with its own plist in one temporary folder. A test opens a scene
// into `shell` or `stage` before it calls shellBubble or stageBubble, which work through that
// pointer.
class ShellStageTest : public TargetGameTest {
protected:
    void SetUp() override {
        TargetGameTest::SetUp();
        FileUtils::getInstance().setSearchPaths({folder.path()});
        PictureSizes::setOverride("big_Bubules.png", {150, 150});
        // The nine names match the pictures that spawnEntry writes for nine marks.
        for (int i = 0; i < 9; ++i) PictureSizes::setOverride("p" + std::to_string(i) + ".png", {200, 200});
        // The entry "short" has four items where its max_image of 2 calls for five, so it must be
        // refused.
        const std::string shell = spawnEntry("Later_B", 0, 8, kMarks) + spawnEntry("phonics_is", 1, 8, kMarks, kHint) +
                                  spawnEntry("even_number", 0, 8, kMarks) + spawnEntry("NUMBER_NAME_80", 1, 8, kMarks) +
                                  spawnEntry("sound_number_12", 0, 8, kMarks) + spawnEntry("short", 0, 2, {255, 1, 1, 1});
        write("bubble_shankh.plist", shell);
        write("bubble_pulka_mouth.plist", spawnEntry("Later_G", 0, 8, kStageMarks) +
                                              spawnEntry("phonics_small_later_A", 1, 8, kStageMarks, kHint) +
                                              spawnEntry("NUMBER_NAME_94", 1, 8, kStageMarks) +
                                              spawnEntry("none", 0, 0, {255}));
    }
    void TearDown() override {
        TargetGameTest::TearDown();
        FileUtils::getInstance().reset();
    }
    void write(const std::string& file, const std::string& entries) {
        std::ofstream(folder.path() + file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                                            << entries << "</dict></plist>";
    }
    // Spawns a shell bubble now with shell 1 and the given first draw (and redraw).
    int shellBubble(std::vector<int> draws) {
        // create_bubble draws the shell before the item, so the 1 goes in front: {3, 3} is queued
        // as 1, 3, 3. The vector is a copy, and the caller's row stays as it is.
        draws.insert(draws.begin(), 1);
        RandomSources::shared().queueInts(draws);
        // Called directly, outside the scheduler. The count it raises is the new bubble's number
        // and its key in `bubbles`, `itemPictures` and `itemTexts`.
        shell->create_bubble(0);
        return shell->spawnCount;
    }
    int stageBubble(int g) {
        // The stage has no shell to choose, so the item's draw is the only value queued.
        RandomSources::shared().queueInts({g});
        stage->create_bubble(0);
        return stage->bubbleCount;
    }
    static Vec2 middleOf(const Node* bubble) { return centreOf(bubble); }

    testing_support::TempFolder folder;
    bubble_shankh_worksheet* shell = nullptr;
    pulka_bubble* stage = nullptr;
};

} // namespace

TEST(ShellStageDraws, ItemsByDraw) {
    RandomSources& random = RandomSources::shared();
    random.reset(3);
    const struct {
        std::vector<int> draws;
        int item;
    } shellRows[] = {{{4}, 4}, {{3, 2}, 2}, {{0, 0}, 0}, {{8}, 8}, {{6, 4}, 4}};
    for (const auto& r : shellRows) {
        random.queueInts(r.draws);
        // A first draw that is a multiple of 3 is drawn once more, and the second value stands
        // whatever it is: {3, 2} gives 2, {6, 4} gives 4 and {0, 0} gives 0. Other draws, such as
        // 4 and 8, are used directly.
        EXPECT_EQ(bubble_shankh_worksheet::drawItem(8), r.item) << r.draws[0];
    }
    const struct {
        int maxImage, g, item;
    } stageRows[] = {{0, 0, 1}, {2, 0, 1}, {2, 1, 1}, {2, 2, 2}, {7, 3, 1}, {7, 6, 1}, {7, 7, 7}};
    for (const auto& r : stageRows) {
        random.queueInts({r.g});
        // On the stage a multiple of 3 becomes item 1 without a second draw: 0, 3 and 6 give 1,
        // while 2 and 7 stand. Even a maxImage of 0 therefore needs an item at index 1.
        EXPECT_EQ(pulka_bubble::drawItem(r.maxImage), r.item) << r.maxImage << " " << r.g;
    }
}

TEST_F(ShellStageTest, ShellMarksHitTestAndTimeline) {
    ASSERT_NE(shell = open<bubble_shankh_worksheet>(bubble_shankh_worksheet::createScene("Later_B")), nullptr);
    ASSERT_TRUE(shell->contentOk);
    EXPECT_EQ(effectCount("(26) Pop the right bubble .ogg"), 1);
    // 2.45 and 2.55 s bracket the first spawn at 2.5 s.
    Harness::advanceTo(2.45);
    EXPECT_EQ(shell->spawnCount, 0);
    Harness::advanceTo(2.55);
    EXPECT_EQ(shell->spawnCount, 1);
    // Later bubbles then come only from shellBubble, so their numbers are known and none drifts
    // into a tap unasked.
    shell->unschedule("create_bubble");
    Sprite* first = shell->bubbles.get(1);
    Harness::advance(1); // grown to 0.7 in 1 s
    EXPECT_NEAR(first->getScaleX(), 0.7, 0.02);
    Harness::advance(2);
    EXPECT_GT(first->getNumberOfRunningActions(), 1u); // rising and breathing

    // Marks: 255 right; 254, 100 and 0 wrong (0 is invisible, its item still shows).
    const struct {
        std::vector<int> draws;
        bool right;
    } rows[] = {{{1}, false}, {{2}, false}, {{3, 3}, false}, {{4}, true}};
    int rights = 0;
    int invisible = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.draws[0]);
        const int n = shellBubble(r.draws);
        // The draws {3, 3} give item 3, whose mark is 0. Its number is kept for the opacity check
        // after the loop.
        if (r.draws[0] == 3) invisible = n;
        // Growing takes 1 s, so the bubble has its full size when it is tapped.
        Harness::advance(1.1);
        const int before = errors();
        clearEffects();
        tapAt(middleOf(shell->bubbles.get(n)));
        EXPECT_EQ(effectCount("Tap Button.ogg"), 1);
        // A judged tap switches touch off at once. It must be back after 0.55 s for a wrong bubble
        // and after 1.25 s for a right one, as checked at the end of the loop.
        EXPECT_FALSE(shell->touchListener->isEnabled());
        EXPECT_EQ(errors(), before + (r.right ? 0 : 1));
        if (r.right) {
            ++rights;
            EXPECT_EQ(effectCount("target.ogg"), 1);
            Harness::advance(1.25);
            EXPECT_EQ(praiseCount(), 1);
        } else {
            EXPECT_EQ(wrongCount(), 1);
            Harness::advance(0.55);
            // The wrong bubble keeps rising and answers again.
            const int again = errors();
            // The centre is worked out anew, because the bubble has risen since the first tap.
            tapAt(middleOf(shell->bubbles.get(n)));
            EXPECT_EQ(errors(), again + 1);
            Harness::advance(0.55);
        }
        EXPECT_TRUE(shell->touchListener->isEnabled());
    }
    // The mark is applied to the bubble sprite alone: it is fully transparent while its item
    // picture remains visible.
    EXPECT_EQ(shell->bubbles.get(invisible)->getOpacity(), 0);
    EXPECT_TRUE(shell->itemPictures.get(invisible)->isVisible());

    // Overlapping bubbles: the newest answers. A tap on no bubble leaves touch on.
    const int older = shellBubble({4});
    const int newer = shellBubble({1});
    Harness::advance(0.5);
    // The newer bubble is a decoy and the older one is right. One more error therefore proves that
    // the newer was judged; the older would have added none.
    shell->bubbles.get(newer)->setPosition(shell->bubbles.get(older)->getPosition());
    const int before = errors();
    tapAt(middleOf(shell->bubbles.get(older)));
    EXPECT_EQ(errors(), before + 1);
    Harness::advance(0.55);
    tapAt({1000, 700});
    EXPECT_TRUE(shell->touchListener->isEnabled());

    // Right taps to five: no bubble, no hint after; bubbles still in flight no longer count.
    StarCount* overlay = bubble_star_shankh;
    ASSERT_NE(overlay, nullptr);
    // The test stopped the spawns earlier, so they are started again here. Otherwise the check
    // that the end unschedules them would hold with no work by the game. The key must be the same
    // for the game to find it.
    shell->schedule([this](float dt) { shell->create_bubble(dt); }, "create_bubble", 2.5f, Node::kRepeatForever, 0);
    // A right bubble left in flight, to be tapped once the game is over.
    const int spare = shellBubble({4});
    // One right tap is already counted from the rows above, so four more reach five. The limit of
    // 10 ends the loop if taps fail to count.
    for (int shot = 0; shot < 10 && shell->rightTaps < 5; ++shot) {
        const int n = shellBubble({4});
        Harness::advance(1.1);
        // Spawning is on again, so the bubble is moved out of the others' way. Otherwise a newer
        // one above it could answer the tap.
        shell->bubbles.get(n)->setPosition(kClear);
        tapAt(middleOf(shell->bubbles.get(n)));
        Harness::advance(1.25);
    }
    EXPECT_TRUE(overlay->isScheduled("start_screen"));
    EXPECT_FALSE(shell->isScheduled("create_bubble"));
    const int spawned = shell->spawnCount;
    const int claps = effectCount("clapping-beginning-and-e.ogg");
    // With the 1.25 s after the last right tap, 3.25 s have passed since the end, more than the
    // 2.5 s between spawns.
    Harness::advance(2); // past a spawn interval, before the result screen comes up
    EXPECT_EQ(shell->spawnCount, spawned);
    shell->bubbles.get(spare)->setPosition(kClear);
    // Touch has to be on here, so that the ignored tap below is owed to the end of the game and
    // not to a disabled listener.
    ASSERT_TRUE(shell->touchListener->isEnabled());
    tapAt(middleOf(shell->bubbles.get(spare)));
    EXPECT_EQ(shell->rightTaps, 5) << "a bubble still in flight after the end is not judged";
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), claps);
}

TEST_F(ShellStageTest, ShellPrefixes) {
    ASSERT_NE(shell = open<bubble_shankh_worksheet>(bubble_shankh_worksheet::createScene("phonics_is")), nullptr);
    EXPECT_FALSE(shell->mascot->isVisible());
    EXPECT_FALSE(shell->targetPicture->isVisible());
    EXPECT_FALSE(shell->targetText->isVisible());
    clearEffects();
    // The hint repeats every 10 s, so the two waits end just after 10 and 20 s with one more play
    // each.
    Harness::advance(10.1);
    EXPECT_EQ(effectCount("hint.ogg"), 1);
    Harness::advance(10);
    EXPECT_EQ(effectCount("hint.ogg"), 2);

    ASSERT_NE(shell = open<bubble_shankh_worksheet>(bubble_shankh_worksheet::createScene("even_number")), nullptr);
    EXPECT_TRUE(shell->targetText->isVisible()); // text whatever the form
    EXPECT_FALSE(shell->targetPicture->isVisible());

    ASSERT_NE(shell = open<bubble_shankh_worksheet>(bubble_shankh_worksheet::createScene("NUMBER_NAME_80")), nullptr);
    shellBubble({1});
    // A new scene counts from zero, and no time has passed for a scheduled spawn, so the bubble
    // made by hand is number 1.
    EXPECT_FLOAT_EQ(shell->itemTexts.get(1)->getDimensions().width, 120);
    EXPECT_FALSE(shell->itemPictures.get(1)->isVisible());

    ASSERT_NE(shell = open<bubble_shankh_worksheet>(bubble_shankh_worksheet::createScene("sound_number_12")), nullptr);
    Harness::advance(1.1);
    const int n = shellBubble({2});
    // Both waits add up to 2.2 s, still before the first scheduled spawn at 2.5 s, so this is the
    // only bubble on the screen.
    Harness::advance(1.1);
    // Puts the bubble under the sound button, so that one tap has to do both: play the target and
    // be judged as a decoy.
    shell->bubbles.get(n)->setPosition(shell->targetPicture->getPosition());
    clearEffects();
    const int before = errors();
    tapAt(shell->targetPicture->getPosition());
    EXPECT_EQ(effectCount("target.ogg"), 1); // the sound button
    EXPECT_EQ(errors(), before + 1);          // and the bubble beneath, a decoy
}

TEST_F(ShellStageTest, StageTimelineAndEnd) {
    ASSERT_NE(stage = open<pulka_bubble>(pulka_bubble::createScene("Later_G")), nullptr);
    ASSERT_TRUE(stage->contentOk);
    EXPECT_TRUE(stage->targetPicture->isVisible());
    EXPECT_FALSE(stage->targetText->isVisible());
    Harness::advanceTo(2.95);
    EXPECT_EQ(stage->bubbleCount, 0);
    Harness::advanceTo(3.05);
    EXPECT_EQ(stage->bubbleCount, 1);
    EXPECT_EQ(stage->stageMascot->getCurrentAnimationName(0), "Tap_02");
    // The mascot's tap animation starts with the bubble at 3.0 s and lasts 2.6667 s, so it ends
    // near 5.667 s. The checks fall on either side, at about 5.617 and 5.717 s.
    Harness::advance(2.6667 - 0.1);
    EXPECT_NE(stage->stageMascot->getCurrentAnimationName(0), "Idle");
    Harness::advance(0.1);
    EXPECT_EQ(stage->stageMascot->getCurrentAnimationName(0), "Idle");
    // Stops the spawns before the second one, due at 6 s, so that bubble 1 is alone while it
    // travels to the end of its path.
    stage->unschedule("create_bubble");
    Harness::advance(15.3);
    const Vec2 end = stage->bubbles.get(1)->getPosition();
    EXPECT_GE(end.x, 1080);
    EXPECT_LE(end.x, 1200);

    // A decoy: wobble, touch back after 0.5 s. The right item (1): pop and praise.
    StarCount* overlay = star_pulka_bubble;
    ASSERT_NE(overlay, nullptr);
    // Draw 2 is not a multiple of 3, so it gives item 2, whose mark of 100 makes it a decoy.
    const int decoy = stageBubble(2);
    Harness::advance(0.5);
    stage->bubbles.get(decoy)->setPosition({600, 400});
    tapAt(middleOf(stage->bubbles.get(decoy)));
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(wrongCount(), 1);
    // 0.45 s is just short of the 0.5 s lock and the next 0.1 s passes it, so a lock that is too
    // short fails as well as one that is too long.
    Harness::advance(0.45);
    EXPECT_FALSE(stage->touchListener->isEnabled());
    Harness::advance(0.1);
    EXPECT_TRUE(stage->touchListener->isEnabled());
    // Started again so that the fifth right tap has a running schedule to stop, as in the shell
    // test.
    stage->schedule([this](float dt) { stage->create_bubble(dt); }, "create_bubble", 3, Node::kRepeatForever, 0);
    for (int shot = 0; shot < 10 && stage->rightCount < 5; ++shot) {
        const int k = stageBubble(3); // a multiple of 3 carries item 1
        Harness::advance(0.5);
        stage->bubbles.get(k)->setPosition({600, 400});
        tapAt(middleOf(stage->bubbles.get(k)));
        Harness::advance(1.25);
    }
    EXPECT_TRUE(overlay->isScheduled("start_screen"));
    EXPECT_FALSE(stage->isScheduled("create_bubble"));
    // The effects are not cleared in this test, so the total shows one praise for each of the five
    // right taps and none for the decoy.
    EXPECT_EQ(praiseCount(), 5);
}

TEST_F(ShellStageTest, StagePrefixesAndBadContent) {
    ASSERT_NE(stage = open<pulka_bubble>(pulka_bubble::createScene("phonics_small_later_A")), nullptr);
    EXPECT_FALSE(stage->targetPicture->isVisible());
    EXPECT_FALSE(stage->targetText->isVisible());
    // Checks the schedule alone, without waiting for the hint to sound.
    EXPECT_TRUE(stage->isScheduled("play_hint_sound"));
    ASSERT_NE(stage = open<pulka_bubble>(pulka_bubble::createScene("NUMBER_NAME_94")), nullptr);
    stageBubble(1);
    EXPECT_FLOAT_EQ(stage->itemTexts.get(1)->getDimensions().width, 120);

    // The draws would reach items the entry lacks: checked, logged, nothing spawns.
    clearLoggedLines();
    // With a max_image of 0 the draw can only be 0, which becomes item 1. The entry holds item 0
    // alone, hence the two items asked for.
    ASSERT_NE(stage = open<pulka_bubble>(pulka_bubble::createScene("none")), nullptr);
    EXPECT_TRUE(logContains("bad content none in bubble_pulka_mouth.plist: \"image_name\" holds 1 items, needs 2"));
    EXPECT_FALSE(stage->isScheduled("create_bubble"));
    ASSERT_NE(shell = open<bubble_shankh_worksheet>(bubble_shankh_worksheet::createScene("short")), nullptr);
    EXPECT_TRUE(logContains("bad content short in bubble_shankh.plist: \"image_name\" holds 4 items, needs 5"));
    EXPECT_FALSE(shell->isScheduled("create_bubble"));
    // Goes past 2.5 s, when the first bubble of a playable entry would appear, so a count of 0
    // shows that spawning never began. The star overlay is still created.
    Harness::advance(3);
    EXPECT_EQ(shell->spawnCount, 0);
    EXPECT_NE(bubble_star_shankh, nullptr);
}
