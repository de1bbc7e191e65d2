// Building a letter-tracing scene for the longest chain, the number 88: the
// overlay, the background, two digits' pictures, 400 dot sprites, the badges,
// the mask and the joined glyph record.

#include "tracing/letters/Letter_Tracing.h"

#include "core/state/skeleton_caches.h"
#include "engine/base/ref.h"
#include "engine/services/store/user_default.h"
#include "engine/skeleton/figure_files.h"
#include "engine/testing/harness.h"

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

} // namespace
