#pragma once
// The in-app panel of one message box, as the platform's alert: a modal panel
// whose box is sized to its text (the title, then the message wrapped at the
// box width) with one "OK" button. OK or the back key closes it.

#include "engine/input/modal_panel.h"

#include <string>

namespace engine {

class MessageBoxPanel : public ModalPanel {
public:
    static constexpr int kZOrder = 1 << 30;
    static constexpr const char* kButtonText = "OK";

    static MessageBoxPanel* create(const std::string& message, const std::string& title);
    bool initWithText(const std::string& message, const std::string& title);
    [[nodiscard]] const char* kind() const override { return "MessageBoxPanel"; }

    [[nodiscard]] const std::string& getMessage() const { return m_message; }
    [[nodiscard]] const std::string& getTitle() const { return m_title; }
    [[nodiscard]] Node* getOkButton() const { return getButtons().front(); }

protected:
    void onButton(size_t index) override;
    void onBack() override;

private:
    std::string m_message;
    std::string m_title;
};

} // namespace engine
