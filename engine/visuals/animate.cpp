/*
 * Plays a FrameAnimation by turning progress into a frame index and changing the sprite's picture
 * when that index changes. init works out the frame time and the duration, startWithTarget
 * remembers the sprite's picture, update picks the frame for showFrame, and stop puts the old
 * picture back if the animation asks for it. The animation is held by reference, not copied, while
 * the times stay as init read them.
 */
#include "engine/visuals/animate.h"

#include "engine/actions/action_support.h"
#include "engine/base/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animate* Animate::create(FrameAnimation* animation) { return createObject<Animate>(animation); }

bool Animate::init(FrameAnimation* animation) {
    if (!animation || animation->getFrames().empty()) {
        log("Animate: no frames to play; no action created");
        return false;
    }
    m_animation = animation;
    m_frameTicks = secondsToTicks(animation->getDelayPerUnit());
    const uint64_t frames = animation->getFrames().size();
    if (animation->getLoops() == FrameAnimation::kLoopForever) m_duration = kEndlessTicks;
    else m_duration = mulTicks(mulTicks(m_frameTicks, frames), animation->getLoops());
    return true;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // -1 equals no frame index, so a second run shows its first frame even if the last run ended
    // on it.
    m_shown = -1;
    m_originalTexture.reset();
    m_originalFile.clear();
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        m_originalTexture = sprite->getTexture();
        m_originalRect = sprite->getTextureRect();
        m_originalFile = sprite->getFileName();
    } else if (target) {
        log("Animate: the target is no sprite; frames are not shown");
    }
}

void Animate::stop() {
    if (m_animation->getRestoreOriginalFrame()) {
        if (auto* sprite = dynamic_cast<Sprite*>(m_target)) {
            // A file name takes precedence; the saved texture and rectangle serve only pictures
            // without one.
            if (!m_originalFile.empty()) sprite->setTexture(m_originalFile);
            else sprite->setSpriteFrame(m_originalTexture.get(), m_originalRect);
        }
    }
    ActionInterval::stop();
}

void Animate::update(float t) {
    const auto count = static_cast<int64_t>(m_animation->getFrames().size());
    int64_t unit = 0;
    // With a zero frame time the endless branch stays on frame 0 instead of dividing by zero.
    if (isEndless(m_duration)) {
        // Endless runs count by their own elapsed ticks: a fraction of "forever" has no precision.
        unit = m_frameTicks > 0 ? m_elapsed / m_frameTicks : 0;
    } else {
        // Units count frames over all loops: 4 frames played twice make 8, so t = 0.5 gives unit
        // 4, which is frame 0 of the second pass. At t = 1 unit 7 keeps the last frame up, where 8
        // would wrap to the first.
        const int64_t total = count * m_animation->getLoops();
        if (t >= 1.0f) unit = total - 1;
        // The small nudge keeps float rounding of t from landing just before a frame boundary.
        else unit = std::clamp<int64_t>(static_cast<int64_t>(std::floor(static_cast<double>(t) * total + 1e-5)), 0,
                                        total - 1);
    }
    showFrame(static_cast<int>(unit % count));
}

void Animate::showFrame(int index) {
    if (index == m_shown) return;
    m_shown = index;
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    if (!sprite) return;
    const AnimationFrame& f = m_animation->getFrames()[static_cast<size_t>(index)];
    if (f.texture) sprite->setSpriteFrame(f.texture.get(), f.rect);
    else sprite->setTexture(f.file);
}

Animate* Animate::clone() const {
    Animate* a = create(m_animation.get());
    // Carries over this action's duration, which may differ from the one create computes from the
    // animation.
    if (a) a->setDurationTicks(m_duration);
    return a;
}

// The reversed frames go into a new FrameAnimation, because other actions may be playing the
// shared one.
Animate* Animate::reverse() const {
    std::vector<AnimationFrame> frames(m_animation->getFrames().rbegin(), m_animation->getFrames().rend());
    FrameAnimation* back =
        FrameAnimation::createWithFrames(frames, m_animation->getDelayPerUnit(), m_animation->getLoops());
    if (!back) return clone();
    back->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(back);
}

} // namespace engine
