#pragma once
// A game scene with its overlay (and so its hidden result screen), a signed-in
// pupil and a fresh writable folder, on the director's virtual clock.

#include "core/result/LevelCompleted.h"
#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "core/state/persistent_keys.h"
#include "core/state/skeleton_caches.h"
#include "router/router_scenes.h"
#include "tests/support/temp_folder.h"
#include "tests/core/test_paths.h"

#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/scene/director.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/services_reset.h"
#include "engine/services/store/user_default.h"
#include "engine/testing/harness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class ResultTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder{"lumakin-result"};
    StarCount* star = nullptr;
    LevelCompleted* result = nullptr;

    void SetUp() override {
        engine::Harness::resetAll();
        engine::ServicesResetOptions options;
        options.writablePath = folder.path();
        engine::resetServices(options);
        engine::Settings::clear();
        unsetenv("LUMAKIN_SERVER_URL");
        useGeneratedFigures();
        preloadSkeletonCaches();
        engine::FileUtils::getInstance().setAssetRoots({sourceAssets(), buildAssets()});
        registerRouterScenes(); // where Next and Replay lead
        signIn("student", "42");
        parent_Timer = 3600;
        engine::clearLoggedLines();
    }
    void TearDown() override {
        engine::Harness::resetAll();
        engine::resetServices();
        engine::Settings::clear();
    }

    static void signIn(const std::string& userType, const std::string& userId) {
        engine::UserDefault::getInstance().setString(keys::userType, userType);
        engine::UserDefault::getInstance().setString(keys::UserId, userId);
    }
    // The set in `numbers` with its next-row link, as the sub-topic chooser leaves it.
    static void chooseSet(std::initializer_list<int> numbers, int link) {
        selectedLevel.fill(0);
        selectedLevel[0] = static_cast<int>(numbers.size());
        size_t i = 2;
        for (int w : numbers) selectedLevel[i++] = w;
        selectedLevel[i] = link;
    }
    // A new game scene with its overlay, for `worksheet`, running from now on.
    void openGame(int worksheet) {
        worksheetId = worksheet;
        engine::Scene* game = engine::Scene::create();
        game->setName("TestGame");
        engine::Layer* layer = engine::Layer::create();
        game->addChild(layer);
        star = StarCount::create();
        ASSERT_NE(star, nullptr);
        layer->addChild(star, 100);
        result = level_complete;
        ASSERT_NE(result, nullptr);
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene()) director->replaceScene(game);
        else director->runWithScene(game);
        engine::Harness::step();
    }
    // Wins the running game with `errors` wrong answers; the result shows 3.5 s later.
    void win(int errors) {
        _errors = errors;
        star->call_level_complete();
        engine::Harness::advance(3.5);
    }
    [[nodiscard]] std::string progressPath(const char* name = "PlayedWorksheetDataOfUser42.plist") const {
        return folder.path() + name;
    }
};
