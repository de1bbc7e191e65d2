// Building a letter-tracing scene for the longest chain, the number 88: the
// overlay, the background, two digits' pictures, 400 dot sprites, the badges,
// the mask and the joined glyph record; and one frame of it late in play, every
// dot of its chain but the last lit.

#include "tracing/letters/Letter_Tracing.h"

#include "core/state/skeleton_caches.h"
#include "engine/base/ref.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/store/user_default.h"
#include "engine/skeleton/figure_files.h"
#include "engine/testing/harness.h"

#include "bench/frame_loop.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

using namespace engine;

namespace {

void prepare() {
    Harness::resetAll();
    UserDefault::useMemoryStore();
    const char* build = std::getenv("LUMAKIN_BUILD_ASSETS");
    FigureFiles::setSearchFolders({std::string(build ? build : LUMAKIN_BENCH_BUILD_ASSETS) + "/figures"});
    preloadSkeletonCaches();
}

void BM_BuildLetterTracingNumber88(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        Scene* scene = Letter_Tracing::createScene("NUMBER_88", 1);
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        AutoreleasePool::drain(); // the scene was never put on screen: this frees it
        state.ResumeTiming();
    }
    Harness::resetAll();
}
BENCHMARK(BM_BuildLetterTracingNumber88)->Unit(benchmark::kMillisecond);

void BM_LetterTracingFrameLateInPlay(benchmark::State& state) {
    prepare();
    Director* d = Director::getInstance();
    Scene* scene = Letter_Tracing::createScene("NUMBER_88", 1);
    d->replaceScene(scene);
    Harness::step(1);
    auto* layer = dynamic_cast<Letter_Tracing*>(scene->getChildren().front());
    for (int i = 0; layer && i < layer->lastDotIndex; ++i) {
        Sprite* dot = layer->tracingDots[static_cast<size_t>(i)];
        dot->setVisible(true);
        dot->setOpacity(255);
    }
    timeFrames(state);
    Harness::resetAll();
}
BENCHMARK(BM_LetterTracingFrameLateInPlay)->Unit(benchmark::kMillisecond);

} // namespace
