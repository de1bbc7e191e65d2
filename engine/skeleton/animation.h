#pragma once
// A named animation: keyed timelines on bones (turn, move, scale relative to
// the setup pose) and on slots (colour, shown attachment), with a duration.
// Values between keys are linear; before the first key the first value holds,
// after the last the last.

#include "engine/base/types.h"

#include <string>
#include <vector>

namespace engine {

class FigurePose;

struct ValueKey {
    float time = 0;
    float value = 0;
};
struct PairKey {
    float time = 0;
    float x = 0;
    float y = 0;
};
struct ColorKey {
    float time = 0;
    Color4F color;
};
// Switches at its time (no blending); attachment -1 shows nothing.
struct AttachmentKey {
    float time = 0;
    int attachment = -1;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<ValueKey> rotate;    // degrees added to the setup turn
    std::vector<PairKey> translate;  // added to the setup position
    std::vector<PairKey> scale;      // multiplies the setup scale
};

struct SlotTimeline {
    int slot = 0;
    std::vector<ColorKey> color;
    std::vector<AttachmentKey> attachment;
};

class Animation {
public:
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;

    // Poses what this animation keys at `time` seconds (clamped to 0..duration);
    // everything it does not key keeps its current value.
    void apply(FigurePose& pose, double time) const;
    // Returns the bones and attachments this animation keys to the setup pose.
    void resetKeyed(FigurePose& pose) const;
};

} // namespace engine
