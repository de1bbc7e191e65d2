// The safe story and its two puzzles on fixture content: the frame's taps, the
// ending with its diamonds, the safe jigsaw's judge, bar and gate, the counted
// pictures' placement and the tens and ones boxes.

#include "tests/games/puzzles/puzzle_fixture.h"

#include "games/puzzles/safe/Tijori_Tence_Once.h"
#include "games/puzzles/safe/Tijori_Worksheet_Jigshow.h"
#include "games/puzzles/safe/tens_ones.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"
#include "engine/visuals/progress_timer.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Piece k belongs at x = 400 + 60k and waits on the panel at x = 150 + 120k. The key is a word
// such as "Four", which createScene takes to find the entry.
std::string jigsaw(const std::string& key, int n) {
    std::vector<Vec2> targets, panel;
    for (int k = 0; k < n; ++k) {
        targets.push_back({400.0f + 60.0f * static_cast<float>(k), 300});
        panel.push_back({150.0f + 120.0f * static_cast<float>(k), 500});
    }
    return jigsoEntry(key, "safe_fixture.png", n, targets, panel);
}

// Writes a key with an array of n picture names, numbered from 0: pattern "tile" with n = 10 gives
// tile0.png to tile9.png, one for each digit.
std::string strings(const char* key, const std::string& pattern, int n) {
    std::string s = std::string("<key>") + key + "</key><array>";
    for (int i = 0; i < n; ++i) s += "<string>" + pattern + std::to_string(i) + ".png</string>";
    return s + "</array>";
}

std::string ints(const char* key, std::vector<int> v) {
    std::string s = std::string("<key>") + key + "</key><array>";
    for (int i : v) s += "<integer>" + std::to_string(i) + "</integer>";
    return s + "</array>";
}

// A test calls openSafe first, which also sets the frame pointer that openPuzzle works on. The two
// puzzles share this frame, so the same taps open either of them.
class SafeTest : public PuzzleSceneTest {
protected:
    void SetUp() override {
        PuzzleSceneTest::SetUp();
        PictureSizes::setOverride("safe_fixture.png", {300, 216});
        for (int d = 0; d <= 9; ++d) PictureSizes::setOverride("Number_" + std::to_string(d) + ".png", {120, 120});
        for (int d = 0; d <= 9; ++d) PictureSizes::setOverride("tile" + std::to_string(d) + ".png", {80, 80});
        PictureSizes::setOverride("corvel_tijori_close.png", {260, 260});
        PictureSizes::setOverride("corvel_temp_penal.png", {520, 340});
        writeContent("tijori_JigsawPuzzel.plist", jigsaw("Two", 2) + jigsaw("Four", 4) + jigsaw("Six", 6) +
                                                      jigsaw("Three", 3));
        // The Total_ keys match the numbers countLayoutKey returns, and the six integers stand in
        // the order of a CountLayout: first the start x and y, last the column and row steps.
        writeContent("Tijori_Tence_Once.plist", strings("Items", "item", 14) + strings("Numbers", "tile", 10) +
                                                    ints("Total_6", {200, 500, 60, 5, 70, 80}) +
                                                    ints("Total_7", {100, 500, 60, 0, 70, 80}) +
                                                    ints("Total_8", {100, 600, 50, 0, 60, 70}) +
                                                    ints("Total_9", {200, 600, 30, 5, 36, 36}));
    }

    // The frame is a member of the layer, so the pointer is set again with each scene; the
    // returned layer gives access to the puzzle's own fields.
    template <class T>
    T* openSafe(Scene* scene) {
        T* layer = run<T>(scene);
        frame = &layer->frame;
        return layer;
    }
    // The safe tap, then the teaser tap; the puzzle stands at 1.0 when this returns.
    void openPuzzle() {
        InputHarness::tapNow(frame->safe->getPosition());
        // The teaser has scale 0 and no touch area until the tap on the safe makes its panel grow.
        // Without this wait the second tap could miss it.
        Harness::advance(1.1);
        InputHarness::tapNow(frame->teaser->getPosition());
        Harness::advance(1.6);
        // A failed ASSERT in a helper leaves only the helper; the calling test carries on with the
        // failure recorded.
        ASSERT_TRUE(frame->puzzleOpen());
    }

    puzzles::SafeFrame* frame = nullptr;
};

} // namespace

TEST_F(SafeTest, TheFramesTaps) {
    ASSERT_NE(openSafe<Tijori_Worksheet_Jigshow>(Tijori_Worksheet_Jigshow::createScene("Two")), nullptr);
    InputHarness::tapNow(frame->teaser->getPosition());
    EXPECT_EQ(effectCount("Tap Button.ogg"), 0) << "the teaser at scale 0 has no area";
    InputHarness::tapNow(frame->safe->getPosition());
    InputHarness::tapNow(frame->safe->getPosition());
    EXPECT_EQ(effectCount("Tap Button.ogg"), 1) << "the safe is tapped once";
    // Opacity 254 looks the same as 255 but marks the safe as used. The mascot below and the
    // jigsaw pieces carry the same mark.
    EXPECT_EQ(frame->safe->getOpacity(), 254);
    EXPECT_FALSE(frame->hand->isVisible());
    Harness::advance(0.5); // the panel is growing: a tap already opens the puzzle
    InputHarness::tapNow(frame->teaser->getPosition());
    EXPECT_EQ(effectCount("Tap Button.ogg"), 2);
    Harness::advance(1.6);
    EXPECT_TRUE(frame->puzzleOpen());
    EXPECT_FALSE(frame->hand->isVisible()) << "a teaser tap within 1.5 s keeps the hand hidden";
    EXPECT_EQ(frame->teaser->getScaleX(), 0);

    // Two taps on the corner mascot within 2 s play one reaction.
    Node* mascot = o_tijori_Jigshow_star->cornerMascot;
    const Rect box = mascot->getBoundingBox();
    // An empty box would put the tap on a spot that hits nothing, and the check for a missing
    // second reaction would then pass for the wrong reason.
    ASSERT_FALSE(box.isEmpty());
    const Vec2 onMascot{box.getMidX(), box.getMidY()};
    InputHarness::tapNow(onMascot);
    Harness::step(1);
    EXPECT_EQ(mascot->getOpacity(), 254);
    Harness::advance(1.0);
    // A reaction draws a random number. With the record emptied here, any draw found after the
    // second tap would have to come from a second reaction.
    RandomSources::shared().clearDraws();
    InputHarness::tapNow(onMascot);
    EXPECT_TRUE(RandomSources::shared().draws().empty()) << "no second reaction";
    // Now 3.1 s after the first tap, the two seconds are over and the mascot's opacity is back at
    // 255.
    Harness::advance(2.1);
    EXPECT_EQ(mascot->getOpacity(), 255);
}

TEST_F(SafeTest, TheJigsawsJudgeBarAndGate) {
    auto* game = openSafe<Tijori_Worksheet_Jigshow>(Tijori_Worksheet_Jigshow::createScene("Four"));
    ASSERT_TRUE(game->hasPuzzle());
    EXPECT_EQ(game->jigsaw.pieces[1]->getPosition(), (Vec2{270, 500})) << "piece k at panel place k";
    Harness::advance(1.5);
    // This drag would be a correct drop if the puzzle were open. With the layer closed it picks
    // nothing and costs no error either.
    InputHarness::dragNow({game->jigsaw.pieces[0]->getPosition(), {400, 300}});
    EXPECT_FALSE(game->jigsaw.taken);
    EXPECT_EQ(game->jigsaw.placed, 0) << "no pick while the puzzle layer is closed";
    EXPECT_EQ(_errors, 0);
    openPuzzle();

    // The piece number counts from 1, and the target is read only when moved is true.
    struct Case {
        const char* what;
        int piece;
        Vec2 to; // none: let go without a move
        bool moved;
        bool right;
    };
    // The order matters. Piece 2 belongs at (460, 300): 50.5 to the right is refused and 50 below
    // is accepted, so the limit of 50 itself still counts. The third row relies on the second,
    // because a release without a move is judged by the box the previous drag left behind.
    const Case cases[] = {
        {"50 beside its place", 1, {450, 300}, true, true},
        {"50.5 beside it", 2, {510.5f, 300}, true, false},
        {"let go without a move: the last drag box", 2, {}, false, false},
        {"50 below its place", 2, {460, 250}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int errors = _errors, placed = game->jigsaw.placed;
        Sprite* piece = game->jigsaw.pieces[static_cast<size_t>(c.piece - 1)];
        InputHarness::pressNow(0, piece->getPosition());
        EXPECT_EQ(piece->getOpacity(), 254);
        if (c.moved) InputHarness::moveNow(0, c.to);
        InputHarness::liftNow(0, c.moved ? c.to : piece->getPosition());
        EXPECT_EQ(_errors, errors + (c.right ? 0 : 1));
        EXPECT_EQ(game->jigsaw.placed, placed + (c.right ? 1 : 0));
        Harness::advance(0.6);
        // After 0.6 s a refused piece is back at opacity 255 and order 2, ready for the next row;
        // a placed one keeps 254 and order 5.
        EXPECT_EQ(piece->getOpacity(), c.right ? 254 : 255);
        EXPECT_EQ(piece->getLocalZOrder(), c.right ? 5 : 2);
    }
    EXPECT_EQ(frame->keyBar->getPercentage(), 50) << "25 a piece";

    struct Bar {
        const char* key;
        std::vector<float> shown;
    };
    // A piece is worth the whole part of 100 / n. For six that is 16, so five pieces show 80 and
    // the sixth would end at 96, which is raised to 100 when the puzzle is complete.
    for (const Bar& b : {Bar{"Two", {50, 100}}, Bar{"Six", {16, 32, 48, 64, 80, 100}}}) {
        SCOPED_TRACE(b.key);
        auto* g = openSafe<Tijori_Worksheet_Jigshow>(Tijori_Worksheet_Jigshow::createScene(b.key));
        openPuzzle();
        std::vector<float> shown;
        for (size_t k = 0; k < g->jigsaw.pieces.size(); ++k) {
            InputHarness::dragNow({g->jigsaw.pieces[k]->getPosition(), g->content.targets[k]});
            // Gives the bar time to reach its new value before it is read.
            Harness::advance(0.3);
            shown.push_back(frame->keyBar->getPercentage());
        }
        EXPECT_EQ(shown, b.shown) << "96 is topped up to 100";
    }
}

TEST_F(SafeTest, TheEndingWithItsDiamonds) {
    auto* game = openSafe<Tijori_Worksheet_Jigshow>(Tijori_Worksheet_Jigshow::createScene("Two"));
    openPuzzle();
    InputHarness::dragNow({game->jigsaw.pieces[0]->getPosition(), game->content.targets[0]});
    // Diamond 0: delay 0.5, flight 0.5, size 0.2; diamond 1: delay 1.0, flight 1.0, size 0.7.
    RandomSources::shared().queueRand48({0, 0, 0, 1073741824, 1952257920, 1073741824});
    // The six values are queued before the solving drop, three for each of the first two diamonds,
    // so they are in place when the burst draws them. The remaining diamonds have no fixed values,
    // and the test checks only their number.
    InputHarness::dragNow({game->jigsaw.pieces[1]->getPosition(), game->content.targets[1]});
    const double solved = Harness::now();
    EXPECT_EQ(frame->padlock->getFileName(), "corvel_tijori_lock_open.png");
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 0);
    // The solved puzzle stays at full size for 4 s and then shrinks away within one second. The
    // samples at 3.95, 4.5 and 5.04 s lie before, during and after that.
    Harness::advanceTo(solved + 3.95);
    EXPECT_EQ(frame->puzzleLayer->getScaleX(), 1);
    EXPECT_EQ(frame->diamonds, 0);
    Harness::advanceTo(solved + 4.5);
    EXPECT_GT(frame->puzzleLayer->getScaleX(), 0);
    Harness::advanceTo(solved + 5.04);
    EXPECT_EQ(frame->puzzleLayer->getScaleX(), 0);
    EXPECT_EQ(frame->darkScreen->getScaleX(), 0);
    EXPECT_EQ(frame->safe->getFileName(), "corvel_tijori_open.png");
    EXPECT_EQ(frame->diamonds, 400);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);

    std::vector<Sprite*> diamonds;
    for (Node* n : game->getChildren())
        if (auto* s = dynamic_cast<Sprite*>(n); s && s->getFileName() == "corvel_diamond.png") diamonds.push_back(s);
    // The exact count is required before the first two entries are used by index below.
    ASSERT_EQ(diamonds.size(), 400u);
    // Read just after the burst, so the diamond times below, each 0.05 s past an event, keep a
    // small margin.
    const double burst = Harness::now();
    EXPECT_GE(diamonds[0]->getPositionX(), 350);
    EXPECT_LE(diamonds[0]->getPositionX(), 460);
    EXPECT_EQ(diamonds[0]->getPositionY(), 210);
    // Diamond 0 has passed its delay of 0.5 s and begun to grow, while diamond 1 waits a full
    // second and is still at scale 0.
    Harness::advanceTo(burst + 0.55);
    EXPECT_NEAR(diamonds[0]->getScaleX(), 0.08f, 0.05f) << "an even diamond pops to 0.08 first";
    EXPECT_EQ(diamonds[1]->getScaleX(), 0);
    Harness::advanceTo(burst + 1.05);
    EXPECT_FLOAT_EQ(diamonds[0]->getScaleX(), 0.2f);
    EXPECT_LT(diamonds[0]->getPositionY(), 0) << "landed below the screen";
    // Diamond 1 lands after 1.0 s of delay and 1.0 s of flight, at its final size of 0.7.
    Harness::advanceTo(burst + 2.05);
    EXPECT_NEAR(diamonds[1]->getScaleX(), 0.7f, 1e-4f);
    EXPECT_LT(diamonds[1]->getPositionY(), 0);
    // The result screen follows at 8.5 s after the solve, about 3.5 s after the diamonds burst.
    Harness::advanceTo(solved + 8.45);
    EXPECT_FALSE(o_tijori_Jigshow_star->resultShown());
    Harness::advanceTo(solved + 8.55);
    EXPECT_TRUE(o_tijori_Jigshow_star->resultShown());
}

TEST_F(SafeTest, CountedPlaces) {
    using V = std::vector<Vec2>;
    // The fourth number sets the length of a row: 3 gives rows of three, so seven pictures fill
    // two rows and start a third. The 0 in the next layout gives rows of five.
    const V seven = puzzles::countedPlaces(7, {100, 500, 60, 3, 70, 80});
    EXPECT_EQ(seven, (V{{100, 500}, {170, 500}, {240, 500}, {100, 420}, {170, 420}, {240, 420}, {100, 340}}));
    const V fifteen = puzzles::countedPlaces(15, {100, 500, 60, 0, 70, 80});
    EXPECT_EQ(fifteen[4], (Vec2{380, 500}));
    EXPECT_EQ(fifteen[5], (Vec2{100, 420}));
    // Ten pictures form a block of two rows. The eleventh opens the next block on the right, two
    // steps after the fifth: 380 + 2 x 70 = 520.
    EXPECT_EQ(fifteen[10], (Vec2{520, 500}));
    EXPECT_EQ(fifteen[14], (Vec2{800, 500}));
    const V twentyFive = puzzles::countedPlaces(25, {100, 600, 50, 0, 60, 70});
    EXPECT_EQ(twentyFive[10], (Vec2{460, 600}));
    EXPECT_EQ(twentyFive[15], (Vec2{460, 530}));
    // The last five of 25 go in a row below the blocks, at 600 - 2 x 70 - 30 = 430.
    EXPECT_EQ(V(twentyFive.begin() + 20, twentyFive.end()), (V{{100, 430}, {160, 430}, {220, 430}, {280, 430}, {340, 430}}));
    const puzzles::CountLayout t{100, 600, 30, 0, 40, 40};
    // From 41 pictures on, blocks stand 1.5 steps apart and three of them fill a block row.
    // Picture 11 is therefore at x = 100 + 160 + 60 = 320, and picture 31 returns to x = 100 at y
    // = 490.
    const V fortyFive = puzzles::countedPlaces(45, t);
    EXPECT_EQ(fortyFive[10], (Vec2{100 + 4 * 40 + 60, 600})) << "picture 11 after 1.5 steps";
    EXPECT_EQ(fortyFive[30], (Vec2{100, 600 - 80 - 30})) << "picture 31 starts the second block row";
    EXPECT_EQ(fortyFive[44], (Vec2{fortyFive[40].x + 4 * 40, fortyFive[40].y})) << "picture 45 closes its row";
    const V ninetyNine = puzzles::countedPlaces(99, t);
    EXPECT_EQ(ninetyNine[60], (Vec2{100, ninetyNine[35].y - 40 - 20})) << "picture 61";
    // The tenth block stays beside the ninth instead of starting another block row.
    EXPECT_EQ(ninetyNine[90], (Vec2{ninetyNine[84].x + 60, ninetyNine[84].y})) << "picture 91";
    // The samples sit on the edges of the ranges: 6 to 10, 11 to 20 and 21 to 40 have a key each,
    // while 1 to 5 share key 9 with 41 to 99.
    for (const auto& [n, key] : std::vector<std::pair<int, int>>{{1, 9}, {5, 9}, {6, 6}, {10, 6}, {11, 7}, {20, 7},
                                                                 {21, 8}, {40, 8}, {41, 9}, {99, 9}})
        EXPECT_EQ(puzzles::countLayoutKey(n), key) << n;
}

TEST_F(SafeTest, TensAndOnes) {
    auto* game = openSafe<Tijori_Tence_Once>(Tijori_Tence_Once::createScene(44, '='));
    ASSERT_TRUE(game->hasPuzzle());
    EXPECT_EQ(game->pictures.size(), 44u);
    EXPECT_FALSE(game->plus->isVisible());
    openPuzzle();
    // Presses the tile of the digit and releases so that the copy's centre, not the finger, ends
    // exactly at the given point.
    auto drop = [&](int digit, Vec2 at) {
        InputHarness::pressNow(0, game->tiles[static_cast<size_t>(digit)]->getPosition());
        InputHarness::moveNow(0, at - Vec2{0, 30}); // the copy rides 30 above the finger
        InputHarness::liftNow(0, at - Vec2{0, 30});
    };
    const Vec2 tens = game->tensDigit->getPosition(), ones = game->onesDigit->getPosition();
    drop(3, tens);
    drop(5, ones);
    EXPECT_EQ(game->entered, 35);
    // A second digit in a filled box replaces the first: 35 becomes 45. The box's tag holds its
    // value, 40, rather than the digit.
    drop(4, tens);
    EXPECT_EQ(game->entered, 45);
    EXPECT_EQ(game->tensDigit->getTag(), 40);
    EXPECT_EQ(game->tensDigit->getFileName(), "Number_4.png");
    EXPECT_EQ(_errors, 0);
    InputHarness::tapNow(game->okPanel->getPosition());
    EXPECT_EQ(wrongCount(), 1);
    EXPECT_EQ(game->entered, 0) << "a wrong Ok clears both boxes";
    EXPECT_EQ(game->onesDigit->getFileName(), "Number_0.png");
    EXPECT_EQ(_errors, 0) << "and costs no wrong answer";
    InputHarness::tapNow(game->okPanel->getPosition()); // still pulsing: ignored
    EXPECT_EQ(wrongCount(), 1);
    drop(7, {300, 400});
    EXPECT_EQ(_errors, 1) << "a digit dropped outside both boxes";
    drop(4, (tens + ones) * 0.5f); // the copy covers both centres: the tens box wins
    EXPECT_EQ(game->entered, 40);
    drop(4, ones);
    // Waits for the Ok panel's pulse to end, since a tap during it is ignored.
    Harness::advance(0.5);
    InputHarness::tapNow(game->okPanel->getPosition());
    EXPECT_TRUE(game->locked);
    EXPECT_EQ(praiseCount(), 1);
    InputHarness::tapNow(frame->teaser->getPosition());
    // If this drop were accepted, the tens would change and the number would read 14.
    drop(1, tens);
    EXPECT_EQ(game->entered, 44) << "after the right check every touch is ignored";
}
