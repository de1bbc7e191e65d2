// The car-repair story on fixture content: the timed phases with no touch, the
// random sparks, the repair ending, the line pairs as its model (wires by the
// count of right lines, labels at the content's sizes, text slots) and the car
// jigsaw (first free hit, the moving box of 50, glides, all wires at the solve).

#include "tests/games/puzzles/puzzle_fixture.h"

#include "games/puzzles/car/Car_Reparing_Jigshow.h"
#include "games/puzzles/car/Car_Reparing_MatchPair.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/testing/harness.h"
#include "engine/visuals/particle_system.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Every check of sparks, sounding or silent, counts plays of this one effect name.
constexpr const char* kSpark = "cable joint.ogg";

// Builds one plist entry: the strings first, then the two sizes, left before right. The first half
// of the items fills the left column and the second half the right, so "a.png, b.png, x.png,
// y.png" makes the rows a-x and b-y.
std::string entry(const std::string& key, const std::vector<std::string>& items, int sl = 100, int sr = 40) {
    std::string s = "<key>" + key + "</key><array>";
    for (const std::string& i : items) s += "<string>" + i + "</string>";
    return s + "<integer>" + std::to_string(sl) + "</integer><integer>" + std::to_string(sr) + "</integer></array>";
}

// Targets in a row at y 350, panel places in a row at y 600 (piece k at x 100 k).
std::string jigsaw(const std::string& key, int pieces) {
    // Two pieces give the targets (200, 350) and (400, 350) with the panel places (100, 600) and
    // (200, 600), so no piece starts near its own target.
    std::vector<Vec2> targets, panel;
    for (int k = 1; k <= pieces; ++k) {
        targets.push_back({200.0f * static_cast<float>(k), 350});
        panel.push_back({100.0f * static_cast<float>(k), 600});
    }
    return jigsoEntry(key, "car_fixture.png", pieces, targets, panel);
}

// Writes the content before a scene is opened and keeps a pointer to the scene opened last.
// Opening a second scene in one test redirects row(), line() and the pointers to the new one.
class CarTest : public PuzzleSceneTest {
protected:
    void SetUp() override {
        PuzzleSceneTest::SetUp();
        // Fixed sizes make the scale checks plain arithmetic: dog.png at 300 in a fit box of 60
        // must show at 60 / 300 = 0.2.
        PictureSizes::setOverride("car_fixture.png", {120, 120});
        PictureSizes::setOverride("dog.png", {300, 300});
        PictureSizes::setOverride("Circle_Water Activity_Picture_Main Screen_wam_pemrod.png", {40, 40});
        PictureSizes::setOverride("dummy_dot.png", {20, 20});
        // "Five" holds five pairs, the most that these tests see accepted. "Six" holds twelve
        // items, thus six pairs, and is there to be refused. "Mixed" sets its own sizes, 40 left
        // and 60 right, so that a mix-up of the two columns would show.
        writeContent("carReparing_Puzzle.plist",
                     entry("Three", {"a.png", "b.png", "c.png", "LABELA", "LABELB", "LABELC"}) +
                         entry("Two", {"a.png", "b.png", "x.png", "y.png"}) +
                         entry("Mixed", {"LABELWool", "LABELGlass", "LABELRubber", "dog.png", "LABELWindow",
                                         "LABELa long text that wraps"},
                               40, 60) +
                         entry("Five", {"a", "b", "c", "d", "e", "LABEL1", "LABEL2", "LABEL3", "LABEL4", "LABEL5"}) +
                         entry("Six", std::vector<std::string>(12, "LABELx")));
        // Both pieces of "Stack" lie on the same panel place (300, 600), so one press hits the two
        // of them and the order of picking becomes visible.
        writeContent("carReparing_Jigshow.plist", jigsaw("Two", 2) + jigsaw("Four", 4) + jigsaw("Three", 3) +
                                                      jigsoEntry("Stack", "car_fixture.png", 2, {{200, 350}, {400, 350}},
                                                                 {{300, 600}, {300, 600}}));
    }
    // Both columns in content order (the two shuffles swap nothing).
    Car_Reparing_MatchPair* openPairs(const std::string& key, int pairs) {
        // A draw of count - 1 picks the last of the items still open, which then swaps with
        // itself. For three pairs the queue is 2, 1 for one column and 2, 1 for the other.
        std::vector<uint32_t> identity;
        for (int pass = 0; pass < 2; ++pass)
            for (int count = pairs; count >= 2; --count) identity.push_back(static_cast<uint32_t>(count - 1));
        // The numbers must be queued before the scene is created, or the shuffles would draw
        // others and the row numbers in the tests would no longer match the content.
        RandomSources::shared().queueRaw32(identity);
        std::string copy = key; // the scene keeps its own copy
        pairs_ = run<Car_Reparing_MatchPair>(Car_Reparing_MatchPair::createScene(copy.c_str()));
        // Overwrites the characters that the scene was given. A scene that had kept only the
        // pointer would now read question marks, and the later check of its key name would fail.
        copy.assign(copy.size(), '?');
        return pairs_;
    }
    Car_Reparing_Jigshow* openJigsaw(const std::string& key) {
        // The same trap as in openPairs: the key is overwritten after creation, so the scene must
        // own its text.
        std::string copy = key;
        jigsaw_ = run<Car_Reparing_Jigshow>(Car_Reparing_Jigshow::createScene(copy.c_str()));
        copy.assign(copy.size(), '?');
        return jigsaw_;
    }
    const puzzles::LinePairsPuzzle::Row& row(int i) const { return pairs_->puzzle.rows[static_cast<size_t>(i)]; }
    // Drags from the left dot of one row to the right dot of another, counting rows from 0. With
    // the shuffles held still, equal numbers make a right line and different numbers a wrong one.
    void line(int from, int to) { InputHarness::dragNow({row(from).leftDot->getPosition(), row(to).rightDot->getPosition()}); }
    // A full wire is hidden by scale 0 and not by visibility, so its scale tells whether it shows.
    static int wholeWires(const puzzles::CarFrame& f) {
        int n = 0;
        for (Sprite* w : f.fullWires) n += w->getScaleX() > 0 ? 1 : 0;
        return n;
    }

    Car_Reparing_MatchPair* pairs_ = nullptr;
    Car_Reparing_Jigshow* jigsaw_ = nullptr;
};

} // namespace

TEST_F(CarTest, ThePhasesWithNoTouch) {
    ASSERT_NE(openPairs("Three", 3), nullptr);
    puzzles::CarFrame& f = pairs_->frame;
    EXPECT_EQ(o_carRepairStar->getLocalZOrder(), 500);
    EXPECT_FLOAT_EQ(o_carRepairStar->cornerMascot->getScaleX(), 0);
    EXPECT_EQ(f.car->getCurrentAnimationName(0), "Run_Step_02");
    EXPECT_EQ(f.car->getPosition(), (Vec2{1400, 180}));
    // The state expected at time t. A puzzleScale of -1 is no scale but a mark for "still spinning
    // in", where only a lower bound can be checked.
    struct At {
        double t;
        const char* carAnimation;
        float viewX;
        const char* part4;
        float puzzleScale;
        int voices;
    };
    // The rows sit shortly before and after the changes: the animation switches between 6.15 and
    // 6.25 and again before 6.45, and the view has slid from -1024 to 0 by 10.55. One scene runs
    // through all rows, so the times must rise.
    for (const At& a : {At{6.15, "Run_Step_02", -1024, "car_rep_step2_car_part4.png", 0, 0},
                        At{6.25, "Run_Step_03", -1024, "car_rep_step2_car_part4.png", 0, 0},
                        At{6.45, "Start", -1024, "car_rep_step2_car_part4.png", 0, 0},
                        At{7.6, "Run_Step_3", -1024, "car_rep_step2_car_part4.png", 0, 0},
                        At{10.55, "Run_Step_3", 0, "car_rep_step2_car_part4.png", 0, 0},
                        At{12.3, "Run_Step_3", 0, "car_rep_step2_car_frame1.png", 0, 0},
                        At{12.65, "Run_Step_3", 0, "car_rep_step2_car_frame2.png", 0, 0},
                        At{15.05, "Run_Step_3", 0, "car_rep_step2_car_frame2.png", -1, 0},
                        At{15.15, "Run_Step_3", 0, "car_rep_step2_car_frame2.png", 1, 1}}) {
        SCOPED_TRACE(a.t);
        Harness::advanceTo(a.t);
        EXPECT_EQ(f.car->getCurrentAnimationName(0), a.carAnimation);
        EXPECT_NEAR(f.repairView->getPositionX(), a.viewX, 0.5f);
        EXPECT_EQ(f.parts[3]->getFileName(), a.part4);
        // Exact scales are compared only at rest, at 0 and 1. In the middle of the spin-in the
        // value depends on the easing, so being past one half is enough.
        if (a.puzzleScale >= 0) EXPECT_FLOAT_EQ(f.puzzleLayer->getScaleX(), a.puzzleScale);
        else EXPECT_GT(f.puzzleLayer->getScaleX(), 0.5f);
        EXPECT_EQ(effectCount("Match the correct answers.ogg"), a.voices);
    }
    EXPECT_EQ(f.car->getPosition(), (Vec2{565, 180}));
    // Sparks from 15.2, every 1.75 s; every end is unrepaired, so each draw sounds.
    for (int k = 0; k < 4; ++k) {
        // The two samples lie 0.05 s on either side of each spark. For k = 3 the spark is due at
        // 15.2 + 5.25 = 20.45, so three have sounded at 20.40 and four at 20.50.
        Harness::advanceTo(15.15 + 1.75 * k);
        EXPECT_EQ(effectCount(kSpark), k) << k;
        Harness::advanceTo(15.25 + 1.75 * k);
        EXPECT_EQ(effectCount(kSpark), k + 1) << k;
    }
}

TEST_F(CarTest, ARandomSparkFlashesAndSoundsOnlyAtAnUnrepairedEnd) {
    ASSERT_NE(openPairs("Three", 3), nullptr);
    puzzles::CarFrame& f = pairs_->frame;
    // Wires are numbered from 1, while the vectors start at 0: repairing wire 2 changes index 1.
    // The left end is marked by opacity 254, the right end shrinks to nothing and the full wire
    // appears.
    f.repairWire(2);
    EXPECT_EQ(f.leftEnds[1]->getOpacity(), 254);
    EXPECT_FLOAT_EQ(f.rightEnds[1]->getScaleX(), 0);
    EXPECT_GT(f.fullWires[1]->getScaleX(), 0);
    struct Draw {
        int j; // the draw, 0..5: spark j + 1
        bool sounds;
    };
    // Sparks 0 to 2 belong to the left ends and 3 to 5 to the right ends. Wire 2 therefore owns
    // the draws 1 and 4, which must stay silent, while 0 and 5 belong to wires 1 and 3.
    for (const Draw& d : {Draw{0, true}, Draw{1, false}, Draw{4, false}, Draw{5, true}}) {
        SCOPED_TRACE(d.j);
        AudioEngine::getInstance().clearCalls();
        // Fixes the next random draw, so it has to come before the call that uses it.
        RandomSources::shared().queueInts({d.j});
        f.randomSpark(0);
        EXPECT_EQ(effectCount(kSpark), d.sounds ? 1 : 0);
        // After 0.25 s the flash is at work, and after 0.75 s in total it has shrunk back to 0.
        // The scale runs the same way for a repaired end, so only the far-off position hides that
        // spark.
        Harness::advance(0.25);
        ParticleSystem* spark = f.sparks[static_cast<size_t>(d.j)];
        EXPECT_GT(spark->getScaleX(), 0) << "it flashes where it stands";
        EXPECT_EQ(spark->getPosition() == (Vec2{5555, 5555}), !d.sounds) << "a repaired end's spark is out of sight";
        Harness::advance(0.5);
        EXPECT_FLOAT_EQ(spark->getScaleX(), 0);
    }
    // Any index is checked.
    f.repairWire(0);
    f.repairWire(4);
    f.sparkAway(7);
    // Wires run from 1 to 3 and sparks from 1 to 6, so 0, 4 and 7 lie just outside. The calls must
    // change nothing, which leaves wire 2 as the only whole one.
    EXPECT_EQ(wholeWires(f), 1);
}

TEST_F(CarTest, TheLinePairsRepairAWirePerRightLine) {
    ASSERT_NE(openPairs("Three", 3), nullptr);
    puzzles::CarFrame& f = pairs_->frame;
    // At 15.2 s the puzzle layer has reached its full scale. A line drawn earlier would be ignored
    // and the counts below would stay at 0.
    Harness::advance(15.2);
    // Wires follow the count of right lines, whichever rows they join.
    line(2, 0);
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(wholeWires(f), 0);
    // Row 2 is joined first on purpose: if the wire followed the row number, wire 3 would appear
    // here instead of wire 1.
    line(2, 2);
    EXPECT_EQ(wholeWires(f), 1);
    EXPECT_GT(f.fullWires[0]->getScaleX(), 0) << "the first line repairs wire 1";
    line(0, 0);
    EXPECT_GT(f.fullWires[1]->getScaleX(), 0);
    bool stopped = false;
    for (const auto& c : AudioEngine::getInstance().calls()) stopped = stopped || c.op == AudioCall::Op::StopAllEffects;
    EXPECT_TRUE(stopped) << "the voices stop what plays";
    line(1, 1);
    const double solved = Harness::now();
    EXPECT_EQ(wholeWires(f), 3);
    // The layer still stands at full scale just before the spin-out begins at 3.2 s and is gone
    // 0.45 s after that.
    Harness::advanceTo(solved + 3.15);
    EXPECT_FLOAT_EQ(f.puzzleLayer->getScaleX(), 1);
    Harness::advanceTo(solved + 3.65);
    EXPECT_FLOAT_EQ(f.puzzleLayer->getScaleX(), 0) << "spin-out 3.2 s";
    EXPECT_FALSE(pairs_->isScheduled("randomSpark"));

    // Two pairs: the last wire shows whole under its unrepaired ends, its spark away.
    ASSERT_NE(openPairs("Two", 2), nullptr);
    puzzles::CarFrame& g = pairs_->frame;
    Harness::advance(15.2);
    line(0, 0);
    line(1, 1);
    // Two right lines repair wires 1 and 2, and the solve shows the third although no line stands
    // for it. Its ends keep opacity 255, and only its left spark, index 2, is moved away; the
    // right one, index 5, stays.
    EXPECT_EQ(wholeWires(g), 3);
    EXPECT_EQ(g.leftEnds[2]->getOpacity(), 255);
    EXPECT_EQ(g.rightEnds[2]->getOpacity(), 255);
    EXPECT_EQ(g.sparks[2]->getPosition(), (Vec2{5555, 5555}));
    EXPECT_NE(g.sparks[5]->getPosition(), (Vec2{5555, 5555}));
    EXPECT_FALSE(pairs_->isScheduled("randomSpark"));
}

TEST_F(CarTest, TheLinePairsRowsLabelsAndSlots) {
    ASSERT_NE(openPairs("Mixed", 3), nullptr);
    EXPECT_TRUE(logged("New String ::: LABELWool"));
    Harness::advance(2);
    // Right rows land at the x of the row whose slot they took: 417 for a picture, 427 for a text.
    EXPECT_FLOAT_EQ(row(0).rightCard->getPositionX(), 417);
    EXPECT_FLOAT_EQ(row(1).rightLabel->getPositionX(), 427);
    EXPECT_FLOAT_EQ(row(0).leftLabel->getPositionX(), 85);
    EXPECT_FLOAT_EQ(row(0).leftDot->getPositionX(), 165);
    EXPECT_FLOAT_EQ(row(0).rightDot->getPositionX(), 328);
    EXPECT_FLOAT_EQ(row(2).leftDot->getPositionY(), 250);
    // S_L and S_R: the font sizes (smaller where the text would leave the board) and the picture's fit box.
    EXPECT_LE(row(0).leftLabel->getFontSize(), 40);
    EXPECT_LE(row(1).rightLabel->getFontSize(), 60);
    EXPECT_FLOAT_EQ(row(0).rightCard->getScaleX(), 60.0f / 300);
    // The LABEL prefix marks an item as text and is cut off before the rest is shown.
    EXPECT_EQ(row(2).rightLabel->getString(), "a long text that wraps");
    // Half of the wrap width added to the label's x gives 427 + 39 = 466, which is the rim.
    EXPECT_FLOAT_EQ(row(2).rightLabel->getDimensions().width, 78);
    EXPECT_GT(row(2).rightLabel->getLineCount(), 1);
    // Every text stays on the board: a left one between the rim (40) and its dot (145), a right one
    // inside the rim (466), each within its row.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Rect left = row(i).leftLabel->getBoundingBox(), right = row(i).rightLabel->getBoundingBox();
        EXPECT_GE(left.getMinX(), 36);
        EXPECT_LE(left.getMaxX(), 145);
        EXPECT_LE(right.getMaxX(), 467);
        EXPECT_LE(right.size.height, 140);
    }
    EXPECT_TRUE(pairs_->puzzle.marker->isVisible()) << "the marker is not hidden; the backdrop covers it";

    // Touches count only once the puzzle layer has spun in: before it, at scale 0
    // or turning, a line is neither wrong nor right.
    ASSERT_NE(openPairs("Three", 3), nullptr);
    for (const float wait : {1.7f, 13.2f}) { // to 1.7 s, at scale 0, and to 14.9 s, spinning in
        Harness::advance(wait);
        ASSERT_LT(pairs_->frame.puzzleLayer->getScaleX(), 1);
        // A wrong and a right line are both tried, so neither the error count nor the join count
        // may move while the layer is closed.
        line(0, 1);
        line(0, 0);
        EXPECT_EQ(_errors, 0) << wait;
        EXPECT_EQ(pairs_->puzzle.joined, 0) << wait;
    }
    // 14.9 + 0.3 = 15.2 s: the same two lines now count, which shows that the wait alone made the
    // difference.
    Harness::advance(0.3);
    line(0, 1);
    EXPECT_EQ(_errors, 1);
    line(0, 0);
    EXPECT_EQ(pairs_->puzzle.joined, 1);
}

TEST_F(CarTest, BadLinePairsContentKeepsTheStoryWithoutRows) {
    // One key has an entry with too many pairs and the other has no entry at all. Both must end in
    // the same state: a running scene, a logged error and no puzzle.
    for (const char* key : {"Six", "Missing"}) {
        SCOPED_TRACE(key);
        // The log is emptied for each key, so an error from the first round cannot satisfy the
        // check of the second.
        clearLoggedLines();
        ASSERT_NE(openPairs(key, 2), nullptr);
        EXPECT_FALSE(pairs_->hasPuzzle());
        EXPECT_EQ(carKeyName, key) << "the key is a copy";
        bool error = false;
        for (const LogLine& l : loggedLines())
            error = error || l.text.rfind(std::string("content error: carReparing_Puzzle.plist ") + key, 0) == 0;
        EXPECT_TRUE(error);
        // Thirty seconds is about twice the time the story needs to open the puzzle. Without rows
        // nothing can be solved, so no result may come up.
        Harness::advance(30);
        EXPECT_FALSE(o_carRepairStar->resultShown());
    }
    ASSERT_NE(openPairs("Five", 5), nullptr);
    // Five pairs still load, which places the limit between this entry and the six pairs refused
    // above.
    EXPECT_EQ(pairs_->puzzle.pairs(), 5);
}

TEST_F(CarTest, TheRepairEndingsTimeline) {
    ASSERT_NE(openPairs("Two", 2), nullptr);
    puzzles::CarFrame& f = pairs_->frame;
    Harness::advance(15.2);
    line(0, 0);
    // Cleared just before the last line, so the counts below hold only the sounds of the ending
    // and not those of the arrival.
    AudioEngine::getInstance().clearCalls();
    line(1, 1);
    // The ending is timed from the solving line, not from the start of the scene.
    const double t0 = Harness::now();
    EXPECT_EQ(f.viewSparks[0]->getPosition(), (Vec2{5555, 5555}));
    struct At {
        double t;
        int horns, startUps, claps;
        bool result;
        float viewX;
    };
    // The pairs of rows close in on each event: horn and engine at about 4.0 s, second horn and
    // clapping at 11.0 s, the result at 14.5 s. By 9.35 s the view has slid out to 1024.
    for (const At& a : {At{3.95, 0, 0, 0, false, 0}, At{4.05, 1, 1, 0, false, 0}, At{9.35, 1, 1, 0, false, 1024},
                        At{10.95, 1, 1, 0, false, 1024}, At{11.05, 2, 1, 1, false, 1024},
                        At{14.45, 2, 1, 1, false, 1024}, At{14.55, 2, 1, 1, true, 1024}}) {
        SCOPED_TRACE(a.t);
        Harness::advanceTo(t0 + a.t);
        EXPECT_EQ(effectCount("Car horn sound effect.ogg"), a.horns);
        EXPECT_EQ(effectCount("Car start up sound effect.ogg"), a.startUps);
        EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), a.claps) << "call_level_complete";
        EXPECT_EQ(o_carRepairStar->resultShown(), a.result);
        EXPECT_NEAR(f.repairView->getPositionX(), a.viewX, 0.5f);
    }
    // The car is back in the animation it arrived with and has driven on to the left of its repair
    // place at 565.
    EXPECT_EQ(f.car->getCurrentAnimationName(0), "Run_Step_02");
    EXPECT_LT(f.car->getPositionX(), 565);
}

TEST_F(CarTest, TheJigsawsPickMovingBoxAndGlides) {
    ASSERT_NE(openJigsaw("Two"), nullptr);
    EXPECT_TRUE(logged("100.000000"));
    EXPECT_EQ(jigsaw_->jigsaw.wholePicture->getOpacity(), 50);
    EXPECT_EQ(jigsaw_->jigsaw.wholePicture->getPosition(), (Vec2{280, 347}));
    EXPECT_FLOAT_EQ(jigsaw_->frame.wireBox->getScaleX(), 0.84f);
    EXPECT_EQ(jigsaw_->jigsaw.pieces[0]->getPosition(), (Vec2{100, 600})) << "shown at once, in the closed layer";
    Harness::advance(15.2);
    Sprite* one = jigsaw_->jigsaw.pieces[0];

    // 50 from the place is right, 50.5 wrong; the voice of a wrong drop comes at once.
    AudioEngine::getInstance().clearCalls();
    // The target of piece 1 is (200, 350), so this drop misses by 50.5 in x alone and is sent
    // back.
    InputHarness::dragNow({one->getPosition(), {250.5f, 350}});
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(wrongCount(), 1);
    InputHarness::pressNow(0, one->getPosition());
    EXPECT_FALSE(jigsaw_->jigsaw.taken) << "on its way back it cannot be picked";
    InputHarness::liftNow(0, one->getPosition());
    // The piece needs about half a second to glide home. Its position is read again for the next
    // drag, so it has to be at rest and free to be picked.
    Harness::advance(0.55);
    // This drop is 50 off in both x and y. It counts although the straight distance is about 70.7,
    // so the rule is a box with its edges included and not a circle.
    InputHarness::dragNow({one->getPosition(), {250, 400}});
    EXPECT_EQ(jigsaw_->jigsaw.placed, 1);
    EXPECT_EQ(praiseCount(), 0);
    // The praise is due between 0.45 s and 0.55 s after the drop, when the glide to the target
    // ends.
    Harness::advance(0.45);
    EXPECT_EQ(praiseCount(), 0);
    Harness::advance(0.1);
    EXPECT_EQ(praiseCount(), 1) << "praise when the piece arrives";
    EXPECT_EQ(one->getPosition(), (Vec2{200, 350}));

    // A release without a move is judged with the last moving box: that of piece 1, right for nobody else.
    InputHarness::tapNow(jigsaw_->jigsaw.pieces[1]->getPosition());
    EXPECT_EQ(_errors, 2);
    // The wrongly judged piece has to finish its way back before it can be taken again.
    Harness::advance(0.55);
    const double solving = Harness::now();
    InputHarness::dragNow({jigsaw_->jigsaw.pieces[1]->getPosition(), {400, 350}});
    puzzles::CarFrame& f = jigsaw_->frame;
    EXPECT_EQ(wholeWires(f), 3) << "all wires at the solve";
    // Ends are numbered from 1 to 6 here, as the sparks are, and not from 0.
    for (int j = 1; j <= 6; ++j) EXPECT_TRUE(f.repaired(j)) << j;
    Harness::advanceTo(solving + 3.65);
    EXPECT_FLOAT_EQ(f.puzzleLayer->getScaleX(), 1);
    Harness::advanceTo(solving + 4.15);
    EXPECT_FLOAT_EQ(f.puzzleLayer->getScaleX(), 0) << "spin-out 3.7 s";
    EXPECT_FALSE(jigsaw_->isScheduled("randomSpark")) << "the end began at the solve: the spark timer stopped";
    AudioEngine::getInstance().clearCalls();
    // Four seconds would hold at least two sparks at one every 1.75 s, so a count of 0 means that
    // the timer is really off.
    Harness::advance(4);
    EXPECT_EQ(effectCount(kSpark), 0) << "silent";
    Harness::advanceTo(solving + 14.55);
    EXPECT_TRUE(o_carJigshowStar->resultShown());
    EXPECT_EQ(_errors, 2);
}

TEST_F(CarTest, TheJigsawTakesTheFirstFreePieceUnderTheFinger) {
    ASSERT_NE(openJigsaw("Stack"), nullptr);
    AudioEngine::getInstance().clearCalls();
    // Both pieces already lie here, but the layer has not opened yet, so the press must neither
    // pick one nor count as an error.
    InputHarness::pressNow(0, {300, 600});
    InputHarness::liftNow(0, {300, 600});
    EXPECT_EQ(effectCount("Tap Button.ogg"), 0) << "no piece is picked before the puzzle has spun in";
    EXPECT_EQ(_errors, 0);
    Harness::advance(15.2);
    InputHarness::pressNow(0, {300, 600});
    // The selection is numbered from 1: this is pieces[0], the earlier of the two that share the
    // place.
    EXPECT_EQ(jigsaw_->jigsaw.selected, 1);
    EXPECT_EQ(effectCount("Tap Button.ogg"), 1);
    EXPECT_EQ(jigsaw_->jigsaw.pieces[0]->getOpacity(), 254);
    EXPECT_EQ(jigsaw_->jigsaw.pieces[0]->getLocalZOrder(), 10);
    InputHarness::moveNow(0, {210, 340});
    EXPECT_EQ(jigsaw_->jigsaw.pieces[0]->getPosition(), (Vec2{210, 340})) << "its centre follows the finger";
    // (210, 340) is 10 away from the target in each direction, well inside the box of 50, so the
    // release places the piece.
    InputHarness::liftNow(0, {210, 340});
    EXPECT_EQ(jigsaw_->jigsaw.placed, 1);
}

TEST_F(CarTest, BadJigsawContentKeepsTheStoryWithoutPieces) {
    // Here "Three" is an entry that exists but has a number of pieces the scene refuses, while
    // "Missing" has no entry. The story must go on in both cases.
    for (const char* key : {"Three", "Missing"}) {
        SCOPED_TRACE(key);
        ASSERT_NE(openJigsaw(key), nullptr);
        EXPECT_FALSE(jigsaw_->hasPuzzle());
        EXPECT_EQ(carJigshowKeyName, key);
        Harness::advance(30);
        EXPECT_FALSE(o_carJigshowStar->resultShown());
    }
}
