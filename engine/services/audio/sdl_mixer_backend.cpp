/*
 * Plays music and effects through SDL2_mixer functions that are looked up at run time and called
 * through g_mix. Effect files become chunks cached by path, while decoded samples get a chunk of
 * their own that lives until its sound is done. g_channelIds links the engine's effect ids to
 * mixer channels; the play calls fill it and the mixer's finished callback clears it. Its mutex is
 * held only around the table and not across mixer calls, because halting a channel runs that
 * callback, which takes the same mutex.
 */
#include "engine/services/audio/sdl_mixer_backend.h"

#include "engine/base/lazy_library.h"
#include "engine/base/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
constexpr int kChannels = 32;

// SDL2_mixer and its decoders are loaded when the device opens, after the first
// frame, not with the program (offscreen runs never load them).
#define ENGINE_MIXER_FUNCTIONS(X)                                                                               \
    X(Mix_OpenAudio) X(Mix_AllocateChannels) X(Mix_ChannelFinished) X(Mix_HaltChannel) X(Mix_HaltMusic)         \
    X(Mix_FreeMusic) X(Mix_FreeChunk) X(Mix_CloseAudio) X(Mix_Quit) X(Mix_LoadMUS) X(Mix_PlayMusic)             \
    X(Mix_VolumeMusic) X(Mix_LoadWAV) X(Mix_PlayChannel) X(Mix_Volume) X(Mix_SetPanning) X(Mix_QuickLoad_RAW)
struct MixerLibs {
// decltype takes each pointer's type from the SDL_mixer header without using the function itself,
// so the program needs no link to the library.
#define ENGINE_MIXER_POINTER(name) decltype(&::name) name = nullptr;
    ENGINE_MIXER_FUNCTIONS(ENGINE_MIXER_POINTER)
#undef ENGINE_MIXER_POINTER
};

bool loadMixer(MixerLibs& libs, std::string& error) {
    const char* soname = "libSDL2_mixer-2.0.so.0";
    void* mixer = openLibrary(soname, error);
    if (!mixer) return false;
// The first function not found ends loadMixer with false, so a table reported as loaded has every
// pointer set.
#define ENGINE_MIXER_RESOLVE(name) \
    if (!resolveSymbol(mixer, soname, #name, libs.name, error)) return false;
    ENGINE_MIXER_FUNCTIONS(ENGINE_MIXER_RESOLVE)
#undef ENGINE_MIXER_RESOLVE
    return true;
}

const MixerLibs* mixerLibs(std::string& error) { return librariesOnce<MixerLibs, loadMixer>(&error); }

// Set once the device opened, which only happens with the functions found.
const MixerLibs* g_mix = nullptr;

// Which effect id plays on each channel; the mixer clears entries from its own thread.
std::mutex g_channelMutex;
// Zero marks a free channel; AudioEngine hands out ids from 1, so no effect is mistaken for one.
std::vector<int> g_channelIds(kChannels, 0);

// Runs on the mixer's thread when a sound ends, or inside Mix_HaltChannel on the caller's thread.
// It must not call the mixer, so it only clears the entry and leaves freeing to sweepDecoded.
void onChannelFinished(int channel) {
    std::lock_guard lock(g_channelMutex);
    if (channel >= 0 && channel < kChannels) g_channelIds[static_cast<size_t>(channel)] = 0;
}

// Adding 0.5 rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 + 0.5 = 90.1, so
// 90.
int toMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
} // namespace

struct SdlMixerBackend::Impl {
    // Loaded once per path and kept until the backend is destroyed, so repeated effects do not
    // read the disk again.
    std::unordered_map<std::string, Mix_Chunk*> chunks;
    Mix_Music* music = nullptr;
    // Decoded sounds: the chunk borrows the samples, so both live until it is done.
    struct Decoded {
        Mix_Chunk* chunk;
        std::shared_ptr<const std::vector<int16_t>> samples;
    };
    std::unordered_map<int, Decoded> decoded;

    void freeDecoded(int id) {
        auto it = decoded.find(id);
        if (it == decoded.end()) return;
        // The chunk must go before the entry is erased, since the entry may hold the last
        // reference to the samples the chunk points at.
        g_mix->Mix_FreeChunk(it->second.chunk);
        decoded.erase(it);
    }
    // Frees the decoded sounds no channel plays any more.
    void sweepDecoded() {
        // Ids are gathered under the lock and freed after it: freeDecoded erases from the map
        // being walked, and the mixer should not be entered with the mutex held.
        std::vector<int> done;
        {
            std::lock_guard lock(g_channelMutex);
            for (const auto& [id, d] : decoded)
                if (std::find(g_channelIds.begin(), g_channelIds.end(), id) == g_channelIds.end()) done.push_back(id);
        }
        for (int id : done) freeDecoded(id);
    }
};

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open() {
    std::string error;
    g_mix = mixerLibs(error);
    if (!g_mix) {
        log("audio: %s", error.c_str());
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // Asks for the rate and two channels that playSamples' raw buffers are in, as those are not
    // converted when wrapped in a chunk.
    if (g_mix->Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    g_mix->Mix_AllocateChannels(kChannels);
    g_mix->Mix_ChannelFinished(onChannelFinished);
    std::unique_ptr<SdlMixerBackend> b(new SdlMixerBackend());
    b->m_impl = std::make_unique<Impl>();
    return b;
}

SdlMixerBackend::~SdlMixerBackend() {
    // Playback stops before the data it reads is freed, and music and chunks are freed while the
    // mixer is still open.
    g_mix->Mix_HaltChannel(-1);
    g_mix->Mix_HaltMusic();
    g_mix->Mix_ChannelFinished(nullptr);
    if (m_impl->music) g_mix->Mix_FreeMusic(m_impl->music);
    for (auto& [path, chunk] : m_impl->chunks) g_mix->Mix_FreeChunk(chunk);
    for (auto& [id, d] : m_impl->decoded) g_mix->Mix_FreeChunk(d.chunk);
    g_mix->Mix_CloseAudio();
    g_mix->Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::lock_guard lock(g_channelMutex);
    // The table is global and outlives this backend, so old ids must not be left for the next one.
    std::fill(g_channelIds.begin(), g_channelIds.end(), 0);
}

void SdlMixerBackend::playMusic(const std::string& path, bool loop) {
    // The old track is stopped and freed before the new one loads, so a failed load leaves
    // silence.
    stopMusic();
    m_impl->music = g_mix->Mix_LoadMUS(path.c_str());
    if (!m_impl->music) {
        log("audio: cannot play music %s", path.c_str());
        return;
    }
    // Music counts plays, so 1 means once; Mix_PlayChannel counts extra repeats, so there once is
    // 0. In both, -1 repeats without end.
    g_mix->Mix_PlayMusic(m_impl->music, loop ? -1 : 1);
}

void SdlMixerBackend::stopMusic() {
    g_mix->Mix_HaltMusic();
    if (m_impl->music) g_mix->Mix_FreeMusic(m_impl->music);
    m_impl->music = nullptr;
}

void SdlMixerBackend::setMusicVolume(float volume) { g_mix->Mix_VolumeMusic(toMixVolume(volume)); }

void SdlMixerBackend::playEffect(int id, const std::string& path, bool loop, float, float pan, float gain) {
    // The lookup inserts a null entry for a new path. A failed load erases it again, so the next
    // play retries the file.
    Mix_Chunk*& chunk = m_impl->chunks[path];
    if (!chunk) chunk = g_mix->Mix_LoadWAV(path.c_str());
    if (!chunk) {
        m_impl->chunks.erase(path);
        log("audio: cannot play effect %s", path.c_str());
        return;
    }
    int channel = g_mix->Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return;  // all channels busy: the effect is skipped
    {
        std::lock_guard lock(g_channelMutex);
        g_channelIds[static_cast<size_t>(channel)] = id;
    }
    g_mix->Mix_Volume(channel, toMixVolume(gain));
    float p = std::clamp(pan, -1.0f, 1.0f);
    // The side panned away from is lowered and the other stays full: pan 0.5 gives left 127 and
    // right 255, pan 0 gives 255 on both.
    auto left = static_cast<Uint8>(255.0f * std::min(1.0f, 1.0f - p));
    auto right = static_cast<Uint8>(255.0f * std::min(1.0f, 1.0f + p));
    g_mix->Mix_SetPanning(channel, left, right);
}

void SdlMixerBackend::stopEffect(int id) {
    int channel = -1;
    {
        std::lock_guard lock(g_channelMutex);
        for (int c = 0; c < kChannels; ++c)
            if (g_channelIds[static_cast<size_t>(c)] == id) channel = c;
    }
    // Done after the lock is released, because the halt calls onChannelFinished on this thread.
    if (channel >= 0) g_mix->Mix_HaltChannel(channel);
    m_impl->freeDecoded(id);
}

void SdlMixerBackend::stopAllEffects() {
    g_mix->Mix_HaltChannel(-1);
    // The halt has already cleared the ids through the callback, so the sweep finds the decoded
    // sounds idle and frees them.
    m_impl->sweepDecoded();
}

void SdlMixerBackend::playSamples(int id, std::shared_ptr<const std::vector<int16_t>> samples) {
    // Sounds that ended since the last call are freed here, so finished samples do not pile up
    // while new ones keep coming.
    m_impl->sweepDecoded();
    if (!samples || samples->empty()) return;
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples->data()));
    // The length is in bytes: one second of stereo at 44100 Hz is 88200 samples, so 176400 bytes.
    Mix_Chunk* chunk = g_mix->Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples->size() * sizeof(int16_t)));
    if (!chunk) return;
    const int channel = g_mix->Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0 || channel >= kChannels) {
        g_mix->Mix_FreeChunk(chunk);
        return;
    }
    {
        std::lock_guard lock(g_channelMutex);
        g_channelIds[static_cast<size_t>(channel)] = id;
    }
    // A channel keeps the volume of its previous effect, so full volume has to be set again.
    g_mix->Mix_Volume(channel, MIX_MAX_VOLUME);
    g_mix->Mix_SetPanning(channel, 255, 255);
    // Holds the samples while the mixer reads them. The id must be new: assigning over an entry
    // would lose its chunk without freeing it.
    m_impl->decoded[id] = {chunk, std::move(samples)};
}

} // namespace engine
