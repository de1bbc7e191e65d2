// The line pairs in the safe on fixture content: the rows as built, the line
// judge, the bar, the timeline, the gate, cancel and bad content.

#include "tests/games/puzzles/puzzle_fixture.h"

#include "games/puzzles/safe/Tijori_Worksheet_MatchPair.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/draw_node.h"
#include "engine/render/label.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"
#include "engine/visuals/progress_timer.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// The two sizes close the array, left before right, after however many items there are.
std::string entry(const std::string& key, const std::vector<std::string>& items, int sl = 120, int sr = 150) {
    std::string s = "<key>" + key + "</key><array>";
    for (const std::string& i : items) s += "<string>" + i + "</string>";
    return s + "<integer>" + std::to_string(sl) + "</integer><integer>" + std::to_string(sr) + "</integer></array>";
}

class LinePairsTest : public PuzzleSceneTest {
protected:
    // dog.png at 300 x 300 makes the scale in the first test exact: fitted into 150 x 150 it is
    // 0.5. "Odd" has LABEL inside a name, "Empty" has sizes but no items, "Short" is a single
    // number, and "TooMany" has ten items for five pairs.
    void SetUp() override {
        PuzzleSceneTest::SetUp();
        PictureSizes::setOverride("dog.png", {300, 300});
        PictureSizes::setOverride("Circle_Water Activity_Picture_Main Screen_wam_pemrod.png", {40, 40});
        PictureSizes::setOverride("dummy_dot.png", {20, 20});
        PictureSizes::setOverride("corvel_tijori_close.png", {260, 260});
        PictureSizes::setOverride("corvel_temp_penal.png", {520, 340});
        writeContent("tijori_MatchPair.plist",
                     entry("One", {"LABELCat", "dog.png"}) + entry("Five", {"a.png", "b.png", "c.png", "d.png", "e.png"}) +
                         entry("Game_25", {"a.png", "b.png", "LABELCat", "LABELElephant"}) +
                         entry("Hindi", {"a.png", "b.png", "LABELरेलगाड़ी", "LABELसेब"}) +
                         entry("Odd", {"xLABELy", "LABELz"}) +
                         entry("Three", {"a.png", "b.png", "c.png", "LABELA", "LABELB", "LABELC"}) +
                         entry("Empty", {}) + "<key>Short</key><array><integer>1</integer></array>" +
                         entry("TooMany", std::vector<std::string>(10, "a.png")));
    }

    // The scene with both columns in content order (the two shuffles swap nothing).
    Tijori_Worksheet_MatchPair* open(const std::string& key, int pairs = 3) {
        // A shuffle step for `count` items swaps the last one with the drawn index, so drawing
        // count - 1 swaps it with itself. Three pairs need {2, 1} for each column, {2, 1, 2, 1} in
        // all. `pairs` has to match the entry, or the draws would no longer line up with the
        // steps; for 0 or 1 the list is empty.
        std::vector<uint32_t> identity;
        for (int pass = 0; pass < 2; ++pass)
            for (int count = pairs; count >= 2; --count) identity.push_back(static_cast<uint32_t>(count - 1));
        RandomSources::shared().queueRaw32(identity);
        game = run<Tijori_Worksheet_MatchPair>(Tijori_Worksheet_MatchPair::createScene(key));
        return game;
    }
    // Two taps lead to the puzzle, first the safe and then the teaser, with a wait after each for
    // its animation. Lines are ignored until this is done. A failed ASSERT leaves just this
    // helper, not the test that called it.
    void openPuzzle() {
        InputHarness::tapNow(game->frame.safe->getPosition());
        Harness::advance(1.1);
        InputHarness::tapNow(game->frame.teaser->getPosition());
        Harness::advance(1.6);
        ASSERT_TRUE(game->frame.puzzleOpen());
    }
    // Rows count from 0, like the tags of the left dots.
    const puzzles::LinePairsPuzzle::Row& row(int i) const { return game->puzzle.rows[static_cast<size_t>(i)]; }
    void line(Vec2 from, Vec2 to) { InputHarness::dragNow({from, to}); }

    // Set by open(); row() and openPuzzle() use the scene it opened last.
    Tijori_Worksheet_MatchPair* game = nullptr;
};

} // namespace

TEST_F(LinePairsTest, TheRowsAsBuilt) {
    ASSERT_NE(open("One", 1), nullptr);
    ASSERT_EQ(game->puzzle.pairs(), 1);
    EXPECT_EQ(row(0).leftLabel->getString(), "Cat");
    EXPECT_TRUE(row(0).leftLabel->isVisible());
    // A side has both a label and a card, and the item decides which of them is visible.
    EXPECT_FALSE(row(0).leftCard->isVisible());
    EXPECT_EQ(row(0).leftLabel->getColor(), (Color3B{255, 0, 0}));
    EXPECT_FLOAT_EQ(row(0).leftLabel->getFontSize(), 40);
    EXPECT_TRUE(row(0).rightCard->isVisible());
    EXPECT_FLOAT_EQ(row(0).rightBase, 0.5f) << "fitted into 150 x 150";
    // A left dot's tag is its row and a right dot's is the row plus 10, so partners differ by 10.
    EXPECT_EQ(row(0).leftDot->getTag(), 0);
    EXPECT_EQ(row(0).rightDot->getTag(), 10);
    // By 1.65 s the row has arrived: card, dot, dot and card stand at x 330, 400, 610 and 705 on
    // the same height.
    Harness::advanceTo(Harness::now() + 1.65);
    EXPECT_EQ(row(0).leftDot->getPosition(), (Vec2{400, 550}));
    EXPECT_EQ(row(0).rightDot->getPosition(), (Vec2{610, 550}));
    EXPECT_EQ(row(0).rightDot->getOpacity(), 255);
    EXPECT_EQ(row(0).leftCard->getPosition(), (Vec2{330, 550}));
    EXPECT_EQ(row(0).rightCard->getPosition(), (Vec2{705, 550}));
    EXPECT_TRUE(logged("Is Label ::: 0"));

    struct Size {
        const char* key;
        int pairs;
        int row;
        float right;
    };
    // The four entries give the same right size of 150 and still differ in font size, so the text
    // and the key have a say in it too.
    for (const Size& c : {Size{"Game_25", 2, 0, 25}, Size{"Game_25", 2, 1, 24}, Size{"Hindi", 2, 0, 24},
                          Size{"Hindi", 2, 1, 30}}) {
        SCOPED_TRACE(std::string(c.key) + " row " + std::to_string(c.row));
        ASSERT_NE(open(c.key, c.pairs), nullptr);
        EXPECT_FLOAT_EQ(row(c.row).rightLabel->getFontSize(), c.right);
    }
    // Five items halve to two pairs, so the helper is told 2 and queues draws for two rows.
    ASSERT_NE(open("Five", 2), nullptr);
    EXPECT_EQ(game->puzzle.pairs(), 2) << "the fifth item is never shown";
    ASSERT_NE(open("Odd", 1), nullptr);
    EXPECT_TRUE(row(0).leftCard->isVisible()) << "\"xLABELy\" is a picture";
    EXPECT_EQ(row(0).leftCard->getFileName(), "xLABELy");
}

TEST_F(LinePairsTest, TheLineJudge) {
    struct Case {
        const char* what;
        int fromRow;
        bool fromLeftDot;
        const char* to; // "partner", "other", "empty", "start"
        bool right;
    };
    // A line may start from either side. The wrong ends cover another row's dot, empty space and
    // the start itself, and each of them costs one error, the last one included.
    const Case cases[] = {
        {"left to its partner's right dot", 0, true, "partner", true},
        {"right to its partner's left dot", 1, false, "partner", true},
        {"to another row's dot", 0, true, "other", false},
        {"into empty space", 0, true, "empty", false},
        {"back onto the start dot", 0, true, "start", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open("Three"), nullptr);
        openPuzzle();
        // Drops the sounds made while opening the safe, so the voice counts belong to the line
        // alone.
        AudioEngine::getInstance().clearCalls();
        const auto& r = row(c.fromRow);
        const Vec2 from = (c.fromLeftDot ? r.leftDot : r.rightDot)->getPosition();
        const Vec2 partner = (c.fromLeftDot ? r.rightDot : r.leftDot)->getPosition();
        const std::string to = c.to;
        const Vec2 end = to == "partner" ? partner
                         : to == "other" ? row(2).rightDot->getPosition()
                         : to == "empty" ? Vec2{512, 120}
                                         : from;
        line(from, end);
        // An absolute count, so it relies on _errors being 0 again in the newly opened scene.
        EXPECT_EQ(_errors, c.right ? 0 : 1);
        EXPECT_EQ(game->puzzle.joined, c.right ? 1 : 0);
        EXPECT_EQ(praiseCount(), c.right ? 1 : 0);
        EXPECT_EQ(wrongCount(), c.right ? 0 : 1);
        // Joining replaces the row number in the tag with 1000, which takes the dot out of play;
        // after a wrong line the tag still names its row.
        EXPECT_EQ(r.leftDot->getTag(), c.right ? 1000 : c.fromRow);
        EXPECT_FALSE(game->puzzle.drawing);
        int segments = 0;
        // Lines are the DrawNode children at z-order 40. A right one stays on the layer and a
        // wrong one is removed, hence one or none.
        for (Node* n : game->frame.puzzleLayer->getChildren())
            if (auto* d = dynamic_cast<DrawNode*>(n); d && n->getLocalZOrder() == 40) ++segments;
        EXPECT_EQ(segments, c.right ? 1 : 0);
    }

    // A joined dot starts no line; a release without a move is judged where the marker last was.
    ASSERT_NE(open("Three"), nullptr);
    openPuzzle();
    line(row(0).leftDot->getPosition(), row(0).rightDot->getPosition());
    InputHarness::tapNow(row(0).leftDot->getPosition());
    EXPECT_FALSE(game->puzzle.drawing);
    EXPECT_EQ(_errors, 0);
    InputHarness::pressNow(0, row(1).leftDot->getPosition());
    InputHarness::moveNow(0, row(1).rightDot->getPosition());
    InputHarness::cancelNow(0, row(1).rightDot->getPosition()); // the marker stays on row 1's partner
    EXPECT_FALSE(game->puzzle.drawing);
    EXPECT_EQ(_errors, 0) << "a cancelled line counts nothing";
    // A press does not bring the marker back to the dot, so a tap is judged at the marker's last
    // position. Here that is row 1's right dot, left there by the cancelled line, and the tap
    // joins the row.
    InputHarness::tapNow(row(1).leftDot->getPosition());
    EXPECT_EQ(game->puzzle.joined, 2) << "judged where the marker was left";
    InputHarness::tapNow(row(2).leftDot->getPosition());
    EXPECT_EQ(_errors, 1) << "the marker lies on row 1's dot, not row 2's";
}

TEST_F(LinePairsTest, TheBarTimelineAndGate) {
    ASSERT_NE(open("Three"), nullptr);
    const double start = Harness::now();
    Harness::advanceTo(start + 0.95);
    EXPECT_EQ(effectCount("Match the correct answers.ogg"), 0);
    // The instruction is due 1 s after the start; the two checks stand 0.05 s on either side.
    Harness::advanceTo(start + 1.05);
    EXPECT_EQ(effectCount("Match the correct answers.ogg"), 1);
    // A perfect line, drawn before openPuzzle(), must change neither the joined count nor the
    // errors.
    line(row(0).leftDot->getPosition(), row(0).rightDot->getPosition());
    EXPECT_EQ(game->puzzle.joined, 0) << "no line while the puzzle layer is closed";
    EXPECT_EQ(_errors, 0);
    openPuzzle();
    std::vector<float> shown;
    for (int i = 0; i < 3; ++i) {
        line(row(i).leftDot->getPosition(), row(i).rightDot->getPosition());
        // Gives the bar time to reach its new value before it is read. Three pairs are worth 33
        // each, so the third would end at 99 and is raised to 100.
        Harness::advance(0.65);
        shown.push_back(game->frame.keyBar->getPercentage());
    }
    EXPECT_EQ(shown, (std::vector<float>{33, 66, 100})) << "99 is topped up";
    // Steps back over the 0.65 s waited after the third line, to the moment it was dropped. The
    // result follows 8.5 s after that.
    const double last = Harness::now() - 0.65;
    Harness::advanceTo(last + 8.45);
    EXPECT_FALSE(o_tijori_MatchPair_Star->resultShown());
    Harness::advanceTo(last + 8.55);
    EXPECT_TRUE(o_tijori_MatchPair_Star->resultShown());

    // Two lines 0.3 s apart: the second share starts from the bar as shown.
    ASSERT_NE(open("Three"), nullptr);
    openPuzzle();
    line(row(0).leftDot->getPosition(), row(0).rightDot->getPosition());
    // After 0.3 s the bar is still on its way to 33. The second share is added to what it shows,
    // so a bar standing at 16 would stop at 49 and not at 66.
    Harness::advance(0.3);
    line(row(1).leftDot->getPosition(), row(1).rightDot->getPosition());
    Harness::advance(1.0);
    EXPECT_LT(game->frame.keyBar->getPercentage(), 66);
}

TEST_F(LinePairsTest, BadContentKeepsTheStoryWithoutRows) {
    struct Case {
        const char* key;
        const char* error; // "" : no rows, no error
    };
    // Ten items are five pairs against the four rows there are. "Empty" reads without an error and
    // yet has no puzzle, so its log check is skipped.
    for (const Case& c : {Case{"Short", "the entry has fewer than two elements"}, Case{"TooMany", "5 pairs, more than 4"},
                          Case{"Missing", "no entry for the key"}, Case{"Empty", ""}}) {
        SCOPED_TRACE(c.key);
        clearLoggedLines();
        // With 0 pairs no draws are queued, as there are no rows to shuffle.
        ASSERT_NE(open(c.key, 0), nullptr);
        EXPECT_FALSE(game->hasPuzzle());
        if (*c.error) {
            EXPECT_TRUE(logged("content error: tijori_MatchPair.plist " + std::string(c.key) + ": " + c.error));
        }
        // Longer than the 8.5 s a finished puzzle takes to show its result, so having zero pairs
        // is shown not to count as having joined them all.
        Harness::advance(10);
        EXPECT_FALSE(o_tijori_MatchPair_Star->resultShown());
    }
}
