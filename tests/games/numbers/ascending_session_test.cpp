// Ascending and descending order through the router as scripted sessions:
// worksheet 4278 ("3_7_Missing", type 7) opens as "Ascending_Descending_2" with
// candy 0 in place, the other five placed after one wrong drop give 4 stars;
// worksheet 3610 ("ButterFly", left-rising) without a wrong drop gives 5. The
// progress file holds both plays.

#include "games/numbers/Ascending_Descending.h"
#include "games/numbers/numbers_scenes.h"

#include "core/progress/PlayedWorksheetData.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "engine/render/sprite.h"
#include "engine/testing/harness.h"
#include "tests/support/router_pupil_session.h"
#include "tests/support/script_backend.h"
#include "tests/support/script_play.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using testing_support::runningLayer;
using testing_support::scriptPoint;

namespace {
// The drag that lets candy c go where its sprite covers `to` (it is carried 50 above the finger).
std::string carry(const Ascending_Descending* s, int c, Vec2 to) {
    return "drag " + scriptPoint(s->candies[static_cast<size_t>(c)]->getPosition()) + " " +
           scriptPoint(to - Vec2{0, 50}) + " 0.3\nwait 0.4\n";
}
} // namespace

TEST(AscendingSession, TwoWorksheetsToTheirStars) {
    testing_support::TempFolder data("lumakin-ascending-session");
    testing_support::startPupilSession(data, registerNumbersScenes);
    testing_support::ScriptBackend backend;
    const std::string out = LUMAKIN_TEST_DATA;
    std::filesystem::create_directories(out);

    struct Case {
        int worksheet;
        const char* scene;
        int inPlace;
        bool oneWrong;
        int stars;
    } cases[] = {{4278, "Ascending_Descending_2", 1, true, 4}, {3610, "Ascending_Descending_3", 0, false, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worksheet);
        testing_support::playScript(backend, "scene ReplaceLevelScreen " + std::to_string(c.worksheet) +
                                                 "\nwait 3\nshot " + out + "/worksheet_" +
                                                 std::to_string(c.worksheet) + "_open.png\n");
        ASSERT_EQ(Harness::runningSceneName(), c.scene);
        auto* s = runningLayer<Ascending_Descending>();
        ASSERT_NE(s, nullptr);
        ASSERT_FALSE(s->refused());
        EXPECT_EQ(s->placedCount, c.inPlace);
        std::string drops;
        bool wrongDone = !c.oneWrong;
        for (int candy = 0; candy < ordering::kCandies; ++candy) {
            if (s->candies[static_cast<size_t>(candy)]->getOpacity() != 255) continue;
            if (!wrongDone) {
                drops += carry(s, candy, s->targets[static_cast<size_t>((candy + 1) % 6)]);
                wrongDone = true;
            }
            drops += carry(s, candy, s->targets[static_cast<size_t>(candy)]);
        }
        testing_support::playScript(backend, drops + "wait 4\nshot " + out + "/worksheet_" +
                                                 std::to_string(c.worksheet) + "_result.png\n");
        ASSERT_NE(level_complete, nullptr);
        EXPECT_TRUE(level_complete->isVisible());
        EXPECT_EQ(level_complete->starCount, c.stars);
        const auto record = PlayedWorksheetData::load(*PlayedWorksheetData::pathOfStoredUser()).record(c.worksheet);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->TotalStar, c.stars);
    }
    Harness::resetAll();
}
