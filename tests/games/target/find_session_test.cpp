// The hidden-object and animal pick worksheets through the router as scripted
// sessions, won with taps at the places their content files give: five stars,
// and the progress file holds every play.

#include "games/target/hidden_object.h"
#include "games/target/target_scenes.h"

#include "core/state/globals.h"
#include "engine/services/plist/plist_file.h"
#include "engine/testing/harness.h"
#include "tests/support/result_check.h"
#include "tests/support/router_pupil_session.h"
#include "tests/support/script_backend.h"
#include "tests/support/script_play.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

std::string tapAt(float x, float y, double then) {
    return "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait " + std::to_string(then) + "\n";
}


} // namespace

TEST(FindSession, HiddenObjectWorksheetWonToFiveStars) {
    testing_support::TempFolder data("lumakin-find-session");
    testing_support::startPupilSession(data, registerTargetScenes);
    testing_support::ScriptBackend backend;
    const std::string out = LUMAKIN_TEST_DATA;
    std::filesystem::create_directories(out);

    // Worksheet 1650 opens "Black"; its objects stand where the content file puts them.
    testing_support::playScript(backend, "scene ReplaceLevelScreen 1650\nwait 3\nshot " + out + "/worksheet_1650_open.png\n");
    ASSERT_EQ(Harness::runningSceneName(), "hidden_object");
    EXPECT_EQ(game_data, "Black");
    const HiddenRead black =
        hiddenEntryOf(readPlistDictionary(std::string(LUMAKIN_TEST_ASSETS) + "/hiddenobject.plist"), "Black", "");
    ASSERT_TRUE(black.check.ok);
    std::string taps;
    for (int k = 0; k < hidden_object::kFindsToWin; ++k)
        taps += tapAt(black.entry.objects[static_cast<size_t>(k)].x, black.entry.objects[static_cast<size_t>(k)].y, 1.3);
    testing_support::playScript(backend, taps + "wait 4\nshot " + out + "/worksheet_1650_result.png\n");
    EXPECT_EQ(_errors, 0);
    testing_support::expectFirstPlayRecorded(1650, 5);
    Harness::resetAll();
}
