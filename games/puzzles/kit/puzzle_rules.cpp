#include "games/puzzles/kit/puzzle_rules.h"

#include "core/screen/voices.h"

#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"

#include <utility>

namespace puzzles {
namespace {

constexpr std::string_view kTextMark = "LABEL";

} // namespace

std::optional<std::string> textCardText(std::string_view item) {
    if (!item.starts_with(kTextMark)) return std::nullopt;
    return std::string(item.substr(kTextMark.size()));
}

int labelPosition(std::string_view item) {
    const size_t at = item.find(kTextMark);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

void randomize(int* values, int n) {
    engine::RandomSources& random = engine::RandomSources::shared();
    random.seed48FromTime();
    for (int count = n; count >= 2; --count) {
        const auto pick = static_cast<int>(random.arc4random() % static_cast<uint32_t>(count));
        std::swap(values[count - 1], values[pick]);
    }
}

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
