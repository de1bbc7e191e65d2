#pragma once
// The one-by-one touch listener of a screen, wired in one call:
//   kit::listenToTouches(this);
// routes touches to the screen's onTouchBegan (returning bool), onTouchMoved and
// onTouchEnded, and to onTouchCancelled when the screen has one. The listener
// belongs to the screen (scene-graph priority, dropped with it) and does not
// swallow touches, so the overlay on top still gets its own.

#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/touch.h"

namespace kit {

enum class Input { Unchanged, TurnOn };

template <class Screen>
engine::EventListenerTouchOneByOne* listenToTouches(Screen* screen, Input input = Input::Unchanged) {
    using engine::Event;
    using engine::Touch;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [screen](Touch* t, Event* e) { return screen->onTouchBegan(t, e); };
    listener->onTouchMoved = [screen](Touch* t, Event* e) { screen->onTouchMoved(t, e); };
    listener->onTouchEnded = [screen](Touch* t, Event* e) { screen->onTouchEnded(t, e); };
    if constexpr (requires(Touch* t, Event* e) { screen->onTouchCancelled(t, e); })
        listener->onTouchCancelled = [screen](Touch* t, Event* e) { screen->onTouchCancelled(t, e); };
    engine::EventDispatcher* dispatcher = engine::EventDispatcher::getInstance();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, screen);
    if (input == Input::TurnOn) dispatcher->setEnabled(true);
    return listener;
}

// A touch's point in the space of `node` (its children's positions).
[[nodiscard]] inline engine::Vec2 touchIn(const engine::Node* node, const engine::Touch* touch) {
    return node->convertToNodeSpace(touch->getLocation());
}

} // namespace kit
