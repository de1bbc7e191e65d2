#pragma once
// The exit confirmation's panel: a modal panel holding the question and two
// buttons, "Yes" and "No"; the back key answers no.

#include "engine/input/message_box_panel.h"
#include "engine/input/modal_panel.h"

#include <string>

namespace engine {

class ExitConfirmationPanel : public ModalPanel {
public:
    // Just below message boxes, so a box that arrives meanwhile can still be closed.
    static constexpr int kZOrder = MessageBoxPanel::kZOrder - 1;
    static constexpr const char* kQuestion = "Do you want to exit?";

    ENGINE_CREATE_FUNC(ExitConfirmationPanel)
    bool init() override;
    [[nodiscard]] const char* kind() const override { return "ExitConfirmationPanel"; }

    [[nodiscard]] const std::string& getQuestion() const { return m_question; }
    [[nodiscard]] Node* getYesButton() const { return getButtons().at(kYes); }
    [[nodiscard]] Node* getNoButton() const { return getButtons().at(kNo); }

protected:
    void onButton(size_t index) override;
    void onBack() override;

private:
    static constexpr size_t kYes = 0, kNo = 1;
    std::string m_question = kQuestion;
};

} // namespace engine
