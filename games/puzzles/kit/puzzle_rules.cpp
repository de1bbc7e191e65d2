#include "games/puzzles/kit/puzzle_rules.h"

#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"

#include <array>
#include <span>
#include <utility>

namespace puzzles {
namespace {

constexpr std::string_view kTextMark = "LABEL";

constexpr std::array<const char*, 7> kPraise = {
    "perfect.ogg", "Vary_Good.ogg", "Well_Done.ogg", "amzing.ogg", "Excellent.ogg", "GOOD_JOB.ogg", "owsome.ogg"};
constexpr std::array<const char*, 3> kWrong = {"No.ogg", "ohono.ogg", "wrong_ans123.ogg"};

std::span<const char* const> listOf(Voices list) {
    switch (list) {
    case Voices::Praise: return kPraise;
    case Voices::ShortPraise: return std::span(kPraise).first(3);
    case Voices::Wrong: return kWrong;
    }
    return kPraise;
}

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
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    if (stop == StopEffects::Yes) audio.stopAllEffects();
    const std::span<const char* const> names = listOf(list);
    const int draw = engine::RandomSources::shared().uniformInt(1, static_cast<int>(names.size()));
    const char* file = names[static_cast<size_t>(draw - 1)];
    audio.playEffect(file, false, 1.0f, 0.0f, 1.0f);
    return file;
}

void playTap() { engine::AudioEngine::getInstance().playEffect("Tap Button.ogg", false, 1.0f, 0.0f, 1.0f); }

} // namespace puzzles
