// The intro video: decoding and converting one 1024 x 768 frame, and one whole
// frame of the intro scene (video playing, drawn into the frame buffer).

#include "core/intro/Loading_Screen.h"

#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/store/user_default.h"
#include "engine/testing/harness.h"
#include "engine/visuals/video_decoder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace engine;

namespace {

std::string assets() {
    const char* build = std::getenv("LUMAKIN_BUILD_ASSETS");
    return build ? build : LUMAKIN_BENCH_BUILD_ASSETS;
}

const std::string kIntro = "Varnel Tobble with SFX .m4v";

void BM_DecodeAndConvertIntroFrame(benchmark::State& state) {
    const std::string path = assets() + "/" + kIntro;
    std::string error;
    std::unique_ptr<VideoDecoder> video = VideoDecoder::open(path, error);
    if (!video) {
        state.SkipWithError(error.c_str());
        return;
    }
    double t = 0;
    for (auto _ : state) {
        t += 1.0 / 30;
        if (t > video->duration() - 0.1) {
            state.PauseTiming();
            video = VideoDecoder::open(path, error);
            t = 0;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(video->frameAt(t));
    }
    state.counters["width"] = video->width();
    state.counters["height"] = video->height();
}
BENCHMARK(BM_DecodeAndConvertIntroFrame)->Unit(benchmark::kMillisecond);

// One engine frame and its render, the video playing (a new picture every other frame).
void BM_IntroSceneFrame(benchmark::State& state) {
    Harness::resetAll();
    UserDefault::useMemoryStore();
    FileUtils::getInstance().setSearchPaths({assets()});
    Director* director = Director::getInstance();
    director->runWithScene(Loading_Screen::createScene());
    director->step(1);
    Renderer renderer;
    int frames = 0;
    for (auto _ : state) {
        if (++frames > 360) {  // stay inside the intro's 7 s
            state.PauseTiming();
            director->reset();
            director->runWithScene(Loading_Screen::createScene());
            director->step(1);
            frames = 0;
            state.ResumeTiming();
        }
        director->step(1);
        benchmark::DoNotOptimize(renderer.renderScene());
    }
    Harness::resetAll();
}
BENCHMARK(BM_IntroSceneFrame)->Unit(benchmark::kMillisecond);

} // namespace
