/*
 * Plays a video as a node: play opens the file, update advances the clock, and draw asks the
 * decoder for the frame at that time. Opening runs either inside play or in a std::async task
 * whose result update collects; both ways end in start, which takes over the decoder and begins
 * the sound. The background task works on copies and returns an Opened, so it does not touch the
 * player's fields. Control calls are also recorded as text, per player and for all players
 * together.
 */
#include "engine/visuals/video_player.h"

#include "engine/base/log.h"
#include "engine/base/reset_hooks.h"
#include "engine/render/image_io.h"
#include "engine/render/render_context.h"
#include "engine/scene/draw_state.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/files/file_utils.h"
#include "engine/visuals/video_decoder.h"

#include <cairo.h>

#include <chrono>

namespace engine {

namespace {
// One list for all players; the hook that empties it is registered together with the first use.
std::vector<std::string>& allCalls() {
    static std::vector<std::string> calls;
    static const bool hooked = [] {
        addResetHook("video players", [] { calls.clear(); });
        return true;
    }();
    (void)hooked;
    return calls;
}

bool g_opensInBackground = false;
} // namespace

struct VideoPlayer::Opened {
    std::unique_ptr<VideoDecoder> decoder;
    std::string error;
    std::shared_ptr<const std::vector<int16_t>> samples;
};

void VideoPlayer::setOpensInBackground(bool on) { g_opensInBackground = on; }

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() {
    stopSound();
    if (m_opening.valid()) m_opening.wait();
    if (m_poster) cairo_surface_destroy(m_poster);
}

bool VideoPlayer::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void VideoPlayer::record(std::string call) {
    allCalls().push_back(call);
    m_calls.push_back(std::move(call));
}

void VideoPlayer::setFileName(const std::string& file) {
    m_fileName = file;
    record("setFileName " + file);
}

void VideoPlayer::play() {
    m_playing = true;
    record("play");
    // Has to come before the decoder and m_played are reset, because stopSound judges by them
    // whether the sound has already ended.
    stopSound();
    if (m_opening.valid()) m_opening.wait();  // an earlier play's file, no longer wanted
    m_opening = {};
    m_decoder.reset();
    m_played = 0;
    if (m_fileName.empty()) return;
    const std::string path = FileUtils::getInstance().fullPathForFilename(m_fileName);
    if (path.empty()) {
        log("video: %s: no such file", m_fileName.c_str());
        return;
    }
    // Without a device the play is only recorded, so there is nothing to decode.
    const bool withSound = AudioEngine::getInstance().playsSound();
    if (!g_opensInBackground) {
        start(openFile(path, withSound));
        return;
    }
    // A still beside the file, such as intro.mp4.first.png for intro.mp4, stands in for the
    // picture until the decoder is there.
    if (!m_poster) {
        const std::string poster = FileUtils::getInstance().fullPathForFilename(m_fileName + ".first.png");
        if (!poster.empty()) m_poster = readPlainPNG(poster, 8192);
    }
    m_opening = std::async(std::launch::async, [path, withSound] { return openFile(path, withSound); });
    // update must run for the finished task to be noticed.
    scheduleUpdate();
}

std::unique_ptr<VideoPlayer::Opened> VideoPlayer::openFile(const std::string& path, bool withSound) {
    auto opened = std::make_unique<Opened>();
    opened->decoder = VideoDecoder::open(path, opened->error);
    if (opened->decoder && opened->decoder->hasSound() && withSound)
        opened->samples =
            std::make_shared<const std::vector<int16_t>>(opened->decoder->decodeSound(AudioEngine::kSampleRate));
    return opened;
}

void VideoPlayer::start(std::unique_ptr<Opened> opened) {
    m_decoder = std::move(opened->decoder);
    if (!m_decoder) {
        log("video: %s: %s", m_fileName.c_str(), opened->error.c_str());
        return;
    }
    scheduleUpdate();
    // Stopped while it opened: the picture stays at its start and no sound plays.
    if (m_decoder->hasSound() && m_playing)
        m_soundId = AudioEngine::getInstance().playSamples(m_fileName, std::move(opened->samples));
}

// Keeps the decoder and m_played, so the current frame stays visible; a later play starts from the
// beginning.
void VideoPlayer::stop() {
    m_playing = false;
    record("stop");
    stopSound();
}

void VideoPlayer::stopSound() {
    // An id of 0 means no sound. With a duration of 10, a sound at 10.02 is only forgotten; an
    // unknown duration of 0 always leads to the stop call.
    if (m_soundId == 0) return;
    // A sound that has run to its end is not stopped again.
    if (!m_decoder || m_decoder->duration() <= 0 || m_played < m_decoder->duration())
        AudioEngine::getInstance().stopEffect(m_soundId);
    m_soundId = 0;
}

void VideoPlayer::setFullScreenEnabled(bool on) {
    m_fullScreen = on;
    record(on ? "setFullScreenEnabled true" : "setFullScreenEnabled false");
}

void VideoPlayer::setKeepAspectRatioEnabled(bool on) {
    m_keepAspect = on;
    record(on ? "setKeepAspectRatioEnabled true" : "setKeepAspectRatioEnabled false");
}

// Polls without blocking, and get leaves m_opening invalid, so start runs once per opening. The
// clock stands still until a decoder exists, so time spent opening skips no frames.
void VideoPlayer::update(float dt) {
    if (m_opening.valid() && m_opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        start(m_opening.get());
    if (m_playing && m_decoder) m_played += dt;
}

void VideoPlayer::addDrawState(DrawState& state) const {
    // Which frame shows is the decoder's answer for the played time.
    state.mixPointer(m_decoder.get());
    state.mixPointer(m_poster);
    state.mixFloat(m_played);
}

void VideoPlayer::draw(DrawContext& ctx, const Affine& nodeToWorld) {
    // With no decoder yet, the poster shows only while the opening is pending; once that fails,
    // nothing is drawn.
    if (!m_decoder && !(m_opening.valid() && m_poster)) return;
    RenderContext* rc = RenderContext::from(ctx);
    if (!rc) return;
    cairo_surface_t* image = m_poster;
    if (m_decoder) {
        // Can wait for the worker. It comes before the opacity test, so a fully transparent player
        // that is drawn still advances through its frames and reports failures.
        image = m_decoder->frameAt(m_played);
        const std::string failure = m_decoder->takeFailure();
        if (!failure.empty()) log("video: %s: %s", m_fileName.c_str(), failure.c_str());
    }
    if (!image || getDisplayedOpacity() == 0) return;
    const Size box = getContentSize();
    const double w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    if (box.width <= 0 || box.height <= 0) return;
    // The picture fills the content rectangle.
    const Affine fit{box.width / w, 0, 0, box.height / h, 0, 0};
    const Rect whole{0, 0, static_cast<float>(w), static_cast<float>(h)};
    rc->paintImage(image, whole, rc->imageTransform(nodeToWorld * fit, whole), getDisplayedOpacity());
}

const std::vector<std::string>& VideoPlayer::recordedCalls() { return allCalls(); }

void VideoPlayer::clearRecord() { allCalls().clear(); }

} // namespace engine
