/*
 * An in-place Fisher-Yates shuffle: each pass settles one slot from the end, so five values take
 * four draws, and a count of 0 or 1 takes none.
 */
#include "games/numbers/common/shuffle.h"

#include "engine/services/random/random_sources.h"

#include <utility>

namespace number_kit {

uint32_t systemDraw() { return engine::RandomSources::shared().arc4random(); }

void randomize(int* values, int count, const DrawSource& draw) {
    for (int n = count; n >= 2; --n) {
        const int j = static_cast<int>(draw() % static_cast<uint32_t>(n));
        std::swap(values[n - 1], values[j]);
    }
}

} // namespace number_kit
