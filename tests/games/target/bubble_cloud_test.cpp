// The bubble grid and the cloud catch on fixture content: places from the timed
// shuffle, choosing at touch-begin and judging at touch-end, the locks and voices
// after a tap, the sound button, the walk and the catch, the single end and a
// missing entry.

#include "games/target/bubble_worksheet.h"
#include "games/target/cloud_worksheet.h"
#include "tests/games/target/target_fixture.h"
#include "tests/support/temp_folder.h"

#include "core/overlay/StarCount.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/testing/harness.h"

#include <fstream>

using namespace engine;

namespace {

// Builds a plist array from plain text. Nothing is escaped, so the values must not hold characters
// such as < or &.
std::string strings(const std::vector<std::string>& v) {
    std::string s = "<array>";
    for (const std::string& x : v) s += "<string>" + x + "</string>";
    return s + "</array>";
}
std::string ints(const std::vector<int>& v) {
    std::string s = "<array>";
    for (int x : v) s += "<integer>" + std::to_string(x) + "</integer>";
    return s + "</array>";
}
std::string reals(size_t n, float value) {
    std::string s = "<array>";
    // std::to_string writes six decimals, so 0.5 becomes 0.500000 in the file.
    for (size_t i = 0; i < n; ++i) s += "<real>" + std::to_string(value) + "</real>";
    return s + "</array>";
}

// Items 1, 3, 5, 7, 9 and 11 (0-based 0, 2, ...) carry the target.
std::vector<int> alternateTags(int n) {
    std::vector<int> tags;
    // With 16 items the tags run 1, 0, 1, 0 up to item 12 and are 0 from there on. That makes six
    // targets, one more than a game needs, so the tests can try a tap after the end.
    for (int i = 0; i < n; ++i) tags.push_back(i % 2 == 0 && i < 12 ? 1 : 0);
    return tags;
}
std::vector<std::string> names(int n) {
    std::vector<std::string> v;
    // The same condition as in alternateTags() keeps pictures and tags in step: a "t.png" is a
    // target and a "d.png" a decoy.
    for (int i = 0; i < n; ++i) v.push_back(i % 2 == 0 && i < 12 ? "t.png" : "d.png");
    return v;
}

// One complete entry for the bubble grid: 16 items, and a sample given as an array of picture and
// scale. Form 0 shows pictures and form 1 texts. Whatever is in `extra` lands inside the same
// dictionary.
std::string bubbleEntry(const std::string& key, int form, const std::string& extra = "") {
    return "<key>" + key + "</key><dict><key>which_type</key><integer>" + std::to_string(form) +
           "</integer><key>image_name</key>" + strings(names(16)) + "<key>tag</key>" + ints(alternateTags(16)) +
           "<key>scale</key>" + reals(16, 0.5f) + "<key>fontsize</key>" + reals(16, 40) +
           "<key>Final_ans</key><array><string>t.png</string><real>0.5</real></array>"
           "<key>Sound</key><string>target.ogg</string>" + extra + "</dict>";
}

// The cloud entry has 12 items, and its sample is split over two fields. The "scale" array has two
// uses here: 0.5 for pictures in form 0 and 40 for texts in form 1.
std::string cloudEntry(const std::string& key, int form, const std::string& extra = "") {
    return "<key>" + key + "</key><dict><key>image_name</key>" + strings(names(12)) + "<key>scale</key>" +
           reals(12, form == 0 ? 0.5f : 40) + "<key>tag</key>" + ints(alternateTags(12)) +
           "<key>Final_ans</key><string>t.png</string><key>Final_scale</key><real>0.5</real>"
           "<key>whichtype</key><integer>" + std::to_string(form) + "</integer><key>sound</key><string>caught.ogg</string>"
           "<key>whichtype_image</key><integer>" + std::to_string(form) + "</integer>" + extra + "</dict>";
}

// Keys that begin with "phonics_" are refused without this field, so both phonics entries get it.
const std::string kHint = "<key>hint_sound</key><string>hint.ogg</string>";

// Writes its own content files and fixes the time and the picture sizes, so that places, walks and
// waits can be checked against plain numbers.
class BubbleCloudTest : public TargetGameTest {
protected:
    void SetUp() override {
        TargetGameTest::SetUp();
        // With the temporary folder as the search path the games read the files written below.
        FileUtils::getInstance().setSearchPaths({folder.path()});
        // Places are shuffled from the time. A clock that stands at 0 gives the same grid on each
        // run, and the places named in the tests depend on it.
        RandomSources::shared().setTimeSource([] { return int64_t{0}; });
        PictureSizes::setOverride("big_Bubules.png", {150, 150});
        PictureSizes::setOverride("Cloude_object.png", {150, 100});
        for (const char* p : {"t.png", "d.png", "Apple.png"}) PictureSizes::setOverride(p, {200, 200});
        // Each key stands for one look: a plain picture form, a text form, a phonics entry with
        // its hint, and one with the sound button.
        write("bubble_data.plist", bubbleEntry("Later_D", 0) + bubbleEntry("number_8", 1) +
                                       bubbleEntry("phonics_is", 1, kHint) + bubbleEntry("sound_number_13", 1));
        write("cloude_data.plist", cloudEntry("Later_C", 0) + cloudEntry("number_39", 1) +
                                       cloudEntry("phonics_a", 1, kHint) + cloudEntry("sound_number_17", 0));
    }
    void TearDown() override {
        TargetGameTest::TearDown();
        // FileUtils is shared, so the path to the temporary folder must not stay behind for the
        // next test.
        FileUtils::getInstance().reset();
    }
    void write(const std::string& file, const std::string& entries) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before a game opens it.
        std::ofstream(folder.path() + file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                                            << entries << "</dict></plist>";
    }
    // The result points into the scene just opened; a later call replaces both the scene and the
    // `bubbles` member. The 2 s spent here count in any timer checked afterwards.
    bubble_worksheet* openBubbles(const char* key) {
        bubbles = open<bubble_worksheet>(bubble_worksheet::createScene(key));
        Harness::advance(2); // grown in
        return bubbles;
    }
    cloud_worksheet* openClouds(const char* key) {
        clouds = open<cloud_worksheet>(cloud_worksheet::createScene(key));
        // Idle gestures would change the mascot's animation and use up queued random numbers in
        // the middle of a check.
        if (clouds) clouds->unschedule("idle_animation");
        Harness::advance(2);
        return clouds;
    }
    // The middle of bubble / cloud k as placed (breathing aside).
    Vec2 bubbleAt(int k) const { return bubbles->bubbles[static_cast<size_t>(k - 1)]->getPosition(); }
    Vec2 cloudAt(int k) const { return clouds->clouds[static_cast<size_t>(k - 1)]->getPosition(); }
    static int stopsOf(int id) {
        int n = 0;
        // Each comparison adds 0 or 1, so the sum is the number of stops for this one sound.
        for (const AudioCall& c : AudioEngine::getInstance().calls()) n += c.op == AudioCall::Op::StopEffect && c.id == id;
        return n;
    }

    testing_support::TempFolder folder;
    bubble_worksheet* bubbles = nullptr;
    cloud_worksheet* clouds = nullptr;
};

} // namespace

TEST_F(BubbleCloudTest, BubbleGridFromTheShuffle) {
    ASSERT_NE(openBubbles("Later_D"), nullptr);
    ASSERT_TRUE(bubbles->contentOk);
    // Seeded with time 0, bubble 1 stands on cell 3 (111, 241), bubble 2 on cell 13 (728, 563).
    // (They bob 10 up and down while they open.)
    EXPECT_FLOAT_EQ(bubbleAt(1).x, 111);
    // The margin covers the bob of 10 and half a unit for rounding. The x value does not move and
    // is checked directly.
    EXPECT_NEAR(bubbleAt(1).y, 241, 10.5);
    EXPECT_FLOAT_EQ(bubbleAt(2).x, 728);
    EXPECT_NEAR(bubbleAt(2).y, 563, 10.5);
    EXPECT_EQ(bubbles->bubbles[0]->getTag(), 1);
    EXPECT_EQ(bubbles->bubbles[1]->getTag(), 0);
    EXPECT_EQ(effectCount("(26) Pop the right bubble .ogg"), 1);
    // Picture form: texts hidden. Bubbles 13-16 never pulse.
    EXPECT_FALSE(bubbles->itemTexts[0]->isVisible());
    EXPECT_TRUE(bubbles->itemPictures[0]->isVisible());
    EXPECT_FALSE(bubbles->targetText->isVisible());
    Harness::advance(2);
    // By now the bubbles have finished opening, so a running action can only be the pulse.
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(bubbles->bubbles[static_cast<size_t>(k - 1)]->getNumberOfRunningActions() > 0, k <= 12) << k;

    // The same time gives the same grid.
    const auto first = bubbles->order;
    ASSERT_NE(openBubbles("number_8"), nullptr);
    EXPECT_EQ(bubbles->order, first);
    EXPECT_TRUE(bubbles->itemTexts[0]->isVisible());
    EXPECT_FALSE(bubbles->itemPictures[0]->isVisible());
    EXPECT_FALSE(bubbles->targetPicture->isVisible());
}

TEST_F(BubbleCloudTest, BubbleChosenAtBeginJudgedAtEnd) {
    ASSERT_NE(openBubbles("Later_D"), nullptr);
    // Overlapping bubbles: the lower number is chosen. Begin on it, end elsewhere: judged as it.
    bubbles->bubbles[4]->setPosition(bubbleAt(2)); // bubble 5 (right) over bubble 2 (wrong)
    clearEffects();
    // Pressing and lifting are separate calls here, so the state between them can be checked.
    InputHarness::pressNow(0, bubbleAt(2));
    EXPECT_EQ(bubbles->touchedBubble, 2);
    // An opacity of 254 marks a bubble as taken, a difference the eye does not see. It goes back
    // to 255 when the bubble is free again.
    EXPECT_EQ(bubbles->bubbles[1]->getOpacity(), 254);
    EXPECT_EQ(effectCount("Tap Button.ogg"), 1);
    // The finger lifts far away at (5, 5), yet the answer is still that of bubble 2, because the
    // choice was stored when the touch began.
    InputHarness::liftNow(0, {5, 5});
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(wrongCount(), 1);
    EXPECT_EQ(bubbles->touchedBubble, 0);
    EXPECT_FALSE(bubbles->touchListener->isEnabled());
    // The lock after a wrong tap lasts about 1 s, and 1.05 s is just past it.
    Harness::advance(1.05);
    EXPECT_TRUE(bubbles->touchListener->isEnabled());
    // Still taken for 2 s from the tap: the touch passes to bubble 5 beneath.
    InputHarness::pressNow(0, bubbleAt(2));
    EXPECT_EQ(bubbles->touchedBubble, 5);
    InputHarness::liftNow(0, bubbleAt(2));
    EXPECT_EQ(bubbles->rightTaps, 1);
    EXPECT_EQ(effectCount("target.ogg"), 1);
    EXPECT_FALSE(bubbles->touchListener->isEnabled());
    // A right tap locks for longer than a wrong one. At 1.15 s there is no praise and no touch; at
    // 1.25 s both have come.
    Harness::advance(1.15);
    EXPECT_EQ(praiseCount(), 0);
    EXPECT_FALSE(bubbles->touchListener->isEnabled());
    Harness::advance(0.1);
    EXPECT_EQ(praiseCount(), 1);
    EXPECT_TRUE(bubbles->touchListener->isEnabled());
    // Bubble 2 was tapped 1.05 + 1.15 + 0.1 = 2.3 s ago, past its 2 s.
    EXPECT_EQ(bubbles->bubbles[1]->getOpacity(), 255);
    EXPECT_GT(bubbles->bubbles[4]->getPositionX(), 100000); // popped and parked
    // A touch that begins on no bubble does nothing.
    InputHarness::pressNow(0, {1010, 760});
    InputHarness::liftNow(0, bubbleAt(3));
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(bubbles->rightTaps, 1);
}

TEST_F(BubbleCloudTest, BubbleFifthRightEndsOnce) {
    ASSERT_NE(openBubbles("phonics_is"), nullptr);
    EXPECT_FALSE(bubbles->targetText->isVisible());
    EXPECT_FALSE(bubbles->targetPicture->isVisible());
    // The opening has used 2 of the 10 s, which leaves 8.
    EXPECT_NEAR(nextRunOf(bubbles, "play_hint_sound"), 8, 0.05); // 10 s from the start
    StarCount* overlay = bubble_star;
    ASSERT_NE(overlay, nullptr);
    int claps = 0;
    // These are the six targets in turn, so bubble 9 is the fifth right answer and bubble 11 comes
    // after the end.
    for (int k : {1, 3, 5, 7, 9, 11}) {
        tapAt(bubbleAt(k));
        // Long enough for the lock of about 1.2 s after a right tap to open before the next one.
        Harness::advance(1.25);
        if (k == 9) {
            EXPECT_TRUE(overlay->isScheduled("start_screen"));
            EXPECT_FALSE(bubbles->isScheduled("play_hint_sound"));
            // The claps are counted at the end of the game and again after the sixth tap; equal
            // numbers show that the end did not run twice.
            claps = effectCount("clapping-beginning-and-e.ogg");
        }
    }
    EXPECT_EQ(bubbles->rightTaps, 5) << "the sixth right tap comes after the end";
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), claps);
    EXPECT_EQ(claps, 1);
}

TEST_F(BubbleCloudTest, BubbleSoundButtonAnswersHidden) {
    ASSERT_NE(openBubbles("sound_number_13"), nullptr);
    ASSERT_FALSE(bubbles->targetPicture->isVisible()); // text form hides the picture
    clearEffects();
    // The sample picture is the sound button and answers at its place even while hidden.
    tapAt(bubbles->targetPicture->getPosition());
    EXPECT_EQ(effectCount("target.ogg"), 1);
    EXPECT_EQ(bubbles->targetPicture->getOpacity(), 254);
    tapAt(bubbles->targetPicture->getPosition()); // at most once in 2 s
    EXPECT_EQ(effectCount("target.ogg"), 1);
    // Just past the 2 s during which the button stays taken.
    Harness::advance(2.05);
    tapAt(bubbles->targetPicture->getPosition());
    EXPECT_EQ(effectCount("target.ogg"), 2);
}

// A key without an entry must still give a scene with its background and star overlay, but no
// bubbles or clouds. The arrays then hold null, so code that reaches into them has to depend on
// the content check.
TEST_F(BubbleCloudTest, MissingEntryOpensSceneryOnly) {
    clearLoggedLines();
    ASSERT_NE(openBubbles("Later_Q"), nullptr);
    EXPECT_TRUE(logContains("bad content Later_Q in bubble_data.plist: no such entry"));
    EXPECT_FALSE(bubbles->contentOk);
    EXPECT_EQ(bubbles->bubbles[0], nullptr);
    EXPECT_NE(bubbles->background, nullptr);
    EXPECT_NE(bubble_star, nullptr);
    ASSERT_NE(openClouds("Later_Q"), nullptr);
    EXPECT_TRUE(logContains("bad content Later_Q in cloude_data.plist: no such entry"));
    EXPECT_EQ(clouds->clouds[0], nullptr);
    EXPECT_NE(cloud_star, nullptr);
}

// Time is distance times 3 / 321, whichever way the walk goes. From 150 to 90 is 60, which gives
// 0.5607 s; from 96 to 938 is 842, which gives 7.869 s.
TEST(CloudWalk, TimeByDistance) {
    EXPECT_NEAR(cloud_worksheet::walkTime(150, 90), 0.5607f, 1e-4);
    EXPECT_NEAR(cloud_worksheet::walkTime(96, 938), 7.869f, 1e-3);
}

TEST_F(BubbleCloudTest, CloudWalkAndCatch) {
    const struct {
        const char* key;
        double touchBack; // after arrival
    } rows[] = {{"number_39", 2.5}, {"Later_C", 2.7}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        ASSERT_NE(openClouds(r.key), nullptr);
        // Seeded with time 0, cloud 1 stands on place 3 (254, 499): right of the mascot at x 150.
        ASSERT_EQ(cloudAt(1), Vec2(254, 499));
        clearEffects();
        tapAt(cloudAt(1));
        EXPECT_EQ(clouds->basketMascot->getCurrentAnimationName(0), "Idle_Left_Right");
        // From 150 to 254 is 104, so the walk takes 312 / 321, about 0.97 s.
        EXPECT_NEAR(clouds->walkSeconds, 104 * 3 / 321.0, 1e-4);
        // The id of the looping footsteps is kept so that the stop on arrival can be matched to
        // this sound and no other; 0 means that none was found.
        int footsteps = 0;
        for (const AudioCall& c : AudioEngine::getInstance().calls())
            if (c.op == AudioCall::Op::PlayEffect && c.file == "foot step on road.ogg") {
                EXPECT_TRUE(c.loop);
                footsteps = c.id;
            }
        ASSERT_NE(footsteps, 0);
        // One look 0.05 s before arrival and one 0.05 s after it. Rain, voice, count and the end
        // of the footsteps must all fall between the two.
        Harness::advance(clouds->walkSeconds - 0.05);
        EXPECT_EQ(effectCount("Rain.ogg"), 0);
        Harness::advance(0.1);
        EXPECT_EQ(effectCount("Rain.ogg"), 1);
        EXPECT_EQ(effectCount("caught.ogg"), 1);
        EXPECT_EQ(stopsOf(footsteps), 1);
        EXPECT_EQ(clouds->catchCount, 1);
        EXPECT_NEAR(clouds->basketMascot->getPositionX(), 254, 0.01);
        // The clock already stands 0.05 s past arrival. For "number_39" the two checks therefore
        // fall at 2.45 and 2.55 s, on either side of 2.5.
        Harness::advance(r.touchBack - 0.1);
        EXPECT_FALSE(clouds->touchListener->isEnabled());
        Harness::advance(0.1);
        EXPECT_TRUE(clouds->touchListener->isEnabled());
        EXPECT_EQ(praiseCount(), 1);
    }
    // A cloud left of the mascot: the left walk. Cloud 3 stands on place 1 (90, 578).
    ASSERT_NE(openClouds("number_39"), nullptr);
    // Putting the mascot at 150 fixes the distance to 60, the first case of the walk time test.
    clouds->basketMascot->setPositionX(150);
    ASSERT_EQ(cloudAt(3), Vec2(90, 578));
    tapAt(cloudAt(3));
    EXPECT_EQ(clouds->basketMascot->getCurrentAnimationName(0), "Idle_Left_walk");
    EXPECT_NEAR(clouds->walkSeconds, 0.5607, 1e-4);
}

TEST_F(BubbleCloudTest, CloudWrongTapAndIdleGestures) {
    ASSERT_NE(openClouds("number_39"), nullptr);
    tapAt(cloudAt(2)); // a decoy
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(wrongCount(), 1);
    EXPECT_EQ(clouds->basketMascot->getCurrentAnimationName(0), "Sad_Step_02");
    // A decoy starts no walk, so no cloud is left selected.
    EXPECT_EQ(clouds->selectedCloud, 0);
    Harness::advance(0.05);
    // The text is caught in the middle of its shake, turned by 1 to 5 degrees to the left. By 0.55
    // s it is straight again, while the touch stays locked until about 1 s.
    EXPECT_LT(clouds->itemTexts[1]->getRotation(), -1);
    EXPECT_GT(clouds->itemTexts[1]->getRotation(), -5.01);
    Harness::advance(0.5);
    EXPECT_FLOAT_EQ(clouds->itemTexts[1]->getRotation(), 0);
    EXPECT_FALSE(clouds->touchListener->isEnabled());
    Harness::advance(0.5);
    EXPECT_TRUE(clouds->touchListener->isEnabled());
    // openClouds() took this timer off, so the wrong tap must have started it again.
    EXPECT_TRUE(clouds->isScheduled("idle_animation"));
    // Still taken for 2 s: a tap on it now is not taken and its end does nothing.
    tapAt(cloudAt(2));
    EXPECT_EQ(errors(), 1);

    const char* gestures[] = {"Down",  "Happy_EB", "",        "Left_Down_Cross",  "Left_Up_Cross",
                              "Left",  "Right",    "Idle_EB", "Right_Down_Cross", "Right_Up_Cross"};
    for (int n = 0; n <= 9; ++n) {
        // The drawn number picks the gesture and is also its index in the table above.
        RandomSources::shared().queueInts({n});
        clouds->idle_animation(0);
        EXPECT_EQ(clouds->basketMascot->getCurrentAnimationName(0), gestures[n]) << n;
    }
    RandomSources::shared().queueInts({4});
    clouds->call_animation(0);
    // call_animation() uses its draw as the pause: the queued 4 becomes an interval of 4 s.
    EXPECT_DOUBLE_EQ(intervalOf(clouds, "idle_animation"), 4);
}

TEST_F(BubbleCloudTest, CloudFifthCatchEndsOnce) {
    ASSERT_NE(openClouds("phonics_a"), nullptr);
    EXPECT_FALSE(clouds->targetPicture->isVisible());
    EXPECT_FALSE(clouds->targetText->isVisible());
    EXPECT_TRUE(clouds->isScheduled("play_hint_sound"));
    StarCount* overlay = cloud_star;
    ASSERT_NE(overlay, nullptr);
    int claps = 0;
    for (int k : {1, 3, 5, 7, 9, 11}) {
        tapAt(cloudAt(k));
        // Walks differ in length, so the wait is built from the walk just begun plus a little more
        // than the 2.5 s lock of the text form.
        Harness::advance(clouds->walkSeconds + 2.6);
        if (k == 9) {
            // The fifth catch leaves the count at 50, not 5. A later catch would change it, which
            // is what the check after the loop looks for.
            EXPECT_EQ(clouds->catchCount, 50);
            EXPECT_TRUE(overlay->isScheduled("start_screen"));
            EXPECT_FALSE(clouds->isScheduled("play_hint_sound"));
            claps = effectCount("clapping-beginning-and-e.ogg");
        }
    }
    EXPECT_EQ(claps, 2); // the game's burst and the one the overlay's end plays
    EXPECT_EQ(clouds->catchCount, 50) << "the sixth catch comes after the end";
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), claps);
}

// This entry has the picture form, unlike the one in the bubble test; the sample must answer a tap
// here too.
TEST_F(BubbleCloudTest, CloudSoundButton) {
    ASSERT_NE(openClouds("sound_number_17"), nullptr);
    clearEffects();
    tapAt(clouds->targetPicture->getPosition());
    EXPECT_EQ(effectCount("caught.ogg"), 1);
    EXPECT_EQ(clouds->targetPicture->getOpacity(), 254);
}
