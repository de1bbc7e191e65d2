/*
 * Keeps the typed text apart from the label that shows it: setters and keyboard input change the
 * fields, then refresh() derives the shown string, colour and content size from them. Font changes
 * replace the label itself through rebuildDisplay(). TextInput holds the keyboard focus, so typing
 * and deleting do nothing unless this field has it. Events go out after the text or focus has
 * changed, so a handler sees the new state.
 */
#include "engine/input/text_field.h"

#include "engine/base/log.h"
#include "engine/input/utf8.h"
#include "engine/input/widget_parts.h"

namespace engine {

TextField* TextField::create() { return createObject<TextField>(); }

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    auto* f = new (std::nothrow) TextField();
    if (!f) return nullptr;
    f->m_placeholder = placeholder;
    f->m_fontName = fontName;
    f->m_fontSize = fontSize;
    // The font must be in place before init(), which builds the label from it and fails when no
    // label can be made.
    if (!f->init()) {
        delete f;
        return nullptr;
    }
    f->autorelease();
    return f;
}

bool TextField::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    rebuildDisplay();
    return m_display != nullptr;
}

void TextField::setFontName(const std::string& name) {
    m_fontName = name;
    rebuildDisplay();
}

void TextField::setFontSize(float size) {
    m_fontSize = size;
    rebuildDisplay();
}

// The new label is made empty and filled by refresh() last, so text, colours and size survive a
// font change. If makeText() fails, m_display stays null and refresh() does nothing.
void TextField::rebuildDisplay() {
    if (m_display) m_display->removeFromParent();
    m_display = makeText("", m_fontName, m_fontSize);
    if (!m_display) return;
    m_display->setHorizontalAlignment(m_alignment);
    m_display->setAnchorPoint({0, 0});
    m_display->setPosition(0, 0);
    Node::addChild(m_display);
    refresh();
}

TextField::~TextField() { TextInput::release(this); }

void TextField::onExit() {
    // The screen is going away: the keyboard goes with it, without events.
    TextInput::release(this);
    Widget::onExit();
}

void TextField::setTextHorizontalAlignment(TextHAlignment a) {
    m_alignment = a;
    if (m_display) m_display->setHorizontalAlignment(a);
}

void TextField::setPlaceHolder(const std::string& text) {
    m_placeholder = text;
    refresh();
}

void TextField::setPlaceHolderColor(const Color4B& color) {
    m_placeholderColor = color;
    refresh();
}

void TextField::setTextColor(const Color4B& color) {
    m_textColor = color;
    refresh();
}

void TextField::setMaxLengthEnabled(bool on) {
    m_maxLengthEnabled = on;
    // The limit starts at 0, so turning it on before setMaxLength() empties the text. Turning it
    // off does not bring cut text back.
    setString(m_text);
}

void TextField::setMaxLength(int length) {
    // Kept from going negative because setString() and insertText() cast it to size_t, where -1
    // would become a huge limit.
    m_maxLength = length < 0 ? 0 : length;
    setString(m_text);
}

void TextField::setPasswordEnabled(bool on) {
    m_password = on;
    refresh();
}

void TextField::setPasswordStyleText(const std::string& style) {
    // One character shows per typed character.
    m_passwordStyle = style.empty() ? "*" : utf8::prefix(style, 1);
    refresh();
}

void TextField::setString(const std::string& text) {
    m_text = m_maxLengthEnabled ? utf8::prefix(text, static_cast<size_t>(m_maxLength)) : text;
    refresh();
}

size_t TextField::getStringLength() const { return utf8::length(m_text); }

std::string TextField::getDisplayedText() const {
    if (m_text.empty()) return m_placeholder;
    if (!m_password) return m_text;
    std::string mask;
    // Counts code points, not bytes: "né" is three bytes in UTF-8 but shows two style characters.
    for (size_t i = 0, n = utf8::length(m_text); i < n; ++i) mask += m_passwordStyle;
    return mask;
}

void TextField::setTouchSize(Size size) {
    m_touchSize = size;
    refresh();
}

void TextField::setTouchAreaEnabled(bool on) {
    m_touchAreaEnabled = on;
    refresh();
}

void TextField::refresh() {
    if (!m_display) return;
    m_display->setString(getDisplayedText());
    m_display->setTextColor(m_text.empty() ? m_placeholderColor : m_textColor);
    setContentSize(m_touchAreaEnabled ? m_touchSize : m_display->getContentSize());
}

Rect TextField::caretRect() const {
    const Size shown = m_display ? m_display->getContentSize() : Size{};
    const float height = shown.height > 0 ? shown.height : m_fontSize;
    // Empty, the caret stands where the first letter will.
    float x = shown.width;
    // The label then shows the placeholder, so its width says nothing about the caret; in a
    // centred field 200 wide, x is 100.
    if (m_text.empty()) {
        const float width = getContentSize().width;
        x = m_alignment == TextHAlignment::LEFT ? 0 : m_alignment == TextHAlignment::CENTER ? width / 2 : width;
    }
    return Rect(x, 0, 2, height);
}

void TextField::send(EventType type) {
    if (!m_events) return;
    // The handler may drop the last other reference to the field or replace m_events while it
    // runs; this reference and the copy outlast the call.
    RefPtr<TextField> keep(this);
    EventCallback callback = m_events;
    callback(this, type);
}

void TextField::openKeyboard() {
    if (isKeyboardOpen()) return;
    // Another focused widget is closed in here, so its closing event comes before this
    // ATTACH_WITH_IME.
    TextInput::focus(this, this);
    send(EventType::ATTACH_WITH_IME);
}

void TextField::closeKeyboard() {
    if (!isKeyboardOpen()) return;
    TextInput::release(this);
    send(EventType::DETACH_WITH_IME);
}

void TextField::insertText(const std::string& utf8) {
    if (!isKeyboardOpen()) return;
    std::string added;
    size_t length = utf8::length(m_text);
    bool returned = false;
    // Room is counted per character: with a limit of 5 and "abcd" held, "xyz" adds only "x". One
    // INSERT_TEXT covers the whole chunk and is sent before a return closes the keyboard.
    for (const std::string& ch : utf8::split(utf8)) {
        if (ch == "\n" || ch == "\r") {
            returned = true;
            break;
        }
        if (m_maxLengthEnabled && length >= static_cast<size_t>(m_maxLength)) {
            logDebug("text field: at its limit of %d characters", m_maxLength);
            break;
        }
        added += ch;
        ++length;
    }
    if (!added.empty()) {
        m_text += added;
        refresh();
        send(EventType::INSERT_TEXT);
    }
    if (returned) pressReturn();
}

void TextField::deleteBackward() {
    if (!isKeyboardOpen() || m_text.empty()) return;
    m_text = utf8::dropLast(m_text);
    refresh();
    send(EventType::DELETE_BACKWARD);
}

} // namespace engine
