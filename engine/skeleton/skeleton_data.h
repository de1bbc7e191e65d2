#pragma once
// Parsed skeleton and atlas of one figure file pair. Shared and reference
// counted: every figure built on it reads it, none copies it.

#include "engine/base/ref.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_parts.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;

class SkeletonData : public Ref {
public:
    // Parses a skeleton file and its atlas (names resolved through FigureFiles);
    // `scale` multiplies every length. Null (logged) when either file is missing
    // or malformed.
    static RefPtr<SkeletonData> load(const std::string& skeletonFile, const std::string& atlasFile, float scale = 1.0f);
    // Parses skeleton JSON text against an atlas; null with the fault in `error`.
    static RefPtr<SkeletonData> parse(const std::string& json, const Atlas& atlas, float scale = 1.0f,
                                      std::string* error = nullptr);

    [[nodiscard]] const std::vector<BoneData>& getBones() const { return m_bones; }
    // Slots in draw order (first drawn first).
    [[nodiscard]] const std::vector<SlotData>& getSlots() const { return m_slots; }
    [[nodiscard]] const std::vector<Animation>& getAnimations() const { return m_animations; }
    // Exact, case-sensitive lookups; -1 / null when absent.
    [[nodiscard]] int findBone(const std::string& name) const;
    [[nodiscard]] int findSlot(const std::string& name) const;
    [[nodiscard]] const Animation* findAnimation(const std::string& name) const;

    [[nodiscard]] const Atlas& getAtlas() const { return m_atlas; }
    // Full path of the atlas page picture (beside the atlas file); empty when parsed from text.
    [[nodiscard]] const std::string& getPagePath() const { return m_pagePath; }
    // Box of the setup pose's attachments in figure space, or the box the file declares.
    [[nodiscard]] const Rect& getSetupBounds() const { return m_setupBounds; }
    [[nodiscard]] const std::string& getSourceName() const { return m_source; }
    // The page picture, decoded on first use and shared by every figure on this
    // data; null (logged once) when it cannot be read.
    [[nodiscard]] Texture* getPageTexture() const;

    SkeletonData();
    ~SkeletonData() override;

private:
    friend class SkeletonJsonReader;
    static RefPtr<SkeletonData> parseNamed(const std::string& json, const Atlas& atlas, float scale,
                                           const std::string& source, std::string* error);
    std::vector<BoneData> m_bones;
    std::vector<SlotData> m_slots;
    std::vector<Animation> m_animations;
    std::unordered_map<std::string, int> m_boneIndex;
    std::unordered_map<std::string, int> m_slotIndex;
    std::unordered_map<std::string, int> m_animationIndex;
    Atlas m_atlas;
    std::string m_pagePath;
    std::string m_source;
    Rect m_setupBounds;
    mutable RefPtr<Texture> m_pageTexture;
    mutable bool m_pageTried = false;
};

} // namespace engine
