/*
 * Builds and edits the frame list that Animate plays. Both list factories end in init, which
 * refuses a bad delay or zero loops and so yields no animation, while the setters work on an
 * existing object and leave it valid.
 */
#include "engine/visuals/frame_animation.h"

#include "engine/base/log.h"

#include <cmath>

namespace engine {

FrameAnimation* FrameAnimation::create() { return createObject<FrameAnimation>(); }

FrameAnimation* FrameAnimation::createWithFiles(const std::vector<std::string>& files, float delay, unsigned loops) {
    std::vector<AnimationFrame> frames;
    frames.reserve(files.size());
    // The null texture marks a file frame, which Animate shows by its file name.
    for (const std::string& f : files) frames.push_back({f, nullptr, {}});
    return createWithFrames(frames, delay, loops);
}

FrameAnimation* FrameAnimation::createWithFrames(const std::vector<AnimationFrame>& frames, float delay,
                                                 unsigned loops) {
    return createObject<FrameAnimation>(frames, delay, loops);
}

bool FrameAnimation::init(const std::vector<AnimationFrame>& frames, float delay, unsigned loops) {
    // The negated test also catches NaN, which delay < 0 would let through; a delay of 0 is
    // accepted.
    if (!(delay >= 0) || std::isinf(delay)) {
        log("FrameAnimation: bad frame delay; no animation created");
        return false;
    }
    if (loops == 0) {
        log("FrameAnimation: zero loops; no animation created");
        return false;
    }
    m_frames = frames;
    m_delay = delay;
    m_loops = loops;
    return true;
}

void FrameAnimation::addSpriteFrameWithFile(const std::string& file) { m_frames.push_back({file, nullptr, {}}); }

// The file field gets the texture's key, but Animate uses the texture and rectangle whenever a
// texture is set.
void FrameAnimation::addSpriteFrame(Texture* texture, const Rect& rect) {
    m_frames.push_back({texture ? texture->getKey() : std::string(), texture, rect});
}

void FrameAnimation::setDelayPerUnit(float seconds) {
    if (!(seconds >= 0) || std::isinf(seconds)) {
        log("FrameAnimation: bad frame delay ignored");
        return;
    }
    m_delay = seconds;
}

// Zero becomes one play here, whereas init refuses it.
void FrameAnimation::setLoops(unsigned loops) { m_loops = loops == 0 ? 1 : loops; }

} // namespace engine
