#include "games/kit/overlay.h"

#include "core/overlay/StarCount.h"
#include "engine/base/log.h"

#include <utility>
#include <vector>

namespace kit {

namespace {

// Watches the nodes that something must forget when they go. A node is
// reported when it is cleaned up and again when it is released; the first
// report runs and drops its entries.
class ReleaseWatch : public engine::NodeObserver {
public:
    void add(engine::Node* node, std::function<void()> clear) { m_entries.push_back({node, std::move(clear)}); }

    void onNodeCleanup(engine::Node* node) override {
        std::vector<std::function<void()>> due;
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (it->node == node) {
                due.push_back(std::move(it->clear));
                it = m_entries.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& clear : due) clear();
    }

private:
    struct Entry {
        engine::Node* node;
        std::function<void()> clear;
    };
    std::vector<Entry> m_entries;
};

ReleaseWatch& watch() {
    // Never destroyed: nodes may still be released while the process exits.
    static ReleaseWatch* w = [] {
        auto* made = new ReleaseWatch;
        engine::Node::addObserver(made);
        return made;
    }();
    return *w;
}

} // namespace

void onRelease(engine::Node* node, std::function<void()> clear) {
    if (node && clear) watch().add(node, std::move(clear));
}

StarCount* attachOverlay(engine::Node* game, StarCount*& global, int z) {
    global = StarCount::create();
    if (!global) {
        engine::log("%s: no overlay", game ? game->getName().c_str() : "game");
        return nullptr;
    }
    if (game) game->addChild(global, z);
    clearOnRelease(global, global);
    return global;
}

} // namespace kit
