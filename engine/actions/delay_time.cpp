/*
 * Gives a wait its length and nothing else.
 */
#include "engine/actions/delay_time.h"

#include "engine/actions/action_support.h"

namespace engine {

DelayTime* DelayTime::create(float duration) { return createObject<DelayTime>(duration); }

bool DelayTime::init(float duration) { return initDuration(*this, duration, "DelayTime"); }

DelayTime* DelayTime::clone() const {
    DelayTime* a = create(0);
    // Copies the length in ticks, so it needs no conversion back to seconds.
    a->setDurationTicks(m_duration);
    return a;
}

} // namespace engine
