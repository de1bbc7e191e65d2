/*
 * Shuffles an int array in place by swapping from its end, and exchanges two ints on request.
 */
#include "games/kit/rules/timed_shuffle.h"

#include "engine/services/random/random_sources.h"

#include <cstdint>
#include <utility>

namespace kit {

void randomize(int* values, int count, ShuffleDraws draws) {
    engine::RandomSources& random = engine::RandomSources::shared();
    random.seed48FromTime();
    if (!values) return;
    const int last = draws == ShuffleDraws::DownTo1 ? 1 : 2;
    for (int i = count; i >= last; --i) {
        // With count 3 the first draw is 0 to 2 and fills place 2, which later rounds leave alone.
        const auto j = static_cast<int>(random.arc4random() % static_cast<uint32_t>(i));
        std::swap(values[i - 1], values[j]);
    }
}

void swap(int* a, int* b) {
    if (a && b) std::swap(*a, *b);
}

} // namespace kit
