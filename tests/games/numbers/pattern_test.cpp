// The pattern run: its table, the boards it builds, the deal of the piece
// homes, how a dropped piece is judged, the hint, and runs of patterns through
// the catalogue's arguments to the result screen.

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/figure.h"
#include "games/numbers/jigso_pattern_1.h"
#include "games/numbers/pattern/pattern_table.h"
#include "router/catalogue_data.h"
#include "tests/games/numbers/number_game_test.h"
#include "tests/support/recorded_audio.h"

#include <string>
#include <vector>

using namespace engine;
using namespace pattern_run;
using testing_support::playedEffectCount;

namespace {

// The extra 0.1 s lets the scaling action reach its end before anything is read or touched. Tests
// that drop pieces on gaps advance by this first.
constexpr double kBoardIn = 3.1; // the board waits 2 s, then scales in for 1 s

// Drives the real scene through the input harness and then reads its members directly. Pieces and
// gaps are numbered from 1 in these helpers, as in the case tables, while the scene's arrays start
// at 0, hence the repeated "- 1".
class PatternTest : public NumberGameTest {
protected:
    // The defaults make a run of one board. The scene takes its arguments in the order pattern,
    // position in the run, run length. A refused pattern still yields a scene, so callers check
    // refused() as well as null.
    static jigso_pattern_1* open(int pattern, int position = 1, int length = 1) {
        return openScene<jigso_pattern_1>("jigso_pattern_1",
                                          {SceneArg::ofInt(pattern), SceneArg::ofInt(position), SceneArg::ofInt(length)});
    }
    // The first scene of a worksheet, with the catalogue's arguments.
    static jigso_pattern_1* openWorksheet(int worksheet) {
        const CatalogueRow* row = findCatalogueRow(worksheet);
        // ASSERT_NE cannot be used here because it returns without a value. The failure is
        // recorded with EXPECT_NE and the null is handed on for the caller to assert on.
        EXPECT_NE(row, nullptr);
        if (!row) return nullptr;
        SceneArgs args;
        for (const CatalogueArg& a : row->args) args.push_back(SceneArg::ofInt(a.value));
        return openScene<jigso_pattern_1>(row->sceneClass, args);
    }
    // Piece `piece` (1..3) picked where its box stands, carried to `to` and let go (or cancelled).
    static void carry(jigso_pattern_1* s, int piece, Vec2 to, bool cancel = false) {
        // The box's own position serves as the touch point, so a piece is found wherever the deal
        // or an earlier drop has left it. The same touch id 1 runs through press, move and
        // release, which makes them one gesture.
        InputHarness::pressNow(1, s->pieceBoxes[static_cast<size_t>(piece - 1)]->getPosition());
        InputHarness::moveNow(1, to);
        if (cancel) InputHarness::cancelNow(1, to);
        else InputHarness::liftNow(1, to);
    }
    // The gap's picture has its position even while it is hidden, so this works for open and
    // filled gaps alike.
    static Vec2 gapPlace(const jigso_pattern_1* s, int gap) {
        return s->gapPictures[static_cast<size_t>(gap - 1)]->getPosition();
    }
    // Every gap filled with a piece of its own tag (a piece may serve two gaps, as a child may do it).
    static void fillAll(jigso_pattern_1* s) {
        // Takes the gaps in order and gives each the first visible piece with an equal tag. A
        // placed piece is hidden, so in pattern 1 (tags 2, 2, 1) gap 1 takes piece 1, gap 2 passes
        // over it to piece 2, and gap 3 takes piece 3. A gap with no matching piece is skipped
        // silently, so callers check the outcome themselves.
        for (int gap = 1; gap <= kPieces; ++gap)
            for (int piece = 1; piece <= kPieces; ++piece)
                if (s->pieceBoxes[static_cast<size_t>(piece - 1)]->isVisible() &&
                    s->pieceBoxes[static_cast<size_t>(piece - 1)]->getTag() ==
                        s->gapPictures[static_cast<size_t>(gap - 1)]->getTag()) {
                    carry(s, piece, gapPlace(s, gap));
                    break;
                }
    }
    // Adds up the plays of several files, so a test can expect one praise or one scolding without
    // knowing which of the voices was chosen.
    static int voices(const std::vector<std::string>& files) {
        int n = 0;
        for (const std::string& f : files) n += playedEffectCount(f);
        return n;
    }
    static int praises() { return voices({"perfect.ogg", "Vary_Good.ogg", "Well_Done.ogg"}); }
    static int wrongs() { return voices({"No.ogg", "ohono.ogg", "wrong_ans123.ogg"}); }
    // Counts lines whose whole text is equal, so a line logged twice shows up as 2. The tests use
    // it where something must happen exactly once, or once for each piece.
    static int logCount(const std::string& text) {
        int n = 0;
        for (const LogLine& l : loggedLines()) n += l.text == text;
        return n;
    }
};

// A missing sprite gives a text that matches no picture name, so the comparison fails with a
// readable message and the null is not followed.
std::string fileOf(const Sprite* s) { return s ? s->getFileName() : "(none)"; }

} // namespace

// First checks the shape of each row from 1 to kPatterns, then compares chosen rows in full.
TEST_F(PatternTest, TheTable) {
    for (int p = 1; p <= kPatterns; ++p) {
        SCOPED_TRACE(p);
        const PatternRow* row = patternRow(p);
        ASSERT_NE(row, nullptr);
        ASSERT_GE(row->count, 2);
        ASSERT_LE(row->count, 4);
        // The picture slots must be filled from the front without holes: a row with count 2 has
        // pictures in slots 0 and 1 and null in slots 2 and 3. Code that cycles through the first
        // count entries relies on this.
        for (size_t i = 0; i < kMaxPictures; ++i) {
            EXPECT_EQ(row->pictures[i] != nullptr, static_cast<int>(i) < row->count);
            if (static_cast<int>(i) < row->count) {
                EXPECT_GT(row->boardScales[i], 0);
            }
        }
    }
    // Pattern numbers start at 1, and a number outside the table gives null, not a neighbouring
    // row. The scene's refusal of such patterns is tested in Boards.
    EXPECT_EQ(patternRow(0), nullptr);
    EXPECT_EQ(patternRow(53), nullptr);

    // Board and piece scales are listed apart because they can differ: pattern 1 draws its cells
    // at 0.8 and its pieces at 1.0, while pattern 16 uses the same scales for both.
    struct Case {
        int pattern;
        std::vector<std::string> pictures;
        std::vector<float> board, pieces;
    };
    const Case cases[] = {
        {1, {"Circle_Blue.png", "Triangle_Purpule.png"}, {0.8f, 0.8f}, {1.0f, 1.0f}},
        {2, {"Circle_Red.png", "Recatangal_Green.png"}, {0.7f, 0.7f}, {1.0f, 1.0f}},
        {16, {"IceCream_Cone.png", "Ball.png", "FC_Shape_Cube_3.png"}, {0.15f, 0.1f, 0.3f}, {0.15f, 0.1f, 0.3f}},
        {17, {"Grapes.png", "Pencil_Grey.png", "lotus.png"}, {0.15f, 0.3f, 0.15f}, {0.15f, 0.3f, 0.15f}},
        {18, {"Grapes.png", "Pencil.png", "lotus.png"}, {0.15f, 0.2f, 0.15f}, {0.15f, 0.2f, 0.15f}},
        {19, {"Eag_Crack_1.png", "Eag_Crack_2.png", "Eag_Crack_3.png", "Eag_Crack_4.png"}, {0.25f, 0.25f, 0.25f, 0.25f},
         {0.25f, 0.25f, 0.25f, 0.25f}},
        {20, {"Triangle_pink.png", "Square_Blue.png", "Recatangal_Blue.png", "Circle_Purpule.png"},
         {0.7f, 0.7f, 0.8f, 0.7f}, {0.7f, 0.7f, 0.8f, 0.7f}},
        {23, {"haf_Circle_Green.png", "Triangle_Purpule.png"}, {0.8f, 0.8f}, {1.0f, 1.0f}},
        {27, {"Banana_Yellow.png", "blueberries  jigso.png", "Apple.png"}, {0.2f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.2f}},
        {49, {"rain_lifecycle_1.png", "rain_lifecycle_2.png", "rain_lifecycle_4.png", "rain_lifecycle_5.png"},
         {0.22f, 0.22f, 0.22f, 0.22f}, {0.22f, 0.22f, 0.22f, 0.22f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const PatternRow& row = *patternRow(c.pattern);
        // Must be an assertion that stops the test, since the loop below indexes the expected
        // lists and the row by the same count.
        ASSERT_EQ(row.count, static_cast<int>(c.pictures.size()));
        for (size_t i = 0; i < c.pictures.size(); ++i) {
            EXPECT_EQ(row.pictures[i], c.pictures[i]);
            EXPECT_FLOAT_EQ(row.boardScales[i], c.board[i]);
            EXPECT_FLOAT_EQ(row.pieceScales[i], c.pieces[i]);
        }
    }
}

// Opens one pattern each of two, three and four pictures, checks the finished board before any
// touch, and then checks that numbers outside the table build no board.
TEST_F(PatternTest, Boards) {
    struct Case {
        int pattern;
        std::vector<std::string> firstRow; // cells 1..8
        float cellScale;
        std::array<std::string, 3> pieces;
        float pieceScale;
        std::array<int, 3> tags;
    };
    // The pictures repeat along the cells, so the picture of cell k is number (k - 1) % count,
    // counted from 0. The gaps are cells 5, 15 and 24. With the three pictures of pattern 5 that
    // gives 4 % 3 = 1, 14 % 3 = 2 and 23 % 3 = 2: the rhombus once and the half circle twice.
    // Pieces with the same picture share a tag, here 3, 1, 1, and the tag decides whether a drop
    // is right.
    const Case cases[] = {
        {1,
         {"Circle_Blue.png", "Triangle_Purpule.png", "Circle_Blue.png", "Triangle_Purpule.png", "Circle_Blue.png",
          "Triangle_Purpule.png", "Circle_Blue.png", "Triangle_Purpule.png"},
         0.8f,
         {"Circle_Blue.png", "Circle_Blue.png", "Triangle_Purpule.png"},
         1.0f,
         {2, 2, 1}},
        {5,
         {"Circle_Purpule.png", "Rhombus_Purpule.png", "haf_Circle_Green.png", "Circle_Purpule.png",
          "Rhombus_Purpule.png", "haf_Circle_Green.png", "Circle_Purpule.png", "Rhombus_Purpule.png"},
         0.7f,
         {"Rhombus_Purpule.png", "haf_Circle_Green.png", "haf_Circle_Green.png"},
         0.7f,
         {3, 1, 1}},
        {19,
         {"Eag_Crack_1.png", "Eag_Crack_2.png", "Eag_Crack_3.png", "Eag_Crack_4.png", "Eag_Crack_1.png",
          "Eag_Crack_2.png", "Eag_Crack_3.png", "Eag_Crack_4.png"},
         0.25f,
         {"Eag_Crack_1.png", "Eag_Crack_3.png", "Eag_Crack_4.png"},
         0.25f,
         {1, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        // The log and the audio record outlive a scene. Without clearing them, the exact counts
        // below would include what the previous case logged and played.
        clearLoggedLines();
        AudioEngine::getInstance().clearCalls();
        jigso_pattern_1* s = open(c.pattern);
        ASSERT_NE(s, nullptr);
        ASSERT_FALSE(s->refused());
        // Cell 5 is a gap and hidden, yet it must still carry its picture, so the comparison runs
        // over the whole first row.
        for (size_t k = 0; k < 8; ++k) EXPECT_EQ(fileOf(s->cellPictures[k]), c.firstRow[k]) << "cell " << k + 1;
        EXPECT_FLOAT_EQ(s->cellPictures[0]->getScaleX(), c.cellScale);
        EXPECT_EQ(s->cellPictures[23]->getPosition(), (Vec2{922, 352}));
        for (int k = 1; k <= kCells; ++k) {
            const bool gap = k == 5 || k == 15 || k == 24;
            EXPECT_EQ(s->cellPictures[static_cast<size_t>(k - 1)]->isVisible(), !gap) << "cell " << k;
            EXPECT_EQ(s->cellBoxes[static_cast<size_t>(k - 1)]->isVisible(), !gap) << "cell " << k;
        }
        for (size_t g = 0; g < kPieces; ++g) {
            EXPECT_EQ(fileOf(s->piecePictures[g]), c.pieces[g]);
            EXPECT_EQ(fileOf(s->gapPictures[g]), c.pieces[g]);
            EXPECT_FLOAT_EQ(s->piecePictures[g]->getScaleX(), c.pieceScale);
            EXPECT_EQ(s->pieceBoxes[g]->getTag(), c.tags[g]);
            EXPECT_EQ(s->gapPictures[g]->getTag(), c.tags[g]);
            EXPECT_FALSE(s->gapPictures[g]->isVisible());
            // kGapCells holds cell numbers from 1, so gap 3, which is cell 24, must lie at
            // cellPlaces[23].
            EXPECT_EQ(s->gapPictures[g]->getPosition(), s->cellPlaces[static_cast<size_t>(kGapCells[g] - 1)]);
            EXPECT_EQ(s->questionMarks[g]->getColor(), (Color3B{72, 184, 240}));
            EXPECT_TRUE(logContains("main_ans[" + std::to_string(c.tags[g]) + "]"));
        }
        // The scene logs one such line for each of the three pieces. std::to_string writes six
        // decimals, so pattern 5 is looked up as "scale 3 0.700000 0.700000".
        EXPECT_EQ(logCount("scale 3 " + std::to_string(c.pieceScale) + " " + std::to_string(c.pieceScale)), 3);
        EXPECT_EQ(playedEffectCount("(17) Help Pelkon complete the patterns.ogg"), 1);
        ASSERT_NE(jigso_pattern_star, nullptr);
        EXPECT_EQ(jigso_pattern_star->getParent(), s);
        EXPECT_EQ(jigso_pattern_star->getLocalZOrder(), 10000);
        ASSERT_NE(jigso_pattern_star->mascotFigure, nullptr);
        EXPECT_FLOAT_EQ(jigso_pattern_star->mascotFigure->getScaleX(), 0.5f);
        EXPECT_EQ(jigso_pattern_star->mascotFigure->getPosition(), (Vec2{903, -10}));
        // The board pops in after 2 s.
        EXPECT_FLOAT_EQ(s->boardLayer->getScale(), 0);
        Harness::advance(kBoardIn);
        EXPECT_FLOAT_EQ(s->boardLayer->getScale(), 1);
    }

    // A refused scene is still created and still has its overlay, but it has no board layer. Code
    // that touches the board must therefore check refused() first.
    for (int p : {0, 53, -4}) {
        SCOPED_TRACE(p);
        clearLoggedLines();
        jigso_pattern_1* s = open(p);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->refused());
        EXPECT_EQ(s->boardLayer, nullptr);
        EXPECT_NE(jigso_pattern_star, nullptr);
        EXPECT_TRUE(logContains("jigso_pattern_1: no pattern " + std::to_string(p)));
    }
}

// Guards the catalogue against runs that would reach a refused pattern. Only the two ends are
// looked up, because TheTable already shows that the numbers between them have rows.
TEST_F(PatternTest, EveryRoutedRunStaysInTheTable) {
    int rows = 0;
    for (const CatalogueRow& row : catalogue().rows) {
        if (row.sceneClass != "jigso_pattern_1") continue;
        SCOPED_TRACE(row.worksheet);
        ++rows;
        ASSERT_EQ(row.args.size(), 3u);
        const int first = row.args[0].value, position = row.args[1].value, length = row.args[2].value;
        EXPECT_EQ(position, 1);
        EXPECT_GE(length, 1);
        EXPECT_NE(patternRow(first), nullptr);
        // The last pattern of a run is first + length - 1. Worksheet 2770 starts at 1 with length
        // 4 and so ends at 4.
        EXPECT_NE(patternRow(first + length - 1), nullptr);
    }
    // Without this count the test would pass with nothing checked if the class name in the
    // catalogue no longer matched the filter. Adding or removing a routed worksheet means changing
    // the number.
    EXPECT_EQ(rows, 15);
}

// The three homes are the same three places, turned round by one step for each draw: from 182,
// 390, 609 to 390, 609, 182 to 609, 182, 390.
TEST_F(PatternTest, DealOfThePieceHomes) {
    struct Case {
        int draw;
        std::array<float, 3> xs;
    };
    for (const Case& c : {Case{1, {182, 390, 609}}, Case{2, {390, 609, 182}}, Case{3, {609, 182, 390}}}) {
        SCOPED_TRACE(c.draw);
        // The draw has to be queued before the scene opens, because the homes are dealt while it
        // is being built.
        RandomSources::shared().queueInts({c.draw});
        jigso_pattern_1* s = open(5);
        ASSERT_NE(s, nullptr);
        for (size_t g = 0; g < kPieces; ++g) {
            EXPECT_EQ(s->pieceBoxes[g]->getPosition(), (Vec2{c.xs[g], 171}));
            EXPECT_EQ(s->pieceHomes[g], (Vec2{c.xs[g], 171}));
        }
    }
}

// Each case opens a fresh scene, plays its drops in order and compares the whole state afterwards:
// errors, voices, gaps, and where each piece box ended up.
TEST_F(PatternTest, Drops) {
    struct Step {
        int piece;
        int gap; // dropped on this gap's place
        bool cancel = false;
    };
    struct Case {
        const char* what;
        int pattern;
        std::vector<Step> steps;
        int errors;
        std::array<bool, 3> filled;
        // Being at home and being shown are separate: a piece that was placed, picked again and
        // then dropped wrongly returns home but stays hidden.
        std::array<bool, 3> atHome;  // piece boxes back at their homes
        std::array<bool, 3> visible; // piece boxes shown
        int praises, wrongs;
        bool gapsStacked = false;    // gap 2's picture moved onto gap 1
    };
    // Pattern 5 has tags 3, 1, 1, so piece 2 fits gap 3 as well as its own, while piece 1 on gap 2
    // is an error. A filled gap takes no part in judging: piece 3 on filled gap 2 gives neither
    // praise nor error, although the tags match. Pattern 1 has tags 2, 2, 1, so piece 1 may go to
    // gap 1 and then to gap 2, but on gap 3 it is wrong.
    const Case cases[] = {
        {"right", 5, {{1, 1}}, 0, {true, false, false}, {false, true, true}, {false, true, true}, 1, 0},
        {"two pictures: piece 2 fits gap 1", 1, {{2, 1}}, 0, {true, false, false}, {true, false, true},
         {true, false, true}, 1, 0},
        {"three pictures: piece 2 fits gap 3", 5, {{2, 3}}, 0, {false, false, true}, {true, false, true},
         {true, false, true}, 1, 0},
        {"wrong", 5, {{1, 2}}, 1, {false, false, false}, {true, true, true}, {true, true, true}, 0, 1},
        {"every wrong drop counts", 5, {{1, 2}, {2, 1}, {3, 1}}, 3, {false, false, false}, {true, true, true},
         {true, true, true}, 0, 3},
        {"over a filled gap only", 5, {{2, 2}, {3, 2}}, 0, {false, true, false}, {true, false, true},
         {true, false, true}, 1, 0},
        {"beside the gaps", 5, {{1, 0}}, 0, {false, false, false}, {true, true, true}, {true, true, true}, 0, 0},
        {"over two open gaps: the lower one", 5, {{2, 1}}, 1, {false, false, false}, {true, true, true},
         {true, true, true}, 0, 1, true},
        {"a placed piece picked again fills another gap", 1, {{1, 1}, {1, 2}}, 0, {true, true, false},
         {false, true, true}, {false, true, true}, 2, 0},
        {"a placed piece on a gap of another picture goes home hidden", 1, {{1, 1}, {1, 3}}, 1,
         {true, false, false}, {true, true, true}, {false, true, true}, 1, 1},
        {"cancelled", 5, {{1, 1, true}}, 0, {false, false, false}, {true, true, true}, {true, true, true}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        jigso_pattern_1* s = open(c.pattern);
        ASSERT_NE(s, nullptr);
        Harness::advance(kBoardIn);
        // Puts gap 2 within reach of a drop on gap 1. Piece 2 has tag 1, which fits gap 2 but not
        // gap 1 with tag 3, so the expected error proves that the lower-numbered gap is the one
        // judged.
        if (c.gapsStacked) s->gapPictures[1]->setPosition(gapPlace(s, 1) + Vec2{10, 0});
        AudioEngine::getInstance().clearCalls();
        for (const Step& step : c.steps)
            carry(s, step.piece, step.gap == 0 ? Vec2{512, 300} : gapPlace(s, step.gap), step.cancel);
        EXPECT_EQ(_errors, c.errors);
        EXPECT_EQ(praises(), c.praises);
        EXPECT_EQ(wrongs(), c.wrongs);
        // The tap sound belongs to the pick, so it is expected once for each step, even when the
        // drop is cancelled or lands beside the gaps.
        EXPECT_EQ(playedEffectCount("Tap Button.ogg"), static_cast<int>(c.steps.size()));
        EXPECT_EQ(s->pickedPiece, 0);
        int filled = 0;
        for (size_t g = 0; g < kPieces; ++g) {
            SCOPED_TRACE(g + 1);
            filled += c.filled[g];
            EXPECT_EQ(s->gapPictures[g]->isVisible(), c.filled[g]);
            EXPECT_EQ(s->gapBoxes[g]->isVisible(), c.filled[g]);
            // The question mark stands exactly while the gap is open, the reverse of the gap's
            // picture and box.
            EXPECT_EQ(s->questionMarks[g]->isVisible(), !c.filled[g]);
            // No time passes between the last drop and this check, so a rejected piece must be
            // back at once, not by way of an action.
            EXPECT_EQ(s->pieceBoxes[g]->getPosition() == s->pieceHomes[g], c.atHome[g]);
            if (c.atHome[g]) {
                EXPECT_EQ(s->pieceBoxes[g]->getLocalZOrder(), 6);
            }
            EXPECT_EQ(s->pieceBoxes[g]->isVisible(), c.visible[g]);
        }
        // rightDrops must equal the number of filled gaps, because the run moves on from a board
        // when its three gaps are done.
        EXPECT_EQ(s->rightDrops, filled);
    }
}

// Follows the hand on the virtual clock: absent at 1.9 s, present at 2.1 s, at gap 1 by 3.5 s, and
// put away by the next pick.
TEST_F(PatternTest, Hint) {
    // At position 1 the hand tours from piece 1 to gap 1 from 2 s on.
    jigso_pattern_1* s = open(1, 1, 2);
    ASSERT_NE(s, nullptr);
    Harness::advance(1.9);
    EXPECT_FALSE(s->hintHand.exists());
    carry(s, 2, {512, 300}); // a pick before the hand comes up does not stop it
    Harness::advance(0.2);
    ASSERT_TRUE(s->hintHand.exists());
    Sprite* hand = s->hintHand.sprite();
    EXPECT_EQ(hand->getParent(), s->boardLayer);
    EXPECT_EQ(hand->getLocalZOrder(), 500);
    EXPECT_FLOAT_EQ(hand->getRotation(), -50);
    EXPECT_EQ(hand->getPosition(), s->pieceBoxes[0]->getPosition());
    Harness::advance(1.4); // wait, fade in, the 1 s move to gap 1, now fading out there
    EXPECT_EQ(hand->getPosition(), s->gapPictures[0]->getPosition());
    carry(s, 3, {512, 300});
    // The hand is not removed but sent behind the board with its actions stopped, so the pointer
    // taken earlier can still be read here.
    EXPECT_EQ(hand->getLocalZOrder(), -1000);
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);

    // A later position puts the hand behind, at the board's origin.
    jigso_pattern_1* later = open(2, 2, 2);
    Harness::advance(2.1);
    ASSERT_TRUE(later->hintHand.exists());
    EXPECT_EQ(later->hintHand.sprite()->getLocalZOrder(), -1000);
    EXPECT_EQ(later->hintHand.sprite()->getPosition(), Vec2{});
    EXPECT_EQ(later->hintHand.sprite()->getNumberOfRunningActions(), 0u);
}

// Plays whole runs through the scene changes. It covers a run of four, the single advance after
// three quick drops, errors that do not carry over to the next board, and a run of one.
TEST_F(PatternTest, Runs) {
    // 2770 shows patterns 1 to 4, each a new scene with its voice, and ends once.
    AudioEngine::getInstance().clearCalls();
    jigso_pattern_1* s = openWorksheet(2770);
    ASSERT_NE(s, nullptr);
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        // Each pattern is a new scene, so the pointer has to be fetched again. The one from the
        // previous round belongs to a scene that has been replaced.
        s = runningLayer<jigso_pattern_1>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(patternNumber, p);
        EXPECT_EQ(runPosition, p);
        EXPECT_EQ(runLength, 4);
        EXPECT_EQ(s->record.patternPictures[0], patternRow(p)->pictures[0]);
        Harness::advance(kBoardIn);
        fillAll(s);
        EXPECT_EQ(s->rightDrops, 3);
        // The next scene is due within this time after the third right drop. After the fourth
        // board there is no next scene, so s stays valid for the checks below the loop.
        Harness::advance(0.6);
    }
    EXPECT_EQ(patternNumber, 4);
    EXPECT_EQ(playedEffectCount("(17) Help Pelkon complete the patterns.ogg"), 4);
    EXPECT_TRUE(logContains("whichgame 4"));
    EXPECT_FALSE(logContains("whichgame 5"));
    ASSERT_NE(jigso_pattern_star, nullptr);
    EXPECT_FALSE(jigso_pattern_star->resultShown());
    // Together with the 0.6 s above this makes 4.2 s after the last drop, the same wait the
    // shorter runs below use in one step.
    Harness::advance(3.6);
    EXPECT_TRUE(jigso_pattern_star->resultShown());
    EXPECT_EQ(level_complete->starCount, 5);
    EXPECT_EQ(runningLayer<jigso_pattern_1>(), s);
    EXPECT_FALSE(s->introHand->isVisible());
    EXPECT_FLOAT_EQ(s->donePicture->getScale(), 1);

    // Three right drops within 0.5 s advance the run once.
    clearLoggedLines();
    s = open(1, 1, 3);
    Harness::advance(kBoardIn);
    fillAll(s);
    Harness::advance(0.6);
    EXPECT_EQ(patternNumber, 2);
    // Waits past the moment when a second or third advance could fire, had each right drop started
    // one. The number must still be 2.
    Harness::advance(1);
    EXPECT_EQ(patternNumber, 2);
    EXPECT_EQ(logCount("total_time 2"), 1);
    EXPECT_EQ(logCount("whichgame 2"), 1);
    EXPECT_EQ(logCount("nooftimes 3"), 1);
    EXPECT_EQ(runningLayer<jigso_pattern_1>()->record.patternPictures[0], patternRow(2)->pictures[0]);

    // 632: three wrong drops on pattern 27 and none on 28 end with no error counted.
    s = openWorksheet(632);
    ASSERT_NE(s, nullptr);
    Harness::advance(kBoardIn);
    // The gaps of pattern 27 take pictures 1 and 2 counted from 0, the blueberries and the apple,
    // so this drop is wrong. The piece goes home each time, which lets the loop repeat the same
    // carry.
    for (int i = 0; i < 3; ++i) carry(s, 1, gapPlace(s, 2)); // piece 1's picture is not gap 2's
    EXPECT_EQ(_errors, 3);
    fillAll(s);
    Harness::advance(0.6);
    s = runningLayer<jigso_pattern_1>();
    EXPECT_EQ(patternNumber, 28);
    // The error count starts again with each board, so the three errors on pattern 27 do not cost
    // stars at the end of the run.
    EXPECT_EQ(_errors, 0);
    Harness::advance(kBoardIn);
    fillAll(s);
    Harness::advance(4.2);
    EXPECT_TRUE(jigso_pattern_star->resultShown());
    EXPECT_EQ(level_complete->starCount, 5);

    // 4346 ends after its one board.
    s = openWorksheet(4346);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(patternNumber, 50);
    Harness::advance(kBoardIn);
    fillAll(s);
    Harness::advance(4.2);
    // The same scene must still be running, which shows that a run of length 1 opens no second
    // board.
    EXPECT_EQ(runningLayer<jigso_pattern_1>(), s);
    EXPECT_TRUE(jigso_pattern_star->resultShown());
}

// Pattern 52 is a valid start, but a length of 2 leads on to 53. The refusal therefore happens in
// the middle of a run, after a board has been completed, and not when the run is opened.
TEST_F(PatternTest, ARunPastTheTableIsRefused) {
    jigso_pattern_1* s = open(52, 1, 2);
    ASSERT_NE(s, nullptr);
    Harness::advance(kBoardIn);
    clearLoggedLines();
    fillAll(s);
    Harness::advance(0.6);
    s = runningLayer<jigso_pattern_1>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->refused());
    EXPECT_TRUE(logContains("jigso_pattern_1: no pattern 53"));
    EXPECT_TRUE(InputHarness::dispatchEnabled()); // the overlay's buttons lead out
}
