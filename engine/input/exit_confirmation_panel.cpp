/*
 * Lays out the question above two buttons and turns a press or the back key into an answer for
 * ExitConfirmation.
 */
#include "engine/input/exit_confirmation_panel.h"

#include "engine/input/exit_confirmation.h"

namespace engine {

namespace {
constexpr Size kBoxSize{560, 260};
constexpr Size kButtonSize{180, 72};
constexpr float kQuestionSize = 30;
constexpr Color4B kYesFill{86, 178, 92, 255};
constexpr Color4B kNoFill{226, 96, 84, 255};
} // namespace

bool ExitConfirmationPanel::init() {
    if (!initWithBox(kBoxSize)) return false;
    // The text is centred on height 182 of 260 and may be 520 wide.
    if (!addText(m_question, kQuestionSize, kBoxSize.height * 0.7f, kBoxSize.width - 40)) return false;
    const float buttonY = kBoxSize.height * 0.28f;
    // Yes must be added first: onButton compares the index with kYes, which is 0.
    return addButton("Yes", kYesFill, kButtonSize, {kBoxSize.width * 0.28f, buttonY}) &&
           addButton("No", kNoFill, kButtonSize, {kBoxSize.width * 0.72f, buttonY});
}

void ExitConfirmationPanel::onButton(size_t index) { ExitConfirmation::answer(index == kYes); }

void ExitConfirmationPanel::onBack() { ExitConfirmation::answer(false); }

} // namespace engine
