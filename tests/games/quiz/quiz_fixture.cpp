/*
 * Puts the engine's shared state into a known start before each test, runs a scene on the stepped
 * clock and answers questions from the audio engine's call record. run() sets the zero point that
 * advanceTo() and sinceStart() measure from, so it has to come before them. The counts cover what
 * was recorded since the record was last cleared.
 */
#include "tests/games/quiz/quiz_fixture.h"

#include "core/state/skeleton_caches.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/store/user_default.h"
#include "engine/skeleton/figure_files.h"
#include "engine/testing/harness.h"

using namespace engine;

void QuizTest::SetUp() {
    Harness::resetAll();
    UserDefault::useMemoryStore();
    FigureFiles::setSearchFolders({std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/figures"});
    preloadSkeletonCaches(); // the overlay's mascot
    ASSERT_TRUE(folder.made());
    FileUtils::getInstance().setSearchPaths({folder.dir()}); // fixture content before the built assets
    AudioEngine::getInstance().clearCalls();
    // The fixed seed makes unqueued draws repeat from run to run.
    RandomSources::shared().reset(7);
}

void QuizTest::TearDown() { Harness::resetAll(); }

Node* QuizTest::run(Scene* scene) {
    Director::getInstance()->replaceScene(scene);
    Harness::step(1);
    // Read after the first step, so second 0 is one frame into the scene.
    startedAt = Harness::now();
    // Null for a null scene or one without children.
    return scene && scene->getChildrenCount() ? scene->getChildren().front() : nullptr;
}

int QuizTest::effectCount(const std::string& file) {
    int n = 0;
    for (const AudioCall& c : AudioEngine::getInstance().calls())
        if (c.op == AudioCall::Op::PlayEffect && c.file == file) ++n;
    return n;
}

// A file listed twice is counted twice.
int QuizTest::effectCount(const std::vector<const char*>& files) {
    int n = 0;
    for (const char* f : files) n += effectCount(f);
    return n;
}

int QuizTest::stopAllCount() {
    int n = 0;
    for (const AudioCall& c : AudioEngine::getInstance().calls()) n += c.op == AudioCall::Op::StopAllEffects;
    return n;
}

void QuizTest::advanceTo(double seconds) const { Harness::advanceTo(startedAt + seconds); }
double QuizTest::sinceStart() const { return Harness::now() - startedAt; }
