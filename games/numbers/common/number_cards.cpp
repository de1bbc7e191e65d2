/*
 * Draws distractors again until they are new, against a set that starts with the answer. The
 * answer goes into the last slot, and the shuffle decides where it ends up.
 */
#include "games/numbers/common/number_cards.h"

#include "engine/services/random/random_sources.h"
#include "games/numbers/common/shuffle.h"

#include <set>

namespace number_kit {

std::array<int, kNumberCards> drawCardValues(int answer, int lowest, int highest, const DrawSource& shuffleDraw) {
    std::array<int, kNumberCards> cards{};
    std::set<int> used{answer};
    for (int i = 0; i < kNumberCards - 1; ++i) {
        int v = 0;
        // With fewer than four free values in the range this loop would not end.
        do v = engine::RandomSources::shared().uniformInt(lowest, highest);
        while (used.count(v));
        used.insert(v);
        cards[static_cast<size_t>(i)] = v;
    }
    cards[kNumberCards - 1] = answer;
    randomize(cards.data(), kNumberCards, shuffleDraw);
    return cards;
}

} // namespace number_kit
