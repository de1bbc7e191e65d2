#pragma once
// A signed-in pupil with a small syllabus, the icon lists and a progress file
// in a fresh writable folder, the achievement screens in the scene registry,
// and helpers to find and tap nodes, on the director's virtual clock.

#include "core/progress/PlayedWorksheetData.h"
#include "core/achievements/achievement_scenes.h"
#include "core/state/globals.h"
#include "core/state/persistent_keys.h"
#include "core/state/skeleton_caches.h"
#include "tests/core/test_paths.h"
#include "tests/support/temp_folder.h"

#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/input/input_harness.h"
#include "engine/input/message_box.h"
#include "engine/render/label.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/render_texture.h"
#include "engine/scene/director.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/services_reset.h"
#include "engine/services/store/user_default.h"
#include "engine/testing/harness.h"
#include "engine/testing/scene_query.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace achievements_test {

inline std::string fixturePath(const std::string& name) { return std::string(ACHIEVEMENT_FIXTURES) + "/" + name; }

struct Play {
    int worksheet;
    int stars;
};

class AchievementTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder{"lumakin-achv"};   // the writable folder
    testing_support::TempFolder pictures{"lumakin-achv"}; // pictures the test paints, found like app assets

    void SetUp() override {
        engine::Harness::resetAll();
        engine::ServicesResetOptions options;
        options.writablePath = folder.path();
        engine::resetServices(options);
        engine::Settings::clear();
        useGeneratedFigures();
        preloadSkeletonCaches();
        engine::FileUtils::getInstance().setAssetRoots({pictures.path(), sourceAssets(), buildAssets()});
        registerAchievementScenes();

        engine::KeyValueStore& store = engine::UserDefault::getInstance();
        store.setString(keys::userType, "student");
        store.setString(keys::UserId, "42");
        store.setString(keys::studentNameKey, "Asha");
        store.setString(keys::lastname, "Rao");
        store.setString(keys::FileName, "syllabus.plist");
        for (const char* name : {"syllabus.plist", "TopicIconList.plist", "SubTopicIconList.plist"})
            std::filesystem::copy_file(fixturePath(name), folder.path() + name);
        engine::clearLoggedLines();
    }
    void TearDown() override {
        engine::Harness::resetAll();
        engine::resetServices();
        engine::Settings::clear();
    }

    // One record per play in the stored user's progress file.
    void played(std::initializer_list<Play> plays) {
        PlayedWorksheetData data = PlayedWorksheetData::loadOfStoredUser();
        for (const Play& p : plays) data.addPlay(p.worksheet, p.stars, 30, false);
        ASSERT_TRUE(data.save(folder.path() + "PlayedWorksheetDataOfUser42.plist"));
    }
    // The set in `numbers` with its next-row link, as a sub-topic chooser leaves it.
    static void chooseSet(std::initializer_list<int> numbers, int link = 0) {
        selectedLevel.fill(0);
        selectedLevel[0] = static_cast<int>(numbers.size());
        size_t i = 2;
        for (int w : numbers) selectedLevel[i++] = w;
        selectedLevel[i] = link;
    }
    // A plain picture of one colour, found by `name` like a shipped one.
    void paintPicture(const std::string& name, int width, int height, engine::Color4B colour) {
        engine::RefPtr<engine::RenderTexture> texture = engine::RenderTexture::create(width, height);
        texture->clear(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f);
        ASSERT_TRUE(texture->saveToFile(pictures.path() + name));
    }
    // Runs `scene` from the next frame on.
    static void run(engine::Scene* scene) {
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene()) director->replaceScene(scene);
        else director->runWithScene(scene);
        engine::Harness::step();
    }
    static void tapNode(const engine::Node* node) {
        engine::InputHarness::tap(node->getWorldBoundingBox().origin +
                                  engine::Vec2{node->getWorldBoundingBox().size.width / 2,
                                               node->getWorldBoundingBox().size.height / 2});
        engine::Harness::step(2);
    }
    static std::string storedText(const char* key) { return engine::UserDefault::getInstance().getString(key); }
};

// The first label under `root` showing `text`.
inline engine::Label* labelWithText(engine::Node* root, const std::string& text) {
    return dynamic_cast<engine::Label*>(engine::findFirst(root, [&](const engine::Node* n) {
        const auto* label = dynamic_cast<const engine::Label*>(n);
        return label && label->getString() == text;
    }));
}


} // namespace achievements_test
