/*
 * Puts a scene on the director, touches it and reports what followed. Node lookups start at the
 * running root, while timer lookups ask the director's scheduler. The sound counts are worked out
 * afresh from the audio engine's call log on each call, so calling clearEffects just before an
 * action leaves only what was played after it.
 */
#include "tests/games/target/target_fixture.h"
#include "tests/support/game_scene_env.h"

#include "core/state/globals.h"
#include "engine/input/input_harness.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/testing/harness.h"
#include "engine/testing/scene_query.h"
#include "core/screen/voices.h"

using namespace engine;

void TargetGameTest::SetUp() { testing_support::startGameSceneTest(7); }

void TargetGameTest::TearDown() { Harness::resetAll(); }

void TargetGameTest::runScene(Scene* scene) {
    // The swap comes before the frame step, so the new scene is in place when that frame runs;
    // open() then searches the scene's children.
    Director::getInstance()->replaceScene(scene);
    Harness::step(1);
}

Node* TargetGameTest::byTag(int tag) { return findByTag(runningRoot(), tag); }
Node* TargetGameTest::byName(const std::string& name) { return findByName(runningRoot(), name); }

Vec2 TargetGameTest::centreOf(const Node* node) {
    const Rect box = node->getWorldBoundingBox();
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

void TargetGameTest::tapAt(Vec2 point) { InputHarness::tapNow(point); }

int TargetGameTest::errors() { return _errors; }

std::vector<std::string> TargetGameTest::effects() {
    std::vector<std::string> files;
    for (const AudioCall& c : AudioEngine::getInstance().calls())
        if (c.op == AudioCall::Op::PlayEffect) files.push_back(c.file);
    return files;
}

int TargetGameTest::effectCount(const std::string& file) {
    int n = 0;
    for (const std::string& f : effects()) n += f == file;
    return n;
}

int TargetGameTest::praiseCount() {
    int n = 0;
    // Sums the plays file by file, so a name listed twice in the table would be counted twice.
    for (const char* f : kit::kPraiseVoices) n += effectCount(f);
    return n;
}

int TargetGameTest::wrongCount() {
    int n = 0;
    for (const char* f : kit::kWrongVoices) n += effectCount(f);
    return n;
}

void TargetGameTest::clearEffects() { AudioEngine::getInstance().clearCalls(); }

double TargetGameTest::nextRunOf(const Node* node, const std::string& key) {
    // The first timer with a matching key wins; -1 keeps "not scheduled" apart from a timer due
    // now, at 0.
    for (const TimerInfo& t : Director::getInstance()->getScheduler().timersOf(node))
        if (t.key == key) return t.nextFireIn;
    return -1;
}

double TargetGameTest::intervalOf(const Node* node, const std::string& key) {
    for (const TimerInfo& t : Director::getInstance()->getScheduler().timersOf(node))
        if (t.key == key) return t.interval;
    return -1;
}
