#pragma once
// A scripted session of this family through the router for a signed-in pupil
// whose progress file goes to a folder of the test's own; the scripts it plays
// and the screenshots they take stay in that folder.

#include "tests/support/script_play.h"
#include "tests/support/temp_folder.h"

#include "core/progress/PlayedWorksheetData.h"
#include "core/state/persistent_keys.h"
#include "core/state/skeleton_caches.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/store/user_default.h"
#include "engine/skeleton/figure_files.h"
#include "engine/testing/harness.h"
#include "games/cards_play/cards_play_scenes.h"
#include "router/router_scenes.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

// A script line of a touch phase ("down", "move", "up", "tap") at `p`.
inline std::string touchLine(const char* op, engine::Vec2 p) {
    std::ostringstream s;
    s << op << ' ' << p.x << ' ' << p.y << '\n';
    return s.str();
}

class PupilSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Harness::resetAll();
        engine::FileUtils::getInstance().setWritablePath(data.path());
        engine::FileUtils::getInstance().setSearchPaths({LUMAKIN_TEST_ASSETS, LUMAKIN_TEST_BUILD_ASSETS});
        engine::UserDefault::useMemoryStore();
        engine::UserDefault::getInstance().setString(keys::userType, "student");
        engine::UserDefault::getInstance().setString(keys::UserId, "42");
        engine::FigureFiles::setSearchFolders({std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/figures"});
        preloadSkeletonCaches();
        registerRouterScenes();
        registerCardsPlayScenes();
    }
    void TearDown() override {
        engine::Harness::resetAll();
        engine::FileUtils::getInstance().reset();
    }
    // Plays `text` and keeps it in the folder as <name>.script.
    void play(const std::string& text, const std::string& name) {
        std::ofstream(data.path() + "/" + name + ".script", std::ios::app) << text;
        testing_support::playScript(backend, text);
    }
    // The stars the progress file holds for `worksheet`, none when it holds no play.
    [[nodiscard]] std::optional<int> starsRecorded(int worksheet) const {
        const auto record = PlayedWorksheetData::load(*PlayedWorksheetData::pathOfStoredUser()).record(worksheet);
        return record ? std::optional<int>(record->TotalStar) : std::nullopt;
    }
    testing_support::TempFolder data{"lumakin-cards-session"};
    testing_support::ScriptBackend backend;
};
