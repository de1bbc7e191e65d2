/*
 * Picks and plays short voice files: the praise and wrong-answer pickers choose how much of their
 * list to offer, playOneOf draws one entry, and playOnce hands it to the audio engine.
 */
#include "core/screen/voices.h"

#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"

namespace kit {

int playOnce(const char* file) {
    if (!file) return -1;
    return engine::AudioEngine::getInstance().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

const char* playOneOf(std::span<const char* const> files) {
    if (files.empty()) return nullptr;
    // The empty check above keeps this range from becoming 1 to 0. With three files, draws 1 to 3
    // map to indexes 0 to 2.
    const int draw = engine::RandomSources::shared().uniformInt(1, static_cast<int>(files.size()));
    const char* file = files[static_cast<size_t>(draw - 1)];
    playOnce(file);
    return file;
}

const char* playPraise(Praise set) {
    const std::span<const char* const> all(kPraiseVoices);
    return playOneOf(set == Praise::All ? all : all.first(3));
}

const char* playWrong(Wrong set) {
    const std::span<const char* const> all(kWrongVoices);
    return playOneOf(set == Wrong::WithOops ? all : all.first(3));
}

void playTap() { playOnce(kTapVoice); }

} // namespace kit
