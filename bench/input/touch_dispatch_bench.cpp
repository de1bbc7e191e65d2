// One touch move during a drag on a scene of 500 nodes with 3 listeners (the
// letter-tracing case), and the same move after the tree changed each time.

#include "engine/input/event_dispatcher.h"
#include "engine/input/input_state.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {
constexpr int kNodes = 500;

// 500 nodes in all (scene, layers, leaves); three of them listen, the front one
// claims the drag without swallowing so the move reaches all three.
struct Board {
    Scene* scene = nullptr;
    Node* spare = nullptr;
    long moves = 0;

    Board() {
        Director* d = Director::getInstance();
        d->reset();
        resetInputState();
        scene = Scene::create();
        int count = 1;
        Layer* layer = nullptr;
        while (count < kNodes) {
            if (!layer || layer->getChildrenCount() == 49) {
                layer = Layer::create();
                scene->addChild(layer, count % 3 - 1);
                ++count;
                continue;
            }
            Node* n = Node::create();
            n->setContentSize({20, 20});
            layer->addChild(n, count % 5);
            ++count;
        }
        spare = Node::create();
        spare->retain();
        const auto& layers = scene->getChildren();
        for (int i = 0; i < 3; ++i) {
            Node* target = layers[static_cast<size_t>(i * 3)]->getChildren()[static_cast<size_t>(i)];
            auto* l = EventListenerTouchOneByOne::create();
            l->onTouchBegan = [](Touch*, Event*) { return true; };
            l->onTouchMoved = [this](Touch*, Event*) { ++moves; };
            EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(l, target);
        }
        d->runWithScene(scene);
        d->step(1);
        EventDispatcher::getInstance()->dispatchTouch(TouchPhase::Began, 0, {100, 100});
    }
    ~Board() {
        EventDispatcher::getInstance()->dispatchTouch(TouchPhase::Ended, 0, {100, 100});
        spare->release();
        Director::getInstance()->reset();
        resetInputState();
    }
};

void BM_TouchMove500Nodes3Listeners(benchmark::State& state) {
    Board board;
    EventDispatcher* dispatcher = EventDispatcher::getInstance();
    float x = 100;
    for (auto _ : state) {
        x = x > 900 ? 100 : x + 1;
        dispatcher->dispatchTouch(TouchPhase::Moved, 0, {x, 300});
    }
    benchmark::DoNotOptimize(board.moves);
    state.counters["moves/event"] = static_cast<double>(board.moves) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TouchMove500Nodes3Listeners)->Unit(benchmark::kMicrosecond);

// Worst case for the cache: a node joins or leaves the tree before every move.
void BM_TouchMoveAfterTreeChange(benchmark::State& state) {
    Board board;
    EventDispatcher* dispatcher = EventDispatcher::getInstance();
    float x = 100;
    for (auto _ : state) {
        if (board.spare->getParent())
            board.spare->removeFromParentAndCleanup(false);
        else
            board.scene->addChild(board.spare);
        x = x > 900 ? 100 : x + 1;
        dispatcher->dispatchTouch(TouchPhase::Moved, 0, {x, 300});
    }
    benchmark::DoNotOptimize(board.moves);
}
BENCHMARK(BM_TouchMoveAfterTreeChange)->Unit(benchmark::kMicrosecond);
} // namespace
