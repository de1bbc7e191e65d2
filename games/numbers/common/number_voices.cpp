#include "games/numbers/common/number_voices.h"

#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"

using engine::AudioEngine;
using engine::RandomSources;

namespace number_kit {
namespace {

template <size_t N>
void playDrawn(const std::array<const char*, N>& set, int upTo, bool stopFirst) {
    if (stopFirst) AudioEngine::getInstance().stopAllEffects();
    const int n = RandomSources::shared().uniformInt(1, upTo);
    playVoice(set[static_cast<size_t>(n - 1)]);
}

} // namespace

void playVoice(const std::string& file) { AudioEngine::getInstance().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

void praiseVoice() { playDrawn(kPraiseVoices, 7, true); }
void wrongVoice() { playDrawn(kWrongVoices, 3, true); }
void patternPraiseVoice() { playDrawn(kPraiseVoices, 3, false); }
void patternWrongVoice() { playDrawn(kWrongVoices, 3, false); }

void numberVoice(int n) { playVoice(std::to_string(n) + ".ogg"); }

} // namespace number_kit
