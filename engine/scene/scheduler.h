#pragma once
// Timers keyed by (target node, key).
// - A timer runs `repeat + 1` times (kRepeatForever: without end). Its first run
//   comes `delay` after the request when delay > 0, else one `interval` after it;
//   then every `interval`. Delay 0 with interval 0 means the next frame.
// - Scheduling a key that is pending replaces it: new values, elapsed reset.
// - Time counts only while the target is part of the running scene, not paused,
//   and the main loop runs; timers made during a scene's build start when the scene starts.
// - At most one run per timer per frame; deadlines are exact ticks.
// - Due timers run in deadline order, ties in scheduling order.
// - A timer that repeats without end at an interval > 0, and every timer scheduled
//   while one of these (or one of its follow-ups) runs, is part of an endless run:
//   what a repeating throw or hint sets going after each run belongs to it.

#include "engine/base/ticks.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

struct TimerInfo {
    std::string key;
    double nextFireIn;   // seconds of running time until the next run
    unsigned remainingRuns; // kRepeatForever for endless
    double interval;
    bool endlessRun; // repeats without end at an interval > 0, or was set going by such a run
};

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    // `repeat` counts the runs after the first; kRepeatForever runs without end.
    bool schedule(Node* target, const std::string& key, Callback cb, double interval, unsigned repeat, double delay);
    // The same with the total number of runs; refuses (and logs) a total <= 0.
    bool scheduleRuns(Node* target, const std::string& key, Callback cb, double interval, int64_t runs, double delay);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAll(Node* target);
    void unscheduleEverything();
    [[nodiscard]] bool isScheduled(const Node* target, const std::string& key) const;
    [[nodiscard]] std::vector<TimerInfo> timersOf(const Node* target) const;
    [[nodiscard]] size_t timerCount() const;

    // One frame of `dt` ticks (called by the director).
    void tick(Ticks dt);

private:
    struct Timer {
        Node* target;
        std::string key;
        Callback cb;
        Ticks interval;
        Ticks elapsed = 0;     // running time counted since the request
        Ticks deadline;        // elapsed value at which the next run is due
        unsigned remaining;    // runs left, kRepeatForever for endless
        uint64_t seq;          // scheduling order
        bool dead = false;
        bool endlessRun = false;
    };
    std::vector<Timer*> m_timers;
    uint64_t m_seq = 0;
    bool m_ticking = false;
    const Timer* m_running = nullptr; // the timer whose callback runs
    void purge();
    Timer* find(const Node* target, const std::string& key) const;
};

} // namespace engine
