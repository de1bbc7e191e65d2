// The house's connect pairs: the pair table and its styles, the two
// arrangements, the door tap's gate and hint, the line judge, the key bar, the
// stale line the hint cuts off, and a game number without a row.

#include "tests/games/puzzles/puzzle_fixture.h"

#include "games/puzzles/house/house_connect_lock.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"
#include "engine/visuals/progress_timer.h"

#include <string>
#include <vector>

using namespace engine;
using puzzles::ConnectStyle;

namespace {

// Opens a house scene with a chosen arrangement and draws lines between its dots. The helpers read
// the live scene through game, so open() has to come first, and a second call points them at the
// new scene.
class ConnectTest : public PuzzleSceneTest {
protected:
    void SetUp() override {
        PuzzleSceneTest::SetUp();
        PictureSizes::setOverride("Circle_Water Activity_Picture_Main Screen_wam_pemrod.png", {40, 40});
        PictureSizes::setOverride("dummy_dot.png", {20, 20});
        // Door and handle get real extents, so a tap at their centre lies well inside them.
        PictureSizes::setOverride("corvel_Close_Door.png", {90, 150});
        PictureSizes::setOverride("corvel_Handal.png", {200, 50});
    }
    // The value r is queued as the next random integer before the scene is created, because the
    // scene draws its arrangement from it. Tests that don't care get arrangement 1.
    house_connect_lock* open(int gameNumber, int r = 1) {
        RandomSources::shared().queueInts({r});
        game = run<house_connect_lock>(house_connect_lock::createScene(gameNumber));
        return game;
    }
    // The door tapped and the hint over: the pairs take lines.
    void toPlay() {
        // The tap opens the popup, which takes lines from about 3.5 s on. The hint then runs until
        // about 6.6 s and cuts off any line, so the wait of 6.7 s passes both.
        InputHarness::tapNow(game->frame.door->getPosition());
        Harness::advance(6.7);
    }
    Sprite* dot(int i, bool left) const {
        const auto& d = game->puzzle.dots[static_cast<size_t>(i)];
        return left ? d.left : d.right;
    }
    // Starts at either side and ends at the opposite one: line(1, false, 3) goes from right dot 1
    // to left dot 3. The numbers are pairs counted from 0, and equal numbers make a right line.
    void line(int from, bool fromLeft, int to) { InputHarness::dragNow({dot(from, fromLeft)->getPosition(), dot(to, !fromLeft)->getPosition()}); }

    house_connect_lock* game = nullptr;
};

} // namespace

// Reads the pair table and the layouts directly, without a scene, so a failure here points to the
// data and not to the story.
TEST(ConnectPairs, TheTableAndItsArrangements) {
    // One sampled pair of a game; n is the number of pairs in that game and pair is the index
    // checked, from 0.
    struct Spot {
        int game;
        ConnectStyle style;
        size_t n;
        int pair;
        std::string left, right, text;
        Vec2 leftScale, rightScale;
    };
    // The samples favour the uneven rows: game 19 has a left picture scaled differently in x and
    // y, and game 23 joins two different pictures. Game 26 names a right picture as well as a
    // word, although its style shows only the word.
    for (const Spot& s : {
             Spot{1, ConnectStyle::PicturesNoLabel, 3, 2, "match_panel_1_left_3.png", "match_panel_1_right_3.png", "",
                  {0.8f, 0.8f}, {0.8f, 0.8f}},
             Spot{3, ConnectStyle::PicturesNoLabel, 4, 3, "Number_4.png", "FC_Number_Hand_4.png", "", {0.4f, 0.4f},
                  {0.8f, 0.8f}},
             Spot{8, ConnectStyle::Pictures, 4, 1, "Bottle_1.png", "Bottle_1.png", "", {0.2f, 0.2f}, {0.2f, 0.2f}},
             Spot{19, ConnectStyle::Pictures, 4, 2, "Teeth_1.png", "Eat_Mouth.png", "", {0.6f, 0.8f}, {0.8f, 0.8f}},
             Spot{22, ConnectStyle::PictureToWord, 4, 2, "Number_7.png", "FC_Number_Hand_7.png", "Seven",
                  {0.3f, 0.3f}, {0.35f, 0.35f}},
             Spot{23, ConnectStyle::PicturesNoLabel, 4, 1, "FC_Girl_girl_shoes.png", "Shocks.png", "", {0.8f, 0.8f},
                  {0.3f, 0.3f}},
             Spot{26, ConnectStyle::PictureToWord, 4, 3, "Mercury.png", "Fire.png", "Mercury", {0.35f, 0.35f},
                  {0.35f, 0.35f}},
         }) {
        SCOPED_TRACE(s.game);
        const auto row = puzzles::connectGame(s.game);
        // The lookup can come back empty, so this has to stop the test before the row is read.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->style, s.style);
        ASSERT_EQ(row->pairs.size(), s.n);
        const puzzles::ConnectPair& p = row->pairs[static_cast<size_t>(s.pair)];
        EXPECT_EQ(p.left, s.left);
        EXPECT_EQ(p.right, s.right);
        EXPECT_EQ(p.text, s.text);
        EXPECT_EQ(p.leftScale, s.leftScale);
        EXPECT_EQ(p.rightScale, s.rightScale);
    }
    struct StyleOf {
        std::vector<int> games;
        ConnectStyle style;
    };
    // The three lists hold 6, 8 and 12 games and together cover each number from 1 to 26 once. A
    // new game has to be added to one of them, and the bounds checked below move with it.
    for (const StyleOf& s : {StyleOf{{1, 2, 3, 4, 5, 23}, ConnectStyle::PicturesNoLabel},
                             StyleOf{{6, 7, 17, 18, 20, 21, 22, 26}, ConnectStyle::PictureToWord},
                             StyleOf{{8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 24, 25}, ConnectStyle::Pictures}})
        for (int g : s.games) EXPECT_EQ(puzzles::connectGame(g)->style, s.style) << g;
    for (int g : {0, -1, 27}) EXPECT_FALSE(puzzles::connectGame(g)) << g;

    // Only four pairs in arrangement 1 put a pair level (pair 2).
    struct Level {
        int n, r;
        int levelPair; // -1: none
    };
    // A pair is level when both its dots' cards have the same y, which makes its line horizontal.
    // With four pairs, changing the arrangement from 1 to 2 removes the one level pair.
    for (const Level& l : {Level{4, 1, 2}, Level{4, 2, -1}, Level{3, 1, -1}, Level{3, 2, -1}}) {
        const puzzles::ConnectLayout layout = puzzles::connectLayout(l.n, l.r);
        ASSERT_EQ(layout.left.size(), static_cast<size_t>(l.n));
        int level = -1;
        for (int i = 0; i < l.n; ++i)
            if (layout.left[static_cast<size_t>(i)].y == layout.right[static_cast<size_t>(i)].y) level = i;
        EXPECT_EQ(level, l.levelPair) << l.n << " " << l.r;
    }
    // No layout exists for five pairs; the answer is an empty list, so callers have to expect one.
    EXPECT_TRUE(puzzles::connectLayout(5, 1).left.empty());
}

TEST_F(ConnectTest, AWordStaysBetweenItsDotAndTheBoardsRim) {
    ASSERT_NE(open(17, 1), nullptr); // "Fifteen" to "Eighteen"
    for (Label* word : game->rightLabels) {
        SCOPED_TRACE(word->getString());
        // The nominal size stays at 40 even when a word is squeezed. The shrinking shows only in
        // getShownFontSize, which must drop for "Seventeen" to keep it within 128.
        EXPECT_EQ(word->getFontSize(), 40);
        EXPECT_LE(word->getContentSize().width, 128);
        if (word->getString() == "Seventeen") {
            EXPECT_LT(word->getShownFontSize(), 40);
        }
    }
}

TEST_F(ConnectTest, TheStyleDecidesWhatShows) {
    struct Case {
        int game;
        bool rightCard, label;
        std::string text0;
    };
    // One game for each style: 3 shows cards without labels, 26 shows the word in place of the
    // right card, and 24 shows both, with an empty text on its first label.
    for (const Case& c : {Case{3, true, false, ""}, Case{26, false, true, "Earth"}, Case{24, true, true, ""}}) {
        SCOPED_TRACE(c.game);
        ASSERT_NE(open(c.game, 2), nullptr);
        EXPECT_EQ(game->arrangement, 2);
        ASSERT_TRUE(game->hasPuzzle());
        EXPECT_EQ(game->rightCards[0]->isVisible(), c.rightCard);
        EXPECT_EQ(game->rightLabels[0]->isVisible(), c.label);
        EXPECT_EQ(game->rightLabels[0]->getString(), c.text0);
        EXPECT_TRUE(game->leftCards[0]->isVisible());
        // Arrangement 2: pair 0 at (96, 98) on the left, (452, 394) on the right; dots 100 inside.
        EXPECT_EQ(game->leftCards[0]->getPosition(), (Vec2{96, 98}));
        // The left dot lies at 96 + 100 = 196 and the right one at 452 - 100 = 352, each at the
        // height of its card.
        EXPECT_EQ(dot(0, true)->getPosition(), (Vec2{196, 98}));
        EXPECT_EQ(dot(0, false)->getPosition(), (Vec2{352, 394}));
        for (int i = 0; i < game->puzzle.pairs(); ++i) {
            // Until a join, both dots of a pair carry the pair's index as tag. The judge test
            // shows that the dot a right line starts from loses it.
            EXPECT_EQ(dot(i, true)->getTag(), i);
            EXPECT_EQ(dot(i, false)->getTag(), i);
            EXPECT_EQ(dot(i, true)->getOpacity(), 255);
        }
    }
}

TEST_F(ConnectTest, TheGateTheHintAndTheStaleLine) {
    ASSERT_NE(open(3), nullptr);
    InputHarness::tapNow(game->frame.door->getPosition());
    const double t0 = Harness::now();
    // 3.4 s and 3.52 s lie on either side of the moment the popup is fully grown; the same press
    // is ignored at the first and starts a line at the second.
    Harness::advanceTo(t0 + 3.4);
    InputHarness::pressNow(0, dot(1, true)->getPosition());
    EXPECT_FALSE(game->puzzle.fromLeft) << "the popup is still growing";
    // Ends the ignored touch, so the next press is a new one and not part of the old.
    InputHarness::liftNow(0, dot(1, true)->getPosition());
    Harness::advanceTo(t0 + 3.52);
    InputHarness::pressNow(0, dot(1, true)->getPosition());
    EXPECT_TRUE(game->puzzle.fromLeft);
    EXPECT_EQ(game->puzzle.selected, 1);
    // The hint cuts the line off; its flag must not outlive it.
    Harness::advanceTo(t0 + 3.65);
    EXPECT_FALSE(game->puzzle.fromLeft);
    EXPECT_EQ(effectCount("Match the correct answers.ogg"), 1);
    Harness::advanceTo(t0 + 4.5);
    // The hint moves the real marker, first to a point 10 left of left dot 0 and by 6.55 s onto
    // right dot 0.
    EXPECT_EQ(game->puzzle.marker->getPosition(), (dot(0, true)->getPosition() - Vec2{10, 0}));
    Harness::advanceTo(t0 + 6.55);
    EXPECT_EQ(game->puzzle.marker->getPosition(), dot(0, false)->getPosition());
    EXPECT_TRUE(game->hintHand->isVisible());
    Harness::advanceTo(t0 + 6.65);
    EXPECT_FALSE(game->hintHand->isVisible());
    EXPECT_EQ(game->hintHand->getPosition(), (dot(0, false)->getPosition() - Vec2{16, 40}));
    EXPECT_EQ(game->puzzle.joined, 0);
    EXPECT_EQ(dot(0, true)->getOpacity(), 255) << "the hint joins nothing";
    // The finger has been down since 3.52 s and now lifts on the right partner of the dot it
    // started from. Had the line survived the hint, this would join pair 1, so the count of 0
    // proves that it was dropped.
    InputHarness::liftNow(0, dot(1, false)->getPosition());
    EXPECT_EQ(_errors, 0) << "the stale line is not judged";
    EXPECT_EQ(game->puzzle.joined, 0);
    // The marker lies on right dot 0: a tap on left dot 0 joins pair 0.
    InputHarness::tapNow(dot(0, true)->getPosition());
    EXPECT_EQ(game->puzzle.joined, 1);
    // The start dot gives up its index for kStartTag, while the end dot keeps its own and turns to
    // opacity 254.
    EXPECT_EQ(dot(0, true)->getTag(), puzzles::TablePairs::kStartTag);
    EXPECT_EQ(dot(0, false)->getTag(), 0);
    EXPECT_EQ(dot(0, false)->getOpacity(), 254);
    EXPECT_TRUE(logged("_count 1"));
}

TEST_F(ConnectTest, TheLineJudge) {
    // One line to draw, with the running totals of joins and errors expected after it.
    struct Line {
        int from;
        bool fromLeft;
        int to;
        int joined, errors;
    };
    // Game 8: pairs 0 and 2 show the same ball, 1 and 3 the same bottle.
    ASSERT_NE(open(8), nullptr);
    toPlay();
    for (const Line& l : {Line{0, true, 2, 0, 1}, Line{1, false, 3, 0, 2}, Line{1, false, 1, 1, 2},
                          Line{1, true, 1, 1, 2}, Line{0, true, 1, 1, 3}, Line{0, true, 0, 2, 3}}) {
        line(l.from, l.fromLeft, l.to);
        EXPECT_EQ(game->puzzle.joined, l.joined) << l.from << " " << l.to;
        EXPECT_EQ(_errors, l.errors) << l.from << " " << l.to;
    }
    EXPECT_EQ(dot(1, false)->getTag(), puzzles::TablePairs::kStartTag) << "begun at the right dot";
    EXPECT_EQ(dot(1, true)->getTag(), 1);
    // The sounds agree with the final totals: three errors and two joins. The repeated line made
    // neither sound.
    EXPECT_EQ(wrongCount(), 3);
    EXPECT_EQ(praiseCount(), 2);
}

TEST_F(ConnectTest, TheKeyBarAndTheLastJoin) {
    struct Bar {
        int game;
        std::vector<float> shown;
    };
    // The bar shows whole percents rounded down: with three pairs, 100 / 3 gives 33 and 200 / 3
    // gives 66, and the last join reaches a full 100.
    for (const Bar& b : {Bar{1, {33, 66, 100}}, Bar{3, {25, 50, 75, 100}}}) {
        SCOPED_TRACE(b.game);
        ASSERT_NE(open(b.game), nullptr);
        toPlay();
        std::vector<float> shown;
        for (int i = 0; i < game->puzzle.pairs(); ++i) {
            line(i, true, i);
            // Long enough for the bar to reach its new value and, after the last join, for
            // complete_jigso at 1.0 s to have closed the popup.
            Harness::advance(1.05);
            shown.push_back(game->frame.keyBar->getPercentage());
        }
        EXPECT_EQ(shown, b.shown);
        // Each join turns the two lock parts by 10 degrees in opposite directions, so three pairs
        // end at 30 and -30 and four at 40 and -40.
        EXPECT_FLOAT_EQ(game->frame.lockParts[1]->getRotation(), 10.0f * static_cast<float>(b.shown.size()));
        EXPECT_FLOAT_EQ(game->frame.lockParts[3]->getRotation(), -10.0f * static_cast<float>(b.shown.size()));
        EXPECT_FLOAT_EQ(game->frame.popup->getScaleX(), 0) << "complete_jigso 1.0 s after the last join";
        EXPECT_FLOAT_EQ(game->frame.closeUp->getScaleX(), 1);
    }
    ASSERT_NE(open(3), nullptr);
    toPlay();
    // All four joins follow without a pause, so the 1.0 s until complete_jigso runs from here: the
    // first tap comes at 0.5 s and is ignored, the second at 1.1 s and is taken.
    for (int i = 0; i < 4; ++i) line(i, true, i);
    Harness::advance(0.5);
    InputHarness::tapNow(game->frame.handle->getPosition());
    EXPECT_EQ(game->frame.handle->getOpacity(), 255) << "the listener is off until complete_jigso";
    Harness::advance(0.6);
    InputHarness::tapNow(game->frame.handle->getPosition());
    EXPECT_EQ(game->frame.handle->getOpacity(), 254);
}

TEST_F(ConnectTest, AGameWithoutARowKeepsTheStoryWithoutPairsOrHint) {
    // These are the nearest numbers on either side of the valid range 1 to 26.
    for (const int g : {0, 27}) {
        SCOPED_TRACE(g);
        clearLoggedLines();
        ASSERT_NE(open(g), nullptr);
        EXPECT_FALSE(game->hasPuzzle());
        // Without pairs there is no hint hand at all, so code that moves or hides it has to allow
        // for null.
        EXPECT_EQ(game->hintHand, nullptr);
        EXPECT_TRUE(logged("content error: house_connect_lock " + std::to_string(g) + ": no game with this number"));
        InputHarness::tapNow(game->frame.door->getPosition());
        // The door can still be tapped, but the voice that would start with the hint at about 3.5
        // s must be absent even after ten seconds.
        Harness::advance(10);
        EXPECT_EQ(effectCount("Match the correct answers.ogg"), 0);
        // A drag across the empty board has no dots to meet and must not bring up the result.
        InputHarness::dragNow({{200, 200}, {400, 400}});
        EXPECT_FALSE(house_connect_lock_star->resultShown());
    }
}
