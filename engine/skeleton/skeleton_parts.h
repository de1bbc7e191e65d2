#pragma once
// The setup-pose parts of a figure's skeleton: bones, slots and the region
// attachments a slot can show. Plain data, filled by the skeleton parser.

#include "engine/base/types.h"

#include <string>
#include <vector>

namespace engine {

// A bone's local transform relative to its parent: translate, then turn
// (degrees, counter-clockwise in the y-up figure space), then scale.
struct BoneTransform {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;

    [[nodiscard]] Affine toAffine() const;
};

struct BoneData {
    std::string name;
    int parent = -1; // index of an earlier bone; -1 for the root
    BoneTransform setup;
};

// A picture cut from the atlas, placed in its bone's space: centred on (x, y),
// `width` x `height` figure units, turned by `rotation` degrees counter-clockwise.
struct RegionAttachment {
    std::string name;
    std::string region;
    Rect regionRect; // atlas page pixels
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float rotation = 0;

    // Maps the unit square centred on the origin onto the attachment in bone space.
    [[nodiscard]] Affine quadTransform() const;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color4F color;
    int setupAttachment = -1; // index into `attachments`; -1 shows nothing
    std::vector<RegionAttachment> attachments;

    // Index of the attachment with that exact name, or -1.
    [[nodiscard]] int findAttachment(const std::string& name) const;
};

} // namespace engine
