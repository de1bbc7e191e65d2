#pragma once
// Animate: plays a FrameAnimation on a sprite. Each frame replaces the sprite's
// picture the way a picture replacement does (the sprite takes the frame's size);
// at the end the last frame stays unless the animation restores the original.
// Play it N times with the animation's loops or a Repeat, forever with kLoopForever
// or a RepeatForever. The action can be kept and run again; each run starts at
// the first frame.

#include "engine/base/ref.h"
#include "engine/render/sprite.h"
#include "engine/scene/action.h"
#include "engine/visuals/frame_animation.h"

#include <string>

namespace engine {

class Animate : public ActionInterval {
public:
    // Null (logged) for a null animation or one without frames.
    [[nodiscard]] static Animate* create(FrameAnimation* animation);
    bool init(FrameAnimation* animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] Animate* clone() const override;
    // Plays the frames backwards.
    [[nodiscard]] Animate* reverse() const override;

    [[nodiscard]] FrameAnimation* getAnimation() const { return m_animation.get(); }
    // Index of the frame shown now (-1 before the first update).
    [[nodiscard]] int getCurrentFrameIndex() const { return m_shown; }

private:
    void showFrame(int index);

    RefPtr<FrameAnimation> m_animation;
    Ticks m_frameTicks = 0;
    int m_shown = -1;
    // The picture the sprite had at the start, for animations that restore it.
    RefPtr<Texture> m_originalTexture;
    Rect m_originalRect;
    std::string m_originalFile;
};

} // namespace engine
