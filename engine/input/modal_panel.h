#pragma once
// What the platform's modal panels share (message boxes, the exit confirmation):
// a dimmed full-window backdrop with an opaque box in the middle holding texts
// and buttons. While the panel is up every touch stops at it and every key
// release is consumed; a button acts when a touch that began on it lifts on it,
// and the back key calls onBack(). The panel registers its listeners again
// whenever it enters a scene, so it can move over a scene that replaced its own.

#include "engine/input/event_listener_keyboard.h"
#include "engine/input/event_listener_touch.h"
#include "engine/scene/scene.h"

#include <string>
#include <vector>

namespace engine {

class Label;

class ModalPanel : public Layer {
public:
    static constexpr Color4B kBackdrop{0, 0, 0, 150};
    static constexpr Color4B kBoxColor{255, 255, 255, 255};

    // The opaque box (a child of the panel).
    [[nodiscard]] LayerColor* getBox() const { return m_box; }
    // The buttons in the order they were added (their world boxes are where taps act).
    [[nodiscard]] const std::vector<Node*>& getButtons() const { return m_buttons; }

    void onEnter() override;

protected:
    // Builds the backdrop, the box of `size` centred in the window and the listeners.
    bool initWithBox(Size size);
    // A black text centred at (box width / 2, centreY) in the box, wrapping at `width`.
    Label* addText(const std::string& text, float fontSize, float centreY, float width);
    // A filled button with a white caption, centred at `centre` in the box.
    Node* addButton(const std::string& caption, const Color4B& fill, Size size, Vec2 centre);

    // A tap on button `index` (the panel may close itself here).
    virtual void onButton(size_t index) = 0;
    virtual void onBack() = 0;

private:
    [[nodiscard]] int buttonAt(Vec2 world) const;

    LayerColor* m_box = nullptr; // child
    std::vector<Node*> m_buttons; // children of the box
    int m_pressed = -1;
    int m_pressedTouch = -1;
    RefPtr<EventListenerTouchOneByOne> m_touches;
    RefPtr<EventListenerKeyboard> m_keys;
};

} // namespace engine
