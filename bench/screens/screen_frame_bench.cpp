// Real screens of the system, as the app draws them: one frame of a tracing
// worksheet (5150) and of the subject menu, a worksheet opened through the
// router with a cold and with a warm picture cache, and the window loop's frame
// of a screen that stays the same (the step and the check that finds nothing to
// present).

#include "app/start_system.h"

#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"
#include "engine/services/store/user_default.h"
#include "engine/testing/harness.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace engine;

namespace {

void prepare() {
    Harness::resetAll();
    UserDefault::useMemoryStore();
    lumakin::registerScenes();
}

// Opens `name` and lets it settle for `seconds`.
void show(const std::string& name, const SceneArgs& args, double seconds) {
    Director* d = Director::getInstance();
    d->runWithScene(SceneRegistry::open(name, args));
    d->advance(seconds);
}

void renderFrames(benchmark::State& state) {
    Renderer renderer;
    Director* d = Director::getInstance();
    renderer.renderScene();
    for (auto _ : state) {
        d->step(1);
        benchmark::DoNotOptimize(renderer.renderScene());
    }
    state.SetLabel(d->getRunningScene() ? d->getRunningScene()->getName() : "none");
}

void BM_TracingWorksheetFrame(benchmark::State& state) {
    prepare();
    show("ReplaceLevelScreen", {SceneArg::ofInt(5150)}, 1.5);
    renderFrames(state);
    Harness::resetAll();
}
BENCHMARK(BM_TracingWorksheetFrame)->Unit(benchmark::kMillisecond);

void BM_SubjectMenuFrame(benchmark::State& state) {
    prepare();
    show("MainLevelScreen", {}, 1.0);
    renderFrames(state);
    Harness::resetAll();
}
BENCHMARK(BM_SubjectMenuFrame)->Unit(benchmark::kMillisecond);

// From the router's hand-over to the worksheet's first drawn frame.
void openWorksheet(benchmark::State& state, bool warm) {
    prepare();
    Renderer renderer;
    Director* d = Director::getInstance();
    if (warm) {
        show("ReplaceLevelScreen", {SceneArg::ofInt(5150)}, 1.0);
        renderer.renderScene();
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (!warm) TextureCache::getInstance().removeAllTextures();
        d->runWithScene(SceneRegistry::open("ReplaceLevelScreen", {SceneArg::ofInt(5150)}));
        d->advance(0.45);  // the router waits half a second before it opens the row
        state.ResumeTiming();
        d->advance(0.1);
        benchmark::DoNotOptimize(renderer.renderScene());
    }
    state.SetLabel(d->getRunningScene() ? d->getRunningScene()->getName() : "none");
    Harness::resetAll();
}
void BM_OpenWorksheetColdCache(benchmark::State& state) { openWorksheet(state, false); }
void BM_OpenWorksheetWarmCache(benchmark::State& state) { openWorksheet(state, true); }
BENCHMARK(BM_OpenWorksheetColdCache)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_OpenWorksheetWarmCache)->Unit(benchmark::kMillisecond)->Iterations(20);

// The window loop's frame while `name` shows the same pixels.
void unchangedWindowFrame(benchmark::State& state, const std::string& name, const SceneArgs& args) {
    prepare();
    show(name, args, 2.0);
    Renderer renderer;
    Director* d = Director::getInstance();
    renderer.renderScene();
    DrawState shown = renderer.frameState();
    int64_t presented = 0;
    for (auto _ : state) {
        d->step(1);
        const DrawState now = renderer.frameState();
        if (!now.drawsLike(shown)) {
            renderer.renderScene();
            shown = now;
            ++presented;
        }
    }
    state.counters["presented"] = static_cast<double>(presented);
    state.SetLabel(d->getRunningScene() ? d->getRunningScene()->getName() : "none");
    Harness::resetAll();
}
void BM_UnchangedLoginWindowFrame(benchmark::State& state) { unchangedWindowFrame(state, "Login_Page", {}); }
BENCHMARK(BM_UnchangedLoginWindowFrame)->Unit(benchmark::kMicrosecond);

} // namespace
