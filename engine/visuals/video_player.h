#pragma once
// VideoPlayer: a node that plays a video file over its content rectangle. Frames
// are chosen by the scene's clock since play() (so offscreen runs and screenshots
// are the same every time), drawn scaled to the content size, and the last frame
// stays when the video ends; the end is never reported. The sound track plays
// through the audio engine under the file's name and stops with the node. A file
// that is missing or not a playable video draws nothing and logs one line.

#include "engine/scene/node.h"

#include <future>
#include <memory>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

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

    // In a window a file opens on a worker thread, so a scene that plays a video at
    // once (the intro) shows its first frame without waiting for the video libraries:
    // until the video can play, its clock waits and its first picture shows, read from
    // "<file>.first.png" beside it (made with the video) when there is one. Offscreen
    // runs open it at once, so they show the same frames every time.
    static void setOpensInBackground(bool on);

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
    struct Opened;  // what a worker opened: the decoder, or why not, and the sound track
    static std::unique_ptr<Opened> openFile(const std::string& path, bool withSound);
    void start(std::unique_ptr<Opened> opened);
    void record(std::string call);
    void stopSound();

    std::string m_fileName;
    bool m_playing = false;
    bool m_fullScreen = false;
    bool m_keepAspect = false;
    std::vector<std::string> m_calls;

    std::unique_ptr<VideoDecoder> m_decoder;
    std::future<std::unique_ptr<Opened>> m_opening;
    cairo_surface_t* m_poster = nullptr;
    double m_played = 0;
    int m_soundId = 0;
};

} // namespace engine
