#pragma once
// VideoPlayer: a node that plays a video file over its content rectangle. Frames
// are chosen by the scene's clock since play() (so offscreen runs and screenshots
// are the same every time), drawn scaled to the content size, and the last frame
// stays when the video ends; the end is never reported. The sound track plays
// through the audio engine under the file's name and stops with the node. A file
// that is missing or not a playable video draws nothing and logs one line.

#include "engine/scene/node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class VideoDecoder;

class VideoPlayer : public Node {
public:
    ENGINE_CREATE_FUNC(VideoPlayer)
    bool init() override;
    [[nodiscard]] const char* kind() const override { return "VideoPlayer"; }

    // Names the video to play (a name the asset search paths resolve, or a path).
    void setFileName(const std::string& file);
    [[nodiscard]] const std::string& getFileName() const { return m_fileName; }
    // Opens the file and starts playing from its start; it then plays without end.
    void play();
    // Stops the picture where it is and the sound.
    void stop();
    [[nodiscard]] bool isPlaying() const { return m_playing; }
    void setFullScreenEnabled(bool on);
    [[nodiscard]] bool isFullScreenEnabled() const { return m_fullScreen; }
    void setKeepAspectRatioEnabled(bool on);
    [[nodiscard]] bool isKeepAspectRatioEnabled() const { return m_keepAspect; }

    // Seconds of video played (the scene's clock since play()).
    [[nodiscard]] double playedSeconds() const { return m_played; }
    // Whether a picture is being shown (a playable file was opened).
    [[nodiscard]] bool hasVideo() const { return m_decoder != nullptr; }

    // This player's calls in order, e.g. "setFileName intro.m4v", "play".
    [[nodiscard]] const std::vector<std::string>& calls() const { return m_calls; }
    // Every player's calls since the last reset, in the same form.
    [[nodiscard]] static const std::vector<std::string>& recordedCalls();
    static void clearRecord();

    void update(float dt) override;
    void draw(DrawContext& ctx, const Affine& nodeToWorld) override;
    void addDrawState(DrawState& state) const override;

    VideoPlayer();
    ~VideoPlayer() override;

private:
    void record(std::string call);
    void stopSound();

    std::string m_fileName;
    bool m_playing = false;
    bool m_fullScreen = false;
    bool m_keepAspect = false;
    std::vector<std::string> m_calls;

    std::unique_ptr<VideoDecoder> m_decoder;
    double m_played = 0;
    int m_soundId = 0;
};

} // namespace engine
