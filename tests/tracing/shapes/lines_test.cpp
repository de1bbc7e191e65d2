// The line sheets on the shape kit: where the standing and sleeping lines'
// dots stand, the corridor (and the pen a move behind the finger), which end
// dot finishes a line, a second finger, the slanting lines' end-to-end rule,
// and the dot chain's order, its timer and its guard past the last dot.

#include "tests/tracing/shapes/sheet_fixture.h"

#include "core/state/globals.h"
#include "engine/input/input_harness.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/testing/harness.h"
#include "engine/visuals/particle_system.h"
#include "tracing/shapes/Tracing_Shape_1.h"
#include "tracing/shapes/Tracing_Shape_15.h"
#include "tracing/shapes/Tracing_Shape_2.h"
#include "tracing/shapes/Tracing_Shape_3.h"
#include "tracing/shapes/Tracing_Shape_4.h"

#include <vector>

using namespace engine;

namespace {

// Only primitives of the asked kind count, so dots that share the node with a line or figure do
// not disturb the number. An empty node gives 0.
size_t countOf(const DrawNode* n, DrawPrimitive::Type type) {
    size_t k = 0;
    for (const DrawPrimitive& p : n->primitives())
        if (p.type == type) ++k;
    return k;
}

} // namespace

// The helpers read the current `sheet`, so a test must run a scene before it calls them.
class LineSheetTest : public ShapeSheetTest {
public:
    // Both indexes count from 0. The position is read live from the sprite, so a dot that a test
    // or the sheet has moved reports its new place. A finished line's dot 0 reads (999999,
    // 999999).
    [[nodiscard]] Vec2 dot(int line, int k) const {
        return sheet->checkpointSprites[static_cast<size_t>(line)][static_cast<size_t>(k)]->getPosition();
    }
    // Down on the start of standing line `line` (0-based), then down in steps of 10 to y `to`.
    void standing(int line, float to, int finger = 1) {
        // The start is copied before the press, so the stroke keeps its x and its first y whatever
        // the sheet does with the dot meanwhile.
        const Vec2 start = dot(line, 0);
        InputHarness::pressNow(finger, start);
        // `to` is included when the steps meet it: from 540 to 500 the moves are 530, 520, 510 and
        // 500. From 539 they are 529, 519 and 509, and the loop stops there. The finger stays
        // down, so the caller lifts it when the test needs that.
        for (float y = start.y - 10; y >= to; y -= 10) InputHarness::moveNow(finger, {start.x, y});
    }
    // The cast is unchecked, so call this only after Tracing_Shape_15 has been run.
    [[nodiscard]] Tracing_Shape_15* chain() const { return static_cast<Tracing_Shape_15*>(sheet); }
};

TEST_F(LineSheetTest, LineDotsStandWhereTheLoopsPutThem) {
    ASSERT_NE(run(Tracing_Shape_1::createScene(1)), nullptr);
    // Here the number equals the dot count, so the last usable index is 179. On the slanting
    // sheets below the same field is used directly as the index of the end dot.
    EXPECT_EQ(sheet->lastPointIndex, 180);
    // The dots stand one unit apart and y falls along the line: 540 - 179 = 361 for the first line
    // and 539 - 179 = 360 for the others.
    const Vec2 ends[] = {{200, 361}, {400, 360}, {600, 360}, {800, 360}};
    const Vec2 starts[] = {{200, 540}, {400, 539}, {600, 539}, {800, 539}};
    for (int k = 0; k < 4; ++k) {
        ASSERT_EQ(sheet->checkpointSprites[static_cast<size_t>(k)].size(), 180u);
        EXPECT_EQ(dot(k, 0), starts[k]);
        EXPECT_EQ(dot(k, 179), ends[k]);
        // Dot 0, where a stroke begins, is three times as wide as the dots after it. The 20 of the
        // small dots is also the width that the corridor is built from.
        EXPECT_EQ(sheet->checkpointSprites[static_cast<size_t>(k)][0]->getBoundingBox().size, Size(60, 60));
        EXPECT_EQ(sheet->checkpointSprites[static_cast<size_t>(k)][1]->getBoundingBox().size, Size(20, 20));
    }
    EXPECT_EQ(dot(0, 90), Vec2(200, 450));
    EXPECT_EQ(dot(1, 90), Vec2(400, 449));
    EXPECT_EQ(sheet->penDot->getPosition(), Vec2(200, 540));
    EXPECT_EQ(sheet->shapeImage[3]->getRotation(), 90);

    ASSERT_NE(run(Tracing_Shape_2::createScene(1)), nullptr);
    // A sleeping line keeps its y and runs to the right one unit a dot: 430 + 90 = 520 and 430 +
    // 179 = 609.
    EXPECT_EQ(dot(1, 0), Vec2(430, 541));
    EXPECT_EQ(dot(1, 90), Vec2(520, 541));
    EXPECT_EQ(dot(1, 179), Vec2(609, 541));
    EXPECT_EQ(sheet->arrow[0]->getPosition(), Vec2(130, 563));
}

TEST_F(LineSheetTest, TheCorridorFailsAMoveAfterThePenLeavesIt) {
    ASSERT_NE(run(Tracing_Shape_1::createScene(1)), nullptr);
    auto* lines = static_cast<shapes::CorridorSheet*>(sheet);
    EXPECT_EQ(lines->corridorHalfWidth(), 20 + 20) << "the dot's own width plus 20 units";
    standing(0, 500);
    // On a standing line the coordinate is the x that the corridor is centred on. Pressing the
    // start dot has set it.
    EXPECT_EQ(lines->lineCoordinate, 200);
    // This is 200 + 40 + 5 = 245, five units beyond the corridor's edge.
    const float out = 200 + lines->corridorHalfWidth() + 5;
    InputHarness::moveNow(1, {out, 490}); // n: drawn, the pen stays near the previous point
    EXPECT_EQ(sheet->isDrawing, 1);
    InputHarness::moveNow(1, {out, 480}); // n + 1: drawn, the pen now outside
    EXPECT_EQ(sheet->isDrawing, 1);
    EXPECT_GT(sheet->trailNode[0]->primitives().size(), 0u);
    InputHarness::moveNow(1, {out, 470}); // n + 2: fails
    EXPECT_EQ(sheet->isDrawing, 0);
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(failureCount(), 1);
    EXPECT_TRUE(sheet->trailNode[0]->primitives().empty());
    // The stroke has already failed, so the lift that follows must not be charged a second time.
    InputHarness::liftNow(1, {out, 470});
    EXPECT_EQ(_errors, 1);

    const struct {
        float q;
        bool inside;
    } edges[] = {{160, true}, {240, true}, {240.5f, false}, {159.5f, false}};
    // Both edges belong to the corridor: 200 - 40 = 160 and 200 + 40 = 240 pass, and half a unit
    // further fails.
    for (const auto& e : edges) {
        SCOPED_TRACE(e.q);
        InputHarness::pressNow(1, dot(0, 0));
        // Placing the pen by hand skips the lag, so a single move decides the case.
        sheet->penDot->setPosition({e.q, 500});
        // The finger stays almost on the start dot, well inside the corridor. A failure can
        // therefore come only from where the pen stood before this move.
        InputHarness::moveNow(1, dot(0, 0) + Vec2{0, -0.5f});
        EXPECT_EQ(sheet->isDrawing, e.inside ? 1 : 0);
        InputHarness::liftNow(1, dot(0, 0));
    }
    // One error comes from the first stroke and two from the outside cases. The failures number
    // five because the lifts that end the two inside cases count as failed strokes too.
    EXPECT_EQ(_errors, 3) << "a lift costs no error";
    EXPECT_EQ(failureCount(), 5);
}

TEST_F(LineSheetTest, OnlyTheCurrentLinesEndFinishesIt) {
    ASSERT_NE(run(Tracing_Shape_1::createScene(1)), nullptr);
    sheet->checkpointSprites[1][179]->setPosition({200, 420}); // line 2's end dot on line 1's way
    standing(0, 400);
    EXPECT_EQ(sheet->shapesDone, 0);
    InputHarness::liftNow(1, {200, 400});
    sheet->checkpointSprites[1][179]->setPosition({400, 360});
    for (int k = 0; k < 4; ++k) {
        // Going on to 340 takes the finger about 20 units past the end dot, which gives the
        // trailing pen moves enough to reach it.
        standing(k, 340);
        EXPECT_EQ(sheet->shapesDone, k + 1);
        // The sparkle stands on dot 90, the middle of the line just finished.
        EXPECT_EQ(sheet->finishParticle->getPosition(), dot(k, 90));
        InputHarness::liftNow(1, {0, 0});
    }
    EXPECT_EQ(countOf(sheet->doneNode, DrawPrimitive::Type::Segment), 4u);
    // The start dot of a finished line is put far off the sheet, so a later press cannot begin
    // that line again.
    EXPECT_EQ(sheet->checkpointSprites[2][0]->getPosition(), Vec2(999999, 999999));
    EXPECT_FALSE(sheet->arrow[0]->isVisible());
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
    // The unfinished stroke lifted at 400 failed without an error, and the lifts after a finish
    // cost nothing.
    EXPECT_EQ(_errors, 0);
}

TEST_F(LineSheetTest, ASecondFingerSwitchesTheLineAndLeavesTheTrail) {
    ASSERT_NE(run(Tracing_Shape_1::createScene(1)), nullptr);
    standing(0, 500);
    const size_t drawn = sheet->trailNode[0]->primitives().size();
    ASSERT_GT(drawn, 0u);
    InputHarness::pressNow(2, dot(1, 0));
    // `currentShape` counts from 1 while the checkpoint lists count from 0, so list 1 is shape 2.
    EXPECT_EQ(sheet->currentShape, 2);
    EXPECT_EQ(static_cast<shapes::CorridorSheet*>(sheet)->lineCoordinate, 400);
    EXPECT_EQ(sheet->trailNode[0]->primitives().size(), drawn) << "the old line's trail stays on screen";
}

TEST_F(LineSheetTest, SlantingLinesRunFromEndToEnd) {
    // The two sheets differ in the scale of their inner dots and in the place of the first line's
    // sparkle, so the same steps run on both.
    const struct {
        Scene* (*make)(int);
        Vec2 sparkle;
        float innerScale;
    } sheets[] = {{&Tracing_Shape_3::createScene, {192, 488}, 1.5f}, {&Tracing_Shape_4::createScene, {250, 535}, 3}};
    for (const auto& s : sheets) {
        ASSERT_NE(run(s.make(1)), nullptr);
        const int last = sheet->lastPointIndex;
        EXPECT_FLOAT_EQ(sheet->checkpointSprites[0][1]->getScaleX(), s.innerScale);
        InputHarness::pressNow(1, dot(0, last)); // an end dot starts nothing
        EXPECT_EQ(sheet->isDrawing, 0);
        InputHarness::liftNow(1, dot(0, last));
        InputHarness::pressNow(1, dot(0, 0));
        InputHarness::moveNow(1, {500, 600}); // wandering off the line
        InputHarness::moveNow(1, dot(1, last)); // another line's end
        EXPECT_EQ(sheet->isDrawing, 1);
        InputHarness::moveNow(1, dot(0, last));
        // The pen is a move behind, so this small extra move brings it onto the end dot.
        InputHarness::moveNow(1, dot(0, last) + Vec2{2, 0});
        EXPECT_EQ(sheet->isDrawing, 0);
        EXPECT_EQ(sheet->shapesDone, 1);
        EXPECT_EQ(sheet->finishParticle->getPosition(), s.sparkle);
        EXPECT_EQ(sheet->checkpointSprites[0][0]->getPosition(), Vec2(999999, 999999));
        EXPECT_FALSE(sheet->arrow[0]->isVisible());
        EXPECT_EQ(countOf(sheet->doneNode, DrawPrimitive::Type::Segment), 1u);
        InputHarness::liftNow(1, {0, 0});
        EXPECT_EQ(_errors, 0);
    }
}

TEST_F(LineSheetTest, TheChainIsReachedInOrderOncePerStroke) {
    ASSERT_NE(run(Tracing_Shape_15::createScene(1)), nullptr);
    ASSERT_EQ(sheet->checkpointSprites[0].size(), 32u);
    EXPECT_FALSE(sheet->checkpointSprites[0][0]->isVisible());
    // Opacity serves as the mark here: 255 is a dot not yet reached, 254 one reached in the
    // current stroke. The dots are invisible, so the change cannot be seen.
    EXPECT_EQ(sheet->checkpointSprites[0][0]->getOpacity(), 255);
    // Press and lift on dot 0 make a stroke that fails, and on this sheet the lift does cost an
    // error.
    InputHarness::tapNow(dot(0, 0), 1);
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(sheet->nextCheckpoint, 0) << "the begin does not count dot 0";

    InputHarness::pressNow(1, dot(0, 0));
    // The press leaves dot 0 due. This small move, still on the dot, counts it and makes dot 1 the
    // next.
    InputHarness::moveNow(1, dot(0, 0) + Vec2{0, 2});
    InputHarness::moveNow(1, dot(0, 2));
    EXPECT_EQ(sheet->nextCheckpoint, 1) << "dot 2 while dot 1 is due";
    InputHarness::moveNow(1, dot(0, 1));
    InputHarness::moveNow(1, dot(0, 2));
    EXPECT_EQ(sheet->nextCheckpoint, 3);
    EXPECT_EQ(sheet->checkpointSprites[0][1]->getOpacity(), 254);
    InputHarness::liftNow(1, dot(0, 2));
    EXPECT_EQ(_errors, 2);
    // A lift takes the marks back from the dots already reached, so the next stroke starts with a
    // fresh chain.
    for (Sprite* d : sheet->checkpointSprites[0]) EXPECT_EQ(d->getOpacity(), 255);
    EXPECT_TRUE(sheet->trailNode[0]->primitives().empty());
    InputHarness::pressNow(1, dot(0, 3));
    EXPECT_EQ(sheet->isDrawing, 0) << "after a lift only dot 0 begins";
}

TEST_F(LineSheetTest, TheFigureIsDrawnASecondAndAHalfAfterTheLastDot) {
    ASSERT_NE(run(Tracing_Shape_15::createScene(1)), nullptr);
    InputHarness::pressNow(1, dot(0, 0));
    // The loop starts at 0 because the press has not counted that dot. The move onto dot 31 ends
    // the chain while the finger is still down.
    for (int k = 0; k < 32; ++k) InputHarness::moveNow(1, dot(0, k));
    EXPECT_EQ(chain()->isFinished, 1);
    EXPECT_EQ(sheet->isDrawing, 0);
    InputHarness::liftNow(1, dot(0, 31));
    EXPECT_EQ(_errors, 0);
    InputHarness::pressNow(1, dot(0, 0));
    EXPECT_EQ(sheet->isDrawing, 0) << "nothing past the chain is read, nothing starts";
    InputHarness::liftNow(1, dot(0, 0));
    // The two waits stand on either side of the 1.5 seconds: nothing at 1.4, then the figure,
    // sparkle and clapping by 1.55.
    Harness::advance(1.4);
    EXPECT_TRUE(sheet->doneNode->primitives().empty());
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 0);
    Harness::advance(0.15);
    EXPECT_EQ(countOf(sheet->doneNode, DrawPrimitive::Type::Segment), 7u);
    EXPECT_EQ(sheet->finishParticle->getPosition(), Vec2(512, 384));
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
    EXPECT_EQ(praiseCount(), 1);

    // The second half expects no clapping although the first half counted one, so it relies on
    // `run` starting the effect counts afresh.
    ASSERT_NE(run(Tracing_Shape_15::createScene(1)), nullptr);
    InputHarness::pressNow(1, dot(0, 0));
    for (int k = 0; k < 32; ++k) InputHarness::moveNow(1, dot(0, k));
    // The scene goes while the timer is pending. From here the test reads only the effect count
    // and leaves `sheet` alone, as it belonged to the replaced scene.
    Director::getInstance()->replaceScene(Scene::create());
    Harness::advance(2);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 0) << "a replaced scene runs nothing";
}
