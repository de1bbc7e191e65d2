#pragma once
// What plays the sounds. Paths are already resolved and never empty; ids are the
// engine's own.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void playEffect(int id, const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    // Decoded 16-bit stereo sound at the engine's sample rate, played once under `id`.
    virtual void playSamples(int id, std::shared_ptr<const std::vector<int16_t>> samples) {
        (void)id;
        (void)samples;
    }
};

} // namespace engine
