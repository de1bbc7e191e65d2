#pragma once
// Figure: a skeletal figure in the scene graph. It poses its bones each frame
// from its animation tracks (advanced by the director's skeleton phase while
// the figure runs) and draws its slots' region attachments in draw order. Names
// of animations and slots are matched exactly; an unknown name changes nothing.

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/skeleton/animation_tracks.h"
#include "engine/skeleton/figure_pose.h"
#include "engine/skeleton/skeleton_data.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// How often the pose and track resets were asked for (tests read them).
struct FigureCallCounts {
    int setupPose = 0;
    int bonesToSetupPose = 0;
    int slotsToSetupPose = 0;
    int clearTracks = 0;
    int clearTrack = 0;
};

class Figure : public Node {
public:
    // Loads both files (through FigureFiles) at `scale`. Missing or malformed
    // files are logged and give an empty figure: a node that draws nothing and
    // plays nothing, so callers never meet a null.
    static Figure* create(const std::string& skeletonFile, const std::string& atlasFile, float scale = 1.0f);
    // A figure on shared data (retained, never copied); null data gives an empty figure.
    static Figure* createWithData(SkeletonData* data);
    // A figure on the data of `cached`; when there is none (no cached figure, or
    // an empty one) the files are loaded instead, with a log line.
    static Figure* createOnDataOf(const Figure* cached, const std::string& skeletonFile, const std::string& atlasFile);

    bool init() override { return true; }
    bool init(SkeletonData* data);
    [[nodiscard]] const char* kind() const override { return "Figure"; }

    [[nodiscard]] SkeletonData* getSkeletonData() const { return m_data.get(); }
    // False for the empty figure of a failed load.
    [[nodiscard]] bool hasData() const { return m_data != nullptr; }

    // ---- playback
    // Replaces the track's entry and queue; false (and a debug line) when the
    // figure has no animation of that name, which leaves the track as it was.
    // Tracks are 0..31; other indexes are refused the same way.
    bool setAnimation(int track, const std::string& name, bool loop);
    // Queues `name` on the track after its current and queued entries end (see
    // AnimationTracks::add); unknown names as above.
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    // Ends every track / one track; the figure keeps its current pose.
    void clearTracks();
    void clearTrack(int track);
    // Returns bones and slots (colours, attachments) to the setup pose.
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // Multiplies the speed of every track (0 freezes; negative, NaN and
    // infinite scales count as 0).
    void setTimeScale(float scale) { m_timeScale = scale > 0 && std::isfinite(scale) ? scale : 0; }
    [[nodiscard]] float getTimeScale() const { return m_timeScale; }
    // Advances track time by `dt` ticks times the time scale and poses the figure.
    void advance(Ticks dt);

    // ---- slots
    // Overwrites a slot's colour / alpha, each held to 0..1 (NaN as 0); false for an unknown slot.
    bool setSlotColor(const std::string& slot, const Color4F& color);
    bool setSlotAlpha(const std::string& slot, float alpha);
    [[nodiscard]] std::optional<Color4F> getSlotColor(const std::string& slot) const;
    [[nodiscard]] std::optional<float> getSlotAlpha(const std::string& slot) const;

    // ---- queries
    [[nodiscard]] bool hasAnimation(const std::string& name) const;
    [[nodiscard]] float getAnimationDuration(const std::string& name) const;
    // Empty when the track has no current entry.
    [[nodiscard]] std::string getCurrentAnimationName(int track) const;
    [[nodiscard]] bool isTrackLooping(int track) const;
    // Seconds of track time since the current entry started (negative while it waits).
    [[nodiscard]] double getTrackElapsed(int track) const;
    [[nodiscard]] std::vector<std::string> getQueuedAnimationNames(int track) const;
    [[nodiscard]] const FigureCallCounts& getCallCounts() const { return m_counts; }
    [[nodiscard]] const FigurePose& getPose() const { return m_pose; }
    // Bone space -> figure (node) space of a bone; identity for an unknown bone.
    [[nodiscard]] Affine getBoneTransform(const std::string& bone) const;

    // The setup-pose attachment box (or the file's box) through the node transform.
    [[nodiscard]] Rect getBoundingBox() const override;

    void draw(DrawContext& ctx, const Affine& nodeToWorld) override;
    void addDrawState(DrawState& state) const override;
    void onEnter() override;
    void onExit() override;

    Figure() = default;
    ~Figure() override;

private:
    const Animation* lookUp(const std::string& name, const char* call) const;

    RefPtr<SkeletonData> m_data;
    FigurePose m_pose;
    AnimationTracks m_tracks;
    float m_timeScale = 1.0f;
    FigureCallCounts m_counts;
};

} // namespace engine
