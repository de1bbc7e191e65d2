#include "engine/input/message_box_panel.h"

#include "engine/input/message_box.h"
#include "engine/render/label.h"
#include "engine/scene/director.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kMinWidth = 400;
constexpr float kMaxWidth = 640;
constexpr float kSide = 40;      // text to the box's left and right edges
constexpr float kTop = 28;
constexpr float kGap = 16;       // between title and message
constexpr float kButtonGap = 24; // between the text and the button
constexpr float kBottom = 24;
constexpr float kTitleSize = 30;
constexpr float kMessageSize = 24;
constexpr Size kButtonSize{160, 64};
constexpr Color4B kOkFill{66, 133, 214, 255};

// The text's height when it wraps at `width`; 0 for no text.
float heightOf(const std::string& text, float fontSize, float width) {
    if (text.empty()) return 0;
    Label* probe = Label::createWithSystemFont(text, "", fontSize, {width, 0}, TextHAlignment::CENTER);
    return probe ? probe->getContentSize().height : 0;
}

float widthOf(const std::string& text, float fontSize) {
    if (text.empty()) return 0;
    Label* probe = Label::createWithSystemFont(text, "", fontSize);
    return probe ? probe->getContentSize().width : 0;
}
} // namespace

MessageBoxPanel* MessageBoxPanel::create(const std::string& message, const std::string& title) {
    auto* panel = new (std::nothrow) MessageBoxPanel();
    if (panel && panel->initWithText(message, title)) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

bool MessageBoxPanel::initWithText(const std::string& message, const std::string& title) {
    m_message = message;
    m_title = title;
    // As wide as the longer text on one line, within the bounds; the message wraps inside.
    const float longest = std::max(widthOf(title, kTitleSize), widthOf(message, kMessageSize));
    const float width = std::clamp(longest + 2 * kSide, kMinWidth, kMaxWidth);
    const float textWidth = width - 2 * kSide;
    const float titleHeight = heightOf(title, kTitleSize, textWidth);
    // A message too long for the window is cut to the room left.
    const float winHeight = Director::getInstance()->getWinSize().height;
    const float fixed = kTop + titleHeight + kGap + kButtonGap + kButtonSize.height + kBottom;
    const float messageHeight = std::min(heightOf(message, kMessageSize, textWidth), std::max(0.0f, winHeight - 40 - fixed));
    const float height = fixed + messageHeight - (title.empty() || message.empty() ? kGap : 0);
    if (!initWithBox({width, height})) return false;

    float top = height - kTop;
    if (!title.empty()) {
        addText(title, kTitleSize, top - titleHeight / 2, textWidth);
        top -= titleHeight + kGap;
    }
    if (!message.empty()) {
        if (Label* text = addText(message, kMessageSize, top - messageHeight / 2, textWidth))
            text->setDimensions(textWidth, messageHeight);
    }
    return addButton(kButtonText, kOkFill, kButtonSize, {width / 2, kBottom + kButtonSize.height / 2}) != nullptr;
}

void MessageBoxPanel::onButton(size_t) { MessageBoxes::dismissFront(); }

void MessageBoxPanel::onBack() { MessageBoxes::dismissFront(); }

} // namespace engine
