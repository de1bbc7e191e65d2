#pragma once
// What the audio engine was asked to play, for tests (calls are always recorded).

#include "engine/services/audio/audio_engine.h"

#include <string>

namespace testing_support {

// How many times the effect `file` was started since the calls were last cleared.
inline int playedEffectCount(const std::string& file) {
    int n = 0;
    for (const engine::AudioCall& c : engine::AudioEngine::getInstance().calls())
        if (c.op == engine::AudioCall::Op::PlayEffect && c.file == file) ++n;
    return n;
}

} // namespace testing_support
