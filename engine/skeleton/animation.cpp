/*
 * Samples keyed timelines at one moment and writes the result into a figure's pose. Each sampler
 * finds the key at or before the time, works out how far along the next interval it lies, and
 * blends the two keys. The samplers index without checking, so key lists must be sorted by time
 * and non-empty; apply() tests for emptiness before each call.
 */
#include "engine/skeleton/animation.h"

#include "engine/skeleton/figure_pose.h"

#include <algorithm>

namespace engine {

namespace {

// Index of the last key at or before t (0 when t precedes every key).
template <class Key>
size_t keyBefore(const std::vector<Key>& keys, float t) {
    // Finds the first key later than t and steps back one. For keys at 0, 1 and 2, t = 1 gives
    // index 1; of several keys sharing a time, the last is chosen.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

// Fraction of the way from key i to key i + 1 at t, or -1 when there is no next key.
template <class Key>
float between(const std::vector<Key>& keys, size_t i, float t) {
    // The -1 tells samplers to use key i unblended, which covers times before the first key and
    // after the last. For keys at 1 and 3, t = 1.5 gives 0.25.
    if (i + 1 >= keys.size() || t <= keys[i].time) return -1;
    const float span = keys[i + 1].time - keys[i].time;
    return span > 0 ? std::clamp((t - keys[i].time) / span, 0.0f, 1.0f) : 1.0f;
}

// Angles get no wrapping: halfway from 350 to 10 is 180.
float lerp(float a, float b, float f) { return a + (b - a) * f; }

float sampleValue(const std::vector<ValueKey>& keys, float t) {
    const size_t i = keyBefore(keys, t);
    const float f = between(keys, i, t);
    return f < 0 ? keys[i].value : lerp(keys[i].value, keys[i + 1].value, f);
}

Vec2 samplePair(const std::vector<PairKey>& keys, float t) {
    const size_t i = keyBefore(keys, t);
    const float f = between(keys, i, t);
    if (f < 0) return {keys[i].x, keys[i].y};
    return {lerp(keys[i].x, keys[i + 1].x, f), lerp(keys[i].y, keys[i + 1].y, f)};
}

Color4F sampleColor(const std::vector<ColorKey>& keys, float t) {
    const size_t i = keyBefore(keys, t);
    const float f = between(keys, i, t);
    if (f < 0) return keys[i].color;
    const Color4F& a = keys[i].color;
    const Color4F& b = keys[i + 1].color;
    return {lerp(a.r, b.r, f), lerp(a.g, b.g, f), lerp(a.b, b.b, f), lerp(a.a, b.a, f)};
}

} // namespace

void Animation::apply(FigurePose& pose, double time) const {
    // std::clamp needs its bounds in order, so duration must not be negative.
    const float t = static_cast<float>(std::clamp(time, 0.0, static_cast<double>(duration)));
    for (const BoneTimeline& tl : bones) {
        BoneTransform& b = pose.bone(tl.bone);
        // Keys are offsets from the setup pose, so the bone is reset first; otherwise they would
        // pile up with every call.
        pose.resetBone(tl.bone);
        if (!tl.rotate.empty()) b.rotation += sampleValue(tl.rotate, t);
        if (!tl.translate.empty()) {
            const Vec2 d = samplePair(tl.translate, t);
            b.x += d.x;
            b.y += d.y;
        }
        if (!tl.scale.empty()) {
            const Vec2 s = samplePair(tl.scale, t);
            b.scaleX *= s.x;
            b.scaleY *= s.y;
        }
    }
    for (const SlotTimeline& tl : slots) {
        SlotPose& s = pose.slot(tl.slot);
        if (!tl.color.empty()) s.color = sampleColor(tl.color, t);
        // Before the first key's time the index is 0, so the first attachment already shows.
        if (!tl.attachment.empty()) s.attachment = tl.attachment[keyBefore(tl.attachment, t)].attachment;
    }
}

// Slot colours stay as last written.
void Animation::resetKeyed(FigurePose& pose) const {
    for (const BoneTimeline& tl : bones) pose.resetBone(tl.bone);
    for (const SlotTimeline& tl : slots)
        if (!tl.attachment.empty()) pose.resetSlotAttachment(tl.slot);
}

} // namespace engine
