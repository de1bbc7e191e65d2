// The first open of every scene class through the router: the content files the
// class names at registration are parsed on a worker while the loading picture
// shows, and they are the very files (and trees) its build reads on the main
// thread; the pictures listed for it at build time are ones its build decodes.
// A broken content file or picture, or a router left before the worker is done,
// still opens (or leaves) the scene safely.

#include "app/scene_pictures.h"
#include "app/start_system.h"
#include "engine/base/log.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "engine/testing/harness.h"
#include "router/catalogue_classes.h"
#include "router/catalogue_data.h"
#include "tests/support/router_pupil_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Not timed: a loaded machine may give the low-priority worker little of a core.
bool prefetchDone() {
    for (int i = 0; i < 120000 && plistPrefetchBusy(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return !plistPrefetchBusy();
}

// The shared trees but the particle descriptions (a few hundred bytes each, read by
// the effects of many classes).
std::set<std::string> contentTrees() {
    std::set<std::string> out;
    for (const std::string& path : sharedPlistPaths())
        if (path.find("/particles/") == std::string::npos) out.insert(path);
    return out;
}

std::set<std::string> pathsOf(const std::vector<std::string>& names) {
    std::set<std::string> out;
    for (const std::string& name : names) out.insert(FileUtils::getInstance().fullPathForFilename(name));
    return out;
}

class FirstOpen : public ::testing::TestWithParam<int> {
protected:
    void start() {
        testing_support::startPupilSession(data, lumakin::registerScenes);
        setLogEcho(false);
    }
    testing_support::TempFolder data{"first-open"};
};

} // namespace

TEST_P(FirstOpen, TheWorkerParsesWhatTheBuildReads) {
    const int worksheet = GetParam();
    const CatalogueRow* row = findCatalogueRow(worksheet);
    ASSERT_NE(row, nullptr);
    SCOPED_TRACE("worksheet " + std::to_string(worksheet) + " (" + row->sceneClass + ")");

    // What the build reads on the main thread alone, from a session that read nothing,
    // drawing as the first build of the picture list's maker did.
    start();
    const auto args = resolveArgs(*row, row->random ? row->random->a : 0);
    ASSERT_TRUE(args);
    lumakin::seedPictureBuild(1);
    TextureCache::getInstance().startNoting();
    Scene* alone = SceneRegistry::create(row->sceneClass, toSceneArgs(*args));
    const std::vector<std::string> decoded = TextureCache::getInstance().stopNoting();
    ASSERT_NE(alone, nullptr);
    // The pictures listed at build time for the class are ones its build decodes.
    const auto lists = readPlistShared("scene_pictures.plist");
    ASSERT_TRUE(lists->isMap()) << "the build lists the pictures of the scene classes";
    if (const Value* listed = lists->find(row->sceneClass)) {
        for (const Value& name : listed->asVector())
            EXPECT_NE(std::find(decoded.begin(), decoded.end(), name.asString()), decoded.end()) << name.asString();
    }
    Director::getInstance()->replaceScene(alone);
    Harness::step(2);
    std::set<std::string> read = contentTrees();
    read.erase(FileUtils::getInstance().fullPathForFilename("scene_pictures.plist"));
    const SceneClass* cls = SceneRegistry::find(row->sceneClass);
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(pathsOf(cls->contentFiles), read) << "the class's registration names the files its build reads";

    // Through the router: the worker has them parsed before the build, with the trees
    // the main thread reads, and the build parses nothing more.
    start();
    Director::getInstance()->runWithScene(SceneRegistry::create("ReplaceLevelScreen", {SceneArg::ofInt(worksheet)}));
    Harness::step(1);
    ASSERT_TRUE(prefetchDone());
    std::set<std::string> parsed = contentTrees();
    parsed.erase(FileUtils::getInstance().fullPathForFilename("scene_pictures.plist"));
    EXPECT_EQ(parsed, read);
    for (const std::string& path : read) EXPECT_EQ(*readPlistShared(path), readPlist(path)) << path;
    Harness::step(31);
    EXPECT_NE(Harness::runningSceneName(), "ReplaceLevelScreen") << "the game never opened";
    parsed = contentTrees();
    parsed.erase(FileUtils::getInstance().fullPathForFilename("scene_pictures.plist"));
    EXPECT_EQ(parsed, read);
    Harness::resetAll();
}

INSTANTIATE_TEST_SUITE_P(FirstWorksheets, FirstOpen, ::testing::ValuesIn(firstWorksheetOfEachClass()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Worksheet" + std::to_string(info.param); });

TEST(FirstOpenSafety, ABrokenContentFileOrPictureStillOpensTheScene) {
    testing_support::TempFolder data("first-open");
    testing_support::TempFolder shadow("first-open-content");
    // The shadow folder is searched before the assets: its broken copies are the ones read.
    const struct {
        int worksheet;
        const char* file;
        const char* bytes;
    } rows[] = {{19, "MatchShedow.plist", "<?xml version=\"1.0\"?><plist><dict><key>a</key>"},
                {23, "ColorZone.plist", ""},
                {1, "flash_card.plist", "\x01\x02 not a plist"},
                // Pictures the build-time list names for the class.
                {19, "MS_Sand.png", "\x89PNG broken"},
                {18, "corvel_river.png", ""}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.file);
        testing_support::startPupilSession(data, lumakin::registerScenes);
        setLogEcho(false);
        FileUtils::getInstance().setSearchPaths({shadow.path()});
        std::ofstream(shadow / r.file, std::ios::binary) << r.bytes;
        clearLoggedLines();
        Director::getInstance()->runWithScene(SceneRegistry::create("ReplaceLevelScreen", {SceneArg::ofInt(r.worksheet)}));
        Harness::step(1);
        ASSERT_TRUE(prefetchDone());
        Harness::step(31);
        EXPECT_NE(Harness::runningSceneName(), "ReplaceLevelScreen");
        EXPECT_TRUE(logContains(r.file)) << "the game's own read logs the broken file";
        if (std::string(r.file).find(".png") != std::string::npos) {
            const auto lists = readPlistShared("scene_pictures.plist");
            const Value* listed = lists->find(findCatalogueRow(r.worksheet)->sceneClass);
            ASSERT_TRUE(listed);
            EXPECT_NE(std::find(listed->asVector().begin(), listed->asVector().end(), Value(r.file)), listed->asVector().end())
                << "listed, so decoded ahead first";
        }
        FileUtils::getInstance().reset();
        Harness::resetAll();
    }
}

TEST(FirstOpenSafety, ARouterLeftBeforeTheWorkerIsDoneIsSafe) {
    testing_support::TempFolder data("first-open");
    Value colorZone;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        testing_support::startPupilSession(data, lumakin::registerScenes);
        setLogEcho(false);
        if (round == 0) colorZone = readPlist("ColorZone.plist");
        ASSERT_TRUE(colorZone.isMap());
        // ColorFill's megabyte of content, then at once another worksheet, the menu, or a reset.
        Director::getInstance()->runWithScene(SceneRegistry::create("ReplaceLevelScreen", {SceneArg::ofInt(23)}));
        Harness::step(1);
        if (round == 0) {
            Director::getInstance()->replaceScene(SceneRegistry::create("ReplaceLevelScreen", {SceneArg::ofInt(5)}));
            Harness::step(31);
        } else if (round == 1) {
            Director::getInstance()->replaceScene(SceneRegistry::open("MainLevelScreen"));
            Harness::step(2);
        } else {
            Harness::resetAll();
        }
        ASSERT_TRUE(prefetchDone());
        EXPECT_EQ(*readPlistShared("ColorZone.plist"), colorZone);
        Harness::resetAll();
    }
}
