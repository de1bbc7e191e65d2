#include "engine/services/audio/audio_engine.h"

#include "engine/base/log.h"
#include "engine/base/scene_watch.h"
#include "engine/services/audio/sdl_mixer_backend.h"
#include "engine/services/files/file_utils.h"

#include <algorithm>

namespace engine {

namespace {
constexpr size_t kMaxCalls = 20000;
}

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine engine;
    static const bool watching = [] {
        scene_watch::onReleased("audio loops", [](const void* scene) { engine.stopLoopsOf(scene); });
        return true;
    }();
    (void)watching;
    return engine;
}

void AudioEngine::stopLoopsOf(const void* scene) {
    std::vector<int> ids;
    for (const Loop& l : m_sceneLoops)
        if (l.scene == scene) ids.push_back(l.id);
    for (int id : ids) stopEffect(id);
}

bool AudioEngine::openDevice() {
    if (m_backend) return true;
    m_backend = SdlMixerBackend::open();
    if (!m_backend) log("audio: no sound device, sounds are only recorded");
    return m_backend != nullptr;
}

void AudioEngine::closeDevice() { m_backend.reset(); }

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) { m_backend = std::move(backend); }

void AudioEngine::record(AudioCall call) {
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
    if (m_backend) {
        if (path.empty()) m_backend->stopMusic();
        else m_backend->playMusic(path, loop);
    }
}

void AudioEngine::stopMusic() {
    AudioCall c;
    c.op = AudioCall::Op::StopMusic;
    record(c);
    if (m_backend) m_backend->stopMusic();
}

void AudioEngine::setMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    AudioCall c;
    c.op = AudioCall::Op::MusicVolume;
    c.volume = volume;
    record(c);
    if (m_backend) m_backend->setMusicVolume(m_musicVolume);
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
    if (loop)
        if (const void* scene = scene_watch::running()) m_sceneLoops.push_back({id, scene});
    if (m_backend && !path.empty()) m_backend->playEffect(id, path, loop, pitch, pan, gain);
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
    if (m_backend && audible && samples && !samples->empty()) m_backend->playSamples(id, std::move(samples));
    return id;
}

void AudioEngine::stopEffect(int id) {
    std::erase_if(m_sceneLoops, [id](const Loop& l) { return l.id == id; });
    AudioCall c;
    c.op = AudioCall::Op::StopEffect;
    c.id = id;
    record(c);
    if (m_backend) m_backend->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    m_sceneLoops.clear();
    AudioCall c;
    c.op = AudioCall::Op::StopAllEffects;
    record(c);
    if (m_backend) m_backend->stopAllEffects();
}

} // namespace engine
