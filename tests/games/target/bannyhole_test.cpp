// The bunny-hole game: its sets, the entry voice and board by set, the holes,
// an object's rise and fall, judging with its lock, the end and the reactions.

#include "games/target/bannyhole_content.h"
#include "games/target/bannyhole_worksheet.h"
#include "tests/games/target/target_fixture.h"

#include "core/overlay/StarCount.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"

#include <optional>

using namespace engine;

// Rows give the expected file or word, voice and scales for single items. In set 15 the word runs
// ten ahead of the item: item 3 is "13" and item 90 is "100". Sets 3 and 13 have no content, so
// their kind is None, their count 0 and their names empty. An item number may exceed the count, as
// item 30 does in set 8 with its 29 items.
TEST(BunnyContent, SetsAsTheGameReadsThem) {
    const struct {
        int set;
        BunnyClass kind;
        int count;
        int item;
        const char* name;
        const char* voice;
        float itemScale, boardScale;
    } rows[] = {
        {1, BunnyClass::Picture, 26, 8, "Alphabate_Capital_8.png", "Latter_H.ogg", 0.3f, 0.4f},
        {2, BunnyClass::Picture, 10, 3, "Number_3.png", "3.ogg", 0.3f, 0.4f},
        {4, BunnyClass::Picture, 10, 10, "FC_Number_Hand_10.png", "10.ogg", 1.0f, 1.2f},
        {5, BunnyClass::Picture, 26, 2, "Alphabate_Small_2.png", "Latter_B.ogg", 0.4f, 0.5f},
        {6, BunnyClass::LetterPicture, 26, 1, "Alphabate_Small_1.png", "Latter_A.ogg", 1.0f, 0.4f},
        {7, BunnyClass::Picture, 13, 10, "Hindi_alphabet_10.png", "hindi_vovel_10.ogg", 0.0f, 0.0f}, // worksheet 2929
        {8, BunnyClass::Text, 29, 30, "Please", "Please.ogg", 0.0f, 0.0f},
        {8, BunnyClass::Text, 29, 2, "I", "i.ogg", 0.0f, 0.0f},
        {8, BunnyClass::Text, 29, 23, "no", "No.ogg", 0.0f, 0.0f},
        {12, BunnyClass::Text, 3, 3, "an", "an.ogg", 0.0f, 0.0f},
        {15, BunnyClass::Text, 90, 3, "13", "13.ogg", 0.0f, 0.0f},
        {15, BunnyClass::Text, 90, 90, "100", "100.ogg", 0.0f, 0.0f},
        {3, BunnyClass::None, 0, 1, "", "", 0.0f, 0.0f},
        {13, BunnyClass::None, 0, 1, "", "", 0.0f, 0.0f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "set " << r.set << " item " << r.item);
        const BunnyContent c = bunnyContent(r.set);
        EXPECT_EQ(c.kind, r.kind);
        EXPECT_EQ(c.count, r.count);
        EXPECT_EQ(c.name(r.item), r.name);
        EXPECT_EQ(c.voice(r.item), r.voice);
        EXPECT_FLOAT_EQ(c.itemScale, r.itemScale);
        EXPECT_FLOAT_EQ(c.boardScale, r.boardScale);
    }
}

namespace {

// Opens the game with its own spawning switched off and makes objects one at a time with chosen
// draws, so that each test knows which object stands in which hole.
class BunnyTest : public TargetGameTest {
protected:
    bannyhole_worksheet* openBunny(int target, int set) {
        layer = open<bannyhole_worksheet>(bannyhole_worksheet::createScene(target, set));
        // With the timer left on, an object of its own could appear during a wait and take the
        // draws queued for spawn().
        if (layer) layer->unschedule("create_object");
        return layer;
    }
    // One object of drawn item `drawn` out of hole `hole`.
    int spawn(int drawn, int hole, std::optional<int> variant = std::nullopt) {
        // The queue must follow the order in which create_object draws: the item, then the variant
        // where one is drawn, then the hole. A missing or extra number would shift the later
        // draws.
        std::vector<int> draws = {drawn};
        if (variant) draws.push_back(*variant);
        draws.push_back(hole);
        RandomSources::shared().queueInts(draws);
        layer->create_object(0);
        // The spawn number is the key under which judged() finds the new object.
        return layer->spawnNumber;
    }
    // Text sets are judged by their label and the others by their picture. The cast gives both
    // arms of the choice the common type Node*.
    Node* judged(int n) const {
        return bunnyClassOf(layer->set) == BunnyClass::Text ? static_cast<Node*>(layer->objectTexts.get(n))
                                                           : layer->objects.get(n);
    }
    bannyhole_worksheet* layer = nullptr;
};

} // namespace

TEST_F(BunnyTest, EntryVoiceAndBoardBySet) {
    const struct {
        int set, target;
        const char* voice;
        float boardScale; // picture board, x
        int textSize;     // text board
    } rows[] = {
        {1, 2, "(33)Spot the correct letter popping up from the hole .ogg", 0.2f, 0},
        {5, 2, "(33)Spot the correct letter popping up from the hole .ogg", 0.25f, 0},
        {2, 1, "(33)Spot the correct number popping up from the hole -1.ogg", 0.2f, 0},
        {4, 1, "(33)Spot the correct number popping up from the hole -1.ogg", 0.6f, 0},
        {7, 10, "(47) Help Pelkon select the right answers.ogg", 0.25f, 0},
        {8, 30, "(47) Help Pelkon select the right answers.ogg", 0, 30},
        {8, 4, "(47) Help Pelkon select the right answers.ogg", 0, 60},
        {15, 3, "(47) Help Pelkon select the right answers.ogg", 0, 60},
        {3, 1, "(47) Help Pelkon select the right answers.ogg", 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "set " << r.set << " target " << r.target);
        // Each row opens a new scene, so the voices of the row before must go first for the count
        // of one to hold.
        clearEffects();
        ASSERT_NE(openBunny(r.target, r.set), nullptr);
        EXPECT_EQ(effectCount(r.voice), 1);
        // A text size of 0 in the table means a picture board. Size depends on the word as well as
        // the set: in set 8 target 30 gets size 30, while target 4 gets 60.
        if (r.textSize) {
            ASSERT_NE(layer->boardText, nullptr);
            EXPECT_FLOAT_EQ(layer->boardText->getSystemFontSize(), static_cast<float>(r.textSize));
        } else {
            ASSERT_NE(layer->boardPicture, nullptr);
            EXPECT_FLOAT_EQ(layer->boardPicture->getScaleX(), r.boardScale);
        }
        EXPECT_EQ(layer->getScene()->getName(), "bannyhole_worksheet");
    }
    ASSERT_NE(openBunny(1, 3), nullptr); // no content: scenery and board only
    // A set without content must make no object even when the spawn is called by hand, so the
    // number stays 0.
    layer->create_object(0);
    EXPECT_EQ(layer->spawnNumber, 0);
}

// The path is 0.1 s of waiting, 1 s up by 100, 1 s back, then a short drop of 30 before the object
// vanishes. From hole 5 at y 130 that gives 230, 130, 100 and at last -1370.
TEST_F(BunnyTest, ObjectsRiseAndFallOutOfTheirHoles) {
    ASSERT_NE(openBunny(2, 1), nullptr);
    const struct {
        int hole;
        Vec2 at;
        int z;
    } holes[] = {{1, {277, 270}, 1}, {5, {502, 130}, 3}, {9, {710, 5}, 5}};
    for (const auto& h : holes) {
        SCOPED_TRACE(h.hole);
        const int n = spawn(4, h.hole);
        Node* object = judged(n);
        EXPECT_EQ(object->getPosition(), h.at);
        EXPECT_EQ(object->getLocalZOrder(), h.z);
        // Every check is timed from this moment rather than from the check before, so small errors
        // in the steps do not add up.
        const double start = Harness::now();
        Harness::advanceTo(start + 0.1 + 1.0);
        EXPECT_NEAR(object->getPositionY(), h.at.y + 100, 2);
        Harness::advanceTo(start + 0.1 + 2.0);
        EXPECT_NEAR(object->getPositionY(), h.at.y, 2);
        // At 2.59 s the drop is nearly done and the object still has its size; by 2.7 s it has
        // been scaled to nothing and moved 1500 below the hole.
        Harness::advanceTo(start + 2.59);
        EXPECT_NEAR(object->getPositionY(), h.at.y - 30, 2.5);
        EXPECT_GT(object->getScaleX(), 0);
        Harness::advanceTo(start + 2.7);
        EXPECT_FLOAT_EQ(object->getScaleX(), 0);
        EXPECT_FLOAT_EQ(object->getPositionY(), h.at.y - 1500);
    }
}

TEST_F(BunnyTest, JudgingLockAndTheEnd) {
    ASSERT_NE(openBunny(4, 8), nullptr); // the word "is"
    const int wrong = spawn(5, 2);
    // After the 0.1 s wait the object has been rising for half a second and is out of the hole
    // when tapped.
    Harness::advance(0.6);
    clearEffects();
    tapNode(judged(wrong));
    EXPECT_EQ(errors(), 1);
    // The effects were cleared just before the tap, so both pops belong to this one wrong answer.
    EXPECT_EQ(effectCount("Bubble_pop.ogg"), 2);
    EXPECT_EQ(wrongCount(), 1);
    EXPECT_FALSE(layer->touchListener->isEnabled());
    // The waits add up to 0.21, 0.41 and 0.51 s after the tap. The first two catch the wobble on
    // either side, and the last lies just past the lock.
    Harness::advance(0.21);
    EXPECT_NEAR(judged(wrong)->getRotation(), 0.1f, 0.01); // the wobble
    Harness::advance(0.2);
    EXPECT_NEAR(judged(wrong)->getRotation(), -0.1f, 0.01);
    EXPECT_FALSE(layer->touchListener->isEnabled());
    Harness::advance(0.1);
    EXPECT_TRUE(layer->touchListener->isEnabled()); // after 0.5 s
    tapNode(judged(wrong));                          // still moving: a second error
    EXPECT_EQ(errors(), 2);

    StarCount* overlay = bannyhole_star;
    ASSERT_NE(overlay, nullptr);
    for (int right = 1; right <= 5; ++right) {
        // This wait is longer than the 0.5 s lock of the wrong tap above, so the first right tap
        // is accepted.
        Harness::advance(0.55);
        // Rounds 1, 3 and 5 draw item 4, the target itself. Rounds 2 and 4 draw item 3 and must
        // still end up showing the target.
        const int n = spawn(right % 2 ? 4 : 3, 5); // the target drawn, or shown by the rule
        Harness::advance(0.6);
        clearEffects();
        tapNode(judged(n));
        EXPECT_EQ(effectCount("is.ogg"), 1);
        // A right object is moved far off the screen at once, so it cannot be tapped a second
        // time.
        EXPECT_EQ(judged(n)->getPosition(), Vec2(20504, 25242));
    }
    // The counter reads 7 after five right taps, so at the end it is no longer the number of taps.
    // A single right tap gives 1, as the test of the reactions shows.
    EXPECT_EQ(layer->rightCount, 7);
    // openBunny() had already taken this timer off; neither the play nor the end may put it back.
    EXPECT_FALSE(layer->isScheduled("create_object"));
    EXPECT_TRUE(overlay->isScheduled("start_screen"));
    EXPECT_EQ(errors(), 2);
}

TEST_F(BunnyTest, ReactionsOfTheOverlayMascot) {
    const struct {
        int draw;
        const char* timer;
    } rows[] = {{1, "clap"}, {2, "jump"}, {3, "happy"}};
    for (const auto& r : rows) {
        ASSERT_NE(openBunny(2, 2), nullptr);
        const int n = spawn(2, 4);
        Harness::advance(0.6);
        // The reaction is drawn during the tap. Its number is queued after spawn(), which would
        // otherwise use it up as one of its own draws.
        RandomSources::shared().queueInts({r.draw});
        tapNode(judged(n));
        EXPECT_EQ(layer->rightCount, 1);
        // All three timers are looked at, so a reaction that starts beside the wanted one also
        // fails.
        for (const char* key : {"clap", "jump", "happy"})
            EXPECT_EQ(bannyhole_star->isScheduled(key), std::string(key) == r.timer) << r.draw << " " << key;
    }
    ASSERT_NE(openBunny(2, 2), nullptr);
    // Item 1 is drawn against target 2, a wrong answer: the mascot turns sad and is placed at
    // (100, -10).
    const int n = spawn(1, 4);
    Harness::advance(0.6);
    tapNode(judged(n));
    EXPECT_TRUE(bannyhole_star->isScheduled("sad"));
    EXPECT_NEAR(bannyhole_star->mascotFigure->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(bannyhole_star->mascotFigure->getPositionY(), -10, 1e-3);
}
