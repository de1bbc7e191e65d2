/*
 * Gives the puzzles one set of shared rules: text cards, the shuffle and the voices are forwarded
 * to the games kit with its variant chosen here, while the touch test and the dealing of places
 * are worked out on the spot.
 */
#include "games/puzzles/kit/puzzle_rules.h"

#include "core/screen/voices.h"
#include "games/kit/rules/timed_shuffle.h"
#include "games/kit/rules/text_card.h"

#include "engine/scene/node.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"

#include <algorithm>

namespace puzzles {

std::optional<std::string> textCardText(std::string_view item) { return kit::textCardText(item); }

int labelPosition(std::string_view item) { return kit::labelPosition(item); }

bool fullyShown(const engine::Node* layer) {
    return layer && layer->getScaleX() == 1.0f && layer->getScaleY() == 1.0f;
}

void randomize(int* values, int n) { kit::randomize(values, n, kit::ShuffleDraws::DownTo2); }

// nth counts down on free places only. With count 3 and remainders 1, 1, 0, item 0 takes place 1,
// item 1 passes over it to place 2, and item 2 gets place 0: the result is {2, 0, 1}.
std::vector<int> dealPlaces(int count) {
    std::vector<int> item(static_cast<size_t>(std::max(count, 0)), -1);
    for (int a = 0; a < count; ++a) {
        int nth = static_cast<int>(engine::RandomSources::shared().arc4random() % static_cast<uint32_t>(count - a));
        for (int& held : item)
            if (held < 0 && nth-- == 0) {
                held = a;
                break;
            }
    }
    return item;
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
