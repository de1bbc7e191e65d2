#include "tests/games/puzzles/puzzle_fixture.h"

#include "core/state/skeleton_caches.h"
#include "engine/base/log.h"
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

void PuzzleSceneTest::SetUp() {
    Harness::resetAll();
    UserDefault::useMemoryStore();
    FigureFiles::setSearchFolders({std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/figures"});
    preloadSkeletonCaches();
    FileUtils::getInstance().setSearchPaths({folder.path()});
    AudioEngine::getInstance().clearCalls();
    RandomSources::shared().reset(7);
    clearLoggedLines();
}

void PuzzleSceneTest::TearDown() {
    Harness::resetAll();
    FileUtils::getInstance().reset();
}

void PuzzleSceneTest::writeContent(const std::string& name, const std::string& body) {
    std::ofstream(folder.path() + name) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                                        << body << "</dict></plist>";
}

void PuzzleSceneTest::runScene(Scene* scene) {
    Director::getInstance()->replaceScene(scene);
    Harness::step(1);
}

int PuzzleSceneTest::effectCount(const std::string& file) {
    int n = 0;
    for (const AudioCall& c : AudioEngine::getInstance().calls())
        if (c.op == AudioCall::Op::PlayEffect && c.file == file) ++n;
    return n;
}

int PuzzleSceneTest::praiseCount() {
    int n = 0;
    for (const char* f : {"perfect.ogg", "Vary_Good.ogg", "Well_Done.ogg", "amzing.ogg", "Excellent.ogg", "GOOD_JOB.ogg",
                          "owsome.ogg"})
        n += effectCount(f);
    return n;
}

int PuzzleSceneTest::wrongCount() {
    return effectCount("No.ogg") + effectCount("ohono.ogg") + effectCount("wrong_ans123.ogg");
}

bool PuzzleSceneTest::logged(const std::string& text) {
    for (const LogLine& l : loggedLines())
        if (l.text == text) return true;
    return false;
}
