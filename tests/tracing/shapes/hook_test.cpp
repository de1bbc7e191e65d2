// The clockwise circles and the three hook sheets on the shape kit: where a
// finished copy sparkles and how much it redraws, the larger window, the way
// round, where a stroke may begin, and what the build adds for these sheets.

#include "tests/tracing/shapes/sheet_fixture.h"

#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/draw_node.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/visuals/particle_system.h"
#include "tracing/shapes/Tracing_Shape_10.h"
#include "tracing/shapes/Tracing_Shape_11.h"
#include "tracing/shapes/Tracing_Shape_12.h"
#include "tracing/shapes/Tracing_Shape_13.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

using SceneMaker = Scene* (*)(int);

// One sheet's expected numbers. The same table drives the finishing test and the build test, so a
// sheet added here is checked by both.
struct SheetCase {
    const char* name;
    SceneMaker make;
    // Counted from 0 and inclusive, so a finished copy redraws one dot more than this.
    int lastPointIndex;
    Vec2 sparkle; // copy 1's, at the design size
};

const SheetCase kSheets[] = {
    {"Tracing_Shape_10", &Tracing_Shape_10::createScene, 97, {210, 449}},
    {"Tracing_Shape_11", &Tracing_Shape_11::createScene, 200, {256, 398}},
    {"Tracing_Shape_12", &Tracing_Shape_12::createScene, 251, {167, 387}},
    {"Tracing_Shape_13", &Tracing_Shape_13::createScene, 267, {169, 515}},
};

} // namespace

TEST_F(ShapeSheetTest, HookSheetsFinishEachCopy) {
    for (const SheetCase& c : kSheets) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(run(c.make(1)), nullptr);
        EXPECT_EQ(sheet->lastPointIndex, c.lastPointIndex);
        for (int copy = 0; copy < 3; ++copy) {
            trace(copy);
            EXPECT_EQ(sheet->shapesDone, copy + 1);
            // Copies stand 300 units apart, so the circles sparkle at x = 210, 510 and 810.
            EXPECT_EQ(sheet->finishParticle->getPosition(), (c.sparkle + Vec2(300.0f * static_cast<float>(copy), 0)));
            // doneNode keeps the dots of earlier copies. With a last index of 97 a copy adds 98,
            // which gives 98, 196 and 294.
            EXPECT_EQ(sheet->doneNode->primitives().size(), static_cast<size_t>((copy + 1) * (c.lastPointIndex + 1)));
        }
        // Every copy earns a praise, while the clap comes once for the whole sheet.
        EXPECT_EQ(praiseCount(), 3);
        EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
        EXPECT_EQ(_errors, 0);
    }
}

TEST_F(ShapeSheetTest, HookSheetsOnALargeWindow) {
    // Twice the design size on both axes, so the copy step of 300 becomes 600 and every expected
    // point below is doubled. It must be set before the scene is created.
    Director::getInstance()->overrideWinSize({2048, 1536});
    ASSERT_NE(run(Tracing_Shape_12::createScene(1)), nullptr);
    EXPECT_EQ(sheet->pathPoints[1][0].x - sheet->pathPoints[0][0].x, 600);
    EXPECT_EQ(sheet->pathPoints[2][0].x - sheet->pathPoints[0][0].x, 1200);
    EXPECT_EQ(sheet->checkpointPoints[2][4], Vec2(1712, 798));
    trace(1);
    // Copy 2 at the design size sparkles at (167 + 300, 387), and doubling that gives (934, 774).
    EXPECT_EQ(sheet->finishParticle->getPosition(), Vec2(934, 774));
    EXPECT_EQ(sheet->doneNode->primitives()[0].radius, 26);
    ASSERT_NE(run(Tracing_Shape_13::createScene(1)), nullptr);
    EXPECT_EQ(sheet->checkpointPoints[2][4], Vec2(1534, 726));
}

TEST_F(ShapeSheetTest, ClockwiseCirclesGoRoundClockwise) {
    ASSERT_NE(run(Tracing_Shape_10::createScene(1)), nullptr);
    // Once round anticlockwise from the top (the other sheet's checkpoint places), then up.
    const std::vector<Vec2> anticlockwise = {{146, 508}, {124, 446}, {151, 383}, {208, 360},
                                             {266, 383}, {297, 444}, {277, 507}, {207, 538}};
    InputHarness::pressNow(1, cp(0, 0));
    // Only the checkpoint that is due can count, so the boxes passed the wrong way round are
    // ignored until the loop comes to the upper right.
    for (const Vec2& at : anticlockwise) InputHarness::moveNow(1, at);
    EXPECT_EQ(sheet->nextCheckpoint, 2); // checkpoint 1 (upper right) reached only at the end of the loop
    InputHarness::liftNow(1, cp(0, 0));
    EXPECT_EQ(sheet->shapesDone, 0);
    // The stroke did begin on the start box, so lifting it unfinished costs an error and a
    // failure.
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(failureCount(), 1);
    // Traces up to checkpoint 7 and keeps the finger down. The start box is listed again as
    // checkpoint 8, so the circle is not finished until the finger is back at the top.
    trace(0, 7, false);
    EXPECT_EQ(sheet->shapesDone, 0);
    InputHarness::moveNow(1, cp(0, 8)); // back in the top box
    EXPECT_EQ(sheet->shapesDone, 1);
}

TEST_F(ShapeSheetTest, HookStrokesBeginOnlyAtTheirStart) {
    const struct {
        const char* what;
        SceneMaker make;
        // A point at the far end of the hook, away from checkpoint 0, where a stroke may not
        // begin.
        Vec2 press;
    } cases[] = {
        {"the left hook from its end", &Tracing_Shape_11::createScene, {166, 398}},
        {"the hook over the top from its foot", &Tracing_Shape_13::createScene, {167, 363}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(run(c.make(1)), nullptr);
        InputHarness::pressNow(1, c.press);
        EXPECT_EQ(sheet->isDrawing, 0);
        // The finger travels 40 units to show that moves after a refused press leave no trail.
        InputHarness::moveNow(1, c.press + Vec2{0, 40});
        InputHarness::liftNow(1, c.press + Vec2{0, 40});
        // No stroke was begun, so the lift has nothing to fail, unlike a lift in the middle of a
        // real stroke.
        EXPECT_EQ(_errors, 0);
        EXPECT_EQ(failureCount(), 0);
        EXPECT_TRUE(sheet->trailNode[0]->primitives().empty());
    }
}

TEST_F(ShapeSheetTest, MovesOverAStartBoxStartNothing) {
    // Begun off every box, the finger slides over copy 1's start: no stroke, no
    // progress; a stroke begun properly afterwards still works.
    ASSERT_NE(run(Tracing_Shape_11::createScene(1)), nullptr);
    InputHarness::pressNow(1, {400, 600});
    InputHarness::moveNow(1, cp(0, 0));
    InputHarness::moveNow(1, cp(0, 1));
    InputHarness::liftNow(1, cp(0, 1));
    // A begun stroke would already have checkpoint 1 due, so 0 shows that sliding over the start
    // did not begin one.
    EXPECT_EQ(sheet->nextCheckpoint, 0);
    EXPECT_EQ(_errors, 0);
    trace(0);
    EXPECT_EQ(sheet->shapesDone, 1);
}

TEST_F(ShapeSheetTest, RightHookCheckpointsCountInOrder) {
    ASSERT_NE(run(Tracing_Shape_12::createScene(1)), nullptr);
    InputHarness::pressNow(1, cp(0, 0));
    // Checkpoint 2 is touched while 1 is due, so it does not count and has to be visited again
    // after 1.
    InputHarness::moveNow(1, cp(0, 2));
    EXPECT_EQ(sheet->nextCheckpoint, 1);
    InputHarness::moveNow(1, cp(0, 1));
    InputHarness::moveNow(1, cp(0, 2));
    EXPECT_EQ(sheet->nextCheckpoint, 3);
}

TEST_F(ShapeSheetTest, HookSheetsBuildTheirPicturesAndTexture) {
    for (const SheetCase& c : kSheets) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(run(c.make(1)), nullptr);
        ASSERT_NE(sheet->renderTexture, nullptr);
        EXPECT_EQ(sheet->renderTexture->getLocalZOrder(), 15);
        // The middle of the 1024 x 768 design window.
        EXPECT_EQ(sheet->renderTexture->getPosition(), Vec2(512, 384));
        // Order of arrival shows when a child was added: the texture has to come after the second
        // arrow and before the pen dot.
        EXPECT_GT(sheet->renderTexture->getOrderOfArrival(), sheet->arrow[1]->getOrderOfArrival());
        EXPECT_LT(sheet->renderTexture->getOrderOfArrival(), sheet->penDot->getOrderOfArrival());
        // The circles need nine checkpoints because the start box is counted again at the end; the
        // hooks are open and have five.
        for (const auto& list : sheet->checkpointSprites) EXPECT_EQ(list.size(), c.make == &Tracing_Shape_10::createScene ? 9u : 5u);
    }
    ASSERT_NE(run(Tracing_Shape_12::createScene(1)), nullptr);
    EXPECT_EQ(sheet->shapeImage[0]->getScaleX(), -1);
    EXPECT_EQ(sheet->shapeImage[0]->getScaleY(), 1);
    EXPECT_EQ(sheet->arrow[0]->getFileName(), "tracing_arrow_1.png");
    EXPECT_EQ(sheet->arrow[0]->getRotation(), 90);
    // Mirrored on both axes, which looks the same as a half turn, although the rotation itself is
    // not what is checked here.
    EXPECT_EQ(sheet->arrow[1]->getScaleX(), -1);
    EXPECT_EQ(sheet->arrow[1]->getScaleY(), -1);
    // sheet now refers to the newly run scene, so each group of checks has to stay below its own
    // run().
    ASSERT_NE(run(Tracing_Shape_13::createScene(1)), nullptr);
    EXPECT_EQ(sheet->shapeImage[2]->getRotation(), 180);
    EXPECT_EQ(sheet->arrow[1]->getPosition(), Vec2(205, 566));
    EXPECT_EQ(sheet->arrow[1]->getScaleX(), -1);
    EXPECT_EQ(sheet->arrow[1]->getScaleY(), 1);
    ASSERT_NE(run(Tracing_Shape_11::createScene(1)), nullptr);
    EXPECT_EQ(sheet->shapeImage[1]->getFileName(), "tracing_shape_6.png");
    EXPECT_EQ(sheet->arrow[0]->getPosition(), Vec2(274, 518));
    EXPECT_EQ(sheet->arrow[1]->getFileName(), "tracing_arrow_2.png");
    EXPECT_EQ(sheet->arrow[1]->getRotation(), 180);
    ASSERT_NE(run(Tracing_Shape_10::createScene(1)), nullptr);
    EXPECT_EQ(sheet->arrow[0]->getScaleX(), 1);
    EXPECT_EQ(sheet->arrow[1]->getScaleY(), -1);
    EXPECT_EQ(sheet->arrow[1]->getRotation(), 0);
}

TEST_F(ShapeSheetTest, HookSheetWithoutOverlay) {
    shapes::setOverlayMaker([]() -> StarCount* { return nullptr; });
    Scene* scene = Tracing_Shape_13::createScene(2);
    EXPECT_EQ(scene->getName(), "Tracing_Shape");
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // The type passed to createScene is stored even though no layer gets built.
    EXPECT_EQ(_typeNo13, 2);
}
