#pragma once
// The in-app panel of one message box: a dimmed full-window backdrop with a box
// holding the title and the message. It claims and swallows every touch (modal)
// and closes on a lift. It re-registers its listener whenever it enters a scene,
// so it can move over a scene that replaced the one it was shown on.

#include "engine/input/event_listener_touch.h"
#include "engine/scene/scene.h"

#include <string>

namespace engine {

class MessageBoxPanel : public Layer {
public:
    static constexpr int kZOrder = 1 << 30;

    static MessageBoxPanel* create(const std::string& message, const std::string& title);
    bool initWithText(const std::string& message, const std::string& title);
    [[nodiscard]] const char* kind() const override { return "MessageBoxPanel"; }

    [[nodiscard]] const std::string& getMessage() const { return m_message; }
    [[nodiscard]] const std::string& getTitle() const { return m_title; }

    void onEnter() override;

private:
    std::string m_message;
    std::string m_title;
    RefPtr<EventListenerTouchOneByOne> m_listener;
};

} // namespace engine
