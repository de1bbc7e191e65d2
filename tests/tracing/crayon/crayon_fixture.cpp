/*
 * Resets the engine after each test and turns what it recorded into answers: effect counts come
 * from the audio engine's call list, so they start from its last clearing. Content has to be
 * written before the sheet that reads it is opened, and touches go to whichever scene is running.
 */
#include "tests/tracing/crayon/crayon_fixture.h"

#include "core/screen/voices.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/files/file_utils.h"
#include "engine/testing/harness.h"
#include "tests/support/game_scene_env.h"

#include <fstream>

using namespace engine;

void CrayonTest::SetUp() { testing_support::startGameSceneTest(11); }

void CrayonTest::TearDown() { Harness::resetAll(); }

void CrayonTest::useContent(const std::string& name, const std::string& text) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before any
    // sheet reads it.
    std::ofstream(folder.path() + name) << text;
    FileUtils::getInstance().setSearchPaths({folder.path()});
}

void CrayonTest::runScene(Scene* scene) {
    Director::getInstance()->replaceScene(scene);
    Harness::step(1);
}

int CrayonTest::effectCount(const std::string& file) {
    int n = 0;
    for (const AudioCall& c : AudioEngine::getInstance().calls())
        if (c.op == AudioCall::Op::PlayEffect && c.file == file) ++n;
    return n;
}

int CrayonTest::praiseCount() {
    int n = 0;
    // A file listed twice in kPraiseVoices would be counted twice.
    for (const char* f : kit::kPraiseVoices) n += effectCount(f);
    return n;
}

bool CrayonTest::loggedLine(const std::string& text) {
    for (const LogLine& l : loggedLines())
        if (l.text == text) return true;
    return false;
}

// The overlay's completion claps once.
int CrayonTest::completions() { return effectCount("clapping-beginning-and-e.ogg"); }

void CrayonTest::down(Vec2 at) { InputHarness::pressNow(1, at); }
void CrayonTest::move(Vec2 at) { InputHarness::moveNow(1, at); }
void CrayonTest::up(Vec2 at) { InputHarness::liftNow(1, at); }
