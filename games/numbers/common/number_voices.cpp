/*
 * Passes voice requests on to the kit. The general pair silences running effects first so the new
 * voice is heard alone; the others play over them.
 */
#include "games/numbers/common/number_voices.h"

#include "engine/services/audio/audio_engine.h"

namespace number_kit {

void praiseVoice() {
    engine::AudioEngine::getInstance().stopAllEffects();
    kit::playPraise();
}

void wrongVoice() {
    engine::AudioEngine::getInstance().stopAllEffects();
    kit::playWrong();
}

void patternPraiseVoice() { kit::playPraise(kit::Praise::FirstThree); }
void patternWrongVoice() { kit::playWrong(); }

void numberVoice(int n) { kit::playOnce((std::to_string(n) + ".ogg").c_str()); }

} // namespace number_kit
