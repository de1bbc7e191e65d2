/*
 * Wraps the shared audio engine and event dispatcher in one-line calls.
 */
#include "games/sorting/common/sounds.h"

#include "core/screen/voices.h"

#include "engine/input/event_dispatcher.h"
#include "engine/services/audio/audio_engine.h"

namespace sorting {

std::string praiseAfterSilence() {
    // The stop comes before the voice, because the other way round it would cut the voice just
    // started.
    engine::AudioEngine::getInstance().stopAllEffects();
    return kit::playPraise();
}

std::string wrongAfterSilence() {
    engine::AudioEngine::getInstance().stopAllEffects();
    return kit::playWrong();
}

void switchTouch(bool on) { engine::EventDispatcher::getInstance()->setEnabled(on); }

void playNoFile() { engine::AudioEngine::getInstance().playEffect("", false, 1.0f, 0.0f, 1.0f); }

} // namespace sorting
