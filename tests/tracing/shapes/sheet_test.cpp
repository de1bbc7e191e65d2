// The circle sheet on the shape kit: its frame (background, stacking, scale,
// live trail, overlay guard) and the checkpoint rule that decides a copy.

#include "tests/tracing/shapes/sheet_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/draw_node.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/plist/plist_file.h"
#include "engine/testing/harness.h"
#include "engine/visuals/particle_system.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Keeps the drawing order, so a comparison checks where the dots lie and also which came first.
std::vector<float> dotXs(const DrawNode* node) {
    std::vector<float> xs;
    for (const DrawPrimitive& p : node->primitives()) xs.push_back(p.from.x);
    return xs;
}

// Matches the whole line, not a part of it.
bool loggedLine(const std::string& text) {
    for (const LogLine& l : loggedLines())
        if (l.text == text) return true;
    return false;
}

} // namespace

// Only 2 to 5 choose a picture of their own. The out-of-range numbers 0, 6 and -1 share the
// picture of 1, yet _typeNo9 must still hold the number exactly as it was passed.
TEST_F(ShapeSheetTest, BackgroundByNumber) {
    const struct {
        int number;
        const char* picture;
    } cases[] = {{0, "tracing_shape_bg.png"}, {6, "tracing_shape_bg.png"}, {-1, "tracing_shape_bg.png"},
                 {1, "tracing_shape_bg.png"}, {2, "FC_Body_Part_BG.png"},  {3, "JigsawBg.png"},
                 {4, "Fill_Blank_bg.png"},    {5, "GaneshBgNew.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        ASSERT_NE(open(c.number), nullptr);
        EXPECT_EQ(_typeNo9, c.number);
        EXPECT_EQ(Harness::runningSceneName(), "Tracing_Shape");
        EXPECT_EQ(sheet->background->getFileName(), c.picture);
        // The centre of the 1024 x 768 design size.
        EXPECT_EQ(sheet->background->getPosition(), Vec2(512, 384));
    }
}

// Dots start at the current point and step one unit towards the previous one, stopping before they
// reach it. A move of 2.5 units gives three dots, at 102.5, 101.5 and 100.5, and a move of 3 also
// gives three, since 100 itself gets none. The pen ends on the last dot drawn.
TEST_F(ShapeSheetTest, LiveTrailRunsBackFromTheCurrentPoint) {
    const struct {
        Vec2 prev, cur;
        std::vector<float> xs; // dots, in order
        Vec2 pen;
    } cases[] = {
        {{100, 100}, {102.5f, 100}, {102.5f, 101.5f, 100.5f}, {100.5f, 100}},
        {{100, 100}, {103, 100}, {103, 102, 101}, {101, 100}},
        {{100, 100}, {101, 100}, {}, {210, 450}}, // one unit: nothing, the pen stays
        {{100, 100}, {100.5f, 100.5f}, {}, {210, 450}},
    };
    for (const auto& c : cases) {
        // A fresh sheet for each case empties the trail and puts the pen back at its starting
        // place, which the two cases without dots rely on.
        ASSERT_NE(open(), nullptr);
        sheet->drawTrail(c.prev, c.cur);
        EXPECT_EQ(dotXs(sheet->trailNode[0]), c.xs);
        for (const DrawPrimitive& p : sheet->trailNode[0]->primitives()) {
            EXPECT_EQ(p.radius, 15);
            EXPECT_EQ(p.color, shapes::kTrailColour);
        }
        EXPECT_EQ(sheet->penDot->getPosition(), c.pen);
    }
}

// Positions scale by width / 1024 across and height / 768 up, while the dot radius uses the mean
// of the two factors: at 1366 x 768 that is 13 * (1.334 + 1) / 2, about 15.17. The distance
// between path copies is expected as a whole number there, 400, although 300 * 1.334 is about
// 400.2.
TEST_F(ShapeSheetTest, WindowSizesScaleTheSheet) {
    const struct {
        Size window;
        float step;
        float doneRadius;
    } cases[] = {{{1024, 768}, 300, 13}, {{1366, 768}, 400, 13 * (1366 / 1024.0f + 1) / 2}, {{2048, 1536}, 600, 26}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.width);
        // Set before open(), because the sheet is laid out for the window size it finds while it
        // is built.
        Director::getInstance()->overrideWinSize(c.window);
        ASSERT_NE(open(), nullptr);
        const float sx = c.window.width / 1024, sy = c.window.height / 768;
        EXPECT_EQ(sheet->pathPoints[1][0].x - sheet->pathPoints[0][0].x, c.step);
        // Index 97 is the last of a copy's 98 path points, so the distance is checked at both ends
        // of the path.
        EXPECT_EQ(sheet->pathPoints[2][97].x - sheet->pathPoints[1][97].x, c.step);
        EXPECT_EQ(sheet->pathPoints[0][0], Vec2(203 * sx, 533 * sy));
        // Copy 3's checkpoint uses the full scale, 808 * sx, and not the whole-number step of the
        // path copies.
        EXPECT_EQ(sheet->checkpointPoints[2][4], Vec2(808 * sx, 360 * sy));
        EXPECT_EQ(sheet->background->getPosition(), Vec2(c.window.width / 2, c.window.height / 2));
        // A touch in view coordinates (top-left origin) lands y-flipped on copy 1's start.
        const Vec2 start = sheet->checkpointPoints[0][0];
        InputHarness::pressInView(1, {start.x, c.window.height - start.y});
        for (int k = 1; k <= 8; ++k) {
            const Vec2 at = sheet->checkpointPoints[0][static_cast<size_t>(k)];
            InputHarness::moveInView(1, {at.x, c.window.height - at.y});
        }
        Harness::step(1);
        EXPECT_EQ(sheet->shapesDone, 1);
        ASSERT_FALSE(sheet->doneNode->primitives().empty());
        EXPECT_FLOAT_EQ(sheet->doneNode->primitives()[0].radius, c.doneRadius);
        // An ASSERT that fails above returns before this line; TearDown clears the override on
        // that path too.
        Director::getInstance()->overrideWinSize({});
    }
}

// The stroke is left unlifted, so all the results checked before liftNow come from the move onto
// checkpoint 8 alone.
TEST_F(ShapeSheetTest, OneCopyTracedIsRedrawnAndSparkles) {
    ASSERT_NE(open(), nullptr);
    trace(0, 8, false);
    EXPECT_EQ(praiseCount(), 1);
    EXPECT_EQ(failureCount(), 0);
    EXPECT_EQ(sheet->shapesDone, 1);
    EXPECT_EQ(sheet->isDrawing, 0);
    EXPECT_EQ(sheet->nextCheckpoint, 0);
    // One dot for each path point of the copy: the finished outline is drawn from the path, not
    // from where the finger went.
    ASSERT_EQ(sheet->doneNode->primitives().size(), 98u);
    EXPECT_EQ(sheet->doneNode->primitives()[0].from, Vec2(203, 533));
    EXPECT_EQ(sheet->doneNode->primitives()[0].radius, 13);
    EXPECT_EQ(sheet->doneNode->primitives()[0].color, shapes::kTrailColour);
    EXPECT_TRUE(sheet->trailNode[0]->primitives().empty());
    // The middle of copy 1; the other copies lie 300 and 600 further right.
    EXPECT_EQ(sheet->finishParticle->getPosition(), Vec2(210, 449));
    EXPECT_TRUE(sheet->finishParticle->isActive());
    for (Sprite* a : sheet->arrow) EXPECT_FALSE(a->isVisible());
    // A finished copy's start box is moved far off the sheet, so no later press can land in it. A
    // failed copy keeps its box in place, as FailedStrokes checks.
    EXPECT_EQ(sheet->checkpointSprites[0][0]->getPosition(), Vec2(5555555, 5555555));
    InputHarness::liftNow(1, cp(0, 8)); // the lift after a finished copy costs nothing
    EXPECT_EQ(_errors, 0);
    EXPECT_EQ(failureCount(), 0);
}

// Lifting with a checkpoint still due costs one error and one failure sound, clears the live trail
// and resets the progress, but leaves finished copies alone.
TEST_F(ShapeSheetTest, FailedStrokes) {
    ASSERT_NE(open(), nullptr);
    trace(1); // copy 2 finished first
    // Drops the sounds of copy 2, so the counts below belong to the failed stroke.
    AudioEngine::getInstance().clearCalls();
    trace(0, 7); // lifted with checkpoint 8 due
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(failureCount(), 1);
    EXPECT_EQ(sheet->isDrawing, 0);
    EXPECT_EQ(sheet->nextCheckpoint, 0);
    EXPECT_TRUE(sheet->trailNode[0]->primitives().empty());
    EXPECT_EQ(sheet->doneNode->primitives().size(), 98u); // the finished copy stays
    EXPECT_EQ(sheet->checkpointSprites[0][0]->getPosition(), cp(0, 0)); // can be begun again
    // 360 is halfway between the middles of copies 1 and 2, at 210 and 510, so the press misses
    // both start boxes. With no stroke begun, the lift adds no error.
    InputHarness::pressNow(1, {360, 449}); // between the copies: claimed, nothing else
    InputHarness::moveNow(1, {370, 449});
    InputHarness::liftNow(1, {370, 449});
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(failureCount(), 1);
    EXPECT_TRUE(sheet->trailNode[0]->primitives().empty());
}

// Each row gives the state after its steps: whether a stroke is running, which checkpoint is due
// next (0 when none is running) and how many copies are done. The start box is 60 wide, so an
// offset of 30 still counts as inside and 30.5 does not.
TEST_F(ShapeSheetTest, CheckpointOrder) {
    struct Case {
        const char* what;
        std::function<void(ShapeSheetTest&)> steps;
        int drawing, next, done;
    };
    const Case cases[] = {
        {"the start box's edge begins", [](ShapeSheetTest& t) { InputHarness::pressNow(1, t.cp(0, 0) + Vec2{30, -30}); }, 1, 1, 0},
        {"just outside it does not", [](ShapeSheetTest& t) { InputHarness::pressNow(1, t.cp(0, 0) + Vec2{30.5f, 0}); }, 0, 0, 0},
        {"copy 2 first", [](ShapeSheetTest& t) { t.trace(1, 8, false); }, 0, 0, 1},
        {"a finished copy cannot begin again",
         [](ShapeSheetTest& t) {
             // This trace lifts after the copy is done, so the press that follows is a new attempt
             // on a start box that has gone.
             t.trace(0);
             InputHarness::pressNow(1, t.cp(0, 0));
         }, 0, 0, 1},
        {"the start box closes nothing before 1-7",
         [](ShapeSheetTest& t) {
             InputHarness::pressNow(1, t.cp(0, 0));
             // Checkpoint 1 is due, so reaching 8 and then 7 is ignored: neither ends the copy nor
             // fails the stroke.
             InputHarness::moveNow(1, t.cp(0, 8));
             InputHarness::moveNow(1, t.cp(0, 7));
         }, 1, 1, 0},
        {"the wrong way round makes no progress",
         [](ShapeSheetTest& t) {
             InputHarness::pressNow(1, t.cp(0, 0));
             // Moves onto 7 down to 2 are ignored while 1 is due. The last move reaches 1, which
             // is why the row expects 2 as the next checkpoint.
             for (int k = 7; k >= 1; --k) InputHarness::moveNow(1, t.cp(0, k));
         }, 1, 2, 0},
        {"wandering off between checkpoints changes nothing",
         [](ShapeSheetTest& t) {
             t.trace(0, 7, false);
             // Far from the path with 8 due: leaving the outline neither fails the stroke nor
             // loses progress, so the next move can finish the copy.
             InputHarness::moveNow(1, {600, 200});
             InputHarness::moveNow(1, t.cp(0, 8));
         }, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row starts on a newly built sheet, so no finished copy or running stroke carries
        // over.
        ASSERT_NE(open(), nullptr);
        c.steps(*this);
        EXPECT_EQ(sheet->isDrawing, c.drawing);
        EXPECT_EQ(sheet->nextCheckpoint, c.next);
        EXPECT_EQ(sheet->shapesDone, c.done);
    }
    // Beginning with copy 2 puts the sparkle at 210 + 300 and hides both arrows, just as beginning
    // with copy 1 does.
    ASSERT_NE(open(), nullptr);
    trace(1);
    EXPECT_EQ(sheet->finishParticle->getPosition(), Vec2(510, 449));
    for (Sprite* a : sheet->arrow) EXPECT_FALSE(a->isVisible());
}

// The sheet holds one stroke, not one per finger. Whichever finger moves onto the due checkpoint
// advances it, and whichever finger lifts first ends it.
TEST_F(ShapeSheetTest, EveryClaimedTouchDrivesTheStroke) {
    ASSERT_NE(open(), nullptr);
    InputHarness::pressNow(1, cp(0, 0));
    InputHarness::pressNow(2, cp(1, 0)); // a second finger starts nothing
    EXPECT_EQ(sheet->currentShape, 0);
    EXPECT_EQ(sheet->nextCheckpoint, 1);
    InputHarness::moveNow(2, cp(0, 1)); // but its moves advance the stroke
    EXPECT_EQ(sheet->nextCheckpoint, 2);
    InputHarness::cancelNow(1, cp(0, 0)); // a cancel is not a lift
    EXPECT_EQ(sheet->isDrawing, 1);
    EXPECT_EQ(_errors, 0);
    InputHarness::liftNow(2, cp(0, 1)); // and its lift fails it
    EXPECT_EQ(sheet->isDrawing, 0);
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(failureCount(), 1);

    sheet->touch_enable(false);
    // With touches disabled the same press that begins a stroke below must do nothing. Its lift is
    // sent before touches are enabled again, so finger 3 starts anew afterwards.
    InputHarness::pressNow(3, cp(0, 0));
    EXPECT_EQ(sheet->isDrawing, 0);
    InputHarness::liftNow(3, cp(0, 0));
    sheet->touch_enable(true);
    InputHarness::pressNow(3, cp(0, 0));
    EXPECT_EQ(sheet->isDrawing, 1);
}

// The sheet ends inside the move that completes the last copy, without waiting for the lift.
// Copies may be finished in any order, here 3, 1, 2.
TEST_F(ShapeSheetTest, TheThirdCopyEndsTheSheetInItsMove) {
    ASSERT_NE(open(), nullptr);
    trace(2);
    trace(0);
    trace(1, 7, false);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 0);
    InputHarness::moveNow(1, cp(1, 8));
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
    EXPECT_EQ(praiseCount(), 3);
    EXPECT_EQ(sheet->doneNode->primitives().size(), 3u * 98u);
    // In the order finished: copy 3, copy 1, copy 2.
    EXPECT_EQ(sheet->doneNode->primitives()[0].from, Vec2(203 + 600, 533));
    // Finished outlines are appended in blocks of 98 dots, so the second one starts at index 98
    // and the third at 196.
    EXPECT_EQ(sheet->doneNode->primitives()[98].from, Vec2(203, 533));
    EXPECT_EQ(sheet->doneNode->primitives()[196].from, Vec2(203 + 300, 533));
    InputHarness::liftNow(1, cp(1, 8));
    // Tracing all the copies again must not end the sheet a second time, so the clapping count
    // stays at 1.
    for (int k = 0; k < 3; ++k) trace(k);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
    // The result is not up at once; the virtual clock has to run on before level_complete can be
    // checked.
    Harness::advance(3.6f);
    ASSERT_NE(level_complete, nullptr);
    EXPECT_TRUE(_starTraceShape_9->resultShown());
    EXPECT_EQ(level_complete->starCount, 5);
}

// Pins the order of the sheet's children, with checkpoints left out here and checked separately
// below. The overlay is recognised by its pointer rather than by its name.
TEST_F(ShapeSheetTest, BuildStacksTheFrame) {
    ASSERT_NE(open(), nullptr);
    std::vector<std::string> order;
    for (Node* n : sheet->getChildren())
        if (n->getName().rfind("checkpoint_", 0) != 0) order.push_back(n == _starTraceShape_9 ? "overlay" : n->getName());
    const std::vector<std::string> expected = {
        "penDot",  "background", "shapeImage_0", "shapeImage_1", "shapeImage_2", "arrow_0",        "arrow_1",
        "doneNode", "trailNode_0", "trailNode_1", "trailNode_2", "finishParticle", "overlay"};
    EXPECT_EQ(order, expected);
    // Flipping both axes equals a half turn, so with the rotation of 180 this arrow appears as in
    // its picture, while arrow_1 is turned upside down.
    EXPECT_EQ(sheet->arrow[0]->getScaleX(), -1);
    EXPECT_EQ(sheet->arrow[0]->getScaleY(), -1);
    EXPECT_EQ(sheet->arrow[0]->getRotation(), 180);
    EXPECT_EQ(sheet->arrow[1]->getScaleX(), 1);
    EXPECT_EQ(sheet->arrow[1]->getRotation(), 180);
    EXPECT_EQ(sheet->arrow[1]->getPosition(), Vec2(209, 335));
    EXPECT_EQ(sheet->shapeImage[2]->getPosition(), Vec2(810, 449));
    EXPECT_EQ(sheet->finishParticle->getDuration(), 0.5f);
    EXPECT_FALSE(sheet->finishParticle->isActive());
    for (const auto& list : sheet->checkpointSprites) {
        ASSERT_EQ(list.size(), 9u);
        // The 20 x 20 test picture is enlarged three times, giving a touch box wider than the dot.
        EXPECT_EQ(list[0]->getBoundingBox().size, Size(60, 60));
        EXPECT_EQ(list[0]->getLocalZOrder(), 20);
        // Checkpoints are fully transparent: they serve as touch boxes and are not seen.
        EXPECT_EQ(list[0]->getOpacity(), 0);
    }
    // Checkpoints are made index by index, the three copies within each.
    std::vector<std::string> firstDots;
    // Four names are enough to show the order: three copies of index 0, then copy 0 of index 1.
    for (Node* n : sheet->getChildren())
        if (n->getName().rfind("checkpoint_", 0) == 0 && firstDots.size() < 4) firstDots.push_back(n->getName());
    EXPECT_EQ(firstDots, (std::vector<std::string>{"checkpoint_0_0", "checkpoint_1_0", "checkpoint_2_0", "checkpoint_0_1"}));
    Node* mascot = _starTraceShape_9->cornerMascot;
    ASSERT_NE(mascot, nullptr);
    EXPECT_EQ(mascot->getPosition(), Vec2(926, 12));
    EXPECT_FLOAT_EQ(mascot->getScaleX(), 0.45f);
    EXPECT_TRUE(InputHarness::dispatchEnabled());
    EXPECT_EQ(sheet->touchListener->isSwallowTouches(), false);
    // Without a cancel handler a cancelled touch leaves the stroke running, as
    // EveryClaimedTouchDrivesTheStroke expects.
    EXPECT_FALSE(static_cast<bool>(sheet->touchListener->onTouchCancelled));

    // The instruction text of every shape sheet is looked up by the scene's name.
    const Value instructions = readPlist(std::string(LUMAKIN_TEST_ASSETS) + "/instructions.plist");
    EXPECT_FALSE(instructions.at("Tracing_Shape").isNull());
}

// When no overlay can be made, createScene still returns a named scene, but an empty one, and logs
// why.
TEST_F(ShapeSheetTest, NoOverlayNoLayer) {
    shapes::setOverlayMaker([]() -> StarCount* { return nullptr; });
    clearLoggedLines();
    // Built directly rather than through run(), which would clear the recorded sounds and make the
    // last check pass whatever was played.
    Scene* scene = Tracing_Shape_9::createScene(1);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getName(), "Tracing_Shape");
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_TRUE(loggedLine("no overlay for Tracing_Shape"));
    EXPECT_EQ(effectCount("(35)Help Pelkon trace the pattern.ogg"), 0);
}
