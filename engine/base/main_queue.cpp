/*
 * Collects tasks under one mutex and runs them in posting order when drained.
 */
#include "engine/base/main_queue.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_tasks;
} // namespace

void MainQueue::post(std::function<void()> task) {
    std::lock_guard lock(g_mutex);
    g_tasks.push_back(std::move(task));
}

size_t MainQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        // Swapping lets tasks run unlocked: one may post again without deadlock, and the new task
        // waits for the next drain.
        std::lock_guard lock(g_mutex);
        batch.swap(g_tasks);
    }
    for (auto& t : batch) t();
    return batch.size();
}

size_t MainQueue::pending() {
    std::lock_guard lock(g_mutex);
    return g_tasks.size();
}

void MainQueue::clear() {
    std::lock_guard lock(g_mutex);
    g_tasks.clear();
}

} // namespace engine
