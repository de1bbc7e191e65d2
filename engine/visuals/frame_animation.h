#pragma once
// FrameAnimation: an ordered list of pictures shown one after another, each for
// the same delay. It holds no target and no play state, so one animation can be
// kept and played by any number of Animate actions, again and again.

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/render/texture.h"

#include <string>
#include <vector>

namespace engine {

// One picture of an animation: a file (loaded when shown, like a picture
// replacement), or a rectangle of a texture (texture pixels, origin top-left).
struct AnimationFrame {
    std::string file;
    RefPtr<Texture> texture;
    Rect rect;
};

class FrameAnimation : public Ref {
public:
    static constexpr unsigned kLoopForever = 0xffffffffu;

    // An animation with no frames yet.
    [[nodiscard]] static FrameAnimation* create();
    // Frames from picture files, each shown for `delay` seconds, the whole run
    // played `loops` times (kLoopForever: without end). Null for a bad delay or zero loops.
    [[nodiscard]] static FrameAnimation* createWithFiles(const std::vector<std::string>& files, float delay,
                                                         unsigned loops = 1);
    [[nodiscard]] static FrameAnimation* createWithFrames(const std::vector<AnimationFrame>& frames, float delay,
                                                          unsigned loops = 1);
    bool init() { return true; }
    bool init(const std::vector<AnimationFrame>& frames, float delay, unsigned loops);

    // Appends a frame.
    void addSpriteFrameWithFile(const std::string& file);
    void addSpriteFrame(Texture* texture, const Rect& rect);
    [[nodiscard]] const std::vector<AnimationFrame>& getFrames() const { return m_frames; }

    // Seconds each frame shows; a negative or non-finite value is refused (logged).
    void setDelayPerUnit(float seconds);
    [[nodiscard]] float getDelayPerUnit() const { return m_delay; }
    // Plays of the whole list per run (at least 1).
    void setLoops(unsigned loops);
    [[nodiscard]] unsigned getLoops() const { return m_loops; }
    // When on, the sprite gets back the picture it had before the run ended or was
    // stopped; off (the default) it keeps the last frame shown.
    void setRestoreOriginalFrame(bool on) { m_restoreOriginal = on; }
    [[nodiscard]] bool getRestoreOriginalFrame() const { return m_restoreOriginal; }

    // Seconds of one pass through the frames.
    [[nodiscard]] float getDuration() const { return m_delay * static_cast<float>(m_frames.size()); }

    FrameAnimation() = default;

private:
    std::vector<AnimationFrame> m_frames;
    float m_delay = 0;
    unsigned m_loops = 1;
    bool m_restoreOriginal = false;
};

} // namespace engine
