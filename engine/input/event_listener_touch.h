#pragma once
// One-by-one touch listener: every finger is delivered on its own. began decides
// whether the listener claims the touch; moved, ended and cancelled go only to
// claimants. cancelled goes only to a bound cancel callback, never to ended.

#include "engine/base/ref.h"
#include "engine/input/event.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"

#include <functional>

namespace engine {

class EventListenerTouchOneByOne : public EventListener {
public:
    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using TouchCallback = std::function<void(Touch*, Event*)>;

    static EventListenerTouchOneByOne* create() { return createObject<EventListenerTouchOneByOne>(); }
    bool init() { return true; }

    // A swallowing claimant keeps the touch from lower-priority listeners.
    void setSwallowTouches(bool on) { m_swallow = on; }
    [[nodiscard]] bool isSwallowTouches() const { return m_swallow; }

    BeganCallback onTouchBegan;
    TouchCallback onTouchMoved;
    TouchCallback onTouchEnded;
    TouchCallback onTouchCancelled;

    EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne) {}

private:
    bool m_swallow = false;
};

} // namespace engine
