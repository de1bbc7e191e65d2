#include "engine/skeleton/animation_tracks.h"

#include "engine/skeleton/animation.h"
#include "engine/skeleton/figure_pose.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Absorbs rounding of scaled tick sums so that a whole number of frames meets a duration.
constexpr double kEpsilon = 1e-6;
// Far more than any figure plays at once; a wild index is refused rather than allocated.
constexpr size_t kMaxTracks = 32;
// A zero-length looping entry with a queue would otherwise switch without end in one update.
constexpr int kMaxSwitchesPerUpdate = 64;
} // namespace

double TrackEntry::durationTicks() const {
    return animation ? static_cast<double>(animation->duration) * static_cast<double>(kTicksPerSecond) : 0;
}

AnimationTracks::Track* AnimationTracks::track(int index, bool create) {
    if (index < 0) return nullptr;
    const size_t i = static_cast<size_t>(index);
    if (i >= m_tracks.size()) {
        if (!create || i >= kMaxTracks) return nullptr;
        m_tracks.resize(i + 1);
    }
    return &m_tracks[i];
}

// When the current entry ends, in its own ticks: the end of a one-shot (or now,
// if it already ended), the end of the loop cycle in progress for a loop.
static double endOf(const TrackEntry& e) {
    const double d = e.durationTicks();
    if (!e.loop) return std::max(d, e.time);
    if (d <= 0) return std::max(0.0, e.time);
    if (e.time <= 0) return d;
    return std::ceil(e.time / d - kEpsilon) * d;
}

bool AnimationTracks::set(int index, const Animation* animation, bool loop) {
    Track* t = track(index, true);
    if (!t || !animation) return false;
    t->active = true;
    t->entry = {animation, loop, 0, 0};
    t->queue.clear();
    return true;
}

bool AnimationTracks::add(int index, const Animation* animation, bool loop, double delay) {
    Track* t = track(index, true);
    if (!t || !animation) return false;
    const double wait = delay > 0 ? delay : 0;
    if (!t->active) {
        t->active = true;
        t->entry = {animation, loop, wait, -wait * static_cast<double>(kTicksPerSecond)};
        return true;
    }
    t->queue.push_back({animation, loop, wait, 0});
    if (t->queue.size() == 1) t->endsAt = endOf(t->entry);
    return true;
}

void AnimationTracks::clearAll() {
    for (Track& t : m_tracks) {
        t.active = false;
        t.queue.clear();
    }
}

void AnimationTracks::clear(int index) {
    if (Track* t = track(index, false)) {
        t->active = false;
        t->queue.clear();
    }
}

void AnimationTracks::update(double dt) {
    if (!(dt > 0)) return;
    for (Track& t : m_tracks)
        if (t.active) advance(t, dt);
}

void AnimationTracks::advance(Track& t, double dt) {
    t.entry.time += dt;
    for (int i = 0; i < kMaxSwitchesPerUpdate && !t.queue.empty(); ++i) {
        const double start = t.endsAt + t.queue.front().delay * static_cast<double>(kTicksPerSecond);
        if (t.entry.time + kEpsilon < start) break;
        const double overflow = std::max(0.0, t.entry.time - start);
        t.entry = t.queue.front();
        t.entry.time = overflow;
        t.queue.pop_front();
        if (!t.queue.empty()) t.endsAt = endOf(t.entry);
    }
}

void AnimationTracks::apply(FigurePose& pose) {
    for (Track& t : m_tracks) {
        if (!t.active || t.entry.time < 0) continue;
        // What the previous animation of this track moved returns to the setup
        // pose, so a new gesture starts clean; clearing alone leaves the pose.
        if (t.lastApplied && t.lastApplied != t.entry.animation) t.lastApplied->resetKeyed(pose);
        t.lastApplied = t.entry.animation;
        const double d = t.entry.animation->duration;
        double seconds = t.entry.time / static_cast<double>(kTicksPerSecond);
        if (t.entry.loop && d > 0) seconds = std::fmod(seconds, d);
        t.entry.animation->apply(pose, seconds);
    }
}

const TrackEntry* AnimationTracks::current(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_tracks.size()) return nullptr;
    const Track& t = m_tracks[static_cast<size_t>(index)];
    return t.active ? &t.entry : nullptr;
}

std::vector<const TrackEntry*> AnimationTracks::queued(int index) const {
    std::vector<const TrackEntry*> out;
    if (index < 0 || static_cast<size_t>(index) >= m_tracks.size()) return out;
    for (const TrackEntry& e : m_tracks[static_cast<size_t>(index)].queue) out.push_back(&e);
    return out;
}

} // namespace engine
