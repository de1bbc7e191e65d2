// The cleaning worksheets as scripted sessions through the router: worksheet
// 319 washes the car with the shipped content, worksheet 32 bathes the mascot;
// each ends on the result screen with five stars and the progress record.
// The scripts and screenshots stay in the test's data folder.

#include "games/cards_play/pulka_bath_view.h"
#include "games/cards_play/wash_view.h"
#include "tests/support/script_play.h"
#include "tests/support/temp_folder.h"

#include "core/overlay/StarCount.h"
#include "core/progress/PlayedWorksheetData.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "core/state/persistent_keys.h"
#include "core/state/skeleton_caches.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/store/user_default.h"
#include "engine/skeleton/figure_files.h"
#include "engine/testing/harness.h"
#include "games/cards_play/cards_play_scenes.h"
#include "router/router_scenes.h"

#include <fstream>
#include <sstream>

using namespace engine;
using testing_support::playScript;
using testing_support::runningLayer;

namespace {

std::string line(const char* op, Vec2 p) {
    std::ostringstream s;
    s << op << ' ' << p.x << ' ' << p.y << '\n';
    return s.str();
}

// Down on the tool, the tool's centre over each place (the finger 50 below), up.
std::string rub(const Node* tool, const std::vector<Sprite*>& places) {
    std::string s = line("down", tool->getPosition());
    for (const Sprite* p : places) s += line("move", p->getPosition() - Vec2{0, 50});
    return s + line("up", {0, 0});
}

} // namespace

class CleaningSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Harness::resetAll();
        FileUtils::getInstance().setWritablePath(data.path());
        FileUtils::getInstance().setSearchPaths({LUMAKIN_TEST_ASSETS, LUMAKIN_TEST_BUILD_ASSETS});
        UserDefault::useMemoryStore();
        UserDefault::getInstance().setString(keys::userType, "student");
        UserDefault::getInstance().setString(keys::UserId, "42");
        FigureFiles::setSearchFolders({std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/figures"});
        preloadSkeletonCaches();
        registerRouterScenes();
        registerCardsPlayScenes();
    }
    void TearDown() override {
        Harness::resetAll();
        FileUtils::getInstance().reset();
    }
    void play(const std::string& text, const std::string& name) {
        std::ofstream(data.path() + "/" + name + ".script", std::ios::app) << text;
        playScript(backend, text);
    }
    void expectFiveStars(int worksheet) {
        ASSERT_NE(level_complete, nullptr);
        EXPECT_TRUE(level_complete->isVisible());
        EXPECT_EQ(level_complete->starCount, 5);
        const auto record = PlayedWorksheetData::load(*PlayedWorksheetData::pathOfStoredUser()).record(worksheet);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->TotalStar, 5);
    }
    testing_support::TempFolder data{"lumakin-cleaning"};
    testing_support::ScriptBackend backend;
};

TEST_F(CleaningSessionTest, Worksheet319WashesTheCar) {
    play("scene ReplaceLevelScreen 319\nwait 3\nshot " + data.path() + "/worksheet_319_start.png\n", "w319");
    auto* w = runningLayer<wash_view>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gamename, "Car_wash");
    play(rub(w->toolSprites[wash_view::kShampoo], w->bubbles) + "wait 1.2\nshot " + data.path() +
             "/worksheet_319_foam.png\n",
         "w319");
    EXPECT_EQ(w->currentTool, wash_view::kShower);
    play(rub(w->toolSprites[wash_view::kShower], w->bubbles) + "wait 1.2\n", "w319");
    EXPECT_EQ(w->currentTool, wash_view::kWiper);
    play(rub(w->toolSprites[wash_view::kWiper], w->drops) + "wait 4\nshot " + data.path() +
             "/worksheet_319_result.png\n",
         "w319");
    expectFiveStars(319);
}

TEST_F(CleaningSessionTest, Worksheet32BathesTheMascot) {
    play("scene ReplaceLevelScreen 32\nwait 3\n", "w32");
    auto* b = runningLayer<pulka_bath_view>();
    ASSERT_NE(b, nullptr);
    auto all = [](const auto& sprites) { return std::vector<Sprite*>(sprites.begin(), sprites.end()); };
    const std::string shower = line("tap", b->toolHomes[pulka_bath_view::kShower]) + "wait 4.2\n";
    play(rub(b->toolSprites[0], all(b->lowerBubbles)) + "shot " + data.path() + "/worksheet_32_foam.png\n", "w32");
    ASSERT_EQ(b->stepsDone, 1) << b->rubCount;
    play(shower, "w32");
    play(rub(b->toolSprites[1], all(b->upperBubbles)) + shower, "w32");
    ASSERT_EQ(b->stepsDone, 2);
    play(rub(b->toolSprites[2], all(b->drops)) + "wait 4\nshot " + data.path() + "/worksheet_32_result.png\n", "w32");
    EXPECT_EQ(b->stepsDone, 3);
    expectFiveStars(32);
}
