#include "engine/visuals/video_player.h"

#include "engine/base/reset_hooks.h"

namespace engine {

namespace {
std::vector<std::string>& allCalls() {
    static std::vector<std::string> calls;
    static const bool hooked = [] {
        addResetHook("video players", [] { calls.clear(); });
        return true;
    }();
    (void)hooked;
    return calls;
}
} // namespace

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
}

void VideoPlayer::stop() {
    m_playing = false;
    record("stop");
}

void VideoPlayer::setFullScreenEnabled(bool on) {
    m_fullScreen = on;
    record(on ? "setFullScreenEnabled true" : "setFullScreenEnabled false");
}

void VideoPlayer::setKeepAspectRatioEnabled(bool on) {
    m_keepAspect = on;
    record(on ? "setKeepAspectRatioEnabled true" : "setKeepAspectRatioEnabled false");
}

const std::vector<std::string>& VideoPlayer::recordedCalls() { return allCalls(); }

void VideoPlayer::clearRecord() { allCalls().clear(); }

} // namespace engine
