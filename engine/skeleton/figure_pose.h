#pragma once
// The current pose of one figure: each bone's local transform and each slot's
// colour and shown attachment, over shared skeleton data. World transforms
// (figure space) are derived on demand behind a dirty flag.

#include "engine/base/types.h"
#include "engine/skeleton/skeleton_parts.h"

#include <vector>

namespace engine {

class SkeletonData;

struct SlotPose {
    Color4F color;
    int attachment = -1;
};

class FigurePose {
public:
    FigurePose() = default;
    // Starts in the setup pose of `data` (which must outlive the pose).
    explicit FigurePose(const SkeletonData* data);

    // Overwrites bones and slots with the setup pose.
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void resetBone(int bone);
    void resetSlotAttachment(int slot);

    [[nodiscard]] const SkeletonData* getData() const { return m_data; }
    [[nodiscard]] const std::vector<BoneTransform>& getBones() const { return m_bones; }
    [[nodiscard]] const std::vector<SlotPose>& getSlots() const { return m_slots; }
    // Writable access marks the world transforms stale.
    BoneTransform& bone(int i);
    SlotPose& slot(int i) { return m_slots[static_cast<size_t>(i)]; }

    // Bone space -> figure space for bone `i`.
    [[nodiscard]] const Affine& boneToFigure(int i) const;

private:
    void updateWorld() const;

    const SkeletonData* m_data = nullptr;
    std::vector<BoneTransform> m_bones;
    std::vector<SlotPose> m_slots;
    mutable std::vector<Affine> m_world;
    mutable bool m_worldDirty = true;
};

} // namespace engine
