// One frame of the circle sheet late in play: two of the three copies finished
// and redrawn, and a long live trail of 5,000 dots under the finger on the
// third, with the overlay, background, pictures and checkpoints: the sheet's
// stepping and drawing on the CPU. (Finishing the third would end the sheet and
// bring the result screen over it.)

#include "tracing/shapes/Tracing_Shape_9.h"

#include "core/state/skeleton_caches.h"
#include "engine/render/draw_node.h"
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

void BM_CircleSheetFrameLongTrail(benchmark::State& state) {
    Harness::resetAll();
    UserDefault::useMemoryStore();
    const char* build = std::getenv("LUMAKIN_BUILD_ASSETS");
    FigureFiles::setSearchFolders({std::string(build ? build : LUMAKIN_BENCH_BUILD_ASSETS) + "/figures"});
    preloadSkeletonCaches();
    Director* d = Director::getInstance();
    Scene* scene = Tracing_Shape_9::createScene(1);
    d->replaceScene(scene);
    Harness::step(1);
    auto* sheet = dynamic_cast<Tracing_Shape_9*>(scene->getChildren().front());
    for (int copy = 0; copy < 2; ++copy) {
        sheet->currentShape = copy;
        sheet->completeDrawing(0);
    }
    sheet->currentShape = 2;
    const int dots = static_cast<int>(state.range(0));
    for (int i = 0; i < dots; ++i)
        sheet->trailNode[2]->drawDot({100.0f + static_cast<float>(i % 800), 150.0f + static_cast<float>(i / 800) * 40}, 15,
                                     shapes::kTrailColour);
    timeFrames(state);
    Harness::resetAll();
}
BENCHMARK(BM_CircleSheetFrameLongTrail)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
