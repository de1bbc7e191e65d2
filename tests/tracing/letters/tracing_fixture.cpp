/*
 * Opens a letter-tracing scene, drives strokes through it and reads the outcome back from the
 * dots, the recorded audio calls and the result overlay. open() has to come first, because the dot
 * and trace helpers work on the layer it stores. Strokes go in either through the input harness or
 * straight to the layer's touch handlers. The full-trace check clears the log and audio records,
 * traces, reads its counts, and then moves the clock on to look for the result.
 */
#include "tests/tracing/letters/tracing_fixture.h"
#include "tests/support/game_scene_env.h"

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/input/touch.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"
#include "core/screen/voices.h"

#include <set>

using namespace engine;

void TracingTest::SetUp() { testing_support::startGameSceneTest(7); }

void TracingTest::TearDown() { Harness::resetAll(); }

Letter_Tracing* TracingTest::open(const std::string& key, int bgType) {
    Scene* scene = Letter_Tracing::createScene(key.c_str(), bgType);
    Director::getInstance()->replaceScene(scene);
    Harness::step(1);
    // A scene without children gives null here, since front() on an empty container is undefined.
    // The old layer is overwritten either way.
    layer = scene->getChildrenCount() ? dynamic_cast<Letter_Tracing*>(scene->getChildren().front()) : nullptr;
    return layer;
}

Vec2 TracingTest::dotAt(int dot) const { return layer->tracingDots[static_cast<size_t>(dot)]->getPosition(); }

int TracingTest::litCount() const {
    int n = 0;
    // Dots count from 1 up to and including lastDotIndex, so slot 0 is left out; each visible dot
    // adds 1.
    for (int i = 1; i <= layer->lastDotIndex; ++i) n += layer->tracingDots[static_cast<size_t>(i)]->isVisible();
    return n;
}

int TracingTest::effectCount(const std::string& file) {
    int n = 0;
    for (const AudioCall& c : AudioEngine::getInstance().calls())
        if (c.op == AudioCall::Op::PlayEffect && c.file == file) ++n;
    return n;
}

int TracingTest::praiseCount() {
    int n = 0;
    for (const char* f : kit::kPraiseVoices) n += effectCount(f);
    return n;
}

void TracingTest::traceDots(int from, int to) {
    InputHarness::pressNow(1, dotAt(from));
    for (int d = from; d <= to; ++d) InputHarness::moveNow(1, dotAt(d));
    InputHarness::liftNow(1, dotAt(to));
}

void TracingTest::traceDotsDirect(int from, int to) {
    const Director* d = Director::getInstance();
    Touch touch(1, d->convertToUI(dotAt(from)), dotAt(from));
    // A refused press leaves just this helper; the caller still runs its own checks.
    ASSERT_TRUE(layer->onTouchBegan(&touch, nullptr));
    for (int i = from; i <= to; ++i) {
        touch.moveTo(d->convertToUI(dotAt(i)), dotAt(i));
        layer->onTouchMoved(&touch, nullptr);
    }
    layer->onTouchEnded(&touch, nullptr);
}

int TracingTest::expectTracedToFiveStars(const GlyphEntry& entry) {
    const int n = layer->lastDotIndex;
    EXPECT_EQ(n, entry.lastDot());
    std::set<int> ends;
    // A start at s closes the stroke before it, and n + 1 closes the last one. With n = 8 and
    // starts 1, 5, 9, the 1 is dropped and two ends remain. The set merges repeated values.
    for (int s : entry.strokeStarts)
        if (s >= 2 && s <= n + 1) ends.insert(s);
    clearLoggedLines();
    AudioEngine::getInstance().clearCalls();
    traceDotsDirect(1, n);
    EXPECT_EQ(litCount(), n);
    EXPECT_EQ(praiseCount(), static_cast<int>(ends.size()));
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
    Harness::advance(3.6f);
    EXPECT_TRUE(o_letterTracing_star && o_letterTracing_star->resultShown());
    EXPECT_TRUE(level_complete && level_complete->starCount == 5);
    return static_cast<int>(ends.size());
}
