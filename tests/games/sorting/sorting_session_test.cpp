// Worksheets 15 ("Game_3", the snail train) and 3304 ("Even_Number", the boat)
// as scripted sessions through the router: the right options are dragged into
// the wagons after the train is in, the right items caught as they drift; the
// result screens give five stars, four after one wrong release, and the progress
// file holds every play.

#include "games/sorting/Pylka_Boat.h"
#include "games/sorting/Snail_TrainFill.h"
#include "games/sorting/sorting_scenes.h"

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "core/state/skeleton_caches.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/store/user_default.h"
#include "engine/skeleton/figure_files.h"
#include "engine/testing/harness.h"
#include "router/router_scenes.h"
#include "tests/support/script_backend.h"
#include "tests/support/script_play.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace engine;

namespace {

using testing_support::runningLayer;

void play(testing_support::ScriptBackend& backend, const std::string& text) { testing_support::playScript(backend, text); }

std::string at(Vec2 p) { return testing_support::scriptPoint(p); }

Vec2 worldOf(const Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }

// Plays worksheet 15 and drags options 1 to 4 into the wagons, after one wrong
// release of option 12 when `oneWrong`.
void snailTrain(testing_support::ScriptBackend& backend, bool oneWrong) {
    play(backend, "seed system 15\nseed engine 15\nseed lrand48 15\nscene ReplaceLevelScreen 15\nwait 11\n");
    Snail_TrainFill* snail = runningLayer<Snail_TrainFill>();
    ASSERT_NE(snail, nullptr) << Harness::runningSceneName();
    EXPECT_EQ(snailTrainKey, "Game_3");
    std::ostringstream drags;
    auto grip = [&](int k) {
        const Sprite* o = snail->options[static_cast<size_t>(k)].sprite;
        return Vec2{o->getPositionX(), o->getPositionY() + 10};
    };
    if (oneWrong) drags << "drag " << at(grip(11)) << " " << at(worldOf(snail->train.slots[0])) << " 0.3\nwait 0.5\n";
    for (int k = 0; k < 4; ++k)
        drags << "drag " << at(grip(k)) << " " << at(worldOf(snail->train.slots[static_cast<size_t>(k)]))
              << " 0.3\nwait 0.5\n";
    play(backend, drags.str());
    EXPECT_EQ(snail->rightCount, 4);
    play(backend, "wait 14.8\n");
    ASSERT_NE(level_complete, nullptr);
    EXPECT_TRUE(s_Snail_TrainFill && s_Snail_TrainFill->resultShown());
    EXPECT_EQ(level_complete->starCount, oneWrong ? 4 : 5);
    play(backend, "wait 6\n");
}

} // namespace

TEST(SortingSessions, TheSnailTrainAndTheBoatThroughTheRouter) {
    Harness::resetAll();
    testing_support::TempFolder data{"lumakin-sorting-session"};
    FileUtils::getInstance().setWritablePath(data.path());
    UserDefault::useMemoryStore();
    UserDefault::getInstance().setString("UserId", "42");
    UserDefault::getInstance().setString("userType", "student");
    FigureFiles::setSearchFolders({std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/figures"});
    preloadSkeletonCaches();
    registerRouterScenes();
    registerSortingScenes();
    testing_support::ScriptBackend backend;

    snailTrain(backend, false);
    snailTrain(backend, true);

    // Worksheet 3304: catch the right items (options 1 to 4) as they come down.
    play(backend, "seed system 3304\nseed engine 3304\nseed lrand48 3304\nscene ReplaceLevelScreen 3304\nwait 0.5\n");
    Pylka_Boat* boat = runningLayer<Pylka_Boat>();
    ASSERT_NE(boat, nullptr) << Harness::runningSceneName();
    EXPECT_EQ(pylkaBoatKey, "Even_Number");
    for (int second = 0; second < 240 && boat->rightCount < 4; ++second) {
        play(backend, "wait 0.5\n");
        for (const sorting::Card& item : boat->optionSprites) {
            if (!item.sprite || item.sprite->getTag() > 3) continue;
            const Vec2 p = worldOf(item.sprite);
            if (p.y <= 100 || p.y >= 420) continue;
            play(backend, "drag " + at(p) + " 500 300 0.1\nwait 0.3\n");
            break;
        }
    }
    EXPECT_EQ(boat->rightCount, 4);
    EXPECT_EQ(_errors, 0);
    play(backend, "wait 3.6\n");
    EXPECT_TRUE(PylkaBoat_Star && PylkaBoat_Star->resultShown());
    EXPECT_EQ(level_complete->starCount, 5);
    play(backend, "wait 6\n");

    const ValueMap progress = readPlistDictionary(data.path() + "PlayedWorksheetDataOfUser42.plist");
    for (const int worksheet : {15, 3304}) {
        const Value* record = progress.find("Worksheet" + std::to_string(worksheet));
        ASSERT_NE(record, nullptr) << worksheet;
        EXPECT_EQ(record->at("TotalPlayed").asInt(), worksheet == 15 ? 2 : 1);
    }
    Harness::resetAll();
    FileUtils::getInstance().reset();
}
