#include "engine/services/audio/sdl_mixer_backend.h"

#include "engine/base/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
constexpr int kChannels = 32;

// Which effect id plays on each channel; the mixer clears entries from its own thread.
std::mutex g_channelMutex;
std::vector<int> g_channelIds(kChannels, 0);

void onChannelFinished(int channel) {
    std::lock_guard lock(g_channelMutex);
    if (channel >= 0 && channel < kChannels) g_channelIds[static_cast<size_t>(channel)] = 0;
}

int toMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
} // namespace

struct SdlMixerBackend::Impl {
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
        Mix_FreeChunk(it->second.chunk);
        decoded.erase(it);
    }
    // Frees the decoded sounds no channel plays any more.
    void sweepDecoded() {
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
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(onChannelFinished);
    std::unique_ptr<SdlMixerBackend> b(new SdlMixerBackend());
    b->m_impl = std::make_unique<Impl>();
    return b;
}

SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_ChannelFinished(nullptr);
    if (m_impl->music) Mix_FreeMusic(m_impl->music);
    for (auto& [path, chunk] : m_impl->chunks) Mix_FreeChunk(chunk);
    for (auto& [id, d] : m_impl->decoded) Mix_FreeChunk(d.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::lock_guard lock(g_channelMutex);
    std::fill(g_channelIds.begin(), g_channelIds.end(), 0);
}

void SdlMixerBackend::playMusic(const std::string& path, bool loop) {
    stopMusic();
    m_impl->music = Mix_LoadMUS(path.c_str());
    if (!m_impl->music) {
        log("audio: cannot play music %s", path.c_str());
        return;
    }
    Mix_PlayMusic(m_impl->music, loop ? -1 : 1);
}

void SdlMixerBackend::stopMusic() {
    Mix_HaltMusic();
    if (m_impl->music) Mix_FreeMusic(m_impl->music);
    m_impl->music = nullptr;
}

void SdlMixerBackend::setMusicVolume(float volume) { Mix_VolumeMusic(toMixVolume(volume)); }

void SdlMixerBackend::playEffect(int id, const std::string& path, bool loop, float, float pan, float gain) {
    Mix_Chunk*& chunk = m_impl->chunks[path];
    if (!chunk) chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        m_impl->chunks.erase(path);
        log("audio: cannot play effect %s", path.c_str());
        return;
    }
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return;  // all channels busy: the effect is skipped
    {
        std::lock_guard lock(g_channelMutex);
        g_channelIds[static_cast<size_t>(channel)] = id;
    }
    Mix_Volume(channel, toMixVolume(gain));
    float p = std::clamp(pan, -1.0f, 1.0f);
    auto left = static_cast<Uint8>(255.0f * std::min(1.0f, 1.0f - p));
    auto right = static_cast<Uint8>(255.0f * std::min(1.0f, 1.0f + p));
    Mix_SetPanning(channel, left, right);
}

void SdlMixerBackend::stopEffect(int id) {
    int channel = -1;
    {
        std::lock_guard lock(g_channelMutex);
        for (int c = 0; c < kChannels; ++c)
            if (g_channelIds[static_cast<size_t>(c)] == id) channel = c;
    }
    if (channel >= 0) Mix_HaltChannel(channel);
    m_impl->freeDecoded(id);
}

void SdlMixerBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
    m_impl->sweepDecoded();
}

void SdlMixerBackend::playSamples(int id, std::shared_ptr<const std::vector<int16_t>> samples) {
    m_impl->sweepDecoded();
    if (!samples || samples->empty()) return;
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples->data()));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples->size() * sizeof(int16_t)));
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0 || channel >= kChannels) {
        Mix_FreeChunk(chunk);
        return;
    }
    {
        std::lock_guard lock(g_channelMutex);
        g_channelIds[static_cast<size_t>(channel)] = id;
    }
    Mix_Volume(channel, MIX_MAX_VOLUME);
    Mix_SetPanning(channel, 255, 255);
    m_impl->decoded[id] = {chunk, std::move(samples)};
}

} // namespace engine
