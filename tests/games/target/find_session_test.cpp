// The hidden-object and animal pick worksheets through the router as scripted
// sessions, won with taps at the places their content files give (the
// landscape dragged where a picture lies out of sight): five stars each, and
// the progress file holds both plays.

#include "games/target/animal_jigso.h"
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

#include <algorithm>
#include <filesystem>

using namespace engine;
using testing_support::runningLayer;

namespace {

std::string tapAt(float x, float y, double then) {
    return "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait " + std::to_string(then) + "\n";
}

// Drags along the bottom of the landscape (below every picture) until it stands at `x`.
std::string dragLandscapeTo(float from, float x) {
    std::string lines;
    for (float left = x - from; left != 0;) {
        const float step = std::clamp(left, -800.0f, 800.0f);
        const float start = step < 0 ? 900 : 100;
        lines += "drag " + std::to_string(start) + " 120 " + std::to_string(start + step) + " 120 0.3\nwait 0.1\n";
        left -= step;
    }
    return lines;
}

} // namespace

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
    const HiddenRead black =
        hiddenEntryOf(readPlistDictionary(std::string(LUMAKIN_TEST_ASSETS) + "/hiddenobject.plist"), "Black", "");
    ASSERT_TRUE(black.check.ok);
    std::string taps;
    for (int k = 0; k < hidden_object::kFindsToWin; ++k)
        taps += tapAt(black.entry.objects[static_cast<size_t>(k)].x, black.entry.objects[static_cast<size_t>(k)].y, 1.3);
    testing_support::playScript(backend, taps + "wait 4\nshot " + out + "/worksheet_1650_result.png\n");
    EXPECT_EQ(_errors, 0);
    testing_support::expectFirstPlayRecorded(1650, 5);

    // Worksheet 98 opens "Game_3": after the 13 s intro, its right pictures, the landscape dragged to each.
    testing_support::playScript(backend, "scene ReplaceLevelScreen 98\nwait 14\nshot " + out + "/worksheet_98_open.png\n");
    ASSERT_EQ(Harness::runningSceneName(), "animal_jigso");
    EXPECT_EQ(game_name, "Game_3");
    auto* game = runningLayer<animal_jigso>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->contentOk);
    std::vector<int> rights;
    for (int k = 1; k <= game->pictureCount; ++k)
        if (game->tags[static_cast<size_t>(k)] == 1) rights.push_back(k);
    ASSERT_GE(static_cast<int>(rights.size()), game->rightTotal);
    rights.resize(static_cast<size_t>(game->rightTotal));
    bool dragged = false;
    for (int k : rights) {
        const Vec2 at = game->positions[static_cast<size_t>(k)];
        const float x = game->landscape->getPositionX();
        std::string lines;
        if (at.x + x < 80 || at.x + x > 940) {
            lines = dragLandscapeTo(x, std::clamp(512 - at.x, -1024.0f, 0.0f));
            dragged = true;
        }
        testing_support::playScript(backend, lines);
        testing_support::playScript(backend, tapAt(at.x + game->landscape->getPositionX(), at.y, 1.6));
    }
    EXPECT_TRUE(dragged);
    testing_support::playScript(backend, "wait 4\nshot " + out + "/worksheet_98_result.png\n");
    EXPECT_EQ(_errors, 0);
    testing_support::expectFirstPlayRecorded(98, 5);
    testing_support::expectFirstPlayRecorded(1650, 5);
    Harness::resetAll();
}
