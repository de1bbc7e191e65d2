/*
 * Draws a file name from a fixed list and plays it; the play methods return the name, so the
 * caller knows which voice was chosen.
 */
#include "games/target/common/feedback_voices.h"

#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"

#include <array>

namespace target_kit {
namespace {

constexpr std::array<const char*, 7> kPraise = {"perfect.ogg", "Vary_Good.ogg", "Well_Done.ogg", "amzing.ogg",
                                                "Excellent.ogg", "GOOD_JOB.ogg", "owsome.ogg"};
constexpr std::array<const char*, 4> kWrong = {"No.ogg", "ohono.ogg", "wrong_ans123.ogg", "girl-oops-try-again.ogg"};

} // namespace

const char* pickPraiseVoice() {
    // The draw starts at 1 and the array at 0, hence r - 1 below: a draw of 7 gives index 6.
    const int r = engine::RandomSources::shared().uniformInt(1, static_cast<int>(kPraise.size()));
    return kPraise[static_cast<size_t>(r - 1)];
}

const char* pickWrongVoice(WrongVoices set) {
    // The enum value is the upper bound: Three draws 1 to 3, so index 3, the last voice, is left
    // out.
    const int r = engine::RandomSources::shared().uniformInt(1, static_cast<int>(set));
    return kWrong[static_cast<size_t>(r - 1)];
}

const char* playPraiseVoice() {
    const char* file = pickPraiseVoice();
    playVoice(file);
    return file;
}

const char* playWrongVoice(WrongVoices set) {
    const char* file = pickWrongVoice(set);
    playVoice(file);
    return file;
}

void playVoice(const std::string& file) {
    if (!file.empty()) engine::AudioEngine::getInstance().playEffect(file);
}

} // namespace target_kit
