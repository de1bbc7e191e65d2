// Balloon worksheets opened through the router and won by tapping the target
// balloons where they are on the screen: five right pops give five stars.

#include "games/target/ballon_worksheet.h"
#include "tests/games/target/target_fixture.h"
#include "tests/support/script_backend.h"

#include "core/result/LevelCompleted.h"
#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/input/input_harness.h"
#include "engine/testing/harness.h"
#include "engine/testing/scene_query.h"
#include "router/router_scenes.h"
#include "games/target/target_scenes.h"

using namespace engine;

namespace {

// The lowest target item well inside the screen that the finger can reach, if any.
Node* reachableTarget(bool bySize) {
    // Height grows upwards, so the smallest y is the balloon lowest on the screen. The result
    // stays null when no node passes, and the caller then waits another second.
    Node* best = nullptr;
    for (Node* n : findAll(runningRoot(), [&](const Node* node) {
             if (!node->isVisible() || node->getTag() < 1) return false;
             // In the by-size sheet both names pass, but only at full opacity; in the other sheets
             // the name "Clicked" alone marks a target.
             return bySize ? node->getOpacity() == 255 && (node->getName() == "Clicked" || node->getName() == "UnClicked")
                           : node->getName() == "Clicked";
         })) {
        const Rect box = n->getWorldBoundingBox();
        const float y = box.getMidY();
        // An empty box has no middle to tap. The band from 150 to 600 drops balloons near the
        // bottom and top edges.
        if (box.size.width <= 0 || y < 150 || y > 600) continue;
        if (!best || y < best->getWorldBoundingBox().getMidY()) best = n;
    }
    return best;
}

} // namespace

class BalloonSessionTest : public TargetGameTest {};

TEST_F(BalloonSessionTest, WorksheetsWonToFiveStars) {
    registerRouterScenes();
    registerTargetScenes();
    const struct {
        int worksheet;
        bool bySize;
    } sheets[] = {{1302, false}, {41, true}, {1647, false}, {4943, false}, {2927, false}, {4816, false}};
    for (const auto& s : sheets) {
        SCOPED_TRACE(s.worksheet);
        testing_support::ScriptBackend backend;
        std::string error;
        ASSERT_TRUE(backend.openScene({"ReplaceLevelScreen", std::to_string(s.worksheet)}, error)) << error;
        Harness::advance(0.5);
        ASSERT_EQ(Harness::runningSceneName(), "ballon_worksheet");
        int taps = 0;
        // These pointers are compared and never followed, so an entry may outlive its node.
        std::vector<const Node*> tapped;
        // The limit of 120 rounds ends the test when targets stop coming; the count of taps below
        // then fails instead of the loop hanging.
        for (int second = 0; second < 120 && taps < 5; ++second) {
            Harness::advance(1);
            Node* target = reachableTarget(s.bySize);
            // A popped balloon can still be in the scene a moment later, and tapping it again
            // would count one balloon twice.
            if (!target || std::find(tapped.begin(), tapped.end(), target) != tapped.end()) continue;
            InputHarness::tap(centreOf(target));
            Harness::step(1);
            tapped.push_back(target);
            ++taps;
            Harness::advance(1.1);
        }
        EXPECT_EQ(taps, 5);
        // The result is read only after the end has had 4 s to run.
        Harness::advance(4);
        ASSERT_NE(ballon_star, nullptr);
        EXPECT_TRUE(ballon_star->resultShown());
        ASSERT_NE(level_complete, nullptr);
        EXPECT_EQ(level_complete->starCount, 5);
        EXPECT_EQ(worksheetId, s.worksheet);
        EXPECT_EQ(errors(), 0);
    }
}
