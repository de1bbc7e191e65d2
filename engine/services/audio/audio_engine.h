#pragma once
// The app's sound: background music (looping, with a volume) and effects that
// return an id for stop-by-id. An empty or missing file name is silent and
// harmless (it still gets an id). Every call is recorded with its arguments and
// the id it returned, whatever plays the sound; without an opened device (tests,
// offscreen) nothing else happens. A looping effect belongs to the scene that ran
// when it started: when the director lets that scene go, the loop stops (recorded
// as a stop of its id). One-shot effects, the music and loops started while no
// scene runs are left alone.

#include "engine/services/audio/audio_backend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioCall {
    enum class Op { PlayMusic, StopMusic, MusicVolume, PlayEffect, StopEffect, StopAllEffects };
    Op op = Op::PlayEffect;
    std::string file;
    bool loop = false;
    float pitch = 1.0f, pan = 0.0f, gain = 1.0f;
    float volume = 0.0f;
    int id = 0;
    bool silent = false;  // empty or missing file: nothing was played
};

class AudioEngine {
public:
    static AudioEngine& getInstance();

    // Opens the sound device (SDL2_mixer); false, and calls are only recorded, when none opens.
    // Calls held since holdUntilOpen() then play, in their order.
    bool openDevice();
    // Closes the device; later calls are only recorded (held ones are dropped).
    void closeDevice();
    [[nodiscard]] bool isDeviceOpen() const { return m_backend != nullptr; }
    // Plays through `backend` instead (tests); null closes. Held calls play through it.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // The device opens later (opening it is slow and the first frame should not
    // wait): until it does, what would reach it is held, so no sound is lost.
    void holdUntilOpen();
    // A device is open or about to open: sound data is worth decoding.
    [[nodiscard]] bool playsSound() const { return m_backend != nullptr || m_holding; }

    // Replaces the background music; it keeps playing across scene changes.
    void playMusic(const std::string& file, bool loop = true);
    void stopMusic();
    void setMusicVolume(float volume);
    [[nodiscard]] float getMusicVolume() const { return m_musicVolume; }

    // Starts an effect (overlapping effects allowed); returns its id.
    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f, float gain = 1.0f);
    void stopEffect(int id);
    void stopAllEffects();

    // Plays decoded sound (16-bit stereo at kSampleRate, interleaved) once, under
    // `name` (recorded like an effect of that file); returns its id. `audible`
    // false records a silent play (the source has no sound).
    static constexpr int kSampleRate = 44100;
    int playSamples(const std::string& name, std::shared_ptr<const std::vector<int16_t>> samples, bool audible = true);

    [[nodiscard]] const std::vector<AudioCall>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

private:
    AudioEngine() = default;
    void record(AudioCall call);
    // Sends `call` to the device, or holds it while the device is still to open.
    void toDevice(std::function<void(AudioBackend&)> call);
    void playHeld();
    // Resolved path of `file`; "" when empty or missing (logged once per name).
    std::string resolve(const std::string& file);

    std::unique_ptr<AudioBackend> m_backend;
    bool m_holding = false;
    bool m_droppedHeld = false;
    std::vector<std::function<void(AudioBackend&)>> m_held;
    std::vector<AudioCall> m_calls;
    std::vector<std::string> m_reportedMissing;
    struct Loop {
        int id;
        const void* scene;
    };
    std::vector<Loop> m_sceneLoops;
    void stopLoopsOf(const void* scene);
    float m_musicVolume = 1.0f;
    int m_nextId = 1;
};

} // namespace engine
