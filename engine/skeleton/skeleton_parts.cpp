/*
 * Turns bone and attachment placements into affine transforms through one shared helper, and finds
 * a slot's attachments by name.
 */
#include "engine/skeleton/skeleton_parts.h"

namespace engine {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Scales, then turns, then moves: at 90 degrees with sx = 2, (1, 0) lands on (0, 2) plus (x, y).
Affine placed(float x, float y, float degrees, double sx, double sy) {
    const double r = degrees * kPi / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    return {c * sx, s * sx, -s * sy, c * sy, x, y};
}
} // namespace

Affine BoneTransform::toAffine() const { return placed(x, y, rotation, scaleX, scaleY); }

Affine RegionAttachment::quadTransform() const { return placed(x, y, rotation, width, height); }

int SlotData::findAttachment(const std::string& n) const {
    for (size_t i = 0; i < attachments.size(); ++i)
        if (attachments[i].name == n) return static_cast<int>(i);
    return -1;
}

} // namespace engine
