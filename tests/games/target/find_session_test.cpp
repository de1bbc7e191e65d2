// The hidden-object and animal pick worksheets through the router as scripted
// sessions, won with taps at the places their content files give (the
// landscape dragged where a picture lies out of sight): five stars each, and
// the progress file holds both plays.

#include "games/target/animal_jigso.h"
#include "games/target/hidden_object.h"
#include "games/target/target_scenes.h"

#include "core/state/globals.h"
#include "engine/testing/harness.h"
#include "tests/games/target/find_play.h"
#include "tests/support/result_check.h"
#include "tests/support/router_pupil_session.h"
#include "tests/support/script_backend.h"
#include "tests/support/script_play.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using testing_support::runningLayer;

TEST(FindSession, HiddenObjectAndAnimalWorksheetsWonToFiveStars) {
    testing_support::TempFolder data("lumakin-find-session");
    testing_support::startPupilSession(data, registerTargetScenes);
    testing_support::ScriptBackend backend;
    const std::string out = LUMAKIN_TEST_DATA;
    std::filesystem::create_directories(out);

    // Worksheet 1650 opens "Black"; its objects stand where the content file puts them.
    testing_support::playScript(backend, "scene ReplaceLevelScreen 1650\nwait 3\nshot " + out + "/worksheet_1650_open.png\n");
    ASSERT_EQ(Harness::runningSceneName(), "hidden_object");
    EXPECT_EQ(game_data, "Black");
    ASSERT_EQ(testing_support::findTheHiddenObjects(backend).size(), static_cast<size_t>(hidden_object::kFindsToWin));
    testing_support::playScript(backend, "wait 5.3\nshot " + out + "/worksheet_1650_result.png\n");
    EXPECT_EQ(_errors, 0);
    testing_support::expectFirstPlayRecorded(1650, 5);

    // Worksheet 98 opens "Game_3": after the 13 s intro, its right pictures, the landscape dragged to each.
    testing_support::playScript(backend, "scene ReplaceLevelScreen 98\nwait 14\nshot " + out + "/worksheet_98_open.png\n");
    ASSERT_EQ(Harness::runningSceneName(), "animal_jigso");
    EXPECT_EQ(game_name, "Game_3");
    auto* game = runningLayer<animal_jigso>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->contentOk);
    bool dragged = false;
    ASSERT_EQ(testing_support::pickTheRightAnimals(backend, game, &dragged).size(), static_cast<size_t>(game->rightTotal));
    EXPECT_TRUE(dragged);
    testing_support::playScript(backend, "wait 5.6\nshot " + out + "/worksheet_98_result.png\n");
    EXPECT_EQ(_errors, 0);
    testing_support::expectFirstPlayRecorded(98, 5);
    testing_support::expectFirstPlayRecorded(1650, 5);
    Harness::resetAll();
}
