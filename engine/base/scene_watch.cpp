/*
 * Remembers the running scene as a bare address and tells named listeners when a scene is
 * released. Registering a name again replaces its listener in place.
 */
#include "engine/base/scene_watch.h"

#include <utility>
#include <vector>

namespace engine::scene_watch {

namespace {
const void* g_running = nullptr;

struct Listener {
    std::string name;
    std::function<void(const void*)> fn;
};
std::vector<Listener>& listeners() {
    static std::vector<Listener> all;
    return all;
}
} // namespace

const void* running() { return g_running; }

void setRunning(const void* scene) { g_running = scene; }

void released(const void* scene) {
    if (!scene) return;
    // Cleared before the listeners run, so running() no longer names the released scene; if
    // another scene has already taken over, it stays.
    if (g_running == scene) g_running = nullptr;
    // A listener may add another while it runs: walk a copy.
    const std::vector<Listener> now = listeners();
    for (const Listener& l : now) l.fn(scene);
}

void onReleased(const std::string& name, std::function<void(const void* scene)> listener) {
    for (Listener& l : listeners())
        if (l.name == name) {
            l.fn = std::move(listener);
            return;
        }
    listeners().push_back({name, std::move(listener)});
}

} // namespace engine::scene_watch
