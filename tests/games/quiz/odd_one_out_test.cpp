// The odd one out on the television and with the water gun: where the pictures
// stand, the demonstration of a run's first game, judging, the chained runs,
// the question games and the mascot's walk and spray.

#include "games/quiz/odd_one_out_tv.h"
#include "games/quiz/sorting_patten_pichkari.h"
#include "tests/games/quiz/quiz_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/testing/harness.h"

#include <string>

using namespace engine;
using namespace quiz;

namespace {

// Runs the television and water gun scenes on a simulated clock, taps pictures where they stand
// and reads the outcome from picture opacity, the error count, the recorded audio calls and the
// overlay globals. Times given to advanceTo() count from the start of the scene under test. Cases
// that open another scene call SetUp() first, because the counts must start over: in WrongTaps the
// error count is 3 before it and 1 after the next wrong tap. Timing checks look a few frames
// before and after the expected moment, so they fail on an early change as well as on a late one.
constexpr double kFrame = 1.0 / 60;
constexpr const char* kClap = "clapping-beginning-and-e.ogg";
// Picture centres from left to right, places 1 to 4. They are compared exactly, so a layout moved
// by one unit no longer matches.
constexpr std::array<Vec2, 4> kTvPlaces = {{{148, 377}, {389, 377}, {630, 377}, {875, 377}}};
constexpr std::array<Vec2, 4> kGunPlaces = {{{138, 340}, {379, 340}, {620, 340}, {858, 340}}};

// Turns a position into its place number, counted from 1, or 0 when it matches none: {630, 377} on
// the television gives 3.
int placeOf(Vec2 at, const std::array<Vec2, 4>& places) {
    for (size_t i = 0; i < places.size(); ++i)
        if (at == places[i]) return static_cast<int>(i) + 1;
    return 0;
}

class OddOneOutTest : public QuizTest {
protected:
    // The arguments are the game to open, its number within the run and the length of the run. The
    // cast gives null if the scene's layer has another type, so callers can assert on it.
    odd_one_out_tv* openTv(int game, int time, int runs) {
        return dynamic_cast<odd_one_out_tv*>(run(odd_one_out_tv::createScene(game, time, runs)));
    }
    sorting_patten_pichkari* openGun(int game, int time, int runs) {
        return dynamic_cast<sorting_patten_pichkari*>(run(sorting_patten_pichkari::createScene(game, time, runs)));
    }
    // Uses the node's own position as the screen point, which holds only while its parents add no
    // offset or scale.
    static void tapOn(const Node* n) { InputHarness::tapNow(n->getPosition()); }
    // The running layer (the scene's first child) as T.
    template <class T>
    static T* running() {
        // Null when no scene runs, when the scene is empty or when its first child is not a T, so
        // a changed scene type shows up as null and not as a bad cast.
        Scene* s = Director::getInstance()->getRunningScene();
        return s && s->getChildrenCount() ? dynamic_cast<T*>(s->getChildren().front()) : nullptr;
    }
    // Counts start calls and not sounds still playing; a footstep loop that was stopped still
    // counts.
    static int loopingFootsteps() {
        int n = 0;
        for (const AudioCall& c : AudioEngine::getInstance().calls())
            n += c.op == AudioCall::Op::PlayEffect && c.file == "foot step on road.ogg" && c.loop;
        return n;
    }
    // Counts every stop request for this id, so stopping the same sound twice gives 2.
    static int stopsOf(int id) {
        int n = 0;
        for (const AudioCall& c : AudioEngine::getInstance().calls()) n += c.op == AudioCall::Op::StopEffect && c.id == id;
        return n;
    }
};

} // namespace

TEST_F(OddOneOutTest, PlacesOfTheOddPicture) {
    struct Deal {
        int h, oddPlace;
    } deals[] = {{1, 4}, {2, 1}, {3, 2}, {4, 3}};
    for (const Deal& d : deals) {
        EXPECT_EQ(placeOfPicture(4, d.h), d.oddPlace) << d.h;
        std::set<int> all;
        // Four different results show that no two pictures share a place in this deal.
        for (int k = 1; k <= 4; ++k) all.insert(placeOfPicture(k, d.h));
        EXPECT_EQ(all.size(), 4u) << d.h;
    }
    // One row per arrangement: arrangement 2 puts the odd picture at place 2, the walk there takes
    // 3 s and the next scene comes at 3 + 2 = 5 s.
    struct Walk {
        int arrangement, oddPlace;
        Vec2 target;
        float seconds, nextScene;
    } walks[] = {{1, 4, {706, 110}, 7, 9}, {2, 2, {229, 114}, 3, 5}, {3, 3, {471, 113}, 5, 7}};
    for (const Walk& w : walks) {
        const WaterGunWalk got = waterGunWalk(w.arrangement);
        EXPECT_EQ(got.oddPlace, w.oddPlace);
        EXPECT_EQ(waterGunPlace(4, w.arrangement), w.oddPlace);
        // Picture 1 keeps place 1 in all three arrangements, so the odd picture can stand only at
        // 2, 3 or 4.
        EXPECT_EQ(waterGunPlace(1, w.arrangement), 1);
        EXPECT_EQ(got.target, w.target);
        EXPECT_FLOAT_EQ(got.seconds, w.seconds);
        EXPECT_FLOAT_EQ(got.seconds + 2, w.nextScene);
    }

    // The right tap brings the next scene 2 s after the spray: 5, 7 or 9 s after it.
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.arrangement);
        SetUp();
        RandomSources::shared().queueInts({3, w.arrangement}); // the bird's wait, then the deal
        // Opening as the second game of the run skips the demonstration, so a tap at 1.5 s is
        // judged; a run of three leaves game 26 to follow.
        sorting_patten_pichkari* g = openGun(25, 2, 3);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->arrangement, w.arrangement);
        EXPECT_EQ(placeOf(g->pictures[3]->getPosition(), kGunPlaces), w.oddPlace);
        advanceTo(1.5);
        tapOn(g->pictures[3]);
        const double tapped = sinceStart();
        // For arrangement 2 and a tap at 1.5 s, the scene must still be there at about 6.47 s and
        // be replaced by about 6.53 s.
        advanceTo(tapped + w.nextScene - 2 * kFrame);
        EXPECT_EQ(running<sorting_patten_pichkari>(), g);
        advanceTo(tapped + w.nextScene + 2 * kFrame);
        // Only the address of g is compared here; once the scene is replaced, g must not be
        // dereferenced.
        EXPECT_NE(running<sorting_patten_pichkari>(), g);
        EXPECT_EQ(pichkari_whichgame, 26);
    }
}

TEST_F(OddOneOutTest, ARunsFirstGameShowsTheAnswerThenDealsAgain) {
    // relaid is when the pictures are dealt again, touchFrom when taps start to count, both in
    // seconds from the scene's start.
    struct Case {
        bool tv;
        double relaid, touchFrom;
    } cases[] = {{true, 6.81, 7.0}, {false, 7.01, 9.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tv ? "television" : "water gun");
        // The second deal is random, so several seeds are tried; the rules below must hold for
        // each of them.
        for (uint32_t seed : {1u, 2u, 3u, 4u}) {
            SetUp();
            RandomSources::shared().reset(seed);
            Layer* layer = c.tv ? static_cast<Layer*>(openTv(13, 1, 4)) : static_cast<Layer*>(openGun(25, 1, 4));
            ASSERT_NE(layer, nullptr);
            // Looks the picture up by tag at every use, so no pointer goes stale if the second
            // deal replaces the pictures.
            auto odd = [&] { return layer->getChildByTag(kOddTag); };
            const auto& places = c.tv ? kTvPlaces : kGunPlaces;
            EXPECT_EQ(placeOf(odd()->getPosition(), places), 4);
            advanceTo(c.relaid - 0.1);
            ASSERT_NE(odd(), nullptr);
            EXPECT_EQ(placeOf(odd()->getPosition(), places), 4);
            advanceTo(c.relaid + 2 * kFrame);
            ASSERT_NE(odd(), nullptr);
            const int place = placeOf(odd()->getPosition(), places);
            // The demonstration shows the odd picture at place 4, so the new deal has to move it
            // or the answer would already be known.
            EXPECT_NE(place, 4);
            // For the television this rules out 0, a position that is no place; for the water gun
            // it rules out 1, which belongs to picture 1.
            EXPECT_NE(place, c.tv ? 0 : 1);
            // Taps do nothing before the listener is on.
            tapOn(odd());
            Harness::step(1);
            // Opacity carries the judging state: an ignored tap leaves it at kJudgeable, an
            // accepted right one sets kJudgedRight.
            EXPECT_EQ(odd()->getOpacity(), kJudgeable);
            advanceTo(c.touchFrom + 2 * kFrame);
            tapOn(odd());
            EXPECT_EQ(odd()->getOpacity(), kJudgedRight);
        }
    }
    // Later games take taps from 1 s.
    SetUp();
    odd_one_out_tv* tv = openTv(14, 2, 4);
    advanceTo(1.0 + 2 * kFrame);
    tapOn(tv->getChildByTag(kOddTag));
    EXPECT_EQ(tv->getChildByTag(kOddTag)->getOpacity(), kJudgedRight);
}

TEST_F(OddOneOutTest, WrongTaps) {
    // Television: every wrong tap counts, the picture stays.
    odd_one_out_tv* tv = openTv(14, 2, 4);
    advanceTo(1.5);
    // pictures[3] is the odd one, so index 0 is a wrong answer.
    Sprite* group = tv->pictures[0];
    for (int i = 0; i < 3; ++i) {
        tapOn(group);
        advanceTo(1.5 + 0.6 * (i + 1));
    }
    EXPECT_EQ(_errors, 3);
    // Each wrong tap plays one of three voices, so only the sum over the three files is fixed.
    EXPECT_EQ(effectCount({"No.ogg", "ohono.ogg", "wrong_ans123.ogg"}), 3);

    // Water gun: a second wrong tap within 1.5 s is ignored.
    SetUp();
    sorting_patten_pichkari* gun = openGun(26, 2, 2);
    advanceTo(1.5);
    tapOn(gun->pictures[0]);
    advanceTo(2.5);
    tapOn(gun->pictures[1]);
    EXPECT_EQ(_errors, 1);
    // 1.6 s after the first counted tap but only 0.6 s after the ignored one, so an ignored tap
    // does not restart the wait.
    advanceTo(3.1);
    tapOn(gun->pictures[1]);
    EXPECT_EQ(_errors, 2);
    EXPECT_EQ(gun->mascot->getCurrentAnimationName(0), "Idle_Speech");
}

TEST_F(OddOneOutTest, ARunPlaysConsecutiveGamesAndRatesItsLastOne) {
    // Indexed by game - 13, so game 15 expects Potato.png.
    const char* odd[] = {"Carrot.png", "Peas.png", "Potato.png", "Cucumber.png"};
    openTv(13, 1, 4);
    for (int game = 13; game <= 16; ++game) {
        SCOPED_TRACE(game);
        auto* tv = running<odd_one_out_tv>();
        ASSERT_NE(tv, nullptr);
        EXPECT_EQ(tv_whichgame, game);
        EXPECT_EQ(tv_time, game - 12);
        // The chained scenes start by themselves, so the zero of advanceTo() has to be moved to
        // each new one by hand.
        startedAt = Harness::now();
        advanceTo(game == 13 ? 7.1 : 1.1); // the first game deals again at 6.81 s
        Sprite* right = tv->pictures[3];
        EXPECT_EQ(right->getFileName(), odd[game - 13]);
        if (game == 13)
            for (int i = 0; i < 3; ++i) tapOn(tv->pictures[0]); // wrong, before the right one
        // The three mistakes of game 13 must be gone when game 14 starts.
        EXPECT_EQ(_errors, game == 13 ? 3 : 0);
        // Cleared in every game, so the clap count after the loop covers only what follows the
        // last right tap.
        AudioEngine::getInstance().clearCalls();
        tapOn(right);
        advanceTo(sinceStart() + 2.0 - 2 * kFrame);
        EXPECT_EQ(running<odd_one_out_tv>(), tv);
        // sinceStart() is now 2 frames short of 2 s after the tap, so 4 more frames land 2 frames
        // past it.
        advanceTo(sinceStart() + 4 * kFrame);
    }
    // After the last game: call_level_complete, then full_paticle(0), and 5 stars.
    auto* last = running<odd_one_out_tv>();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(tv_whichgame, 16);
    EXPECT_EQ(effectCount(kClap), 2);
    EXPECT_TRUE(odd_out_star->isScheduled("start_screen"));
    Harness::advance(3.6);
    ASSERT_NE(level_complete, nullptr);
    // Full stars despite three mistakes in the first game: only the last game is rated.
    EXPECT_EQ(level_complete->starCount, 5);

    // A run that would leave the table ends the worksheet.
    SetUp();
    // The television table ends at 35, so the second game of this run of three would be 36, which
    // does not exist.
    odd_one_out_tv* at35 = openTv(35, 1, 3);
    advanceTo(7.1);
    tapOn(at35->getChildByTag(kOddTag));
    advanceTo(sinceStart() + 2.1);
    EXPECT_EQ(running<odd_one_out_tv>(), at35);
    EXPECT_TRUE(odd_out_star->isScheduled("start_screen"));
}

TEST_F(OddOneOutTest, GamesOutsideTheTableShowTheRoomOnly) {
    // 0 and 36 lie directly on either side of the television's table.
    struct Case {
        bool tv;
        int game;
    } cases[] = {{true, 0}, {true, 36}, {false, 62}, {false, -1}};
    for (const Case& c : cases) {
        SetUp();
        clearLoggedLines();
        Layer* layer = c.tv ? static_cast<Layer*>(openTv(c.game, 1, 1)) : static_cast<Layer*>(openGun(c.game, 1, 1));
        ASSERT_NE(layer, nullptr) << c.game;
        EXPECT_EQ(layer->getChildByTag(kOddTag), nullptr) << c.game;
        EXPECT_TRUE(logContains("no game " + std::to_string(c.game))) << c.game;
        advanceTo(8);
        InputHarness::tapNow({389, 377});
        EXPECT_EQ(_errors, 0);
    }
}

TEST_F(OddOneOutTest, QuestionGamesWriteTheirQuestion) {
    // Texts are compared letter for letter, wording included, so a changed question must be
    // changed here too. Position and size vary by game: game 20 uses size 50, game 60 size 30.
    struct Case {
        bool tv;
        int game;
        const char* text;
        Vec2 at;
        float size;
    } cases[] = {
        {true, 5, "Select the picture which has use of water.", {512, 570}, 40},
        {true, 6, "Select the picture which has use of water.", {512, 570}, 40},
        {true, 10, "Select the item that does not absorb water.", {512, 570}, 40},
        {true, 33, "Select the item which is not made from the milk.", {500, 570}, 40},
        {true, 34, "Select the item which is not made from the rubber.", {500, 570}, 40},
        {true, 35, "Select the vegetable that can not eaten raw.", {500, 570}, 40},
        {false, 12, "Select the odd item which we don't use in the monsoon.", {500, 570}, 40},
        {false, 16, "Select the item which we don't get from the plant.", {480, 570}, 40},
        {false, 20, "Select the animal who don't give a milk.", {470, 570}, 50},
        {false, 59, "Select the item which is not made from paper.", {470, 570}, 40},
        {false, 60, "Select the vegetables which is not underground vegetable.", {470, 570}, 30},
        {false, 61, "Select the item which does not made from plastic.", {470, 570}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        SetUp();
        if (c.tv) openTv(c.game, 2, 2);
        else openGun(c.game, 2, 2);
        StarCount* overlay = c.tv ? odd_out_star : star_pichkari;
        ASSERT_NE(overlay, nullptr);
        advanceTo(1.0); // past the overlay's own instruction step
        const Label* label = overlay->instructionLabel;
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getPosition(), c.at);
        EXPECT_FLOAT_EQ(label->getSystemFontSize(), c.size);
        EXPECT_EQ(label->getColor(), Color3B::BLACK);
    }
    // A game without a question keeps the overlay's instruction step.
    SetUp();
    // Checked right after opening, while the instruction step is still pending.
    openTv(13, 2, 2);
    EXPECT_TRUE(odd_out_star->isScheduled("instructionText"));
}

TEST_F(OddOneOutTest, TheMascotWalksSpraysAndTheFootstepsStop) {
    RandomSources::shared().queueInts({3, 2}); // the bird's wait, then arrangement 2
    sorting_patten_pichkari* g = openGun(59, 1, 1);
    ASSERT_NE(g, nullptr);
    // As the first game of its run, this one takes taps only from 9 s.
    advanceTo(9.1);
    tapOn(g->getChildByTag(kOddTag));
    EXPECT_EQ(loopingFootsteps(), 1);
    EXPECT_EQ(g->mascot->getCurrentAnimationName(0), "Walk_Step_02");
    // Kept now, so both later stop counts refer to the loop that this tap started.
    const int id = static_cast<int>(g->footstepId);
    const double tapped = sinceStart();
    // Read from the scene's current arrangement, since the pictures were dealt again during the
    // demonstration; arrangement 2 gives 3 s.
    const float walk = waterGunWalk(g->arrangement).seconds;
    advanceTo(tapped + walk + 2 * kFrame);
    EXPECT_EQ(stopsOf(id), 1);
    EXPECT_EQ(effectCount("pichkari.ogg"), 1);
    EXPECT_EQ(g->mascot->getCurrentAnimationName(0), "Walk_Step_03");
    // The spray sound comes on arrival, while the Tap animation follows Walk_Step_03 within 0.2 s.
    advanceTo(tapped + walk + 0.2);
    EXPECT_EQ(g->mascot->getCurrentAnimationName(0), "Tap");
    advanceTo(tapped + walk + 2.1);
    EXPECT_EQ(stopsOf(id), 2); // again at the run's end
    EXPECT_EQ(loopingFootsteps(), 1);
    EXPECT_EQ(effectCount(kClap), 2);
}
