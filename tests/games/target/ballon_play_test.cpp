// The balloon game on the virtual clock: spawning, judging, the right-tap
// timeline, several items under one touch, the mascot's gestures and the
// balloons that rise away.

#include "games/target/ballon_worksheet.h"
#include "tests/games/target/target_fixture.h"

#include "core/overlay/StarCount.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/testing/harness.h"

#include <cstdio>
#include <optional>

using namespace engine;

namespace {

// Fills the number into a file name. The pattern must hold exactly one integer conversion, and
// snprintf cuts a result longer than 127 characters.
std::string numbered(const char* pattern, int n) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

// Tests open a scene, stop its own spawning and place balloons by queuing the random draws that
// create_ballon takes. They then tap the node returned by judged() and move the virtual clock to
// check what follows.
class BalloonTest : public TargetGameTest {
protected:
    void SetUp() override {
        TargetGameTest::SetUp();
        // A picture the build has not drawn stands in at the size the art has.
        for (int i = 1; i <= 10; ++i) PictureSizes::setOverride(numbered("corvel_use_image_balon_%d.png", i), {150, 320});
        for (int i = 1; i <= 8; ++i) PictureSizes::setOverride(numbered("ballon_1_%d_kor.png", i), {200, 200});
        for (int i = 1; i <= 26; ++i) PictureSizes::setOverride(numbered("Alphabate_Capital_%d.png", i), {300, 300});
        for (int i = 1; i <= 13; ++i) PictureSizes::setOverride(numbered("Hindi_alphabet_%d.png", i), {250, 250});
        for (const char* word : {"Ant.png", "Bag.png", "Ball.png", "Bottle.png"}) PictureSizes::setOverride(word, {240, 240});
    }

    // The scene of (target, set) with the automatic spawning stopped.
    ballon_worksheet* openBalloon(int target, int set) {
        layer = open<ballon_worksheet>(ballon_worksheet::createScene(target, set));
        if (layer) layer->unschedule("create_ballon");
        return layer;
    }
    // One balloon of colour `colour`, drawn item `drawn`, at x `x` (and picture variant `variant`).
    int spawn(int drawn, int x = 500, int colour = 1, std::optional<int> variant = std::nullopt) {
        // The draws are queued in the order in which create_ballon uses them: colour, item, x and,
        // if given, variant. A draw missing or left over would shift the values of every later
        // request, so variant is passed only for a set that asks for it.
        std::vector<int> draws = {colour, drawn, x};
        if (variant) draws.push_back(*variant);
        RandomSources::shared().queueInts(draws);
        layer->create_ballon(0);
        // The counter is also the number of the newest balloon, which serves as its key in the
        // layer's tables.
        return layer->balloonNumber;
    }
    // The node a tap on balloon `n` is judged on.
    Node* judged(int n) const {
        // These five are the text sets, where the label is what a touch must hit. The other sets
        // use the item's picture. The cast gives both branches of the conditional a common type.
        return layer->set == 8 || layer->set == 12 || layer->set == 15 || layer->set == 16 || layer->set == 18
                   ? static_cast<Node*>(layer->itemTexts.get(n))
                   : layer->items.get(n);
    }
    bool touchOn() const { return layer->touchListener->isEnabled(); }

    ballon_worksheet* layer = nullptr;
};

} // namespace

// In both size sets the draws 2 to 4 are the right size for target 1, and 1 and 5 are wrong. The
// scales are swapped between the sets, right being 0.6 in set 10 and 1.0 in set 11, but the
// opacity marks are the same.
TEST_F(BalloonTest, SizeSetsMarkTheRightSizeByOpacity) {
    const struct {
        int set;
        float scales[5];
    } sets[] = {{10, {1.0f, 0.6f, 0.6f, 0.6f, 1.0f}}, {11, {0.6f, 1.0f, 1.0f, 1.0f, 0.6f}}};
    // 255 marks the right size and 254 the wrong one, a difference too small to see. Anything that
    // changes an item's opacity before it is judged would destroy the mark.
    const uint8_t opacity[5] = {254, 255, 255, 255, 254};
    for (const auto& s : sets) {
        ASSERT_NE(openBalloon(1, s.set), nullptr);
        for (int b = 1; b <= 5; ++b) {
            SCOPED_TRACE(testing::Message() << "set " << s.set << " draw " << b);
            const int n = spawn(b);
            Sprite* item = layer->items.get(n);
            ASSERT_NE(item, nullptr);
            EXPECT_FLOAT_EQ(item->getScaleX(), s.scales[b - 1]);
            EXPECT_EQ(item->getOpacity(), opacity[b - 1]);
            EXPECT_EQ(item->getFileName(), numbered("corvel_use_image_balon_%d.png", b)); // the colour is the draw
            EXPECT_FALSE(layer->balloons.get(n)->isVisible()); // the item is the balloon
        }
    }
}

// For target 1 in set 1, draws 1 and 3 both show the target: 1 is the target itself and 3 is a
// multiple of 3. Draw 2 is neither and stays wrong. A touch on the balloon beside the item counts
// as neither right nor wrong.
TEST_F(BalloonTest, JudgingByClass) {
    enum Outcome { Right, Wrong, Miss };
    const struct {
        int set, target, drawn;
        bool onBalloonBeside; // the touch lands on the balloon picture below the item
        Outcome outcome;
        const char* voice;    // played after "Bubble_pop.ogg" on a right tap
    } cases[] = {
        {1, 1, 3, false, Right, "Latter_A.ogg"}, // a multiple of 3 shows the target
        {1, 1, 1, false, Right, "Latter_A.ogg"}, // the target drawn itself
        {1, 1, 2, false, Wrong, nullptr},
        {1, 1, 3, true, Miss, nullptr},
        {6, 2, 6, false, Right, "Latter_B.ogg"},
        {6, 2, 1, false, Wrong, nullptr},
        {8, 2, 6, false, Right, "i.ogg"},
        {8, 2, 4, false, Wrong, nullptr},
        {8, 2, 6, true, Miss, nullptr},
        {3, 7, 9, false, Right, "black.ogg"},    // the item is itself a balloon
        {3, 7, 5, false, Wrong, nullptr},
        {10, 1, 2, false, Right, nullptr},       // right size, no voice in the size sets
        {10, 1, 1, false, Wrong, nullptr},       // named "Clicked" but the wrong size
        {11, 1, 5, false, Wrong, nullptr},
        {11, 1, 4, false, Right, nullptr},
        {7, 10, 10, false, Right, "hindi_vovel_10.ogg"},  // worksheet 2927
        {16, 36, 36, false, Right, "hindi_sound_36.ogg"}, // worksheet 4816
        {16, 35, 35, false, Right, "hindi_sound_35.ogg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.set << " target " << c.target << " draw " << c.drawn
                                        << (c.onBalloonBeside ? " beside" : ""));
        ASSERT_NE(openBalloon(c.target, c.set), nullptr);
        // Only set 6 in this table draws a picture variant; for the others a fourth value would
        // stay in the queue.
        const int n = spawn(c.drawn, 500, 1, c.set == 6 ? std::optional<int>(1) : std::nullopt);
        Harness::advance(2); // up onto the screen
        clearEffects();
        // 150 below the centre of the item the touch is off the item but still on the balloon's
        // picture.
        const Vec2 at = c.onBalloonBeside ? Vec2{500, centreOf(judged(n)).y - 150} : centreOf(judged(n));
        tapAt(at);
        EXPECT_EQ(layer->rightCount, c.outcome == Right ? 1 : 0);
        EXPECT_EQ(errors(), c.outcome == Wrong ? 1 : 0);
        // Right and wrong taps both switch touch off for a while. A miss leaves it on, so the
        // child can try again at once.
        EXPECT_EQ(touchOn(), c.outcome == Miss);
        if (c.outcome == Right) {
            std::vector<std::string> expected = {"Bubble_pop.ogg"};
            if (c.voice) expected.push_back(c.voice);
            // The whole list is compared, so the pop has to come before the voice and nothing else
            // may play.
            EXPECT_EQ(effects(), expected);
        }
        if (c.outcome == Wrong) {
            EXPECT_EQ(wrongCount(), 1);
            EXPECT_EQ(layer->balloonMascot->getCurrentAnimationName(0), "Sad_Step_02");
        }
        if (c.outcome == Miss) {
            EXPECT_TRUE(effects().empty());
        }
    }
}

TEST_F(BalloonTest, FirstBalloonAfterThreeSeconds) {
    // Opens the scene without openBalloon, which would stop the automatic spawning that is tested
    // here.
    ASSERT_NE(layer = open<ballon_worksheet>(ballon_worksheet::createScene(1, 1)), nullptr);
    EXPECT_EQ(effectCount("Select the correct answer and pop the Balloon.ogg"), 1);
    Harness::advanceTo(2.95);
    EXPECT_EQ(layer->balloonNumber, 0);
    Harness::advanceTo(3.05);
    EXPECT_EQ(layer->balloonNumber, 1);
    // The second balloon shows that spawning repeats every 3 s and is not a single delayed call.
    Harness::advanceTo(6.05);
    EXPECT_EQ(layer->balloonNumber, 2);
}

TEST_F(BalloonTest, RightTapTimelineAndTheEnd) {
    ASSERT_NE(openBalloon(1, 1), nullptr);
    std::vector<int> rights;
    // At scale 0.3 a letter 300 wide measures 90, so balloons 90 apart, from x 300 to 840, stand
    // side by side and a tap at a centre hits one of them.
    for (int i = 0; i < 7; ++i) rights.push_back(spawn(3, 300 + 90 * i));
    Harness::advance(1.5);
    const int wrong = spawn(2, 480); // below a right one, clear of the overlay's Done button
    Harness::advance(0.5);
    clearEffects();

    tapNode(layer->items.get(rights[0]));
    EXPECT_EQ(effects(), (std::vector<std::string>{"Bubble_pop.ogg", "Latter_A.ogg"}));
    EXPECT_EQ(layer->rightCount, 1);
    // A right tap starts two timers: position_out takes the item away after 0.6 s, appriciation
    // praises and turns touch on again after 1 s.
    EXPECT_NEAR(nextRunOf(layer, "position_out"), 0.6, 1e-6);
    EXPECT_NEAR(nextRunOf(layer, "appriciation"), 1.0, 1e-6);
    EXPECT_FALSE(touchOn());
    tapNode(layer->items.get(rights[1])); // ignored: touch is off for 1 s
    EXPECT_EQ(layer->rightCount, 1);

    Harness::advance(0.55);
    EXPECT_NE(layer->items.get(rights[0])->getPosition(), Vec2(2000, 2000));
    // 0.65 s after the tap, so position_out has run and parked the item at (2000, 2000), outside
    // the view, while the praise is still to come.
    Harness::advance(0.1);
    EXPECT_EQ(layer->items.get(rights[0])->getPosition(), Vec2(2000, 2000));
    EXPECT_EQ(praiseCount(), 0);
    Harness::advance(0.4);
    EXPECT_EQ(praiseCount(), 1);
    EXPECT_TRUE(touchOn());

    StarCount* overlay = ballon_star;
    ASSERT_NE(overlay, nullptr);
    for (int i = 1; i < 5; ++i) {
        tapNode(layer->items.get(rights[static_cast<size_t>(i)]));
        // Each wait is just longer than the 1 s for which touch is off; a shorter one would lose
        // the next tap.
        Harness::advance(1.05);
    }
    // Five right taps have been made, one above and four in the loop, and praise was heard five
    // times. The count nevertheless reads 7, so at the end rightCount must not be taken for the
    // number of right taps.
    EXPECT_EQ(layer->rightCount, 7);
    EXPECT_FALSE(layer->isScheduled("create_ballon"));
    EXPECT_TRUE(overlay->isScheduled("start_screen"));
    const int claps = effectCount("clapping-beginning-and-e.ogg");
    EXPECT_EQ(claps, 2); // the game's burst and the one the overlay's end plays
    EXPECT_EQ(praiseCount(), 5);

    // The game has ended: before the result screen shows, taps are no longer judged.
    const double startIn = nextRunOf(overlay, "start_screen");
    const int balloons = layer->balloonNumber;
    tapNode(layer->items.get(rights[5]));
    EXPECT_EQ(layer->rightCount, 7);
    Harness::advance(1.05);
    // More than a second after the previous tap, so the usual pause in touch cannot be what keeps
    // this wrong item from counting.
    tapNode(layer->items.get(wrong));
    EXPECT_EQ(errors(), 0);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), claps);
    EXPECT_EQ(praiseCount(), 5);
    EXPECT_NEAR(nextRunOf(overlay, "start_screen"), startIn - 1.05, 0.02);
    Harness::advance(3);
    EXPECT_TRUE(overlay->resultShown());
    EXPECT_EQ(layer->balloonNumber, balloons);
}

// All three items are spawned at the same x and the same moment, so they overlap and a single
// touch reaches them all.
TEST_F(BalloonTest, OneTouchOverSeveralItems) {
    ASSERT_NE(openBalloon(1, 1), nullptr);
    const int first = spawn(3);  // right
    const int wrong = spawn(2);  // wrong
    const int last = spawn(6);   // right, judged first (newest)
    Harness::advance(2);
    clearEffects();
    tapNode(layer->items.get(wrong));
    // The walk over the items does not stop at the first hit: both right ones and the wrong one
    // are counted.
    EXPECT_EQ(layer->rightCount, 2);
    EXPECT_EQ(errors(), 1);
    Harness::advance(1.05);
    // Two right items under one touch still give a single praise.
    EXPECT_EQ(praiseCount(), 1);
    // position_out takes away the last right hit of the touch only.
    EXPECT_EQ(layer->items.get(first)->getPosition(), Vec2(2000, 2000));
    EXPECT_NE(layer->items.get(last)->getPosition(), Vec2(2000, 2000));
    EXPECT_NE(layer->items.get(wrong)->getPosition(), Vec2(2000, 2000));

    // The other popped balloon is passed over by a later touch (above the wrong one).
    const Vec2 top = centreOf(layer->items.get(last)) + Vec2{0, 60};
    // Both conditions are needed for the counts below to mean anything: the point must be on the
    // popped item and clear of the wrong one.
    ASSERT_FALSE(layer->items.get(wrong)->getWorldBoundingBox().containsPoint(top));
    ASSERT_TRUE(layer->items.get(last)->getWorldBoundingBox().containsPoint(top));
    tapAt(top);
    EXPECT_EQ(layer->rightCount, 2);
    EXPECT_EQ(errors(), 1);
    // Nothing was judged, so touch was not switched off.
    EXPECT_TRUE(touchOn());
}

TEST_F(BalloonTest, MascotGestures) {
    ASSERT_NE(openBalloon(1, 1), nullptr);
    Figure* mascot = layer->balloonMascot;
    EXPECT_EQ(mascot->getCurrentAnimationName(0), "Idle");
    const char* idle[] = {"Down", "Left", "Right", "Right_Down_Cross", "Tap_01", "", ""};
    for (int r = 0; r <= 6; ++r) {
        // Starting from "Idle" each time shows that the empty name for draws 5 and 6 comes from
        // the call itself and is not left over from the draw before.
        mascot->setAnimation(0, "Idle", true);
        RandomSources::shared().queueInts({r});
        layer->idel_animation(0);
        EXPECT_EQ(mascot->getCurrentAnimationName(0), idle[r]) << r;
    }
    const struct {
        int seconds, draw;
        const char* name;
    } happy[] = {{3, 0, "Full_Happy"}, {4, 1, "Happy_Step_02"}, {5, 0, "Full_Happy"}};
    for (const auto& h : happy) {
        // happy_animation draws the seconds first and the gesture second: 0 gives "Full_Happy", 1
        // gives "Happy_Step_02".
        RandomSources::shared().queueInts({h.seconds, h.draw});
        layer->happy_animation(0);
        EXPECT_EQ(mascot->getCurrentAnimationName(0), h.name);
        EXPECT_DOUBLE_EQ(intervalOf(layer, "idel_animation"), h.seconds);
        // The interval alone would not show that the timer starts afresh. The next run, a full
        // interval away, does.
        EXPECT_NEAR(nextRunOf(layer, "idel_animation"), h.seconds, 1e-6);
    }
    // Only the seconds are drawn here, since there is a single sad gesture.
    RandomSources::shared().queueInts({4});
    layer->sad_animation(0);
    EXPECT_EQ(mascot->getCurrentAnimationName(0), "Sad_Step_02");
    EXPECT_DOUBLE_EQ(intervalOf(layer, "idel_animation"), 4);
}

TEST_F(BalloonTest, RisenAwayBalloonsAndLongScenes) {
    // A text set pops the balloon picture, which removes itself 17 s after its spawn.
    ASSERT_NE(openBalloon(2, 8), nullptr);
    // Draw 6 is a multiple of 3 and so shows the target, which makes the tap below a right one.
    const int n = spawn(6);
    Harness::advance(17.1);
    // The table gives null for a balloon that has removed itself, so code that looks one up by
    // number must allow for that.
    EXPECT_EQ(layer->balloons.get(n), nullptr);
    Label* text = layer->itemTexts.get(n);
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->getPositionY(), 1300); // it stays where it stopped
    const Vec2 at = centreOf(text);
    // The label has stopped at 1300, above the view, so the touch is built by hand and passed
    // straight to the handler.
    Touch touch(0, Director::getInstance()->convertToUI(at), at);
    EXPECT_TRUE(layer->onTouchBegan(&touch, nullptr));
    EXPECT_EQ(layer->rightCount, 1);
    Harness::advance(1.1); // position_out finds nothing to park
    // The missing balloon must not stop position_out from parking the text that belonged to it.
    EXPECT_EQ(text->getPosition(), Vec2(2000, 2000));

    // Spawn numbers past the old 5000-entry tables.
    layer->balloonNumber = 5000;
    const int far = spawn(1);
    EXPECT_EQ(far, 5001);
    EXPECT_NE(layer->itemTexts.get(far), nullptr);
    EXPECT_EQ(layer->itemTexts.get(far)->getTag(), 5001);
}

// The same nodes are set up differently by set. In set 3 the board is hidden and the held balloon
// shows the target, while in set 10 the board shows it and the held balloon is hidden.
TEST_F(BalloonTest, BuildsBoardAndMascotBySet) {
    const struct {
        int set, target;
        const char* board; // picture on the board, or "" for a text board
        bool boardShown;
        float boardScale;
        const char* held;
    } cases[] = {
        {2, 10, "Number_10.png", true, 0.2f, "corvel_use_image_balon_3.png"},
        {3, 7, "corvel_use_image_balon_7.png", false, 0.0f, "corvel_use_image_balon_7.png"},
        {6, 4, "Alphabate_Capital_4.png", true, 0.3f, "corvel_use_image_balon_3.png"},
        {7, 1, "Hindi_alphabet_1.png", true, 0.3f, "corvel_use_image_balon_3.png"},
        {10, 1, "corvel_use_image_balon_1.png", true, 0.5f, "corvel_use_image_balon_3.png"},
        {17, 8, "Heart.png", true, 0.3f, "corvel_use_image_balon_3.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        ASSERT_NE(openBalloon(c.target, c.set), nullptr);
        ASSERT_NE(layer->boardPicture, nullptr);
        EXPECT_EQ(layer->boardPicture->getFileName(), c.board);
        EXPECT_EQ(layer->boardPicture->isVisible(), c.boardShown);
        EXPECT_FLOAT_EQ(layer->boardPicture->getScaleX(), c.boardScale);
        EXPECT_EQ(layer->heldBalloon->getFileName(), c.held);
        EXPECT_EQ(layer->heldBalloon->isVisible(), c.set != 10);
        EXPECT_FLOAT_EQ(ballon_star->mascotFigure->getScaleX(), 0);
        EXPECT_EQ(ballon_star->getLocalZOrder(), 100);
        EXPECT_EQ(layer->balloonMascot->getSlotAlpha("Train/RED"), 0.0f);
        EXPECT_EQ(layer->getScene()->getName(), "ballon_worksheet");
    }
    // A text set fills boardText instead of a picture. The string is the item's name and not the
    // target number: 33 in set 18 gives "Fifty four", and 5 in set 15 gives "15".
    ASSERT_NE(openBalloon(33, 18), nullptr);
    ASSERT_NE(layer->boardText, nullptr);
    EXPECT_EQ(layer->boardText->getString(), "Fifty four");
    EXPECT_FLOAT_EQ(layer->boardText->getPositionX(), 90);
    ASSERT_NE(openBalloon(5, 15), nullptr);
    EXPECT_EQ(layer->boardText->getString(), "15");
}
