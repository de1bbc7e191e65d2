// Balloon, bunny-hole and football worksheets opened through the router and won by tapping
// the right items where they are on the screen: five right taps give five stars.

#include "games/target/ballon_worksheet.h"
#include "games/target/bannyhole_worksheet.h"
#include "games/target/CricketView.h"
#include "games/target/Run_And_Jump.h"
#include "games/target/bubble_shankh_worksheet.h"
#include "games/target/bubble_worksheet.h"
#include "games/target/cloud_worksheet.h"
#include "games/target/football_worksheet.h"
#include "games/target/pulka_bubble.h"
#include "tests/games/target/target_fixture.h"
#include "tests/games/target/target_play.h"
#include "tests/support/script_backend.h"

#include "core/result/LevelCompleted.h"
#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/input/input_harness.h"
#include "engine/testing/harness.h"
#include "engine/testing/scene_query.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "router/catalogue_data.h"
#include "router/router_scenes.h"
#include "games/target/target_scenes.h"

#include <algorithm>

using namespace engine;

using Mark = testing_support::RightMark;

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
        EXPECT_EQ(testing_support::tapTheRightItems(s.mark).size(), 5u);
        Harness::advance(5.1);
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

namespace {

template <class L>
L* runningLayer() {
    for (Node* child : runningRoot()->getChildren())
        if (auto* layer = dynamic_cast<L*>(child)) return layer;
    return nullptr;
}

} // namespace

// Bubbles and clouds stand on places shuffled by the time in seconds: a fixed
// time (what `seed lrand48 N` sets) gives the same grid on every run.
TEST_F(TargetSessionTest, BubbleAndCloudWorksheetsWonToFiveStars) {
    registerRouterScenes();
    registerTargetScenes();
    const struct {
        int worksheet;
        const char* scene;
        double afterTap;
    } sheets[] = {{2975, "bubble_worksheet", 1.3}, {4581, "cloud_worksheet", 0}};
    for (const auto& s : sheets) {
        SCOPED_TRACE(s.worksheet);
        std::vector<Vec2> places[2];
        for (int run = 0; run < 2; ++run) {
            RandomSources::shared().srand48(0);
            RandomSources::shared().setTimeSource([] { return int64_t{0}; });
            testing_support::ScriptBackend backend;
            std::string error;
            ASSERT_TRUE(backend.openScene({"ReplaceLevelScreen", std::to_string(s.worksheet)}, error)) << error;
            Harness::advance(2.5);
            ASSERT_EQ(Harness::runningSceneName(), s.scene);
            if (auto* bubbles = runningLayer<bubble_worksheet>()) places[run] = testing_support::rightPlaces(bubbles->bubbles);
            if (auto* clouds = runningLayer<cloud_worksheet>()) places[run] = testing_support::rightPlaces(clouds->clouds);
        }
        EXPECT_EQ(places[0], places[1]);
        ASSERT_GE(places[1].size(), 5u);
        testing_support::tapTheRightPlaces(places[1], [&] {
            auto* clouds = runningLayer<cloud_worksheet>();
            return clouds ? clouds->walkSeconds + 2.8 : s.afterTap;
        });
        Harness::advance(4);
        ASSERT_NE(level_complete, nullptr);
        EXPECT_EQ(level_complete->starCount, 5);
        EXPECT_EQ(worksheetId, s.worksheet);
        EXPECT_EQ(errors(), 0);
    }
}

namespace {

// The bubble of the running shell or stage game to pop now, if any.
const Node* nextBubble() {
    if (auto* shell = runningLayer<bubble_shankh_worksheet>())
        return testing_support::poppableBubble(shell->bubbles, shell->spawnCount);
    if (auto* stage = runningLayer<pulka_bubble>()) return testing_support::poppableBubble(stage->bubbles, stage->bubbleCount);
    return nullptr;
}

} // namespace

// The shell and stage games: five taps on bubbles of opacity 255 as they come.
TEST_F(TargetSessionTest, SpawningBubbleWorksheetsWonToFiveStars) {
    registerRouterScenes();
    registerTargetScenes();
    for (int worksheet : {3303, 5063}) {
        SCOPED_TRACE(worksheet);
        clearLoggedLines();
        testing_support::ScriptBackend backend;
        std::string error;
        ASSERT_TRUE(backend.openScene({"ReplaceLevelScreen", std::to_string(worksheet)}, error)) << error;
        EXPECT_EQ(testing_support::popFiveBubbles(nextBubble).size(), 5u);
        Harness::advance(4);
        ASSERT_NE(level_complete, nullptr);
        EXPECT_EQ(level_complete->starCount, 5);
        EXPECT_EQ(worksheetId, worksheet);
        EXPECT_EQ(errors(), 0);
        // 5063's items are number names, texts by design: no picture is missing.
        EXPECT_FALSE(logContains("picture not found"));
    }
}

// Every worksheet of the four bubble games finds its entry.
TEST_F(TargetSessionTest, EveryBubbleGameWorksheetOpens) {
    registerRouterScenes();
    registerTargetScenes();
    int opened = 0;
    for (const CatalogueRow& row : catalogue().rows) {
        if (row.sceneClass != "bubble_worksheet" && row.sceneClass != "cloud_worksheet" &&
            row.sceneClass != "bubble_shankh_worksheet" && row.sceneClass != "pulka_bubble")
            continue;
        const int worksheet = row.worksheet;
        clearLoggedLines();
        testing_support::ScriptBackend backend;
        std::string error;
        ASSERT_TRUE(backend.openScene({"ReplaceLevelScreen", std::to_string(worksheet)}, error)) << error;
        Harness::step(2);
        EXPECT_FALSE(logContains("bad content")) << worksheet;
        EXPECT_FALSE(logContains("picture not found")) << worksheet << ": a text item or target tried as a picture";
        ++opened;
    }
    EXPECT_EQ(opened, 92 + 197 + 162 + 70);
}

namespace {

// The keys a worksheet passes to a game, every draw of a random row included.
std::vector<std::string> keysOf(const std::string& scene) {
    std::vector<std::string> keys;
    for (const CatalogueRow& row : catalogue().rows) {
        if (row.sceneClass != scene) continue;
        const int low = row.random ? row.random->lowest() : 0, high = row.random ? row.random->highest() : 0;
        for (int r = low; r <= high; ++r)
            if (const auto args = resolveArgs(row, r)) keys.push_back(args->front().text);
    }
    return keys;
}

} // namespace

// Every cricket worksheet finds a playable entry in the shipped file.
TEST_F(TargetSessionTest, CricketContentOfEveryWorksheet) {
    const std::vector<std::string> cricket = keysOf("CricketView");
    EXPECT_EQ(cricket.size(), 146u + 10u);
    for (const std::string& key : cricket) {
        const CricketRead read = readCricketEntry(key);
        ASSERT_TRUE(read.check.ok) << key << ": " << read.check.problem;
        std::string target = key.rfind("PHONIC_", 0) == 0 ? key.substr(7) : key.rfind("Number_", 0) == 0 ? key.substr(7) : key;
        EXPECT_NE(read.entry.option1, target) << key;
        EXPECT_NE(read.entry.option2, target) << key;
        EXPECT_NE(read.entry.option1, read.entry.option2) << key;
    }
}

// A cricket worksheet played through the router: Hit when the target ball is at the batter.
TEST_F(TargetSessionTest, CricketWorksheetWonToFiveStars) {
    registerRouterScenes();
    registerTargetScenes();
    {
        testing_support::ScriptBackend backend;
        std::string error;
        ASSERT_TRUE(backend.openScene({"ReplaceLevelScreen", "3698"}, error)) << error;
        for (int frame = 0; frame < 120 && Harness::runningSceneName() != "CricketView"; ++frame) Harness::step(1);
        ASSERT_EQ(Harness::runningSceneName(), "CricketView");
        auto* game = runningLayer<CricketView>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(testing_support::hitTheTargetBalls(game).size(), 5u);
        Harness::advance(4);
        ASSERT_NE(level_complete, nullptr);
        EXPECT_EQ(level_complete->starCount, 5);
        EXPECT_EQ(worksheetId, 3698);
    }
}

// Every runner worksheet finds a playable entry in the shipped file: 2 to 10 options, the right one
// neither empty nor repeated among the decoys.
TEST_F(TargetSessionTest, RunnerContentOfEveryWorksheet) {
    const std::vector<std::string> runner = keysOf("Run_And_Jump");
    EXPECT_EQ(runner.size(), 131u);
    for (const std::string& key : runner) {
        const RunnerRead read = readRunnerEntry(key);
        ASSERT_TRUE(read.check.ok) << key << ": " << read.check.problem;
        const std::vector<std::string>& options = read.entry.options;
        EXPECT_GE(options.size(), 2u) << key;
        EXPECT_FALSE(options.front().empty()) << key;
        EXPECT_EQ(std::count(options.begin(), options.end(), options.front()), 1) << key;
        if (read.entry.isLabel) {
            EXPECT_EQ(read.entry.target, options.front()) << key;
        }
    }
}

// A runner worksheet played through the router: Jump whenever a target coin will be over the
// runner at the top of the jump (the coins drift 1024 units in 3.5 s; the top comes 0.55 s after
// the tap).
TEST_F(TargetSessionTest, RunnerWorksheetWonByJumpingToTheTargetCoins) {
    registerRouterScenes();
    registerTargetScenes();
    testing_support::ScriptBackend backend;
    std::string error;
    ASSERT_TRUE(backend.openScene({"ReplaceLevelScreen", "3891"}, error)) << error;
    for (int frame = 0; frame < 120 && Harness::runningSceneName() != "Run_And_Jump"; ++frame) Harness::step(1);
    ASSERT_EQ(Harness::runningSceneName(), "Run_And_Jump");
    auto* game = runningLayer<Run_And_Jump>();
    ASSERT_NE(game, nullptr);
    const size_t jumps = testing_support::jumpToTheTargetCoins(game).size();
    EXPECT_EQ(game->catches, 5);
    EXPECT_EQ(jumps, 5u);
    EXPECT_EQ(game->textSize, 27);
    EXPECT_EQ(game->runner->getOpacity(), 254);
    Harness::advance(4);
    ASSERT_NE(level_complete, nullptr);
    EXPECT_EQ(level_complete->starCount, 5);
    EXPECT_EQ(worksheetId, 3891);
    EXPECT_EQ(errors(), 0);
}
