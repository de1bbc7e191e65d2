// The double-curve, four-arch and zig-zag sheets on the shape kit: the double
// curve's pen-box reach and pen lag, where its copies sparkle and how it
// stacks; the arches' repeat step, their single stroke and its redraw; the
// zig-zag's single stroke through its corners; where the pictures stand.

#include "tests/tracing/shapes/sheet_fixture.h"

#include "core/state/globals.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/input_harness.h"
#include "engine/render/draw_node.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/visuals/particle_system.h"
#include "tracing/shapes/Tracing_Shape_14.h"
#include "tracing/shapes/Tracing_Shape_16.h"
#include "tracing/shapes/Tracing_Shape_6.h"

#include <string>
#include <vector>

using namespace engine;

// Adds two picture sizes to the shared sheet set-up, and a way to trace when the pen lags behind
// the finger.
class ArchSheetTest : public ShapeSheetTest {
public:
    void SetUp() override {
        ShapeSheetTest::SetUp();
        // The layout checks below rest on these widths: 195 is the arches' repeat step at the
        // design size, and 166 is the spacing of the zig-zag pictures.
        PictureSizes::setOverride("tracing_shape_7.png", {195, 110});
        PictureSizes::setOverride("tracing_shape_3.png", {166, 200});
    }
    // Down on checkpoint 0 of copy c, then for each checkpoint 1 .. upTo a move onto it and a
    // 3-unit move beyond, so the lagging pen reaches it.
    void traceWithLag(int c, int upTo = 10) {
        // The finger is still down when this returns, so the caller has to lift it.
        InputHarness::pressNow(1, cp(c, 0));
        for (int k = 1; k <= upTo; ++k) {
            InputHarness::moveNow(1, cp(c, k));
            InputHarness::moveNow(1, cp(c, k) + Vec2{3, 0});
        }
    }
    // A null node counts as zero dots, so a sheet without that node can be checked the same way as
    // an empty one.
    [[nodiscard]] static size_t dots(const DrawNode* n) { return n ? n->primitives().size() : 0; }
};

TEST_F(ArchSheetTest, DoubleCurveReachIsThePenBox) {
    const struct {
        const char* what;
        // The checkpoint box is 25 units wide, so 12.5 lies exactly on its edge and still counts,
        // while 12.6 falls outside.
        Vec2 offset;
        bool begins;
    } starts[] = {{"12.5 off in x", {12.5f, 0}, true}, {"12.5 off in y", {0, -12.5f}, true}, {"12.6 off", {12.6f, 0}, false}};
    for (const auto& s : starts) {
        SCOPED_TRACE(s.what);
        ASSERT_NE(run(Tracing_Shape_16::createScene(1)), nullptr);
        InputHarness::pressNow(1, cp(0, 0) + s.offset);
        EXPECT_EQ(sheet->isDrawing, s.begins ? 1 : 0);
    }
    const struct {
        const char* what;
        // Two boxes touch while their centres are no further apart than the sum of their half
        // sides on each axis: 12.5 for the checkpoint plus 10 for the pen gives 22.5. The diagonal
        // case is about 31.8 away in a straight line and still reaches, so the test is per axis
        // and not by distance.
        Vec2 pen; // from checkpoint 1
        bool reaches;
    } pens[] = {{"22.5 off in x, edges touch", {22.5f, 0}, true}, {"22.5 off in both", {-22.5f, 22.5f}, true},
                {"22.6 off", {22.6f, 0}, false}};
    for (const auto& p : pens) {
        SCOPED_TRACE(p.what);
        ASSERT_NE(run(Tracing_Shape_16::createScene(1)), nullptr);
        InputHarness::pressNow(1, cp(0, 0));
        // The pen is placed by hand while the finger stays near checkpoint 0, so the result
        // depends on the pen's place and not on the finger's.
        sheet->penDot->setPosition(cp(0, 1) + p.pen);
        InputHarness::moveNow(1, cp(0, 0) + Vec2{0.5f, 0}); // draws nothing, the pen stays
        EXPECT_EQ(sheet->nextCheckpoint, p.reaches ? 2 : 1);
    }
}

TEST_F(ArchSheetTest, DoubleCurvePenTrailsTheFinger) {
    const struct {
        const char* what;
        // The pen is judged one move behind the finger. Coming from 40 units away it is still
        // outside the 22.5 reach when the finger lands on checkpoint 10; coming from 20 it is
        // inside.
        Vec2 before; // where the finger stood before the move onto checkpoint 10
        bool finishes;
    } cases[] = {{"from far away", {-40, 0}, false}, {"from within reach", {20, 0}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(run(Tracing_Shape_16::createScene(1)), nullptr);
        // Stops with checkpoint 10 still due, so the two moves below alone decide whether the copy
        // finishes.
        traceWithLag(0, 9);
        ASSERT_EQ(sheet->nextCheckpoint, 10);
        InputHarness::moveNow(1, cp(0, 10) + c.before);
        InputHarness::moveNow(1, cp(0, 10));
        InputHarness::liftNow(1, cp(0, 10));
        EXPECT_EQ(sheet->shapesDone, c.finishes ? 1 : 0);
        // A lift before the last checkpoint costs one error and one failure; a lift after the
        // finish costs neither.
        EXPECT_EQ(_errors, c.finishes ? 0 : 1);
        EXPECT_EQ(failureCount(), c.finishes ? 0 : 1);
    }
}

TEST_F(ArchSheetTest, DoubleCurveCopiesSparkleAtTheirJoint) {
    ASSERT_NE(run(Tracing_Shape_16::createScene(1)), nullptr);
    EXPECT_EQ(sheet->lastPointIndex, 228);
    const Vec2 joints[] = {{172, 406}, {472, 406}, {772, 406}};
    // The copies are traced out of order to show that each one sparkles at its own joint,
    // whichever comes first.
    for (int c : {2, 0, 1}) {
        SCOPED_TRACE(c);
        const size_t before = dots(sheet->doneNode);
        traceWithLag(c);
        InputHarness::liftNow(1, cp(c, 10));
        EXPECT_EQ(sheet->finishParticle->getPosition(), joints[c]);
        // Points 0 to 228 make 229 dots a copy. They add to what doneNode already holds, hence the
        // count taken before the trace.
        EXPECT_EQ(dots(sheet->doneNode), before + 229);
        // The clap belongs to the third finished copy, so the count has to be 0 after the first
        // two.
        EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), sheet->shapesDone == 3 ? 1 : 0);
    }
    EXPECT_EQ(_errors, 0);
    EXPECT_EQ(praiseCount(), 3);
    EXPECT_FALSE(sheet->arrow[0]->isVisible());
}

TEST_F(ArchSheetTest, DoubleCurveBuildsInItsOwnOrder) {
    EventDispatcher::getInstance()->setEnabled(false);
    ASSERT_NE(run(Tracing_Shape_16::createScene(15)), nullptr);
    EXPECT_EQ(sheet->background->getFileName(), "tracing_shape_bg.png");
    EXPECT_TRUE(InputHarness::dispatchEnabled()) << "the overlay's build turned it on; the sheet leaves it";
    std::vector<std::string> layers;
    // Picking by z-order 10 means that another child at that order, or a change in the order of
    // these four, fails the comparison.
    for (Node* n : sheet->getChildren())
        if (n->getLocalZOrder() == 10) layers.push_back(n->getName());
    EXPECT_EQ(layers, (std::vector<std::string>{"trailNode_0", "trailNode_1", "trailNode_2", "doneNode"}));
    // Asserted before index 5 is read below, as a shorter list would be read out of range.
    ASSERT_EQ(sheet->shapeImage.size(), 6u);
    EXPECT_EQ(sheet->shapeImage[5]->getPosition(), Vec2(765, 333));
    EXPECT_EQ(sheet->shapeImage[5]->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_FLOAT_EQ(sheet->shapeImage[5]->getScaleX(), 0.8f);
    EXPECT_EQ(sheet->checkpointSprites[0][0]->getBoundingBox().size, Size(25, 25));
    EXPECT_EQ(sheet->arrow[1]->getScaleX(), -1);
    EXPECT_EQ(sheet->arrow[1]->getRotation(), -100);
}

// The double curve builds in its own order; without its overlay it still builds no layer.
TEST_F(ArchSheetTest, DoubleCurveWithoutOverlayBuildsNothing) {
    shapes::setOverlayMaker([]() -> StarCount* { return nullptr; });
    Scene* scene = Tracing_Shape_16::createScene(1);
    // The scene itself still comes back with its name, so a missing overlay shows in the child
    // count and not in the pointer.
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getName(), "Tracing_Shape");
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(effectCount("(35)Help Pelkon trace the pattern.ogg"), 0);
}

TEST_F(ArchSheetTest, ArchRepeatStepIsWholeWindowUnits) {
    const struct {
        Size window;
        // The step is cut to a whole number: 195 x 1280 / 1024 is 243.75, which becomes 243.
        float step;
    } cases[] = {{{1024, 768}, 195}, {{1280, 800}, 243}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // The window has to be set before the scene is created, because the points are expected to
        // be laid out for it already.
        Director::getInstance()->overrideWinSize(c.window);
        ASSERT_NE(run(Tracing_Shape_14::createScene(1)), nullptr);
        const float sx = c.window.width / 1024, sy = c.window.height / 768;
        // repeatStep() belongs to this sheet's own type. The unchecked cast holds because the
        // scene was just made by Tracing_Shape_14.
        auto* arches = static_cast<Tracing_Shape_14*>(sheet);
        EXPECT_EQ(arches->repeatStep(), c.step);
        for (size_t list = 1; list < 4; ++list)
            EXPECT_EQ(sheet->pathPoints[list][50].x - sheet->pathPoints[list - 1][50].x, c.step);
        // Unlike the step, single points keep their exact scale: at 1280 x 800 the x of 308
        // becomes 385 and the y of 369 becomes 384.375.
        EXPECT_EQ(sheet->pathPoints[0][101], Vec2(308 * sx, 369 * sy));
        EXPECT_EQ(sheet->checkpointPoints[0][12], Vec2(892 * sx, 365 * sy));
    }
}

TEST_F(ArchSheetTest, ArchesAreOneStroke) {
    ASSERT_NE(run(Tracing_Shape_14::createScene(1)), nullptr);
    InputHarness::pressNow(1, cp(0, 0));
    for (int k = 1; k <= 2; ++k) InputHarness::moveNow(1, cp(0, k));
    InputHarness::moveNow(1, cp(0, 5));
    EXPECT_EQ(sheet->nextCheckpoint, 3) << "checkpoint 5 while 3 is due counts nothing";
    // Stops at 11, short of checkpoint 12, so the lift fails the stroke: one error, and the trail
    // is wiped.
    for (int k = 3; k <= 11; ++k) InputHarness::moveNow(1, cp(0, k));
    InputHarness::liftNow(1, cp(0, 11));
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(dots(sheet->trailNode[0]), 0u);
    InputHarness::pressNow(1, cp(0, 5));
    EXPECT_EQ(sheet->isDrawing, 0) << "a stroke begins only on checkpoint 0";
    InputHarness::liftNow(1, cp(0, 5));

    trace(0);
    EXPECT_EQ(sheet->currentShape, 0);
    // This sheet has no copies to count, so its finish shows in the redraw, the sparkle and the
    // clap while shapesDone stays 0.
    EXPECT_EQ(sheet->shapesDone, 0);
    // 408 is four lists of 102 dots, indexes 0 to 101, all redrawn by the one stroke.
    EXPECT_EQ(dots(sheet->doneNode), 408u);
    EXPECT_EQ(sheet->finishParticle->getPosition(), Vec2(512, 384));
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
    EXPECT_EQ(_errors, 1) << "the lift after the end is free";
    // The single stroke draws in trailNode[0], so the other three must stay empty.
    for (size_t k = 1; k < 4; ++k) EXPECT_EQ(dots(sheet->trailNode[k]), 0u) << k;
}

TEST_F(ArchSheetTest, ZigZagIsOneStrokeThroughItsCorners) {
    ASSERT_NE(run(Tracing_Shape_6::createScene(1)), nullptr);
    InputHarness::pressNow(1, cp(0, 1));
    InputHarness::moveNow(1, cp(0, 2));
    InputHarness::liftNow(1, cp(0, 2));
    EXPECT_EQ(dots(sheet->trailNode[0]), 0u);
    EXPECT_EQ(_errors, 0) << "a stroke begun off the first corner costs nothing";
    InputHarness::tapNow(cp(0, 0), 1);
    EXPECT_EQ(_errors, 1) << "a tap on the first corner fails its stroke";

    InputHarness::pressNow(1, cp(0, 0));
    InputHarness::moveNow(1, cp(0, 0) + Vec2{0.5f, 0});
    InputHarness::moveNow(1, cp(0, 1));
    InputHarness::moveNow(1, cp(0, 1) + Vec2{0.5f, 0.5f}); // no trail, still tested
    EXPECT_EQ(sheet->nextCheckpoint, 2);
    // The box of corner 2 is brought next to the finger, since no move this short could reach its
    // real place. From (0.5, 0.5) to (0.9, 0) the finger travels about 0.64 units.
    sheet->checkpointSprites[0][2]->setPosition(cp(0, 1) + Vec2{1, 0});
    InputHarness::moveNow(1, cp(0, 1) + Vec2{0.9f, 0});
    EXPECT_EQ(sheet->nextCheckpoint, 3) << "a move of a unit or less tests the next corner";
    // Corner 2 is already counted, so its box goes back and the trace carries on from 3.
    sheet->checkpointSprites[0][2]->setPosition(cp(0, 2));
    for (int k = 3; k <= 10; ++k) InputHarness::moveNow(1, cp(0, k));
    InputHarness::liftNow(1, cp(0, 10));
    size_t segments = 0;
    for (const DrawPrimitive& p : sheet->doneNode->primitives())
        if (p.type == DrawPrimitive::Type::Segment) ++segments;
    // Eleven corners, 0 to 10, are joined by ten segments; other primitives in the node are left
    // out of the count.
    EXPECT_EQ(segments, 10u);
    EXPECT_EQ(sheet->finishParticle->getPosition(), Vec2(512, 384));
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
    // The one error is still that of the tap above; the finished stroke added none.
    EXPECT_EQ(_errors, 1);
}

TEST_F(ArchSheetTest, PicturesStandEdgeToEdge) {
    const struct {
        Scene* (*make)(int);
        // Neighbours stand one picture width apart, using the widths from SetUp: 170 + 166 = 336
        // for the zig-zag and 215 + 195 = 410 for the arches.
        std::vector<float> xs;
        float rotation;
    } cases[] = {{&Tracing_Shape_6::createScene, {170, 336, 502, 668, 834}, 180},
                 {&Tracing_Shape_14::createScene, {215, 410, 605, 800}, 0}};
    for (const auto& c : cases) {
        ASSERT_NE(run(c.make(1)), nullptr);
        std::vector<float> xs;
        for (const Sprite* s : sheet->shapeImage) {
            xs.push_back(s->getPositionX());
            EXPECT_EQ(s->getRotation(), c.rotation);
        }
        EXPECT_EQ(xs, c.xs);
    }
}
