/*
 * Holds the writable state of one figure in arrays indexed like the bones and slots of its
 * skeleton data. A write through bone() marks the figure-space matrices stale, and the next
 * boneToFigure() rebuilds all of them.
 */
#include "engine/skeleton/figure_pose.h"

#include "engine/skeleton/skeleton_data.h"

namespace engine {

FigurePose::FigurePose(const SkeletonData* data) : m_data(data) {
    // Without data the arrays stay empty, so the setup loops run zero times and never reach
    // m_data.
    if (!m_data) return;
    m_bones.resize(m_data->getBones().size());
    m_slots.resize(m_data->getSlots().size());
    m_world.resize(m_bones.size());
    setToSetupPose();
}

void FigurePose::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void FigurePose::setBonesToSetupPose() {
    for (size_t i = 0; i < m_bones.size(); ++i) m_bones[i] = m_data->getBones()[i].setup;
    m_worldDirty = true;
}

void FigurePose::setSlotsToSetupPose() {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const SlotData& s = m_data->getSlots()[i];
        m_slots[i] = {s.color, s.setupAttachment};
    }
}

void FigurePose::resetBone(int i) {
    bone(i) = m_data->getBones()[static_cast<size_t>(i)].setup;
}

void FigurePose::resetSlotAttachment(int i) {
    slot(i).attachment = m_data->getSlots()[static_cast<size_t>(i)].setupAttachment;
}

BoneTransform& FigurePose::bone(int i) {
    // Raised before the caller writes: a reference kept across a boneToFigure() call would change
    // the bone without marking it stale again.
    m_worldDirty = true;
    return m_bones[static_cast<size_t>(i)];
}

const Affine& FigurePose::boneToFigure(int i) const {
    if (m_worldDirty) updateWorld();
    return m_world[static_cast<size_t>(i)];
}

void FigurePose::updateWorld() const {
    // Parents come before their children, so one pass suffices.
    for (size_t i = 0; i < m_bones.size(); ++i) {
        const int parent = m_data->getBones()[i].parent;
        const Affine local = m_bones[i].toAffine();
        // With no rotation or scaling, a parent at x 10 and a child at local x 5 put the child at
        // 15.
        m_world[i] = parent < 0 ? local : m_world[static_cast<size_t>(parent)] * local;
    }
    m_worldDirty = false;
}

} // namespace engine
