/*
 * Writes each sound request to a list of calls, then hands it on as a closure that takes the
 * backend. toDevice runs the closure at once when a device is open, queues it while one is still
 * to open, and otherwise drops it; playHeld later replays the queue in order. File names are
 * resolved before the closure is made, so the backend gets paths. A looping effect is also tied to
 * the running scene, whose release then leads to an ordinary stopEffect call.
 */
#include "engine/services/audio/audio_engine.h"

#include "engine/base/log.h"
#include "engine/base/scene_watch.h"
#include "engine/services/audio/sdl_mixer_backend.h"
#include "engine/services/files/file_utils.h"

#include <algorithm>

namespace engine {

namespace {
constexpr size_t kMaxCalls = 20000;
// Far more than the few calls of a start-up; beyond it the oldest go (logged once).
constexpr size_t kMaxHeld = 2000;
}

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine engine;
    // The static initializer runs once, so the release callback is registered a single time
    // however often the instance is asked for.
    static const bool watching = [] {
        scene_watch::onReleased("audio loops", [](const void* scene) { engine.stopLoopsOf(scene); });
        return true;
    }();
    (void)watching;
    return engine;
}

void AudioEngine::stopLoopsOf(const void* scene) {
    // The ids are copied out first because stopEffect erases from m_sceneLoops, which would break
    // a loop running over it.
    std::vector<int> ids;
    for (const Loop& l : m_sceneLoops)
        if (l.scene == scene) ids.push_back(l.id);
    for (int id : ids) stopEffect(id);
}

bool AudioEngine::openDevice() {
    if (!m_backend) m_backend = SdlMixerBackend::open();
    if (!m_backend) log("audio: no sound device, sounds are only recorded");
    // Runs after a failed open too: with no backend it discards the queue and ends the holding.
    playHeld();
    return m_backend != nullptr;
}

void AudioEngine::closeDevice() {
    m_backend.reset();
    m_holding = false;
    m_held.clear();
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    m_backend = std::move(backend);
    playHeld();
}

void AudioEngine::holdUntilOpen() {
    if (!m_backend) m_holding = true;
}

void AudioEngine::playHeld() {
    m_holding = false;
    m_droppedHeld = false;
    std::vector<std::function<void(AudioBackend&)>> held;
    // The swap empties m_held before the first call runs, so the queue is released whether or not
    // a backend plays it.
    held.swap(m_held);
    if (m_backend)
        for (auto& call : held) call(*m_backend);
}

void AudioEngine::toDevice(std::function<void(AudioBackend&)> call) {
    if (m_backend) {
        call(*m_backend);
    } else if (m_holding) {
        if (m_held.size() >= kMaxHeld) {
            if (!m_droppedHeld) log("audio: the device is slow to open; the oldest held sounds are dropped");
            m_droppedHeld = true;
            // At 2000 held calls the oldest goes before the new one is added, so the queue stays
            // at 2000.
            m_held.erase(m_held.begin());
        }
        m_held.push_back(std::move(call));
    }
}

void AudioEngine::record(AudioCall call) {
    // At 20000 entries the oldest 10000 go in one step, so the costly erase at the front comes
    // once per 10000 calls and not on each one.
    if (m_calls.size() >= kMaxCalls) m_calls.erase(m_calls.begin(), m_calls.begin() + kMaxCalls / 2);
    m_calls.push_back(std::move(call));
}

std::string AudioEngine::resolve(const std::string& file) {
    if (file.empty()) return {};
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty() && std::find(m_reportedMissing.begin(), m_reportedMissing.end(), file) == m_reportedMissing.end()) {
        m_reportedMissing.push_back(file);
        logDebug("audio: no sound file %s", file.c_str());
    }
    return path;
}

void AudioEngine::playMusic(const std::string& file, bool loop) {
    std::string path = resolve(file);
    AudioCall c;
    c.op = AudioCall::Op::PlayMusic;
    c.file = file;
    c.loop = loop;
    c.silent = path.empty();
    record(c);
    // Music that cannot be found still replaces the old: the backend is told to stop, so the
    // earlier track does not play on.
    toDevice([path, loop](AudioBackend& b) {
        if (path.empty()) b.stopMusic();
        else b.playMusic(path, loop);
    });
}

void AudioEngine::stopMusic() {
    AudioCall c;
    c.op = AudioCall::Op::StopMusic;
    record(c);
    toDevice([](AudioBackend& b) { b.stopMusic(); });
}

void AudioEngine::setMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    AudioCall c;
    c.op = AudioCall::Op::MusicVolume;
    // The list keeps the volume as asked, while the device gets the clamped one: 1.5 is recorded
    // as 1.5 and sent as 1.0.
    c.volume = volume;
    record(c);
    toDevice([v = m_musicVolume](AudioBackend& b) { b.setMusicVolume(v); });
}

int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    int id = m_nextId++;
    std::string path = resolve(file);
    AudioCall c;
    c.op = AudioCall::Op::PlayEffect;
    c.file = file;
    c.loop = loop;
    c.pitch = pitch;
    c.pan = pan;
    c.gain = gain;
    c.id = id;
    c.silent = path.empty();
    record(c);
    // A loop is tracked even when its file is missing, so its scene's end still records a stop for
    // the id.
    if (loop)
        if (const void* scene = scene_watch::running()) m_sceneLoops.push_back({id, scene});
    if (!path.empty()) toDevice([=](AudioBackend& b) { b.playEffect(id, path, loop, pitch, pan, gain); });
    return id;
}

int AudioEngine::playSamples(const std::string& name, std::shared_ptr<const std::vector<int16_t>> samples,
                             bool audible) {
    int id = m_nextId++;
    AudioCall c;
    c.op = AudioCall::Op::PlayEffect;
    c.file = name;
    c.id = id;
    c.silent = !audible;
    record(c);
    // The closure shares ownership of the samples, which keeps them alive while the call waits in
    // the queue.
    if (audible && samples && !samples->empty())
        toDevice([id, samples = std::move(samples)](AudioBackend& b) { b.playSamples(id, samples); });
    return id;
}

void AudioEngine::stopEffect(int id) {
    std::erase_if(m_sceneLoops, [id](const Loop& l) { return l.id == id; });
    AudioCall c;
    c.op = AudioCall::Op::StopEffect;
    c.id = id;
    record(c);
    toDevice([id](AudioBackend& b) { b.stopEffect(id); });
}

void AudioEngine::stopAllEffects() {
    // Forgetting the loops here keeps a later scene release from recording stops for effects that
    // have already ended.
    m_sceneLoops.clear();
    AudioCall c;
    c.op = AudioCall::Op::StopAllEffects;
    record(c);
    toDevice([](AudioBackend& b) { b.stopAllEffects(); });
}

} // namespace engine
