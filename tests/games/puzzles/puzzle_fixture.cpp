/*
 * Assembles plist text for jigsaw and memory-card content, stores it in a temporary folder and
 * runs scenes against it. SetUp points the file search at that folder, so a test writes its
 * content first and runs the scene afterwards. The counters and the log check read records that
 * SetUp clears, so their results cover one test alone.
 */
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

namespace {

// Keys count from 1 while the vector counts from 0, so places[0] becomes posx1. The cast drops
// fractions: 412.7 is written as 412.
std::string placeDict(const char* name, const char* prefix, const std::vector<Vec2>& places, bool xs) {
    std::string s = std::string("<key>") + name + "</key><dict>";
    for (size_t i = 0; i < places.size(); ++i)
        s += "<key>" + std::string(prefix) + std::to_string(i + 1) + "</key><integer>" +
             std::to_string(static_cast<int>(xs ? places[i].x : places[i].y)) + "</integer>";
    return s + "</dict>";
}

} // namespace

// The strings go in unescaped, and `pieces` is written as given, independent of how many places
// the two vectors hold.
std::string jigsoEntry(const std::string& key, const std::string& image, int pieces, const std::vector<Vec2>& targets,
                       const std::vector<Vec2>& panel) {
    return "<key>" + key + "</key><dict><key>image_name</key><string>" + image +
           "</string><key>max_part</key><integer>" + std::to_string(pieces) + "</integer>" +
           placeDict("Positionx", "posx", targets, true) + placeDict("Positiony", "posy", targets, false) +
           placeDict("panel_Positionx", "posx", panel, true) + placeDict("panel_Positiony", "posy", panel, false) +
           "</dict>";
}

// Both strings of a pair are pasted in as markup, so each must be a complete plist element
// already.
std::string matchCardGame(const std::string& key, int type, const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string g = "<key>" + key + "</key><dict><key>GAME_TYPE</key><integer>" + std::to_string(type) + "</integer>";
    for (size_t p = 0; p < pairs.size(); ++p)
        g += "<key>PAIR_" + std::to_string(p + 1) + "</key><dict><key>IMAGE_1</key>" + pairs[p].first +
             "<key>IMAGE_2</key>" + pairs[p].second + "</dict>";
    return g + "</dict>";
}

void PuzzleSceneTest::SetUp() {
    Harness::resetAll();
    UserDefault::useMemoryStore();
    FigureFiles::setSearchFolders({std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/figures"});
    preloadSkeletonCaches();
    FileUtils::getInstance().setSearchPaths({folder.path()});
    AudioEngine::getInstance().clearCalls();
    // A fixed seed makes draws from the shared sources repeat from run to run.
    RandomSources::shared().reset(7);
    // Cleared last, so lines logged by the steps above cannot satisfy logged().
    clearLoggedLines();
}

void PuzzleSceneTest::TearDown() {
    Harness::resetAll();
    FileUtils::getInstance().reset();
}

void PuzzleSceneTest::writeContent(const std::string& name, const std::string& body) {
    // The stream is a temporary, so the file is flushed and closed before the method returns.
    std::ofstream(folder.path() + name) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                                        << body << "</dict></plist>";
}

void PuzzleSceneTest::runScene(Scene* scene) {
    Director::getInstance()->replaceScene(scene);
    // run() looks for the first child only after this step.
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
    // effectCount compares whole names, so these spellings must stay exactly as the played files
    // have them.
    for (const char* f : {"perfect.ogg", "Vary_Good.ogg", "Well_Done.ogg", "amzing.ogg", "Excellent.ogg", "GOOD_JOB.ogg",
                          "owsome.ogg"})
        n += effectCount(f);
    return n;
}

int PuzzleSceneTest::wrongCount() {
    return effectCount("No.ogg") + effectCount("ohono.ogg") + effectCount("wrong_ans123.ogg");
}

bool PuzzleSceneTest::logged(const std::string& text) {
    // The whole line must match; a part of it does not count.
    for (const LogLine& l : loggedLines())
        if (l.text == text) return true;
    return false;
}
