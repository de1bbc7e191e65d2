// The house story with its jigsaw on fixture content: the door tap's and the
// handle tap's timelines, the key bar, the jigsaw's pick, judge and cancel.

#include "tests/games/puzzles/puzzle_fixture.h"

#include "games/puzzles/house/house_lock_jigso.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/input_harness.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/skeleton/figure.h"
#include "engine/testing/harness.h"
#include "engine/visuals/progress_timer.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Targets one above the other far apart; panel places in a row at y 600.
std::string level(int n, int pieces) {
    // Piece k has its target at x 300, y 100 + 80 * k and its panel place at x 100 + 90 * k. With
    // six pieces the highest target is at y 500, still clear of the panel row at 600.
    std::vector<Vec2> targets, panel;
    for (int k = 0; k < pieces; ++k) {
        targets.push_back({300, 100.0f + 80.0f * static_cast<float>(k)});
        panel.push_back({100.0f + 90.0f * static_cast<float>(k), 600});
    }
    return jigsoEntry(std::to_string(n), "house_fixture.png", pieces, targets, panel);
}

class HouseTest : public PuzzleSceneTest {
protected:
    void SetUp() override {
        PuzzleSceneTest::SetUp();
        PictureSizes::setOverride("house_fixture.png", {120, 120});
        PictureSizes::setOverride("corvel_Close_Door.png", {90, 150});
        PictureSizes::setOverride("corvel_Handal.png", {200, 50});
        // Levels 2, 4 and 6 are playable. Level 3 is well formed but has a piece count the game
        // refuses, and it is used only by the bad content test.
        writeContent("house_jigso_data.plist", level(2, 2) + level(4, 4) + level(6, 6) + level(3, 3));
    }
    house_lock_jigso* open(int levelNumber) {
        game = run<house_lock_jigso>(house_lock_jigso::createScene(levelNumber));
        // The frame lives inside the game object, so this pointer must be set again with each new
        // scene; one kept from an earlier scene would point into the old object.
        frame = &game->frame;
        return game;
    }
    void tapDoor() { InputHarness::tapNow(frame->door->getPosition()); }
    // Drags each piece onto the target of the same index without waiting between them. Call it
    // only after the listener is on, 6.0 s after the door tap, or the drags do nothing.
    void solve() {
        for (size_t k = 0; k < game->jigsaw.pieces.size(); ++k)
            InputHarness::dragNow({game->jigsaw.pieces[k]->getPosition(), game->jigsaw.targets[k]->getPosition()});
    }

    house_lock_jigso* game = nullptr;
    puzzles::HouseFrame* frame = nullptr;
};

} // namespace

TEST_F(HouseTest, TheDoorTapsTimeline) {
    ASSERT_NE(open(2), nullptr);
    Harness::advance(1.0);
    // A correct drag is used on purpose: if the jigsaw listened already, the piece would count as
    // placed.
    InputHarness::dragNow({game->jigsaw.pieces[0]->getPosition(), game->jigsaw.targets[0]->getPosition()});
    EXPECT_EQ(game->jigsaw.placed, 0) << "the popup is closed";
    tapDoor();
    const double t0 = Harness::now();
    // A tap that is taken leaves the picture at opacity 254, one below full. The handle shows the
    // same mark in its own test.
    EXPECT_EQ(frame->door->getOpacity(), 254);
    EXPECT_FALSE(frame->hand->isVisible());
    struct At {
        double t;
        float closeUp, popup;
    };
    // The close-up is open at 1.55 s and gone by 2.05 s, and the popup is still closed at 2.95 s
    // and open by 3.55 s. The two are never open together in these samples.
    for (const At& a : {At{0.45, 0, 0}, At{1.55, 1, 0}, At{2.05, 0, 0}, At{2.95, 0, 0}, At{3.55, 0, 1}}) {
        Harness::advanceTo(t0 + a.t);
        EXPECT_FLOAT_EQ(frame->closeUp->getScaleX(), a.closeUp) << a.t;
        EXPECT_FLOAT_EQ(frame->popup->getScaleX(), a.popup) << a.t;
    }
    InputHarness::dragNow({game->jigsaw.pieces[0]->getPosition(), game->jigsaw.targets[0]->getPosition()});
    EXPECT_EQ(game->jigsaw.placed, 0) << "the listener is off until 6.0 s";
    // A second door tap must not start the timeline again: the listener still comes on 6.0 s after
    // the first tap, and the count at the end finds no extra tap sound.
    tapDoor();
    Harness::advanceTo(t0 + 6.05);
    InputHarness::pressNow(0, game->jigsaw.pieces[0]->getPosition());
    // The selected piece is counted from 1, so index 0 reads as 1, and 0 means that none is held.
    EXPECT_EQ(game->jigsaw.selected, 1);
    EXPECT_EQ(game->jigsaw.pieces[0]->getLocalZOrder(), 1000);
    Harness::advance(0.32);
    EXPECT_NEAR(game->jigsaw.pieces[0]->getRotation(), -3, 0.3f) << "the picked piece wiggles";
    // A cancelled touch puts the piece down without judging it. The selection and the drawing
    // order go back, from 1000 to 6, and no error is counted although the piece is far from its
    // target.
    InputHarness::cancelNow(0, game->jigsaw.pieces[0]->getPosition());
    EXPECT_EQ(game->jigsaw.selected, 0);
    EXPECT_EQ(game->jigsaw.pieces[0]->getLocalZOrder(), 6);
    EXPECT_EQ(_errors, 0);
    EXPECT_EQ(effectCount("Tap Button.ogg"), 2) << "one door tap, one pick";
}

TEST_F(HouseTest, TheKeyBarAndTheJudge) {
    struct Bar {
        int level;
        std::vector<float> shown;
    };
    // The step is 100 divided by the number of pieces, rounded down, and the last piece goes
    // straight to 100. Six pieces step by 16 up to 80, then jump to 100 where another 16 would
    // give only 96.
    for (const Bar& b : {Bar{2, {50, 100}}, Bar{4, {25, 50, 75, 100}}, Bar{6, {16, 32, 48, 64, 80, 100}}}) {
        SCOPED_TRACE(b.level);
        ASSERT_NE(open(b.level), nullptr);
        tapDoor();
        Harness::advance(6.1);
        std::vector<float> shown;
        for (size_t k = 0; k < game->jigsaw.pieces.size(); ++k) {
            InputHarness::dragNow({game->jigsaw.pieces[k]->getPosition(), game->jigsaw.targets[k]->getPosition()});
            Harness::advance(1.6); // each ring turn ends before the next
            shown.push_back(frame->keyBar->getPercentage());
        }
        EXPECT_EQ(shown, b.shown);
        // The outer lock parts turn 20 degrees per piece in opposite directions, so level 6 ends
        // at 120 and -120.
        EXPECT_FLOAT_EQ(frame->lockParts[0]->getRotation(), 20.0f * static_cast<float>(b.shown.size()));
        EXPECT_FLOAT_EQ(frame->lockParts[2]->getRotation(), -20.0f * static_cast<float>(b.shown.size()));
    }

    ASSERT_NE(open(4), nullptr);
    tapDoor();
    Harness::advance(6.1);
    // Clears the recorded calls, so the loop at the end looks only at what the two judgements
    // below cause.
    AudioEngine::getInstance().clearCalls();
    const Vec2 place = game->jigsaw.targets[1]->getPosition();
    // Half a point beyond the limit: 45.5 from the target is wrong, while the 45 tried below is
    // still right. The piece returns to its panel place, 100 + 90 = 190.
    InputHarness::dragNow({game->jigsaw.pieces[1]->getPosition(), place + Vec2{45.5f, 0}});
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(game->jigsaw.pieces[1]->getPosition(), (Vec2{190, 600})) << "back at once";
    EXPECT_EQ(wrongCount(), 1);
    // Any one of the three voices may be picked, so only their sum is fixed.
    EXPECT_EQ(effectCount("No.ogg") + effectCount("ohono.ogg") + effectCount("wrong_ans123.ogg"), 1);
    // Grabbed near its edge, the piece keeps the offset; its centre decides.
    InputHarness::pressNow(0, game->jigsaw.pieces[1]->getPosition() + Vec2{20, 0});
    // The finger ends 65 from the target, but it holds the piece 20 right of its centre, so the
    // centre is 45 away and counts. Judged by the finger, or with the piece jumping under it, this
    // would be an error.
    InputHarness::moveNow(0, place + Vec2{20 + 45, 0});
    InputHarness::liftNow(0, place + Vec2{20 + 45, 0});
    EXPECT_EQ(game->jigsaw.placed, 1);
    EXPECT_EQ(praiseCount(), 1);
    for (const auto& c : AudioEngine::getInstance().calls())
        EXPECT_NE(c.op, AudioCall::Op::StopAllEffects) << "the house's voices stop nothing";
}

TEST_F(HouseTest, TheHandleTapsTimeline) {
    ASSERT_NE(open(2), nullptr);
    tapDoor();
    Harness::advance(6.1);
    // This tap comes with the jigsaw listening but unsolved; opacity 255 shows that it was not
    // taken, so the later tap is the first one.
    InputHarness::tapNow(frame->handle->getPosition());
    EXPECT_EQ(frame->handle->getOpacity(), 255) << "no handle before the puzzle is solved";
    solve();
    const double solved = Harness::now();
    // The popup closes about 2 s after the last piece, and the close-up with the handle is open
    // again by then. The handle can be tapped only from here on.
    Harness::advanceTo(solved + 1.95);
    EXPECT_FLOAT_EQ(frame->popup->getScaleX(), 1);
    Harness::advanceTo(solved + 2.05);
    EXPECT_FLOAT_EQ(frame->popup->getScaleX(), 0);
    EXPECT_FLOAT_EQ(frame->closeUp->getScaleX(), 1);
    EXPECT_TRUE(frame->hand->isVisible());
    InputHarness::tapNow(frame->handle->getPosition());
    const double t0 = Harness::now();
    EXPECT_EQ(frame->handle->getOpacity(), 254);
    Harness::advanceTo(t0 + 2.25);
    EXPECT_FLOAT_EQ(frame->closeUp->getScaleX(), 0);
    EXPECT_EQ(frame->mascot->getCurrentAnimationName(0), "Side_Walk_Step_02");
    EXPECT_EQ(effectCount("foot step on road.ogg"), 1);
    Harness::advanceTo(t0 + 6.05);
    EXPECT_EQ(frame->door->getFileName(), "corvel_open_Door.png");
    EXPECT_EQ(effectCount("opendoor.ogg"), 1);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
    Harness::advanceTo(t0 + 7.35);
    EXPECT_EQ(frame->mascot->getCurrentAnimationName(0), "Back_Walk");
    Harness::advanceTo(t0 + 10.55);
    EXPECT_FALSE(frame->mascot->isVisible());
    EXPECT_EQ(frame->door->getFileName(), "corvel_Close_Door.png");
    // Looks for a stop of a single effect; stopping all effects would also silence other sounds
    // that are playing.
    bool stopped = false;
    for (const auto& c : AudioEngine::getInstance().calls()) stopped = stopped || c.op == AudioCall::Op::StopEffect;
    EXPECT_TRUE(stopped) << "the footsteps stopped by their id";
    // The second clapping falls between 10.95 and 11.05 s, after the mascot has gone and the door
    // has closed. The first one already played when the door opened.
    Harness::advanceTo(t0 + 10.95);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
    Harness::advanceTo(t0 + 11.05);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 2) << "call_level_complete";
    // The result must appear between 14.45 and 14.55 s after the handle tap, not after the last
    // piece.
    Harness::advanceTo(t0 + 14.45);
    EXPECT_FALSE(house_lock_jigso_star->resultShown());
    Harness::advanceTo(t0 + 14.55);
    EXPECT_TRUE(house_lock_jigso_star->resultShown());
    EXPECT_EQ(_errors, 0);
}

TEST_F(HouseTest, BadContentKeepsTheStoryWithoutPieces) {
    // Level 3 has an entry that is refused for its piece count, and 99 has no entry. Both must log
    // their own reason and leave the scene open without a puzzle.
    for (const int n : {3, 99}) {
        SCOPED_TRACE(n);
        clearLoggedLines();
        ASSERT_NE(open(n), nullptr);
        EXPECT_FALSE(game->hasPuzzle());
        EXPECT_TRUE(logged("content error: house_jigso_data.plist " + std::to_string(n) + ": " +
                           (n == 3 ? "max_part 3 is not 2, 4 or 6" : "no entry for the key")));
        tapDoor();
        // Twenty seconds are well past the 6.0 s at which the jigsaw would start to listen. With
        // nothing to solve, no result may appear by itself.
        Harness::advance(20);
        EXPECT_FALSE(house_lock_jigso_star->resultShown());
    }
}
