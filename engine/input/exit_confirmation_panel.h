#pragma once
// The exit confirmation's panel: a dimmed full-window backdrop with a box
// holding the question and two buttons, "Yes" and "No". It claims and swallows
// every touch and consumes every key release while it is up (modal); a button
// acts when a touch that began on it lifts on it, the back key answers no. Like
// a message box panel it re-registers its listeners whenever it enters a scene.

#include "engine/input/event_listener_keyboard.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/message_box_panel.h"
#include "engine/scene/scene.h"

#include <string>

namespace engine {

class ExitConfirmationPanel : public Layer {
public:
    // Just below message boxes, so a box that arrives meanwhile can still be closed.
    static constexpr int kZOrder = MessageBoxPanel::kZOrder - 1;
    static constexpr const char* kQuestion = "Do you want to exit?";

    ENGINE_CREATE_FUNC(ExitConfirmationPanel)
    bool init() override;
    [[nodiscard]] const char* kind() const override { return "ExitConfirmationPanel"; }

    [[nodiscard]] const std::string& getQuestion() const { return m_question; }
    // The buttons (their world boxes are where taps act).
    [[nodiscard]] Node* getYesButton() const { return m_yes; }
    [[nodiscard]] Node* getNoButton() const { return m_no; }

    void onEnter() override;

private:
    enum class Choice { None, Yes, No };
    [[nodiscard]] Choice choiceAt(Vec2 world) const;
    [[nodiscard]] Node* makeButton(Node* box, const char* text, const Color4B& fill, float centreX);

    std::string m_question = kQuestion;
    Node* m_yes = nullptr; // children of the box
    Node* m_no = nullptr;
    Choice m_pressed = Choice::None;
    int m_pressedTouch = -1;
    RefPtr<EventListenerTouchOneByOne> m_touches;
    RefPtr<EventListenerKeyboard> m_keys;
};

} // namespace engine
