/*
 * Builds content files as strings, resets the engine's shared services around each test and drives
 * one scene with synthetic touches. SetUp points file lookup at the test's temporary folder, so a
 * test calls writeContent before it runs a scene that reads the file; hintEntry wraps items made
 * by hintItem into one keyed entry. The counters go through the shared audio engine's call list
 * and logged through the global log lines, and SetUp clears both, so they tell only what happened
 * since then.
 */
#include "tests/games/sorting/sorting_fixture.h"

#include "core/screen/voices.h"

#include "core/state/skeleton_caches.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/picture_sizes.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/store/user_default.h"
#include "engine/skeleton/figure_files.h"
#include "engine/testing/harness.h"

#include <fstream>

using namespace engine;

std::string hintItem(const std::string& name, int size, int opacity, const std::string& voice) {
    return "<dict><key>ImageName</key><string>" + name + "</string><key>Label</key><string>" + voice +
           "</string><key>ImageSize</key><integer>" + std::to_string(size) +
           "</integer><key>ImageOpacity</key><integer>" + std::to_string(opacity) + "</integer></dict>";
}

std::string hintEntry(const std::string& key, bool hintAction, const std::vector<std::string>& hints,
                      const std::vector<std::string>& options) {
    auto dict = [](const std::vector<std::string>& items) {
        std::string s = "<dict>";
        // Keys are numbered from 1, so items[0] is stored under Image1; an empty vector leaves an
        // empty dict.
        for (size_t i = 0; i < items.size(); ++i) s += "<key>Image" + std::to_string(i + 1) + "</key>" + items[i];
        return s + "</dict>";
    };
    return "<key>" + key + "</key><dict><key>HintAction</key><" + (hintAction ? "true" : "false") +
           "/><key>HintScale</key><real>0.5</real><key>HintInfo</key>" + dict(hints) + "<key>ImageInfo</key>" +
           dict(options) + "</dict>";
}

void SortingSceneTest::SetUp() {
    Harness::resetAll();
    UserDefault::useMemoryStore();
    FigureFiles::setSearchFolders({std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/figures"});
    preloadSkeletonCaches();
    FileUtils::getInstance().setSearchPaths({folder.path()});
    for (const char* picture : {"Apple2.png", "p1.png", "p2.png", "p3.png", "p4.png", "p5.png", "p6.png", "p7.png",
                                "p8.png", "p9.png", "p10.png", "p11.png", "p12.png"})
        PictureSizes::setOverride(picture, {200, 200});
    PictureSizes::setOverride("Snial_buble.png", {150, 150});
    PictureSizes::setOverride("Shipalu.png", {180, 70});
    AudioEngine::getInstance().clearCalls();
    // A fixed seed gives each test the same random sequence, whatever ran before it.
    RandomSources::shared().reset(7);
    clearLoggedLines();
}

void SortingSceneTest::TearDown() {
    Harness::resetAll();
    FileUtils::getInstance().reset();
}

void SortingSceneTest::writeContent(const std::string& file, const std::string& entries) {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before a scene opens it. Entries go in unescaped, so they must already be valid plist
    // text.
    std::ofstream(folder.path() + file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                                        << entries << "</dict></plist>";
}

void SortingSceneTest::runScene(Scene* scene) {
    Director::getInstance()->replaceScene(scene);
    // One step passes before run() looks for the scene's first child.
    Harness::step(1);
}

void SortingSceneTest::dragNow(Vec2 from, Vec2 to) {
    InputHarness::pressNow(0, from);
    InputHarness::moveNow(0, to);
    InputHarness::liftNow(0, to);
}

int SortingSceneTest::effectCount(const std::string& file) {
    int n = 0;
    for (const AudioCall& c : AudioEngine::getInstance().calls())
        if (c.op == AudioCall::Op::PlayEffect && c.file == file) ++n;
    return n;
}

int SortingSceneTest::praiseCount() {
    int n = 0;
    for (const char* f : kit::kPraiseVoices) n += effectCount(f);
    return n;
}

int SortingSceneTest::wrongCount() {
    int n = 0;
    for (const char* f : kit::kWrongVoices) n += effectCount(f);
    return n;
}

bool SortingSceneTest::logged(const std::string& text) {
    // Compares whole lines, so a fragment of a logged line does not count.
    for (const LogLine& l : loggedLines())
        if (l.text == text) return true;
    return false;
}
