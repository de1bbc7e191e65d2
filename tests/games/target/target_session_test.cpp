// Balloon, bunny-hole and football worksheets opened through the router and won by tapping
// the right items where they are on the screen: five right taps give five stars.

#include "games/target/ballon_worksheet.h"
#include "games/target/bannyhole_worksheet.h"
#include "games/target/football_worksheet.h"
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

// How a worksheet marks its right items.
struct Mark {
    enum By { Name, Opacity } by = Name;
    int opacity = 255;
};

bool isRight(const Node* node, Mark mark) {
    if (mark.by == Mark::Opacity) return node->getOpacity() == mark.opacity;
    return node->getName() == "Clicked";
}

// The right item of the game layer that the finger can reach best (lowest, well
// inside the screen), if any.
Node* reachableTarget(Mark mark) {
    Node* game = runningRoot() ? runningRoot()->getChildren().front() : nullptr;
    Node* best = nullptr;
    for (Node* n : findAll(game, [&](const Node* node) {
             return node->getParent() == game && node->isVisible() && node->getTag() >= 1 && isRight(node, mark);
         })) {
        const Rect box = n->getWorldBoundingBox();
        const float x = box.getMidX(), y = box.getMidY();
        if (box.size.width <= 0 || y < 60 || y > 600 || x < 60 || x > 880) continue;
        if (!best || y < best->getWorldBoundingBox().getMidY()) best = n;
    }
    return best;
}

} // namespace

class TargetSessionTest : public TargetGameTest {};

TEST_F(TargetSessionTest, WorksheetsWonToFiveStars) {
    registerRouterScenes();
    registerTargetScenes();
    const struct {
        int worksheet;
        const char* scene;
        Mark mark;
    } sheets[] = {
        {1302, "ballon_worksheet", {}}, {41, "ballon_worksheet", {Mark::Opacity, 255}},
        {1647, "ballon_worksheet", {}}, {4943, "ballon_worksheet", {}}, {2927, "ballon_worksheet", {}},
        {4816, "ballon_worksheet", {}},
        {42, "football_worksheet", {Mark::Opacity, 255}}, {2928, "football_worksheet", {Mark::Opacity, 256 - 10}},
        {2300, "bannyhole_worksheet", {}}, {2929, "bannyhole_worksheet", {}}, {371, "bannyhole_worksheet", {}},
        {367, "football_worksheet", {Mark::Opacity, 256 - 1}}, {3697, "football_worksheet", {Mark::Opacity, 256 - 9}},
    };
    for (const auto& s : sheets) {
        SCOPED_TRACE(s.worksheet);
        testing_support::ScriptBackend backend;
        std::string error;
        ASSERT_TRUE(backend.openScene({"ReplaceLevelScreen", std::to_string(s.worksheet)}, error)) << error;
        Harness::advance(0.5);
        ASSERT_EQ(Harness::runningSceneName(), s.scene);
        int taps = 0;
        std::vector<const Node*> tapped;
        for (int second = 0; second < 120 && taps < 5; ++second) {
            Harness::advance(1);
            Node* target = reachableTarget(s.mark);
            if (!target || std::find(tapped.begin(), tapped.end(), target) != tapped.end()) continue;
            InputHarness::tap(centreOf(target));
            Harness::step(1);
            tapped.push_back(target);
            ++taps;
            Harness::advance(1.1);
        }
        EXPECT_EQ(taps, 5);
        Harness::advance(4);
        const std::string scene = s.scene;
        StarCount* overlay = scene == "ballon_worksheet" ? ballon_star : scene == "football_worksheet" ? football_cricket : bannyhole_star;
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->resultShown());
        ASSERT_NE(level_complete, nullptr);
        EXPECT_EQ(level_complete->starCount, 5);
        EXPECT_EQ(worksheetId, s.worksheet);
        EXPECT_EQ(errors(), 0);
    }
}
