// One frame of a scene of 1,000 nodes, each with a running action and a timer.

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {
// Times the director's step alone: no Renderer runs here, unlike in the frame render benchmarks.
void BM_FrameOf1000Nodes(benchmark::State& state) {
    Director* d = Director::getInstance();
    d->reset();
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    long fired = 0;
    for (int i = 0; i < 1000; ++i) {
        Node* n = Node::create();
        n->setContentSize({40, 40});
        // Integer division gives the row: node 999 lands in column 39, row 24, at (975, 720).
        n->setPosition(static_cast<float>(i % 40) * 25, static_cast<float>(i / 40) * 30);
        layer->addChild(n, i % 7);
        n->runAction(RepeatForever::create(RotateBy::create(2.0f, 360)));
        // The two moves cancel out, so nodes don't drift however many iterations run.
        n->runAction(RepeatForever::create(Sequence::create(MoveBy::create(1.0f, {20, 0}), MoveBy::create(1.0f, {-20, 0}))));
        // Intervals run from 0.05 to 0.25 s, so the timers don't all fire on the same steps.
        n->schedule([&fired](float) { ++fired; }, "tick", 0.05f * static_cast<float>(1 + i % 5));
    }
    d->runWithScene(scene);
    d->step(1);
    for (auto _ : state) d->step(1);
    benchmark::DoNotOptimize(fired);
    // The timers hold a reference to the local `fired`, so the scene must not be stepped after
    // this returns.
    d->reset();
}
BENCHMARK(BM_FrameOf1000Nodes)->Unit(benchmark::kMicrosecond);
} // namespace
