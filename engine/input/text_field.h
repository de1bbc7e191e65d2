#pragma once
// Single-line text field. A tap opens its keyboard (the desktop host then feeds
// it SDL text input); typed text is cut at the maximum length when that is on,
// counted in characters; password mode shows one style character ("*") per
// character typed. The placeholder shows while the text is empty. Events:
// keyboard opened, keyboard closed, text inserted, text deleted. The text is
// never logged.

#include "engine/base/types.h"
#include "engine/input/text_input.h"
#include "engine/input/widget.h"
#include "engine/render/label.h"

#include <functional>
#include <string>

namespace engine {

class TextField : public Widget, public TextInputTarget {
public:
    enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);
    bool init() override;
    [[nodiscard]] const char* kind() const override { return "TextField"; }

    void setPlaceHolder(const std::string& text);
    [[nodiscard]] const std::string& getPlaceHolder() const { return m_placeholder; }
    void setPlaceHolderColor(const Color4B& color);
    [[nodiscard]] const Color4B& getPlaceHolderColor() const { return m_placeholderColor; }
    void setTextColor(const Color4B& color);
    [[nodiscard]] const Color4B& getTextColor() const { return m_textColor; }
    // Font changes rebuild the shown text.
    void setFontName(const std::string& name);
    [[nodiscard]] const std::string& getFontName() const { return m_fontName; }
    void setFontSize(float size);
    [[nodiscard]] float getFontSize() const { return m_fontSize; }
    void setTextHorizontalAlignment(TextHAlignment a);
    [[nodiscard]] TextHAlignment getTextHorizontalAlignment() const { return m_alignment; }

    // With the limit on, text beyond `getMaxLength()` characters is cut off.
    void setMaxLengthEnabled(bool on);
    [[nodiscard]] bool isMaxLengthEnabled() const { return m_maxLengthEnabled; }
    void setMaxLength(int length);
    [[nodiscard]] int getMaxLength() const { return m_maxLength; }
    void setPasswordEnabled(bool on);
    [[nodiscard]] bool isPasswordEnabled() const { return m_password; }
    void setPasswordStyleText(const std::string& style);
    [[nodiscard]] const std::string& getPasswordStyleText() const { return m_passwordStyle; }

    // Replaces the text (cut to the limit); sends no event.
    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return m_text; }
    // Characters in the text.
    [[nodiscard]] size_t getStringLength() const;
    // What the field shows: the placeholder, the text, or its password mask.
    [[nodiscard]] std::string getDisplayedText() const;
    [[nodiscard]] bool isShowingPlaceholder() const { return m_text.empty(); }
    [[nodiscard]] Label* getDisplayNode() const { return m_display; }

    // Replaces the event callback.
    void addEventListener(EventCallback callback) { m_events = std::move(callback); }
    // A fixed touch area instead of the shown text's size.
    void setTouchSize(Size size);
    void setTouchAreaEnabled(bool on);

    // Opens the keyboard (keyboard-opened event) unless it is open.
    void openKeyboard() override;
    void attachWithIME() { openKeyboard(); }
    void detachWithIME() { closeKeyboard(); }
    [[nodiscard]] bool isKeyboardOpen() const { return TextInput::hasFocus(this); }

    // ---- keyboard input while open
    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    // Return ends editing.
    void pressReturn() override { closeKeyboard(); }
    void closeKeyboard() override;
    [[nodiscard]] bool ownsPoint(Vec2 world) const override { return hitTest(world); }
    [[nodiscard]] Rect caretRect() const override;
    [[nodiscard]] Color4B caretColor() const override { return m_textColor; }

    void onExit() override;
    ~TextField() override;

protected:
    void onTapped(Touch* touch) override { openKeyboard(); }

private:
    void refresh();
    void rebuildDisplay();
    void send(EventType type);

    std::string m_text;
    std::string m_placeholder;
    std::string m_fontName;
    float m_fontSize = 20;
    Color4B m_textColor{255, 255, 255, 255};
    Color4B m_placeholderColor{127, 127, 127, 255};
    TextHAlignment m_alignment = TextHAlignment::LEFT;
    bool m_maxLengthEnabled = false;
    int m_maxLength = 0;
    bool m_password = false;
    std::string m_passwordStyle = "*";
    bool m_touchAreaEnabled = false;
    Size m_touchSize;
    EventCallback m_events;
    Label* m_display = nullptr; // child
};

} // namespace engine
