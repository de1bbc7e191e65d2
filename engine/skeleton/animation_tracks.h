#pragma once
// The playback state of one figure: numbered tracks, each with a current entry
// and a queue of entries waiting for it to end. Track time is counted in ticks
// (already multiplied by the figure's time scale) so that whole-frame steps hit
// durations exactly.

#include "engine/base/ticks.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {

class Animation;
class FigurePose;

struct TrackEntry {
    const Animation* animation = nullptr;
    bool loop = false;
    double delay = 0;   // seconds after the previous entry ends (queued entries)
    double time = 0;    // ticks since the entry started; negative while it waits

    [[nodiscard]] double durationTicks() const;
};

class AnimationTracks {
public:
    // Replaces the track's current entry and queue with `animation` from its
    // start; false (nothing changes) for a track index outside 0..31.
    bool set(int track, const Animation* animation, bool loop);
    // Queues `animation` to start `delay` seconds after the last queued entry (or
    // the current one) ends; on an empty track it starts after `delay`. False as for set().
    bool add(int track, const Animation* animation, bool loop, double delay);
    // Drops entries and queues; the pose stays as it is.
    void clearAll();
    void clear(int track);

    // Advances every track by `dt` ticks and starts queued entries that are due.
    void update(double dt);
    // Poses the figure from the tracks, lowest track first.
    void apply(FigurePose& pose);

    [[nodiscard]] size_t trackCount() const { return m_tracks.size(); }
    // Null when the track has no current entry.
    [[nodiscard]] const TrackEntry* current(int track) const;
    [[nodiscard]] std::vector<const TrackEntry*> queued(int track) const;

private:
    struct Track {
        bool active = false;
        TrackEntry entry;
        std::deque<TrackEntry> queue;
        double endsAt = 0; // ticks of the current entry at which it ends (set while a queue waits)
        const Animation* lastApplied = nullptr;
    };
    Track* track(int index, bool create);
    void advance(Track& t, double dt);

    std::vector<Track> m_tracks;
};

} // namespace engine
