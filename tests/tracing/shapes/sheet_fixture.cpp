/*
 * Runs a tracing sheet for the sheet tests and plays one-finger strokes on it. run() shows the
 * scene, steps one frame and keeps its sheet in the shared `sheet` field, which cp() and trace()
 * read, so open() or run() must come first. The count helpers read the recorded sounds.
 */
#include "tests/tracing/shapes/sheet_fixture.h"
#include "tests/support/game_scene_env.h"
#include "tests/support/recorded_audio.h"

#include "engine/input/input_harness.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/testing/harness.h"
#include "tracing/shapes/kit/tracing_sheet.h"

using namespace engine;

void ShapeSheetTest::SetUp() {
    testing_support::startGameSceneTest(5);
    PictureSizes::setOverride("dummy_dot.png", {20, 20});
}

void ShapeSheetTest::TearDown() {
    shapes::setOverlayMaker(nullptr);
    Director::getInstance()->overrideWinSize({});
    Harness::resetAll();
}

shapes::TracingSheet* ShapeSheetTest::open(int background) { return run(Tracing_Shape_9::createScene(background)); }

shapes::TracingSheet* ShapeSheetTest::run(Scene* scene) {
    Director::getInstance()->replaceScene(scene);
    Harness::step(1);
    // The count check keeps front() off an empty child list, and the cast gives null when the
    // first child is not a sheet.
    sheet = scene->getChildrenCount() ? dynamic_cast<shapes::TracingSheet*>(scene->getChildren().front()) : nullptr;
    // Forgets sounds played while the scene opened, so counts start at zero for the strokes.
    AudioEngine::getInstance().clearCalls();
    return sheet;
}

Vec2 ShapeSheetTest::cp(int c, int k) const {
    return sheet->checkpointPoints[static_cast<size_t>(c)][static_cast<size_t>(k)];
}

void ShapeSheetTest::trace(int c, int upTo, bool lift, int finger) {
    // With nine checkpoints, -1 becomes index 8.
    const int last = upTo < 0 ? static_cast<int>(sheet->checkpointPoints[static_cast<size_t>(c)].size()) - 1 : upTo;
    InputHarness::pressNow(finger, cp(c, 0));
    for (int k = 1; k <= last; ++k) InputHarness::moveNow(finger, cp(c, k));
    if (lift) InputHarness::liftNow(finger, cp(c, last));
}

int ShapeSheetTest::effectCount(const std::string& file) { return testing_support::playedEffectCount(file); }

int ShapeSheetTest::praiseCount() {
    return effectCount("perfect.ogg") + effectCount("Vary_Good.ogg") + effectCount("Well_Done.ogg");
}

int ShapeSheetTest::failureCount() { return effectCount("ohono.ogg") + effectCount("No.ogg"); }
