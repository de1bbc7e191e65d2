/*
 * Makes time-based seeds repeatable: the shared random sources read the director's seconds,
 * floored, so 2.9 gives 2.
 */
#include "app/virtual_time.h"

#include "engine/scene/director.h"
#include "engine/services/random/random_sources.h"

#include <cmath>
#include <cstdint>

namespace lumakin {

void seedTimeFromVirtualClock() {
    engine::RandomSources::shared().setTimeSource(
        [] { return static_cast<int64_t>(std::floor(engine::Director::getInstance()->seconds())); });
}

} // namespace lumakin
