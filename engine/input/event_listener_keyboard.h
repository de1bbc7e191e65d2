#pragma once
// Keyboard listener: key releases with their key code. The device's back key
// (Escape on the desktop) has code kKeyCodeBack.

#include "engine/base/ref.h"
#include "engine/input/event.h"
#include "engine/input/event_listener.h"

#include <functional>

namespace engine {

inline constexpr int kKeyCodeBack = 6;

class EventListenerKeyboard : public EventListener {
public:
    using KeyCallback = std::function<void(int keyCode, Event*)>;

    static EventListenerKeyboard* create() { return createObject<EventListenerKeyboard>(); }
    bool init() { return true; }

    KeyCallback onKeyReleased;

    EventListenerKeyboard() : EventListener(Kind::Keyboard) {}
};

} // namespace engine
