#pragma once
// The timed loop of a frame benchmark: one untimed render first (it fills the
// caches a steady frame keeps), then the director's step and a CPU render of the
// running scene for each iteration.

#include "engine/render/renderer.h"
#include "engine/scene/director.h"

#include <benchmark/benchmark.h>

inline void timeFrames(benchmark::State& state) {
    engine::Renderer renderer;
    engine::Director* d = engine::Director::getInstance();
    renderer.renderScene();
    for (auto _ : state) {
        d->step(1);
        benchmark::DoNotOptimize(renderer.renderScene().data());
    }
}
