#pragma once
// VideoPlayer: a node that stands for a video on screen. The desktop build does
// not decode video: it draws nothing and records what it was asked to do, and
// the end of a video is never reported.

#include "engine/scene/node.h"

#include <string>
#include <vector>

namespace engine {

class VideoPlayer : public Node {
public:
    ENGINE_CREATE_FUNC(VideoPlayer)
    bool init() override;
    [[nodiscard]] const char* kind() const override { return "VideoPlayer"; }

    // Names the video to play (recorded; the file is not opened).
    void setFileName(const std::string& file);
    [[nodiscard]] const std::string& getFileName() const { return m_fileName; }
    // Starts playing (recorded); it then plays without end.
    void play();
    void stop();
    [[nodiscard]] bool isPlaying() const { return m_playing; }
    void setFullScreenEnabled(bool on);
    [[nodiscard]] bool isFullScreenEnabled() const { return m_fullScreen; }
    void setKeepAspectRatioEnabled(bool on);
    [[nodiscard]] bool isKeepAspectRatioEnabled() const { return m_keepAspect; }

    // This player's calls in order, e.g. "setFileName intro.m4v", "play".
    [[nodiscard]] const std::vector<std::string>& calls() const { return m_calls; }
    // Every player's calls since the last reset, in the same form.
    [[nodiscard]] static const std::vector<std::string>& recordedCalls();
    static void clearRecord();

    VideoPlayer() = default;

private:
    void record(std::string call);

    std::string m_fileName;
    bool m_playing = false;
    bool m_fullScreen = false;
    bool m_keepAspect = false;
    std::vector<std::string> m_calls;
};

} // namespace engine
