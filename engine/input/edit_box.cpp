/*
 * Keeps the typed text and shows it through one of two labels: the text itself, or the placeholder
 * while the text is empty. Setters store a value and then call refresh, while font changes replace
 * the labels first. Input from the keyboard is taken only while the box has the focus, and it
 * updates the text and the labels before the delegate hears of it.
 */
#include "engine/input/edit_box.h"

#include "engine/base/log.h"
#include "engine/input/utf8.h"
#include "engine/input/widget_parts.h"

#include <algorithm>

namespace engine {

EditBox* EditBox::create(Size size, const std::string& backgroundFile) {
    auto* box = new (std::nothrow) EditBox();
    if (!box) return nullptr;
    // Must be set before init, which builds the background from it.
    box->m_backgroundFile = backgroundFile;
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    // Sized after init, so that the background and both labels exist to be fitted.
    box->setContentSize(size);
    box->autorelease();
    return box;
}

bool EditBox::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    m_background = makeCornerPicture(m_backgroundFile);
    Node::addChild(m_background, -1);
    rebuildDisplays();
    return m_display && m_placeholderDisplay;
}

EditBox::~EditBox() { TextInput::release(this); }

void EditBox::onExit() {
    // The screen is going away: the keyboard goes with it, without events.
    TextInput::release(this);
    Widget::onExit();
}

void EditBox::setContentSize(Size size) {
    Node::setContentSize(size);
    if (!m_background) return;
    m_background->setScale(1);
    const Size pic = m_background->getContentSize();
    m_background->setScale(pic.width > 0 ? size.width / pic.width : 1, pic.height > 0 ? size.height / pic.height : 1);
    for (Node* n : {m_display, m_placeholderDisplay})
        if (n) n->setPosition(0, size.height / 2);
}

void EditBox::rebuildDisplays() {
    for (Label** slot : {&m_display, &m_placeholderDisplay}) {
        if (*slot) (*slot)->removeFromParent();
        const bool text = slot == &m_display;
        *slot = makeText("", text ? m_fontName : m_placeholderFontName, text ? m_fontSize : m_placeholderFontSize);
        // A failed label leaves its slot null and skips the refresh; init reports this as failure.
        if (!*slot) return;
        (*slot)->setAnchorPoint({0, 0.5f});
        (*slot)->setPosition(0, getContentSize().height / 2);
        Node::addChild(*slot);
    }
    refresh();
}

void EditBox::setFont(const std::string& name, float size) {
    m_fontName = name;
    m_fontSize = size;
    rebuildDisplays();
}

void EditBox::setFontColor(const Color4B& color) {
    m_fontColor = color;
    refresh();
}

void EditBox::setPlaceHolder(const std::string& text) {
    m_placeholder = text;
    refresh();
}

void EditBox::setPlaceholderFont(const std::string& name, float size) {
    m_placeholderFontName = name;
    m_placeholderFontSize = size;
    rebuildDisplays();
}

void EditBox::setPlaceholderFontColor(const Color4B& color) {
    m_placeholderColor = color;
    refresh();
}

void EditBox::setInputFlag(InputFlag flag) {
    m_inputFlag = flag;
    refresh();
}

void EditBox::setMaxLength(int length) {
    m_maxLength = length;
    setText(m_text);
}

void EditBox::setText(const std::string& text) {
    // The limit counts characters, not bytes, so a character of several bytes is not cut in half.
    m_text = m_maxLength > 0 ? utf8::prefix(text, static_cast<size_t>(m_maxLength)) : text;
    refresh();
}

std::string EditBox::getDisplayedText() const {
    if (m_text.empty()) return m_placeholder;
    if (m_inputFlag != InputFlag::PASSWORD) return m_text;
    // One star for each character, whatever its length in bytes.
    return std::string(utf8::length(m_text), '*');
}

void EditBox::refresh() {
    if (!m_display || !m_placeholderDisplay) return;
    const bool empty = m_text.empty();
    m_display->setString(empty ? std::string() : getDisplayedText());
    m_placeholderDisplay->setString(m_placeholder);
    m_display->setVisible(!empty);
    m_placeholderDisplay->setVisible(empty);
    m_display->setTextColor(m_fontColor);
    m_placeholderDisplay->setTextColor(m_placeholderColor);
}

Rect EditBox::caretRect() const {
    const Size box = getContentSize();
    const float x = m_text.empty() || !m_display ? 0 : std::min(m_display->getContentSize().width, box.width);
    // With font size 20 the caret is 24 high; in a box 40 high it starts at 8, which centres it.
    const float height = std::min(box.height, m_fontSize * 1.2f);
    return Rect(x, (box.height - height) / 2, 2, height);
}

void EditBox::setDelegate(EditBoxDelegate* delegate) {
    m_delegate = delegate;
    // A delegate that is also a Ref shares its alive flag, so getDelegate can return null once it
    // is gone. Any other delegate must outlive the box or be cleared first.
    auto* ref = dynamic_cast<Ref*>(delegate);
    m_delegateAlive = ref ? ref->aliveFlag() : nullptr;
}

EditBoxDelegate* EditBox::getDelegate() const {
    if (m_delegateAlive && !*m_delegateAlive) return nullptr;
    return m_delegate;
}

void EditBox::openKeyboard() {
    if (isKeyboardOpen()) return;
    TextInput::focus(this, this);
    // The callback may drop the last other reference to the box.
    RefPtr<EditBox> keep(this);
    if (EditBoxDelegate* d = getDelegate()) d->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() {
    if (!isKeyboardOpen()) return;
    // Focus goes first, so a callback that calls closeKeyboard again finds it closed and does
    // nothing.
    TextInput::release(this);
    RefPtr<EditBox> keep(this);
    if (EditBoxDelegate* d = getDelegate()) d->editBoxEditingDidEnd(this);
}

void EditBox::pressReturn() {
    if (!isKeyboardOpen()) return;
    RefPtr<EditBox> keep(this);
    closeKeyboard();
    // Fetched afresh, because the editing-ended callback may have replaced or destroyed the
    // delegate.
    if (EditBoxDelegate* d = getDelegate()) d->editBoxReturn(this);
}

void EditBox::changed() {
    refresh();
    RefPtr<EditBox> keep(this);
    if (EditBoxDelegate* d = getDelegate()) d->editBoxTextChanged(this, m_text);
}

void EditBox::insertText(const std::string& utf8) {
    if (!isKeyboardOpen()) return;
    std::string added;
    size_t length = utf8::length(m_text);
    bool returned = false;
    for (const std::string& ch : utf8::split(utf8)) {
        if (ch == "\n" || ch == "\r") {
            returned = true;
            break;
        }
        // With limit 5 and text "abc", inserting "defg" and a newline adds "de" and stops at "f".
        // The newline is not reached, so no return is sent.
        if (m_maxLength > 0 && length >= static_cast<size_t>(m_maxLength)) {
            logDebug("edit box: at its limit of %d characters", m_maxLength);
            break;
        }
        added += ch;
        ++length;
    }
    if (!added.empty()) {
        m_text += added;
        changed();
    }
    if (returned) pressReturn();
}

void EditBox::deleteBackward() {
    if (!isKeyboardOpen() || m_text.empty()) return;
    m_text = utf8::dropLast(m_text);
    changed();
}

} // namespace engine
