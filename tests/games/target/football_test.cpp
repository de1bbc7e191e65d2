// The football game: its sets, the marks a spawn sets, the shrink of a judged
// item, the timeline from the first ball to the fifth goal, several balls under
// one touch and the overlay mascot's reactions.

#include "games/target/football_content.h"
#include "games/target/football_worksheet.h"
#include "tests/games/target/target_fixture.h"

#include "core/overlay/StarCount.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"

#include <optional>

using namespace engine;

// Each row asks one set for its class, its count and one item's name, voice and text size. Item
// numbers start at 1, as in set 1, where item 26 of 26 is the last letter.
TEST(FootballContent, SetsAsTheGameReadsThem) {
    const struct {
        int set;
        FootballClass kind;
        // Not an upper bound for item numbers: set 8 counts 38, yet items 39 and 40 have names and
        // voices.
        int count;
        int item;
        const char* name;
        const char* voice;
        // 0 is expected for the pictures, but also for the text sets 15 and 16, so it doesn't mean
        // that an item has no text.
        int size;
    } rows[] = {
        {1, FootballClass::Picture, 26, 26, "Alphabate_Capital_26.png", "Latter_Z.ogg", 0},
        {3, FootballClass::Colour, 10, 6, "Football.png", "papurle.ogg", 0},
        {6, FootballClass::LetterPicture, 26, 2, "Alphabate_Small_2.png", "Latter_B.ogg", 0},
        {7, FootballClass::Picture, 13, 10, "Hindi_alphabet_10.png", "hindi_vovel_10.ogg", 0}, // worksheet 2928
        {8, FootballClass::Text, 38, 39, "see", "see.ogg", 80},
        {8, FootballClass::Text, 38, 40, "run", "run.ogg", 80},
        {8, FootballClass::Text, 38, 29, "From", "From.ogg", 40},
        {10, FootballClass::Size, 3, 1, "Football.png", "", 0},
        {12, FootballClass::Text, 3, 1, "the", "the.ogg", 80},
        {13, FootballClass::None, 0, 1, "", "", 0},
        {15, FootballClass::Text, 90, 90, "100", "100.ogg", 0},
        {16, FootballClass::Text, 35, 35, "\u091E", "hindi_sound_35.ogg", 0},
        {17, FootballClass::Ball, 4, 4, "Hockyball.png", "", 0},
        {18, FootballClass::Picture, 13, 12, "rib_cage.png", "rib-cage.ogg", 0},
        {19, FootballClass::Text, 52, 33, "Fifty seven", "57.ogg", 40},
        {19, FootballClass::Text, 52, 45, "Eighty four", "84.ogg", 35},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "set " << r.set << " item " << r.item);
        const FootballContent c = footballContent(r.set);
        EXPECT_EQ(c.kind, r.kind);
        EXPECT_EQ(c.count, r.count);
        EXPECT_EQ(c.name(r.item), r.name);
        EXPECT_EQ(c.voice(r.item), r.voice);
        EXPECT_EQ(c.textSize(r.item), r.size);
    }
    EXPECT_EQ(footballContent(3).colours[7], (Color3B{70, 70, 70}));
    EXPECT_FLOAT_EQ(footballContent(5).itemScale, 0.4f);
    EXPECT_FLOAT_EQ(footballContent(17).boardScale, 0.35f);
    // Set 10 counts 3 items, so its item 4 also checks that a number past the count gives an empty
    // voice.
    for (int set : {10, 11, 17})
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(footballContent(set).voice(i), "") << set;
}

TEST(FootballContent, ShrinkOfAJudgedItem) {
    using S = FootballShrink;
    const struct {
        int set, target;
        bool right;
        S shrink;
    } rows[] = {
        {15, 1, false, {0.28f, S::Mean}}, {19, 1, true, {0.28f, S::Mean}},   {6, 1, true, {0.05f, S::Absolute}},
        {9, 1, false, {0.05f, S::Absolute}}, {7, 1, true, {0.105f, S::Mean}}, {17, 1, false, {0.2f, S::Absolute}},
        {17, 1, true, {0.2f, S::OwnScale}}, {18, 3, false, {0.3f, S::OwnScale}}, {18, 7, true, {0.09f, S::Absolute}},
        {18, 6, true, {0.2f, S::OwnScale}}, {1, 1, false, {0.3f, S::OwnScale}},  {1, 1, true, {0.2f, S::OwnScale}},
    };
    for (const auto& r : rows) EXPECT_EQ(footballShrink(r.set, r.target, r.right), r.shrink) << r.set << " " << r.right;
}

namespace {

class FootballTest : public TargetGameTest {
protected:
    // Removes the spawn timer at once, so balls come only from spawn() and their numbers are
    // predictable. The null check lets the caller's own assertion report a scene that failed to
    // open.
    football_worksheet* openFootball(int target, int set) {
        layer = open<football_worksheet>(football_worksheet::createScene(target, set));
        if (layer) layer->unschedule("create_football");
        return layer;
    }
    // Queues the draw, and the variant if there is one, before create_football consumes them.
    // Returns the new ball's number, which judged() takes to find it again.
    int spawn(int drawn, std::optional<int> variant = std::nullopt) {
        std::vector<int> draws = {drawn};
        if (variant) draws.push_back(*variant);
        RandomSources::shared().queueInts(draws);
        layer->create_football(0);
        return layer->ballNumber;
    }
    // In Text sets the judged node is the text, otherwise the item itself; both are looked up by
    // ball number. The cast gives the two branches a common type.
    Node* judged(int n) const {
        return footballClassOf(layer->set) == FootballClass::Text ? static_cast<Node*>(layer->itemTexts.get(n))
                                                                 : layer->items.get(n);
    }
    football_worksheet* layer = nullptr;
};

} // namespace

TEST_F(FootballTest, SpawnMarksAndScales) {
    const struct {
        int set, target, drawn;
        // In sets 1, 7, 15, 17 and 18 the expected mark is 256 minus the item number. Target 90
        // with draw 3 expects 166 = 256 - 90, so that draw yields the target, while draw 4 with
        // target 5 expects 252, item 4.
        int opacity;
        float scale; // of the judged node, x
    } rows[] = {
        {15, 1, 1, 255, 0.7f},  {15, 90, 3, 166, 0.7f}, {15, 5, 4, 252, 0.7f},     // text sets: 0.7 x layout
        {10, 1, 1, 254, 0.84f}, {10, 1, 2, 255, 0.56f}, {10, 1, 3, 255, 0.56f},    // 0.7 x 1.2 / 0.7 x 0.8
        {11, 1, 1, 254, 0.56f}, {11, 1, 2, 255, 0.84f},
        {17, 1, 1, 255, 0.7f},  {17, 1, 2, 254, 0.2f},
        {18, 1, 7, 249, 0.25f}, {18, 1, 6, 255, 0.7f},  {18, 1, 5, 251, 0.7f},
        {1, 4, 6, 252, 0.21f},  {7, 10, 10, 246, 0.3f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "set " << r.set << " target " << r.target << " draw " << r.drawn);
        // Reopened for each row, because target and set are fixed when the scene is made.
        ASSERT_NE(openFootball(r.target, r.set), nullptr);
        const int n = spawn(r.drawn);
        Node* node = judged(n);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getTag(), n);
        EXPECT_EQ(node->getOpacity(), r.opacity);
        // The scales are products of floats, such as 0.7 x 1.2, so they are compared with a small
        // tolerance.
        EXPECT_NEAR(node->getScaleX(), r.scale, 1e-5);
    }
}

TEST_F(FootballTest, TimelineToTheFifthGoal) {
    // Opened without openFootball(), which would remove the timer that has to deliver the first
    // ball at 3 s.
    ASSERT_NE(layer = open<football_worksheet>(football_worksheet::createScene(1, 1)), nullptr);
    EXPECT_EQ(effectCount("(27)Help Pelkon tap the right football and hit the goal.ogg"), 1);
    Harness::advanceTo(2.95);
    EXPECT_EQ(layer->ballNumber, 0);
    Harness::advanceTo(3.05);
    EXPECT_EQ(layer->ballNumber, 1);
    // The first timed ball has been seen; the rest are spawned by hand so that which of them are
    // right is known.
    layer->unschedule("create_football");
    EXPECT_FALSE(layer->touchListener->isEnabled()); // touches are ignored for the first 4 s
    Harness::advanceTo(4.05);
    EXPECT_TRUE(layer->touchListener->isEnabled());

    // One touch over two decoys and a right ball: two errors, one goal.
    const int a = spawn(1);  // right (the target drawn)
    const int b = spawn(2);  // decoy
    const int c = spawn(4);  // decoy, judged first
    // The three balls were spawned at the same moment and have moved for the same time, so one
    // touch reaches them all.
    Harness::advance(1);
    clearEffects();
    tapNode(judged(c));
    EXPECT_EQ(errors(), 2);
    EXPECT_EQ(layer->goalCount, 1);
    // 2 decoys x 2 + 1 goal = 5.
    EXPECT_EQ(effectCount("Bubble_pop.ogg"), 5); // twice per decoy, once for the goal
    EXPECT_EQ(effectCount("Latter_A.ogg"), 1);
    EXPECT_EQ(effectCount("Shot.ogg"), 1);
    EXPECT_FALSE(layer->progress[0]->isVisible());
    EXPECT_TRUE(layer->progress[1]->isVisible());
    (void)b;

    // A judged ball keeps its mark but is never judged again.
    Harness::advance(1.05);
    tapNode(judged(a));
    EXPECT_EQ(layer->goalCount, 1);
    EXPECT_EQ(errors(), 2);

    StarCount* overlay = football_cricket;
    ASSERT_NE(overlay, nullptr);
    // Kept untouched until the end, so there is still an unjudged ball to tap once the game is
    // over.
    const int spare = spawn(2); // a decoy still on the pitch at the end
    for (int goal = 2; goal <= 5; ++goal) {
        // Draw 3 gives a right ball here although the target is 1.
        const int n = spawn(3);
        Harness::advance(1.05);
        tapNode(judged(n));
        // The fifth goal doesn't leave 5 in the counter but 50, which then stays as the mark of a
        // finished game.
        EXPECT_EQ(layer->goalCount, goal == 5 ? 50 : goal);
        if (goal < 5) {
            EXPECT_FALSE(layer->progress[static_cast<size_t>(goal - 1)]->isVisible());
        }
    }
    EXPECT_FALSE(layer->progress[4]->isVisible());
    EXPECT_GE(effectCount("Well_Done.ogg"), 1);
    EXPECT_TRUE(overlay->isScheduled("start_screen"));
    EXPECT_FALSE(layer->isScheduled("create_football"));
    EXPECT_EQ(layer->ballNumber, 0);
    const int claps = effectCount("clapping-beginning-and-e.ogg");
    EXPECT_EQ(claps, 2); // the game's burst and the one the overlay's end plays

    // Nothing is judged afterwards.
    Harness::advance(1.05);
    // Makes sure that the tap below gets through, so the silence after it comes from the finished
    // game and not from a disabled listener.
    ASSERT_TRUE(layer->touchListener->isEnabled());
    // Counts all effects, so a sound of any name caused by the late tap would show.
    const int played = static_cast<int>(effects().size());
    tapNode(judged(spare));
    EXPECT_EQ(layer->goalCount, 50);
    EXPECT_EQ(errors(), 2);
    EXPECT_EQ(static_cast<int>(effects().size()), played);
}

TEST_F(FootballTest, ReactionsOfTheOverlayMascot) {
    const struct {
        int draw;
        const char* timer;
    } rows[] = {{1, "clap"}, {2, "jump"}, {3, "happy"}};
    for (const auto& r : rows) {
        ASSERT_NE(openFootball(1, 1), nullptr);
        const int n = spawn(1);
        // Passes the first 4 s, in which touches are ignored.
        Harness::advance(4.1);
        // Queued only now, after spawn() has used its own draw, so this number is left for the
        // choice of reaction when the goal is judged.
        RandomSources::shared().queueInts({r.draw});
        tapNode(judged(n));
        EXPECT_EQ(layer->goalCount, 1);
        // Checks all three timers, so a reaction that starts beside the drawn one fails the test
        // as well.
        for (const char* key : {"clap", "jump", "happy"})
            EXPECT_EQ(football_cricket->isScheduled(key), std::string(key) == r.timer) << r.draw << " " << key;
    }
    ASSERT_NE(openFootball(1, 1), nullptr);
    // Draw 2 with target 1 is a decoy. No reaction is queued, as a wrong tap is expected to lead
    // to "sad" whatever the draw.
    const int n = spawn(2);
    Harness::advance(4.1);
    clearEffects();
    tapNode(judged(n));
    EXPECT_EQ(errors(), 1);
    EXPECT_TRUE(football_cricket->isScheduled("sad"));
    EXPECT_EQ(effectCount("Bubble_pop.ogg"), 2);
    EXPECT_EQ(wrongCount(), 1);
}
