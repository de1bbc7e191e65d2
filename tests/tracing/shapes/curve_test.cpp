// The angle and the two open curves on the shape kit: four checkpoints of each
// copy's own, the sparkle on the middle path point, one arrow or two, and the
// sizes that scale exactly.

#include "tests/tracing/shapes/sheet_fixture.h"

#include "core/state/globals.h"
#include "engine/input/input_harness.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/visuals/particle_system.h"
#include "tracing/shapes/Tracing_Shape_5.h"
#include "tracing/shapes/Tracing_Shape_7.h"
#include "tracing/shapes/Tracing_Shape_8.h"

using namespace engine;

namespace {

using SceneMaker = Scene* (*)(int);

struct CurveCase {
    const char* name;
    SceneMaker make;
    size_t dotsPerCopy;
    Vec2 sparkle; // copy 1's, at the design size
    size_t arrows;
};

const CurveCase kCurves[] = {
    {"Tracing_Shape_5", &Tracing_Shape_5::createScene, 202, {172, 449}, 2},
    {"Tracing_Shape_7", &Tracing_Shape_7::createScene, 573, {175, 449}, 1},
    {"Tracing_Shape_8", &Tracing_Shape_8::createScene, 624, {250, 447}, 1},
};

} // namespace

TEST_F(ShapeSheetTest, CurvesFinishEachCopyOnItsMiddlePoint) {
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(run(c.make(1)), nullptr);
        ASSERT_EQ(sheet->arrow.size(), c.arrows);
        for (int copy = 0; copy < 3; ++copy) {
            trace(copy, 3, false);
            // The move into the last box finished the copy; the lift after it counts nothing.
            EXPECT_EQ(sheet->shapesDone, copy + 1);
            InputHarness::liftNow(1, cp(copy, 3));
            EXPECT_EQ(sheet->finishParticle->getPosition(), c.sparkle + Vec2(300.0f * static_cast<float>(copy), 0));
            EXPECT_EQ(sheet->doneNode->primitives().size(), (copy + 1) * c.dotsPerCopy);
            for (Sprite* a : sheet->arrow) EXPECT_FALSE(a->isVisible());
        }
        EXPECT_EQ(_errors, 0);
        EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
    }
}

TEST_F(ShapeSheetTest, CurvesKeepTheirOwnCheckpoints) {
    ASSERT_NE(run(Tracing_Shape_7::createScene(1)), nullptr);
    const std::vector<Vec2> copy0 = {{245, 536}, {185, 492}, {182, 410}, {250, 359}};
    const std::vector<Vec2> copy1 = {{545, 536}, {485, 492}, {485, 410}, {545, 359}};
    EXPECT_EQ(sheet->checkpointPoints[0], copy0);
    EXPECT_EQ(sheet->checkpointPoints[1], copy1);
    ASSERT_NE(run(Tracing_Shape_5::createScene(1)), nullptr);
    EXPECT_EQ(sheet->checkpointPoints[2][1], Vec2(805, 486));
    // At 1366 x 768 the path moves by the whole copy step, the checkpoints by their exact scale.
    Director::getInstance()->overrideWinSize({1366, 768});
    ASSERT_NE(run(Tracing_Shape_5::createScene(1)), nullptr);
    const float sx = 1366 / 1024.0f;
    EXPECT_EQ(sx, 1.333984375f);
    EXPECT_EQ(sheet->pathPoints[1][100].x, 172 * sx + 400);
    EXPECT_EQ(sheet->checkpointPoints[1][0], Vec2(549 * sx, 527));
}

TEST_F(ShapeSheetTest, CurveCheckpointsCountInOrder) {
    ASSERT_NE(run(Tracing_Shape_8::createScene(1)), nullptr);
    InputHarness::pressNow(1, cp(0, 0));
    InputHarness::moveNow(1, cp(0, 2));
    EXPECT_EQ(sheet->nextCheckpoint, 1);
    // Cutting across short of the angle's tip still finishes the angle.
    ASSERT_NE(run(Tracing_Shape_5::createScene(1)), nullptr);
    trace(0);
    EXPECT_EQ(sheet->shapesDone, 1);
}

TEST_F(ShapeSheetTest, RightCurveSheet) {
    ASSERT_NE(run(Tracing_Shape_8::createScene(1)), nullptr);
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(sheet->checkpointSprites[1][k]->getTag(), static_cast<int>(k));
    EXPECT_EQ(sheet->shapeImage[0]->getRotation(), 180);
    EXPECT_EQ(sheet->arrow[0]->getRotation(), 35);
    // A tap on a start and its lift cost one error.
    InputHarness::pressNow(1, cp(1, 0));
    InputHarness::liftNow(1, cp(1, 0));
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(failureCount(), 1);
    trace(1);
    EXPECT_EQ(sheet->finishParticle->getPosition(), Vec2(550, 447));
    EXPECT_FALSE(sheet->arrow[0]->isVisible());
}

TEST_F(ShapeSheetTest, CurveSheetWithoutOverlay) {
    shapes::setOverlayMaker([]() -> StarCount* { return nullptr; });
    Scene* scene = Tracing_Shape_8::createScene(3);
    EXPECT_EQ(scene->getName(), "Tracing_Shape");
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}
