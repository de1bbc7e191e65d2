// One frame of a scene of 1,000 nodes, each with a running action and a timer.

#include "engine/scene/action.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {
// A plain turning action, endless, so every frame has work.
class Spin : public ActionInterval {
public:
    static Spin* create() {
        auto* s = new Spin();
        s->setDuration(2.0);
        s->autorelease();
        return s;
    }
    Ticks step(Ticks dt) override {
        m_elapsed = (m_elapsed + dt) % m_duration;
        update(static_cast<float>(m_elapsed) / static_cast<float>(m_duration));
        return 0;
    }
    void update(float t) override { getTarget()->setRotation(360 * t); }
    [[nodiscard]] Action* clone() const override { return create(); }
};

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
        n->setPosition(static_cast<float>(i % 40) * 25, static_cast<float>(i / 40) * 30);
        layer->addChild(n, i % 7);
        n->runAction(Spin::create());
        n->schedule([&fired](float) { ++fired; }, "tick", 0.05f * static_cast<float>(1 + i % 5));
    }
    d->runWithScene(scene);
    d->step(1);
    for (auto _ : state) d->step(1);
    benchmark::DoNotOptimize(fired);
    d->reset();
}
BENCHMARK(BM_FrameOf1000Nodes)->Unit(benchmark::kMicrosecond);
} // namespace
