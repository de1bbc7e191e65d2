#pragma once
// Work handed to the main thread from background threads (network transfers).
// The director runs it at the start of a frame, so completions always arrive at
// a frame boundary and never inside another callback.

#include <functional>

namespace engine {

class MainQueue {
public:
    // Thread-safe.
    static void post(std::function<void()> task);
    // Runs the tasks posted so far (main thread only); returns how many ran.
    static size_t drain();
    [[nodiscard]] static size_t pending();
    static void clear();
};

} // namespace engine
