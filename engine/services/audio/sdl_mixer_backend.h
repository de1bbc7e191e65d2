#pragma once
// Sound through SDL2_mixer: music on the music stream, effects on mixing channels
// with gain and pan (pitch is not supported by the mixer and is ignored).

#include "engine/services/audio/audio_backend.h"

#include <memory>

namespace engine {

class SdlMixerBackend : public AudioBackend {
public:
    // Opens the audio device; null when there is none.
    static std::unique_ptr<SdlMixerBackend> open();
    ~SdlMixerBackend() override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void playEffect(int id, const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void playSamples(int id, std::shared_ptr<const std::vector<int16_t>> samples) override;

private:
    SdlMixerBackend() = default;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine
