#pragma once
// A menu holds items (positions relative to the menu) and one swallowing touch
// listener. It claims a touch at its began only when it is enabled, it and every
// ancestor are visible, and an enabled visible item's box holds the point; so a
// hidden menu never blocks what lies below it, and a menu shields what it hits.
// The pressed item shows its selected picture while the finger is on it and is
// activated when the finger lifts on it; a cancel deselects without activation.
// A menu follows one touch at a time. Placed by its lower-left corner, at the
// window's centre unless moved.

#include "engine/base/ref.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/menu_item.h"
#include "engine/scene/scene.h"

#include <vector>

namespace engine {

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* create(MenuItem* item);
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);
    [[nodiscard]] const char* kind() const override { return "Menu"; }

    // Off: the menu claims no touch; a press under way ends without activation.
    void setEnabled(bool on);
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    // The item pressed now, or null.
    [[nodiscard]] MenuItem* getSelectedItem() const { return m_pressed.get(); }
    [[nodiscard]] EventListenerTouchOneByOne* getTouchListener() const { return m_listener.get(); }

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    // Front-most enabled, visible item whose box holds the point.
    [[nodiscard]] MenuItem* itemAt(Vec2 world) const;
    void clearPress();

    bool m_enabled = true;
    RefPtr<EventListenerTouchOneByOne> m_listener;
    WeakPtr<MenuItem> m_pressed;
    int m_touchId = -1;
};

} // namespace engine
