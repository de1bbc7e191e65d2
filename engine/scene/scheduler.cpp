#include "engine/scene/scheduler.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace engine {

Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key) const {
    for (Timer* t : m_timers)
        if (!t->dead && t->target == target && t->key == key) return t;
    return nullptr;
}

bool Scheduler::schedule(Node* target, const std::string& key, Callback cb, double interval, unsigned repeat,
                         double delay) {
    if (!target || !cb) {
        log("schedule: no target or callback for %s", key.c_str());
        return false;
    }
    if (Timer* old = find(target, key)) old->dead = true;
    auto* t = new Timer{target, key, std::move(cb), secondsToTicks(interval), 0, 0, 0, ++m_seq};
    t->remaining = repeat == kRepeatForever ? kRepeatForever : repeat + 1;
    t->deadline = delay > 0 ? secondsToTicks(delay) : t->interval;
    t->endlessRun = (t->remaining == kRepeatForever && t->interval > 0) || (m_running && m_running->endlessRun);
    m_timers.push_back(t);
    return true;
}

bool Scheduler::scheduleRuns(Node* target, const std::string& key, Callback cb, double interval, int64_t runs,
                             double delay) {
    // A count worked out by the caller as "last - first + 1" can come out zero or
    // negative; as an unsigned repeat it would wrap to "forever".
    if (runs <= 0) {
        log("schedule: %s would run %lld times; ignored", key.c_str(), static_cast<long long>(runs));
        return false;
    }
    if (runs - 1 >= static_cast<int64_t>(kRepeatForever)) return schedule(target, key, std::move(cb), interval, kRepeatForever, delay);
    return schedule(target, key, std::move(cb), interval, static_cast<unsigned>(runs - 1), delay);
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Timer* t = find(target, key)) t->dead = true;
    if (!m_ticking) purge();
}

void Scheduler::unscheduleAll(Node* target) {
    for (Timer* t : m_timers)
        if (t->target == target) t->dead = true;
    if (!m_ticking) purge();
}

void Scheduler::unscheduleEverything() {
    for (Timer* t : m_timers) t->dead = true;
    if (!m_ticking) purge();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const { return find(target, key) != nullptr; }

std::vector<TimerInfo> Scheduler::timersOf(const Node* target) const {
    std::vector<TimerInfo> out;
    for (const Timer* t : m_timers)
        if (!t->dead && t->target == target)
            out.push_back({t->key, ticksToSeconds(std::max<Ticks>(0, t->deadline - t->elapsed)), t->remaining,
                           ticksToSeconds(t->interval), t->endlessRun});
    return out;
}

size_t Scheduler::timerCount() const {
    return static_cast<size_t>(std::count_if(m_timers.begin(), m_timers.end(), [](const Timer* t) { return !t->dead; }));
}

void Scheduler::purge() {
    auto dead = std::stable_partition(m_timers.begin(), m_timers.end(), [](const Timer* t) { return !t->dead; });
    for (auto it = dead; it != m_timers.end(); ++it) delete *it;
    m_timers.erase(dead, m_timers.end());
}

void Scheduler::tick(Ticks dt) {
    m_ticking = true;
    // Count time for timers whose target runs, then collect what is due. Timers
    // made by callbacks during this tick are not counted until the next one.
    std::vector<Timer*> due;
    for (Timer* t : m_timers) {
        if (t->dead || !t->target->isRunning() || t->target->isPaused()) continue;
        t->elapsed += dt;
        if (t->elapsed >= t->deadline) due.push_back(t);
    }
    // Earliest deadline first (largest overshoot), ties in scheduling order.
    std::stable_sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) {
        const Ticks oa = a->elapsed - a->deadline, ob = b->elapsed - b->deadline;
        if (oa != ob) return oa > ob;
        return a->seq < b->seq;
    });
    for (Timer* t : due) {
        if (t->dead || !t->target->isRunning() || t->target->isPaused()) continue;
        if (t->remaining != kRepeatForever) --t->remaining;
        const bool last = t->remaining == 0;
        if (last) {
            // A firing one-shot is no longer pending: re-scheduling from inside
            // its own callback makes a fresh timer.
            t->dead = true;
        } else {
            t->deadline += std::max<Ticks>(t->interval, 0);
            // At most one run per frame, no catch-up bursts.
            if (t->deadline < t->elapsed) t->deadline = t->elapsed;
        }
        // The callback may unschedule or replace this very timer; keep its
        // function alive while it runs.
        Callback cb = t->cb;
        const float fdt = static_cast<float>(ticksToSeconds(dt));
        const Timer* outer = m_running;
        m_running = t;
        cb(fdt);
        m_running = outer;
    }
    m_ticking = false;
    purge();
}

} // namespace engine
