#include "games/puzzles/kit/puzzle_rules.h"

#include "core/screen/voices.h"
#include "games/kit/rules/timed_shuffle.h"
#include "games/kit/rules/text_card.h"

#include "engine/services/audio/audio_engine.h"

namespace puzzles {

std::optional<std::string> textCardText(std::string_view item) { return kit::textCardText(item); }

int labelPosition(std::string_view item) { return kit::labelPosition(item); }

void randomize(int* values, int n) { kit::randomize(values, n, kit::ShuffleDraws::DownTo2); }

std::string playVoice(Voices list, StopEffects stop) {
    if (stop == StopEffects::Yes) engine::AudioEngine::getInstance().stopAllEffects();
    switch (list) {
    case Voices::Praise: return kit::playPraise(kit::Praise::All);
    case Voices::ShortPraise: return kit::playPraise(kit::Praise::FirstThree);
    case Voices::Wrong: return kit::playWrong(kit::Wrong::FirstThree);
    }
    return {};
}

} // namespace puzzles
