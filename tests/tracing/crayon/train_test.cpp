// The train-track sheet: its build, the track chain on pen paths, the lift rule,
// the box shows and the stars on the virtual clock.

#include "tests/tracing/crayon/crayon_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/testing/harness.h"
#include "engine/visuals/particle_system.h"
#include "tracing/crayon/concept_tacing_line.h"
#include "tracing/crayon/kit/crayon_kit.h"
#include "tracing/crayon/train_tracks.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Train = concept_tacing_line;

// Tracks count from 0 and dots from 1, so place(1, 3) is the third dot of what the tables call
// track 2.
Vec2 place(int track, int k) { return {trackDot(track, k).x, trackDot(track, k).y}; }

class TrainTest : public CrayonTest {
protected:
    Train* open() { return train = run<Train>(Train::createScene()); }
    // dotState is one flat list with twelve dots a track: track 1 and k = 3 give 12 * 1 + 3 - 1 =
    // 14.
    [[nodiscard]] int state(int track, int k) const { return train->dotState[static_cast<size_t>(12 * track + k - 1)]; }
    [[nodiscard]] bool arrowShown(int track, int side) const {
        return train->sideArrows[static_cast<size_t>(track)][static_cast<size_t>(side)]->isVisible();
    }
    // One touch: down anywhere, a move onto each point, up (unless `lift` is false).
    void path(const std::vector<Vec2>& points, bool lift = true) {
        // The points are sent as moves because a bare touch down traces nothing. With no points
        // the touch goes up where it came down, which makes an empty lift.
        down({20, 700});
        for (Vec2 p : points) move(p);
        if (lift) up(points.empty() ? Vec2(20, 700) : points.back());
    }
    static std::vector<Vec2> dotsOf(int track, int from, int to) {
        std::vector<Vec2> out;
        for (int k = from; k <= to; ++k) out.push_back(place(track, k));
        return out;
    }

    Train* train = nullptr;
};

} // namespace

TEST_F(TrainTest, Build) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(effectCount("(35)Help Pelkon trace the pattern.ogg"), 1);
    ASSERT_NE(star_concept, nullptr);
    EXPECT_EQ(star_concept->getLocalZOrder(), 100);
    EXPECT_EQ(train->background->getFileName(), "trace_train_doat_line_BG_torum.png");
    EXPECT_EQ(train->background->getPosition(), Vec2(512, 384));
    EXPECT_EQ(train->train->getFileName(), "train_sleeping_standing_train_torum.png");
    EXPECT_EQ(train->train->getPosition(), Vec2(503.016052f, 338.075867f));
    EXPECT_EQ(train->train->getLocalZOrder(), 15);
    // The sides share two pictures: the top arrow is the bottom one with x scale -1, and the right
    // arrow is the left one with y scale -1. Of these rows, only the outline and the smoke start
    // visible.
    const struct {
        const char* name;
        Node* node;
        const char* picture; // empty: a particle system
        Vec2 at;
        bool visible;
        Vec2 scale;
        Node* parent;
    } nodes[] = {
        {"dot 1", train->dots[0], "jigshow_CloseNormal_torum.png", {511.002899f, 193.31398f}, false, {1, 1}, train},
        {"dot 12", train->dots[11], "jigshow_CloseNormal_torum.png", {546.943787f, 214.27948f}, false, {1, 1}, train},
        {"dot 13", train->dots[12], "jigshow_CloseNormal_torum.png", {734.63501f, 193.31398f}, false, {1, 1}, train},
        {"dot 36", train->dots[35], "jigshow_CloseNormal_torum.png", {989.216187f, 212.282791f}, false, {1, 1}, train},
        {"the pen", train->penDot, "jigshow_CloseNormal_torum.png", {381.2164f, 476.847565f}, false, {1, 1}, train},
        {"track 2 bottom", train->sideArrows[1][kBottom], "train_sleeping_standing_aro-2_torum.png",
         {682.720398f, 194.312363f}, false, {1, 1}, train},
        {"track 2 left", train->sideArrows[1][kLeft], "train_sleeping_standing_aro_torum.png",
         {598.858337f, 247.225281f}, false, {1, 1}, train},
        {"track 2 top", train->sideArrows[1][kTop], "train_sleeping_standing_aro-2_torum.png",
         {679.725281f, 311.120209f}, false, {-1, 1}, train},
        {"track 2 right", train->sideArrows[1][kRight], "train_sleeping_standing_aro_torum.png",
         {769.577515f, 251.218765f}, false, {1, -1}, train},
        {"track 3 outline", train->boxOutlines[2], "train_sleeping_standing_box_doat_torum.png",
         {900.362366f, 132.414169f}, true, {1, 1}, train->train},
        {"track 3 colour box", train->colourBoxes[2], "Color_box_3_torum.png", {900.362366f, 132.414169f}, false,
         {1, 1}, train->train},
        {"the smoke", train->smoke, "", {93.689407f, 249.222015f}, true, {1, 1}, train->train},
    };
    for (const auto& n : nodes) {
        SCOPED_TRACE(n.name);
        ASSERT_NE(n.node, nullptr);
        if (*n.picture) {
            EXPECT_EQ(dynamic_cast<Sprite*>(n.node)->getFileName(), n.picture);
        } else {
            EXPECT_EQ(dynamic_cast<ParticleSystem*>(n.node)->getFileName(), "tyrain_smoke_line_trace.plist");
        }
        EXPECT_EQ(n.node->getPosition(), n.at);
        EXPECT_EQ(n.node->isVisible(), n.visible);
        EXPECT_EQ(n.node->getScaleX(), n.scale.x);
        EXPECT_EQ(n.node->getScaleY(), n.scale.y);
        EXPECT_EQ(n.node->getParent(), n.parent);
        if (n.parent == train) {
            EXPECT_EQ(n.node->getLocalZOrder(), 0);
        }
    }
    // The arrows go in group by group (left, bottom, right, top), then the dots and the pen.
    std::vector<Node*> arrows;
    // The prefix test keeps the arrows in child order. Group g, counted from 0, and track t then
    // sit at 3 * g + t: index 3 is the bottom arrow of track 0, and 11 = 3 * 3 + 2 is the top
    // arrow of track 2.
    for (Node* c : train->getChildren())
        if (c->getName().rfind("arrow_", 0) == 0) arrows.push_back(c);
    ASSERT_EQ(arrows.size(), 12u);
    EXPECT_EQ(arrows[0], train->sideArrows[0][kLeft]);
    EXPECT_EQ(arrows[3], train->sideArrows[0][kBottom]);
    EXPECT_EQ(arrows[6], train->sideArrows[0][kRight]);
    EXPECT_EQ(arrows[11], train->sideArrows[2][kTop]);
}

// A side is three dots: 1 to 3 bottom, 4 to 6 left, 7 to 9 top. Its third dot goes to state 2 and
// shows the side's arrow, and the first two go to 1. The chain has to begin at dot 1, so dot 5
// alone leaves everything at 0.
TEST_F(TrainTest, TheChainOnPenPaths) {
    const struct {
        const char* what;
        std::vector<std::vector<Vec2>> touches;
        // One move can advance two dots: the midpoint of dots 1 and 2 sets both, and the single
        // move onto dot 3 in the confirmed side also leaves dot 4 at 1. Dot 10, in contrast, stays
        // at 0 after dot 9.
        std::vector<int> states;      // track 1's dots 1 .. 12
        std::vector<int> arrowsShown; // track 1's sides shown
        // The state while the finger still rests: 0 when no dot was reached, 1 after a middle dot,
        // 2 after a side's third dot.
        int lift;
    } cases[] = {
        {"dot 5 before dot 1", {{place(0, 5)}}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, 0},
        {"dots in order", {dotsOf(0, 1, 5)}, {1, 1, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {kBottom}, 1},
        {"one box over dots 1 and 2", {{(place(0, 1) + place(0, 2)) * 0.5f}}, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, 1},
        {"a confirmed side", {dotsOf(0, 1, 2), {place(0, 3)}}, {1, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {kBottom}, 2},
        {"three sides", {dotsOf(0, 1, 9)}, {1, 1, 2, 1, 1, 2, 1, 1, 2, 0, 0, 0}, {kBottom, kLeft, kTop}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open(), nullptr);
        // Only the last touch stays down, so liftState is read before its lift is judged.
        for (size_t i = 0; i < c.touches.size(); ++i) path(c.touches[i], i + 1 < c.touches.size());
        std::vector<int> states;
        for (int k = 1; k <= 12; ++k) states.push_back(state(0, k));
        EXPECT_EQ(states, c.states);
        for (int side = 0; side < 4; ++side) {
            // Sides missing from the row must be hidden, so an arrow that shows too early fails
            // too.
            const bool shown = std::find(c.arrowsShown.begin(), c.arrowsShown.end(), side) != c.arrowsShown.end();
            EXPECT_EQ(arrowShown(0, side), shown) << kSideNames[static_cast<size_t>(side)];
        }
        EXPECT_EQ(train->liftState, c.lift);
    }

    // Tracks interleaved keep their own progress.
    ASSERT_NE(open(), nullptr);
    // Each lift here follows a third dot (3, 6, 12), so no error is counted. Finishing track 1
    // swaps its outline for its colour box and hides its own arrows at once, without the clock,
    // while track 0 keeps the left arrow from its dot 6.
    path(dotsOf(1, 1, 3));
    path(dotsOf(0, 1, 6));
    path(dotsOf(1, 4, 12));
    EXPECT_EQ(train->trackDone[1], 1);
    EXPECT_EQ(train->trackDone[0], 0);
    EXPECT_EQ(state(0, 6), 2);
    EXPECT_TRUE(train->colourBoxes[1]->isVisible());
    EXPECT_FALSE(train->boxOutlines[1]->isVisible());
    for (int side = 0; side < 4; ++side) EXPECT_FALSE(arrowShown(1, side));
    EXPECT_TRUE(arrowShown(0, kLeft));
    EXPECT_EQ(_errors, 0);
}

// A lift costs one error when the last dot passed was the middle of a side, such as 2 or 5, even
// if that side is already finished. A lift after dot 1, after a third dot or without any dot costs
// nothing.
TEST_F(TrainTest, TheLiftRule) {
    ASSERT_NE(open(), nullptr);
    const struct {
        const char* what;
        std::vector<Vec2> moves;
        // A running total, since the steps share one scene: a step adds no error when its number
        // equals the one above. The order matters, as each step continues the chain where the last
        // one stopped.
        int errors; // after the lift
    } steps[] = {
        {"after a first dot", {place(0, 1)}, 0},
        {"after a middle dot", {place(0, 2)}, 1},
        {"a second lift", {}, 1},
        {"after a third dot", {place(0, 3)}, 1},
        {"after a confirmed side and a middle dot", {place(0, 4), place(0, 5)}, 2},
        {"after a finished track", dotsOf(0, 6, 12), 2},
        {"a finished side's middle dot passed again", {place(0, 2)}, 3},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        path(s.moves);
        EXPECT_EQ(_errors, s.errors);
        Harness::advance(0.5); // a finished track's box show closes its last dot
    }
    // Dot 12 of a finished track does not count again.
    EXPECT_EQ(train->trackDone[0], 1);
}

TEST_F(TrainTest, BoxShowsAndStarsOnTheClock) {
    ASSERT_NE(open(), nullptr);
    path(dotsOf(0, 1, 12), false);
    // Every move that repeats the completion step pushes the box show on.
    for (int i = 0; i < 3; ++i) {
        // Three steps of 0.2 s make twice the 0.3 s delay, yet nothing plays, because each move on
        // dot 12 starts the delay again. Counted from the last move, the sound is silent at 0.25 s
        // and has played at 0.35 s.
        Harness::advance(0.2);
        move(place(0, 12) + Vec2(1, 0));
    }
    EXPECT_EQ(effectCount("beautiful_bhug.ogg"), 0);
    Harness::advance(0.25);
    EXPECT_EQ(effectCount("beautiful_bhug.ogg"), 0);
    Harness::advance(0.1);
    EXPECT_EQ(effectCount("beautiful_bhug.ogg"), 1);
    // Closing dot 12 ends the repeats: another move on it and a full second leave the sound count
    // at 1.
    EXPECT_EQ(state(0, 12), Train::kClosed);
    move(place(0, 12));
    up(place(0, 12));
    Harness::advance(1);
    EXPECT_EQ(effectCount("beautiful_bhug.ogg"), 1);

    // Tracks 2 and 3 finished 0.1 s apart: track 3's moves re-arm track 2's pending show too, so both shows run
    // 0.3 s after the last move, both find all three done, and the stars come once, 2 s later.
    path(dotsOf(1, 1, 12));
    Harness::advance(0.1);
    path(dotsOf(2, 1, 12));
    // Now 0.35 s have passed since track 2 finished but only 0.25 s since the last move, so
    // silence here shows that track 3's moves pushed the earlier show back.
    Harness::advance(0.25);
    EXPECT_EQ(effectCount("Excellent.ogg"), 0);
    EXPECT_EQ(effectCount("owsome.ogg"), 0);
    Harness::advance(0.1);
    EXPECT_EQ(effectCount("Excellent.ogg"), 1);
    EXPECT_EQ(effectCount("owsome.ogg"), 1);
    // The shows were due at 0.3 s and the clock stood at 0.35 s, so 1.9 s more falls just short of
    // the 2 s wait and the next 0.1 s passes it.
    Harness::advance(1.9);
    EXPECT_EQ(train->stars, nullptr);
    Harness::advance(0.1);
    ASSERT_NE(train->stars, nullptr);
    EXPECT_EQ(train->stars->getFileName(), "star123.plist");
    EXPECT_EQ(train->stars->getPosition(), Vec2(512, 384));
    EXPECT_EQ(train->stars->getLocalZOrder(), 100);
    EXPECT_EQ(effectCount("kids_arrive.ogg"), 1);
    EXPECT_EQ(completions(), 1);
    Harness::advance(5);
    EXPECT_EQ(completions(), 1);
    EXPECT_EQ(effectCount("kids_arrive.ogg"), 1);
    ASSERT_NE(level_complete, nullptr);
    EXPECT_EQ(level_complete->starCount, 5);
}

// Finishing hides the arrows but does not retire them: passing dots 2 and 3 of the finished track
// shows the bottom arrow again.
TEST_F(TrainTest, ArrowsShowAgainAfterTheirTrackHidThem) {
    ASSERT_NE(open(), nullptr);
    path(dotsOf(0, 1, 12));
    for (int side = 0; side < 4; ++side) EXPECT_FALSE(arrowShown(0, side));
    Harness::advance(0.5);
    path({place(0, 2), place(0, 3)});
    EXPECT_TRUE(arrowShown(0, kBottom));
}

TEST_F(TrainTest, ATapWithoutAMoveChangesNothing) {
    ASSERT_NE(open(), nullptr);
    down(place(0, 1));
    up(place(0, 1));
    EXPECT_EQ(state(0, 1), 0);
    EXPECT_EQ(train->penDot->getPosition(), Vec2(381.2164f, 476.847565f));
    EXPECT_EQ(train->liftState, 0);
    EXPECT_EQ(_errors, 0);
}

TEST_F(TrainTest, NoOverlayNoLayer) {
    crayon::setOverlayMaker([]() -> StarCount* { return nullptr; });
    clearLoggedLines();
    Scene* scene = Train::createScene();
    // The maker is set back before the first ASSERT, which leaves the test at once on failure and
    // would otherwise hand the null maker on to later tests.
    crayon::setOverlayMaker(nullptr);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getName(), "concept_tacing_line");
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_TRUE(loggedLine("no overlay for concept_tacing_line"));
}
