// The road story on fixture content: the ending's timeline, the road's steps,
// the road jigsaw's pick and judge, and the road line pairs' table, layout,
// styles, hint and listener.

#include "tests/games/puzzles/puzzle_fixture.h"

#include "games/puzzles/road/road_jigso.h"
#include "games/puzzles/road/road_making.h"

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

#include <string>
#include <vector>

using namespace engine;
using puzzles::RoadStyle;

namespace {

// The timeline test counts plays of this effect as a running total: one shortly after 10 s of the
// ending, two by 14.05 s.
constexpr const char* kClap = "clapping-beginning-and-e.ogg";

// Places as the shipped file has them: targets at the cut's centres over (728, 325),
// panel places far from them; "9" sets two pieces on top of each other.
std::string level(int n, int pieces) {
    // Piece k goes to x = 650 + 60k on the picture and starts at x = 100 + 120k on the panel, so
    // piece 3 travels from (460, 600) to (830, 325). The 275 units of height between the rows keep
    // a press on a panel piece away from the targets.
    std::vector<Vec2> targets, panel;
    for (int k = 0; k < pieces; ++k) {
        targets.push_back({650.0f + 60.0f * static_cast<float>(k), 325});
        panel.push_back({100.0f + 120.0f * static_cast<float>(k), 600});
    }
    return jigsoEntry(std::to_string(n), "road_fixture.png", pieces, targets, panel);
}

// A test first calls openJigsaw or openPairs, which runs a scene and stores its layer here; the
// helpers below read that stored pointer. They act on the scene opened last, so positions must be
// read anew after another open.
class RoadTest : public PuzzleSceneTest {
protected:
    void SetUp() override {
        PuzzleSceneTest::SetUp();
        // The picture is 120 x 120 so that its cells come out whole: three columns of 40 and two
        // rows of 60, the rectangles TheJigsawsPickAndJudge expects.
        PictureSizes::setOverride("road_fixture.png", {120, 120});
        PictureSizes::setOverride("Circle_Water Activity_Picture_Main Screen_wam_pemrod.png", {40, 40});
        PictureSizes::setOverride("dummy_dot.png", {20, 20});
        // Keys 2, 4 and 6 are piece counts the puzzle accepts, and key 3 has a well-formed entry
        // whose count is refused. Key 9 gives both pieces the panel place (300, 600). Key 99 is
        // left out on purpose: a test opens it to get the missing-entry error.
        writeContent("road_jigso_data.plist", level(2, 2) + level(4, 4) + level(6, 6) + level(3, 3) +
                                                  jigsoEntry("9", "road_fixture.png", 2, {{650, 325}, {750, 325}},
                                                             {{300, 600}, {300, 600}}));
    }
    road_jigso* openJigsaw(int number) {
        jigsaw = run<road_jigso>(road_jigso::createScene(number));
        return jigsaw;
    }
    // The number r is queued before the scene is created, so it is already waiting when the build
    // draws its layout. It picks the order of the right-hand items, as in roadLayout(n, r); the
    // default of 1 keeps tests that don't care about the order repeatable.
    road_making* openPairs(int gameNumber, int r = 1) {
        RandomSources::shared().queueInts({r});
        pairs = run<road_making>(road_making::createScene(gameNumber));
        return pairs;
    }
    // Drags piece k straight onto target k without advancing the clock in between, so a caller can
    // read Harness::now() right afterwards as the moment of the last drop.
    void solveJigsaw() {
        for (size_t k = 0; k < jigsaw->jigsaw.pieces.size(); ++k)
            InputHarness::dragNow({jigsaw->jigsaw.pieces[k]->getPosition(), jigsaw->jigsaw.targets[k]->getPosition()});
    }
    Sprite* dot(int i, bool left) const {
        const auto& d = pairs->puzzle.dots[static_cast<size_t>(i)];
        return left ? d.left : d.right;
    }
    // The line ends on the side opposite to its start: line(3, false, 0) runs from right dot 3 to
    // left dot 0. Equal indices make a correct pair, different ones a miss.
    void line(int from, bool fromLeft, int to) {
        InputHarness::dragNow({dot(from, fromLeft)->getPosition(), dot(to, !fromLeft)->getPosition()});
    }
    // Matches the id as well as the operation, so stopping some other effect doesn't count. It
    // searches the calls logged since the last clearCalls.
    static bool stoppedEffect(int id) {
        for (const AudioCall& c : AudioEngine::getInstance().calls())
            if (c.op == AudioCall::Op::StopEffect && c.id == id) return true;
        return false;
    }

    road_jigso* jigsaw = nullptr;
    road_making* pairs = nullptr;
};

} // namespace

// Checks the freshly built scene, solves the two-piece jigsaw, then samples the ending just before
// and just after its events. One run of the clock serves the whole table.
TEST_F(RoadTest, TheBuildAndTheEndingsTimeline) {
    ASSERT_NE(openJigsaw(2), nullptr);
    puzzles::RoadFrame& frame = jigsaw->frame;
    ASSERT_NE(road_jigso_star, nullptr);
    EXPECT_FLOAT_EQ(road_jigso_star->cornerMascot->getScaleX(), 0);
    EXPECT_EQ(road_jigso_star->getLocalZOrder(), 10);
    EXPECT_EQ(frame.popup->getLocalZOrder(), 5);
    EXPECT_FALSE(frame.carMascot->isVisible());
    EXPECT_EQ(frame.carMascot->getLocalZOrder(), -2);
    EXPECT_EQ(frame.mascot->getCurrentAnimationName(0), "Side_Idle");
    EXPECT_EQ(effectCount("(20)Solve the Jigsaw Puzzle.ogg"), 1);
    Harness::advance(1.05);
    EXPECT_FLOAT_EQ(frame.popup->getScaleX(), 1) << "grown in over 1 s";

    solveJigsaw();
    const double solved = Harness::now();
    // The samples at 1.45 s and 1.55 s enclose the 1.5 s wait: no footsteps at the first, walk and
    // footsteps at the second.
    Harness::advanceTo(solved + 1.45);
    EXPECT_EQ(effectCount("foot step on road.ogg"), 0) << "the ending waits 1.5 s";
    Harness::advanceTo(solved + 1.55);
    // The zero point is computed from the solve and not read from the clock, which already stands
    // 0.05 s later. The times in the table therefore count from the ending's real start.
    const double t0 = solved + 1.5;
    EXPECT_EQ(frame.mascot->getCurrentAnimationName(0), "Side_Walk_Step_02");
    EXPECT_FLOAT_EQ(frame.mascot->getTimeScale(), 0.7f);
    EXPECT_EQ(effectCount("foot step on road.ogg"), 1);
    // The effect's id is taken while the footsteps are playing. The table later asks whether this
    // very effect was stopped, not just whether something was.
    const int footsteps = frame.footsteps;
    const Vec2 carAt = frame.car->getPosition();
    // The expected state t seconds after t0. The sound flags stay true once the sound has been
    // played, because they are compared with counts that only grow, and claps is such a running
    // total as well.
    struct At {
        double t;
        bool stopped, horn, chainsaw, complete, result, mascotShown, carMascotShown, carMoved;
        float popup;
        int claps;
    };
    // The rows must stay in ascending order, since the clock only moves forward. They come close
    // around the changes: the popup is gone by 1.05 s; near 10 s the footsteps stop, the horn
    // sounds and the mascot on foot gives way to the one in the car; the car has moved by 10.55 s;
    // the chainsaw starts near 11 s and the result screen appears near 17.5 s.
    for (const At& a : {At{0.95, false, false, false, false, false, true, false, false, 0.05f, 0},
                        At{1.05, false, false, false, false, false, true, false, false, 0, 0},
                        At{9.95, false, false, false, false, false, true, false, false, 0, 0},
                        At{10.05, true, true, false, false, false, false, true, false, 0, 1},
                        At{10.55, true, true, false, false, false, false, true, true, 0, 1},
                        At{10.95, true, true, false, false, false, false, true, true, 0, 1},
                        At{11.05, true, true, true, false, false, false, true, true, 0, 1},
                        At{14.05, true, true, true, true, false, false, true, true, 0, 2},
                        At{17.45, true, true, true, true, false, false, true, true, 0, 2},
                        At{17.55, true, true, true, true, true, false, true, true, 0, 2}}) {
        SCOPED_TRACE(a.t);
        Harness::advanceTo(t0 + a.t);
        EXPECT_EQ(stoppedEffect(footsteps), a.stopped);
        EXPECT_EQ(effectCount("Car horn sound effect.ogg"), a.horn ? 1 : 0);
        EXPECT_EQ(effectCount("Chainsaw start.ogg"), a.chainsaw ? 1 : 0);
        EXPECT_EQ(road_jigso_star->resultShown(), a.result);
        EXPECT_EQ(frame.mascot->isVisible(), a.mascotShown);
        EXPECT_EQ(frame.carMascot->isVisible(), a.carMascotShown);
        // Compared with the position saved when the walk began. At 10.05 s the car, though already
        // occupied, still stands there; at 10.55 s it has left.
        EXPECT_EQ(frame.car->getPosition() != carAt, a.carMoved);
        EXPECT_NEAR(frame.popup->getScaleX(), a.popup, 0.06f);
        EXPECT_EQ(effectCount(kClap), a.claps) << "full_paticle at 10 s and inside call_level_complete";
    }
    // Still turning after the car has gone, until the result screen holds the game.
    const float turned = frame.wheels[0]->getRotation();
    // 7 x 180 is 1260 degrees, three and a half turns. At 180 degrees a second that fits seven
    // seconds of turning, from about 10.5 s, when the car sets off, to the result screen at 17.5
    // s.
    EXPECT_NEAR(turned, 7.0f * 180, 4);
    Harness::advance(1);
    EXPECT_FLOAT_EQ(frame.wheels[0]->getRotation(), turned);
    EXPECT_EQ(_errors, 0);
}

// The left side of the road starts at x = -110 and has 350 units to cover, shared equally among
// the steps. With 2 pieces a step is 175 (65, then 240); with 4 it is 87.5, so the first stop is
// -22.5; with 6 it is about 58.3. The pairs puzzle follows the same rule.
TEST_F(RoadTest, TheRoadEndsAt240WhateverTheSteps) {
    for (const int pieces : {2, 4, 6}) {
        SCOPED_TRACE(pieces);
        ASSERT_NE(openJigsaw(pieces), nullptr);
        Harness::advance(1.1);
        EXPECT_FLOAT_EQ(jigsaw->frame.leftSide->getPositionX(), -110);
        std::vector<float> xs;
        for (size_t k = 0; k < jigsaw->jigsaw.pieces.size(); ++k) {
            InputHarness::dragNow({jigsaw->jigsaw.pieces[k]->getPosition(), jigsaw->jigsaw.targets[k]->getPosition()});
            // A step of the road takes up to a second, so x is read 1.01 s after the drop; an
            // earlier reading could catch the road halfway.
            Harness::advance(1.01);
            xs.push_back(jigsaw->frame.leftSide->getPositionX());
        }
        EXPECT_NEAR(xs.front(), -110 + 350.0f / static_cast<float>(pieces), 0.01f);
        EXPECT_NEAR(xs.back(), 240, 0.01f);
    }
    for (const int game : {32, 21, 19}) { // n = 2, 3, 4
        SCOPED_TRACE(game);
        ASSERT_NE(openPairs(game), nullptr);
        // Lines drawn during the opening hint are ignored, and the hint is over at 4.05 s. Without
        // this wait the first line would join nothing and the road would not move.
        Harness::advance(4.05);
        const int n = pairs->puzzle.pairs();
        for (int i = 0; i < n; ++i) {
            line(i, true, i);
            Harness::advance(1.01);
            // Here the position is checked after each join. With three pairs the stops are about
            // 6.67, 123.33 and 240.
            EXPECT_NEAR(pairs->frame.leftSide->getPositionX(), -110 + 350.0f / static_cast<float>(n) * (i + 1), 0.01f);
        }
        EXPECT_NEAR(pairs->frame.leftSide->getPositionX(), 240, 0.01f);
    }
}

TEST_F(RoadTest, TheJigsawsPickAndJudge) {
    ASSERT_NE(openJigsaw(2), nullptr);
    const Size picture = jigsaw->jigsaw.wholePicture->getContentSize();
    EXPECT_EQ(jigsaw->jigsaw.pieces[0]->getTextureRect(), (Rect{40, 0, 40, 60})) << "the middle third's upper cell";
    // Texture rows count down from the top of the picture, so the lower cell starts at y = 60,
    // where the upper one ends.
    EXPECT_EQ(jigsaw->jigsaw.pieces[1]->getTextureRect(), (Rect{40, 60, 40, 60}));
    EXPECT_EQ(picture, (Size{120, 120}));
    EXPECT_EQ(jigsaw->jigsaw.wholePicture->getOpacity(), 50);
    EXPECT_EQ(jigsaw->jigsaw.wholePicture->getPosition(), (Vec2{728, 325}));
    Harness::advance(1.1);

    // A tap without a move is a wrong drop: counted, back at once, no ending.
    AudioEngine::getInstance().clearCalls();
    InputHarness::tapNow(jigsaw->jigsaw.pieces[0]->getPosition());
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(wrongCount(), 1);
    EXPECT_EQ(jigsaw->jigsaw.pieces[0]->getLocalZOrder(), 6);
    // Grabbed near the edge, it keeps the offset; its centre decides.
    const Vec2 place = jigsaw->jigsaw.targets[0]->getPosition();
    // The press is 15 units right of the piece's centre, and the logged line confirms that this
    // offset was stored.
    InputHarness::pressNow(0, jigsaw->jigsaw.pieces[0]->getPosition() + Vec2{15, 0});
    EXPECT_TRUE(logged("15.00 , 0.00"));
    // The finger stops 60 units right of the place, but with the offset of 15 taken off the centre
    // is only 45 away, and the drop is accepted. Judging by the finger would use a distance of 60
    // instead.
    InputHarness::moveNow(0, place + Vec2{15 + 45, 0});
    InputHarness::liftNow(0, place + Vec2{15 + 45, 0});
    EXPECT_EQ(jigsaw->jigsaw.placed, 1);
    EXPECT_EQ(praiseCount(), 1);
    // The star appears at the target itself, not at the point 45 units away where the piece was
    // let go.
    EXPECT_EQ(jigsaw->star->getPosition(), place);
    for (const auto& c : AudioEngine::getInstance().calls())
        EXPECT_NE(c.op, AudioCall::Op::StopAllEffects) << "the road's voices stop nothing";

    // Two pieces under the finger: both wiggle and sound, the last one is held.
    ASSERT_NE(openJigsaw(9), nullptr);
    Harness::advance(1.1);
    AudioEngine::getInstance().clearCalls();
    InputHarness::pressNow(0, {300, 600});
    // The selection counts from 1, so 2 stands for pieces[1], the later of the two pieces under
    // the finger.
    EXPECT_EQ(jigsaw->jigsaw.selected, 2);
    EXPECT_EQ(effectCount("Tap Button.ogg"), 2);
    // About 0.3 s into the wiggle both pieces are near -5 degrees, which shows that the press
    // started it on the piece that isn't held too.
    Harness::advance(0.31);
    for (Sprite* piece : jigsaw->jigsaw.pieces) EXPECT_NEAR(piece->getRotation(), -5, 0.3f);
    // This is the second piece's target. Had the first piece been the held one, the drop would be
    // 100 units from its place at x = 650.
    InputHarness::moveNow(0, {750, 325});
    InputHarness::liftNow(0, {750, 325});
    EXPECT_EQ(jigsaw->jigsaw.placed, 1);
    EXPECT_FALSE(jigsaw->jigsaw.pieces[1]->isVisible());
}

// Two kinds of bad content end alike: 3 has an entry with a refused piece count, 99 has no entry.
// In both cases the scene still opens, reports no puzzle and logs the file, the key and the
// reason.
TEST_F(RoadTest, BadJigsawContentKeepsTheStoryWithoutPieces) {
    for (const int n : {3, 99}) {
        SCOPED_TRACE(n);
        // The log is emptied on each pass so that the message found below was written by this
        // scene.
        clearLoggedLines();
        ASSERT_NE(openJigsaw(n), nullptr);
        EXPECT_FALSE(jigsaw->hasPuzzle());
        EXPECT_TRUE(logged("content error: road_jigso_data.plist " + std::to_string(n) + ": " +
                           (n == 3 ? "max_part 3 is not 2, 4 or 6" : "no entry for the key")));
        InputHarness::tapNow({512, 384});
        // A solved jigsaw reaches its result screen after 1.5 + 17.5 = 19 s. Twenty seconds
        // without one show that the ending did not start.
        Harness::advance(20);
        EXPECT_FALSE(road_jigso_star->resultShown());
    }
}

// The table and the layouts are plain lookups that need no scene, so this test runs without the
// fixture.
TEST(RoadPairs, TheTableTheStylesAndTheLayouts) {
    // One sampled pair of a game's row, with the pair index counted from 0. Picture names are
    // compared for the text styles too: the row carries them even where the scene hides the
    // pictures.
    struct Spot {
        int game;
        RoadStyle style;
        size_t n;
        int pair;
        std::string leftPicture, rightPicture, leftText, rightText;
        Vec2 leftScale, rightScale;
    };
    for (const Spot& s : {
             Spot{1, RoadStyle::Pictures, 4, 0, "Ear.png", "Listen_Ear.png", "", "", {0.78f, 0.8f}, {0.8f, 0.8f}},
             Spot{19, RoadStyle::NumeralToName, 4, 0, "Alphabate_Capital_23.png", "Alphabate_Small_23.png", "21",
                  "Twenty One", {0.25f, 0.25f}, {0.25f, 0.25f}},
             Spot{22, RoadStyle::PictureToWord, 3, 2, "blueberries  jigso.png", "FC_Number_Hand_3.png", "", "Blue",
                  {0.25f, 0.25f}, {0.25f, 0.25f}},
             Spot{29, RoadStyle::PictureToWord, 4, 1, "Boy Face Lips.png", "FC_Number_Hand_8.png", "", "Lips",
                  {1, 1}, {0.25f, 0.25f}},
             Spot{32, RoadStyle::WordToWord, 2, 1, "Alphabate_Capital_24.png", "Alphabate_Small_24.png", "Octopus",
                  "an", {0.25f, 0.25f}, {0.3f, 0.3f}},
             Spot{42, RoadStyle::Pictures, 4, 3, "Tomato.png", "Tamato_plant.png", "", "", {0.25f, 0.25f},
                  {0.25f, 0.25f}},
             Spot{44, RoadStyle::Pictures, 4, 0, "1_O'Clock_Watch.png", "1_O'Clock.png", "", "", {0.25f, 0.25f},
                  {0.32f, 0.32f}},
         }) {
        SCOPED_TRACE(s.game);
        const auto row = puzzles::roadGame(s.game);
        // An unknown game number gives an empty result, so the row is tested before it is read.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->style, s.style);
        ASSERT_EQ(row->pairs.size(), s.n);
        const puzzles::RoadPair& p = row->pairs[static_cast<size_t>(s.pair)];
        EXPECT_EQ(p.leftPicture, s.leftPicture);
        EXPECT_EQ(p.rightPicture, s.rightPicture);
        EXPECT_EQ(p.leftText, s.leftText);
        EXPECT_EQ(p.rightText, s.rightText);
        EXPECT_EQ(p.leftScale, s.leftScale);
        EXPECT_EQ(p.rightScale, s.rightScale);
    }
    struct StyleOf {
        std::vector<int> games;
        RoadStyle style;
    };
    // A sample of games for each style, not the full table; a game number missing here simply
    // isn't checked for its style.
    for (const StyleOf& s : {StyleOf{{1, 6, 12, 18, 24, 39, 42, 44}, RoadStyle::Pictures},
                             StyleOf{{7, 11, 21, 23, 25, 29, 38, 43}, RoadStyle::PictureToWord},
                             StyleOf{{19, 20, 30, 31, 36, 37}, RoadStyle::NumeralToName},
                             StyleOf{{32, 35, 40, 41}, RoadStyle::WordToWord}})
        for (int g : s.games) EXPECT_EQ(puzzles::roadGame(g)->style, s.style) << g;
    // Games 1 to 6 hide the right label and later ones show it, independently of the style. That
    // is why games 1 and 12, both of style Pictures, look different in TheStyleDecidesWhatShows.
    for (int g = 1; g <= puzzles::kRoadGames; ++g)
        EXPECT_EQ(puzzles::roadGame(g)->rightLabelHidden, g <= 6) << g;
    for (int g : {0, -1, 45}) EXPECT_FALSE(puzzles::roadGame(g)) << g;

    // Right item i at Y[k]; never level with its partner.
    struct Turn {
        // For n pairs and draw r, k[i] is the index of the height that right item i gets.
        int n, r;
        std::vector<int> k;
    };
    // Indexed by the number of pairs, so the first two rows are empty fillers for 0 and 1.
    const std::vector<std::vector<float>> ys = {{}, {}, {134, 287}, {84, 210, 326}, {54, 164, 266, 367}};
    // With two pairs both draws give the same swap, because it is the only order that leaves no
    // item beside its partner. With three, the two draws give the two possible orders.
    for (const Turn& t : {Turn{2, 1, {1, 0}}, Turn{2, 2, {1, 0}}, Turn{3, 1, {2, 0, 1}}, Turn{3, 2, {1, 2, 0}},
                          Turn{4, 1, {3, 0, 1, 2}}, Turn{4, 2, {2, 3, 0, 1}}}) {
        SCOPED_TRACE(std::to_string(t.n) + " " + std::to_string(t.r));
        const puzzles::RoadLayout layout = puzzles::roadLayout(t.n, t.r);
        ASSERT_EQ(layout.right.size(), static_cast<size_t>(t.n));
        for (size_t i = 0; i < layout.left.size(); ++i) {
            EXPECT_EQ(layout.left[i], (Vec2{320, ys[static_cast<size_t>(t.n)][i]}));
            // For n = 3 and r = 1, k[0] is 2: right item 0 stands at y = 326 while its partner on
            // the left is at y = 84.
            EXPECT_EQ(layout.right[i], (Vec2{724, ys[static_cast<size_t>(t.n)][static_cast<size_t>(t.k[i])]}));
            EXPECT_NE(layout.right[i].y, layout.left[i].y);
        }
    }
    // Five pairs have no layout, and the answer is an empty list.
    EXPECT_TRUE(puzzles::roadLayout(5, 1).left.empty());
}

TEST_F(RoadTest, TheStyleDecidesWhatShows) {
    struct Case {
        int game;
        bool leftPicture, rightPicture, leftLabel, rightLabel;
        float leftSize, rightSize;
        float rightLabelX, rightDotX; // pair 0, design units
    };
    // Game 19 is the odd one out: its numerals are set at 68 and its names at 36, the right label
    // moves 30 units left to 694 and the right dot 60 units left to 564. The other rows share size
    // 40, label x 724 and dot x 624, even where a label is hidden.
    for (const Case& c :
         {Case{1, true, true, false, false, 40, 40, 724, 624}, Case{12, true, true, false, true, 40, 40, 724, 624},
          Case{7, true, false, false, true, 40, 40, 724, 624}, Case{19, false, false, true, true, 68, 36, 694, 564},
          Case{32, false, false, true, true, 40, 40, 724, 624}}) {
        SCOPED_TRACE(c.game);
        ASSERT_NE(openPairs(c.game), nullptr);
        EXPECT_EQ(pairs->leftPictures[0]->isVisible(), c.leftPicture);
        EXPECT_EQ(pairs->rightPictures[0]->isVisible(), c.rightPicture);
        EXPECT_EQ(pairs->leftLabels[0]->isVisible(), c.leftLabel);
        EXPECT_EQ(pairs->rightLabels[0]->isVisible(), c.rightLabel);
        EXPECT_FLOAT_EQ(pairs->leftLabels[0]->getSystemFontSize(), c.leftSize);
        EXPECT_FLOAT_EQ(pairs->rightLabels[0]->getSystemFontSize(), c.rightSize);
        EXPECT_FLOAT_EQ(pairs->rightLabels[0]->getPositionX(), c.rightLabelX);
        EXPECT_FLOAT_EQ(dot(0, false)->getPositionX(), c.rightDotX);
        EXPECT_FLOAT_EQ(dot(0, true)->getPositionX(), 420);
        EXPECT_EQ(pairs->rightLabels[0]->getColor(), (Color3B{197, 82, 157}));
    }
}

TEST_F(RoadTest, TheHintTheListenerAndTheJudge) {
    ASSERT_NE(openPairs(19), nullptr);
    EXPECT_EQ(effectCount("Match the correct answers.ogg"), 1);
    struct At {
        double t;
        bool on;
        float markerX; // the marker on its way to right dot 0
    };
    // For game 19 the marker starts at 420 - 10 = 410 and ends on the right dot at 564, so the
    // halfway point expected at 2.5 s is 487.
    const float start = dot(0, true)->getPositionX() - 10, end = dot(0, false)->getPositionX();
    for (const At& a : {At{1.0, false, start}, At{2.5, false, (start + end) / 2}, At{3.95, false, end},
                        At{4.05, true, end}}) {
        SCOPED_TRACE(a.t);
        // These are absolute clock times, so they count on the scene having been opened at time
        // zero, before anything else advanced the clock.
        Harness::advanceTo(a.t);
        // A line during the hint reaches nobody.
        if (!a.on) line(0, true, 0);
        EXPECT_EQ(pairs->puzzle.joined, 0);
        EXPECT_NEAR(pairs->puzzle.marker->getPositionX(), a.markerX, 4);
        EXPECT_EQ(pairs->hintHand->isVisible(), !a.on);
    }
    // The marker has come to rest on the right dot of pair 0, yet only the player's own touch may
    // join it.
    EXPECT_FALSE(pairs->puzzle.joinedPair(0)) << "the hint does not join pair 0";
    EXPECT_EQ(_errors, 0);

    // A tap on left dot 0 without a move is judged where the hint left the marker.
    InputHarness::tapNow(dot(0, true)->getPosition());
    EXPECT_EQ(pairs->puzzle.joined, 1);
    // A drop on another pair's dot, and a drop on a joined dot, are misses.
    line(1, true, 2);
    // The end point, left dot 0, belongs to the pair already joined by the tap above.
    line(3, false, 0);
    EXPECT_EQ(_errors, 2);
    EXPECT_EQ(wrongCount(), 2);
    // From the right side, as well as from the left.
    line(1, false, 1);
    line(2, true, 2);
    // Tag 1000 marks a joined dot. The two dots read here are the ones their lines began on, one
    // on the right side and one on the left.
    EXPECT_EQ(dot(1, false)->getTag(), 1000);
    EXPECT_EQ(dot(2, true)->getTag(), 1000);
    EXPECT_EQ(praiseCount(), 3);
    line(3, true, 3);
    EXPECT_EQ(pairs->puzzle.joined, 4);
    const double last = Harness::now();
    InputHarness::tapNow(dot(3, true)->getPosition());
    EXPECT_EQ(_errors, 2) << "the listener is off from the last join";
    // The pairs puzzle starts its ending 1 s after the last join, where the jigsaw waits 1.5 s.
    // From then on the timeline is the same, with the result 17.5 s later.
    Harness::advanceTo(last + 0.95);
    EXPECT_EQ(effectCount("foot step on road.ogg"), 0);
    Harness::advanceTo(last + 1.05);
    EXPECT_EQ(effectCount("foot step on road.ogg"), 1);
    Harness::advanceTo(last + 1.0 + 17.55);
    EXPECT_TRUE(road_making_star->resultShown());
}

TEST_F(RoadTest, AGameWithoutARowIsAContentError) {
    ASSERT_NE(openPairs(45), nullptr);
    EXPECT_FALSE(pairs->hasPuzzle());
    EXPECT_TRUE(logged("content error: road_making 45: no game with this number"));
    EXPECT_EQ(pairs->hintHand, nullptr);
    Harness::advance(6);
    // This is where the first left dot of a four-pair game would be. The 6 s before it outlast the
    // hint, so the tap isn't ignored merely for coming too early.
    InputHarness::tapNow({420, 54});
    Harness::advance(20);
    EXPECT_FALSE(road_making_star->resultShown());
}
