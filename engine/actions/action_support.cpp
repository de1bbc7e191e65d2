#include "engine/actions/action_support.h"

#include "engine/base/log.h"

#include <cmath>

namespace engine {

bool initDuration(FiniteTimeAction& action, float seconds, const char* kind) {
    if (!(seconds >= 0) || std::isinf(seconds)) {
        log("%s: bad duration %g; no action created", kind, static_cast<double>(seconds));
        return false;
    }
    // Converting a huge value would overflow the tick count; such a wait is endless.
    if (static_cast<double>(seconds) * kTicksPerSecond >= static_cast<double>(kEndlessTicks)) {
        action.setDurationTicks(kEndlessTicks);
        return true;
    }
    action.setDuration(seconds);
    return true;
}

} // namespace engine
