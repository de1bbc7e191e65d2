// Stone-jump worksheets as scripted sessions through the router: the three
// target stones and then the boat at (250, 80), where the scene shows them,
// win 5 stars (4 when a decoy is tapped first) and the play is recorded.

#include "core/progress/PlayedWorksheetData.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "engine/render/sprite.h"
#include "engine/testing/harness.h"
#include "games/target/JumpAndCollect.h"
#include "games/target/target_scenes.h"
#include "router/catalogue_data.h"
#include "router/router_scenes.h"
#include "tests/support/router_pupil_session.h"
#include "tests/support/script_backend.h"
#include "tests/support/script_play.h"
#include "tests/games/target/jump_play.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using testing_support::runningLayer;

// Each case gets its own pupil session and opens its worksheet by script through
// ReplaceLevelScreen instead of building the scene directly. After the stones are played, the
// stars are checked twice: on the result overlay and in the record read back from storage.
TEST(JumpSession, WorksheetsAreWonThroughTheRouter) {
    const struct {
        int worksheet;
        int type;
        const char* text; // on the target stones
        bool phonic;
        bool decoyFirst;
        int stars;
    } cases[] = {{1329, 2, "13", false, false, 5}, {1329, 2, "13", false, true, 4},
                 {2295, 5, "welcome", true, false, 5}, {2918, 4, "\u090F", false, false, 5},
                 {183, 6, "", false, false, 5}};
    const std::string out = LUMAKIN_TEST_DATA;
    std::filesystem::create_directories(out);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.worksheet << (c.decoyFirst ? " decoy first" : ""));
        // Two cases play worksheet 1329, yet TotalPlayed must be 1 after each, so no record may
        // carry over. The folder and the session are therefore made anew inside the loop.
        testing_support::TempFolder data("lumakin-jump-session");
        testing_support::startPupilSession(data, &registerTargetScenes);
        // The suffix keeps the two runs of 1329 from writing the same pictures: jump_1329_open.png
        // and jump_1329_decoy_open.png.
        const std::string name = out + "/jump_" + std::to_string(c.worksheet) + (c.decoyFirst ? "_decoy" : "");
        testing_support::SeededScriptBackend backend;
        testing_support::playScript(backend, "seed system 3\nscene ReplaceLevelScreen " + std::to_string(c.worksheet) +
                                                 "\nwait 2\nshot " + name + "_open.png\n");
        ASSERT_EQ(Harness::runningSceneName(), "JumpAndCollect");
        JumpAndCollect* game = runningLayer<JumpAndCollect>();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->contentOk);
        EXPECT_EQ(game->content.type, c.type);
        // The flag label is hidden for phonic worksheets and for type 6, so 1329 and 2918 expect
        // it shown, 2295 and 183 hidden.
        EXPECT_EQ(game->flagLabel->isVisible(), !c.phonic && c.type != 6);

        // Every target stone shows the target text.
        for (int row = 0; row < JumpAndCollect::kRows && *c.text; ++row)
            for (int col = 0; col < JumpAndCollect::columnsOf(row); ++col)
                if (game->stone(row, col)->getOpacity() != JumpAndCollect::kDecoyOpacity) {
                    // Opacity tells the stones apart here: one at kDecoyOpacity is passed over,
                    // and any other must carry the text.
                    EXPECT_EQ(game->stoneLabels[static_cast<size_t>(row)][static_cast<size_t>(col)]->getString(), c.text);
                }
        testing_support::jumpEveryTargetStone(backend, game, c.decoyFirst);
        testing_support::playScript(backend, "wait 5\nshot " + name + "_result.png\n");
        ASSERT_NE(level_complete, nullptr);
        EXPECT_TRUE(level_complete->isVisible());
        EXPECT_EQ(level_complete->starCount, c.stars);

        const auto path = PlayedWorksheetData::pathOfStoredUser();
        ASSERT_TRUE(path);
        const auto record = PlayedWorksheetData::load(*path).record(c.worksheet);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->TotalPlayed, 1);
        EXPECT_EQ(record->TotalStar, c.stars);
        // Clears this case's scene before the next one opens. A failed ASSERT leaves the test
        // before this line, so the next test cannot count on it and resets for itself.
        Harness::resetAll();
    }
}

// Every stone-jump worksheet of the catalogue opens with its stones.
TEST(JumpSession, EveryWorksheetOpens) {
    Harness::resetAll();
    UserDefault::useMemoryStore();
    registerRouterScenes();
    registerTargetScenes();
    int opened = 0;
    for (const CatalogueRow& row : catalogue().rows) {
        if (row.sceneClass != "JumpAndCollect") continue;
        testing_support::ScriptBackend backend;
        std::string error;
        ASSERT_TRUE(backend.openScene({"ReplaceLevelScreen", std::to_string(row.worksheet)}, error)) << error;
        // The router has 0.6 s of harness time to hand over to the game before the scene name is
        // read.
        Harness::advance(0.6);
        ASSERT_EQ(Harness::runningSceneName(), "JumpAndCollect") << row.worksheet;
        const JumpAndCollect* game = runningLayer<JumpAndCollect>();
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(game->contentOk) << row.worksheet;
        EXPECT_NE(game->stone(0, 0), nullptr) << row.worksheet;
        ++opened;
    }
    // Without this count the test would pass with no matching row at all. It has to change
    // whenever the catalogue gains or loses a JumpAndCollect row.
    EXPECT_EQ(opened, 105);
}
