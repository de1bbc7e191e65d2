#pragma once
// Edit box: a box of a given size with a background picture stretched over it,
// a left-aligned text, a placeholder, an optional maximum length (characters;
// 0 or less means none) and keyboard hints (input mode, input flag, return
// key) that are recorded for the platform keyboard. A tap opens its keyboard.
// The delegate hears editing began, editing ended, text changed and return
// (return ends editing first). A delegate that is a Ref is held weakly.

#include "engine/base/types.h"
#include "engine/input/text_input.h"
#include "engine/input/widget.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"

#include <memory>
#include <string>

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) {}
    virtual void editBoxEditingDidEnd(EditBox* box) {}
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    virtual void editBoxReturn(EditBox* box) = 0;
};

class EditBox : public Widget, public TextInputTarget {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag { PASSWORD, SENSITIVE, INITIAL_CAPS_WORD, INITIAL_CAPS_SENTENCE, INITIAL_CAPS_ALL_CHARACTERS, LOWERCASE_ALL_CHARACTERS };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

    static EditBox* create(Size size, const std::string& backgroundFile);
    bool init() override;
    [[nodiscard]] const char* kind() const override { return "EditBox"; }

    [[nodiscard]] const std::string& getBackgroundFile() const { return m_backgroundFile; }
    [[nodiscard]] Sprite* getBackground() const { return m_background; }
    // Resizes the box; the background stretches over it.
    void setContentSize(Size size) override;

    void setFont(const std::string& name, float size);
    [[nodiscard]] const std::string& getFontName() const { return m_fontName; }
    [[nodiscard]] float getFontSize() const { return m_fontSize; }
    void setFontColor(const Color3B& color) { setFontColor(Color4B{color.r, color.g, color.b, 255}); }
    void setFontColor(const Color4B& color);
    [[nodiscard]] const Color4B& getFontColor() const { return m_fontColor; }
    void setPlaceHolder(const std::string& text);
    [[nodiscard]] const std::string& getPlaceHolder() const { return m_placeholder; }
    void setPlaceholderFont(const std::string& name, float size);
    void setPlaceholderFontSize(float size) { setPlaceholderFont(m_placeholderFontName, size); }
    [[nodiscard]] const std::string& getPlaceholderFontName() const { return m_placeholderFontName; }
    [[nodiscard]] float getPlaceholderFontSize() const { return m_placeholderFontSize; }
    void setPlaceholderFontColor(const Color3B& color) { setPlaceholderFontColor(Color4B{color.r, color.g, color.b, 255}); }
    void setPlaceholderFontColor(const Color4B& color);
    [[nodiscard]] const Color4B& getPlaceholderFontColor() const { return m_placeholderColor; }

    void setInputMode(InputMode mode) { m_inputMode = mode; }
    [[nodiscard]] InputMode getInputMode() const { return m_inputMode; }
    // PASSWORD masks the shown text with "*"; the others are keyboard hints.
    void setInputFlag(InputFlag flag);
    [[nodiscard]] InputFlag getInputFlag() const { return m_inputFlag; }
    void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    [[nodiscard]] KeyboardReturnType getReturnType() const { return m_returnType; }
    // <= 0: no limit. Text already longer is cut.
    void setMaxLength(int length);
    [[nodiscard]] int getMaxLength() const { return m_maxLength; }

    // Replaces the text (cut to the limit); tells nobody.
    void setText(const std::string& text);
    [[nodiscard]] const std::string& getText() const { return m_text; }
    [[nodiscard]] std::string getDisplayedText() const;
    [[nodiscard]] bool isShowingPlaceholder() const { return m_text.empty(); }
    [[nodiscard]] Label* getDisplayNode() const { return m_display; }
    [[nodiscard]] Label* getPlaceholderNode() const { return m_placeholderDisplay; }

    void setDelegate(EditBoxDelegate* delegate);
    [[nodiscard]] EditBoxDelegate* getDelegate() const;

    // Opens the keyboard (editing began) unless it is open.
    void openKeyboard() override;
    [[nodiscard]] bool isKeyboardOpen() const { return TextInput::hasFocus(this); }

    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void pressReturn() override;
    void closeKeyboard() override;
    [[nodiscard]] bool ownsPoint(Vec2 world) const override { return hitTest(world); }
    [[nodiscard]] Rect caretRect() const override;
    [[nodiscard]] Color4B caretColor() const override { return m_fontColor; }

    void onExit() override;
    ~EditBox() override;

protected:
    void onTapped(Touch* touch) override { openKeyboard(); }

private:
    void refresh();
    void rebuildDisplays();
    void changed();

    std::string m_backgroundFile;
    Sprite* m_background = nullptr;        // child
    Label* m_display = nullptr;            // child: the text
    Label* m_placeholderDisplay = nullptr; // child
    std::string m_text;
    std::string m_placeholder;
    std::string m_fontName;
    float m_fontSize = 20;
    std::string m_placeholderFontName;
    float m_placeholderFontSize = 20;
    Color4B m_fontColor{255, 255, 255, 255};
    Color4B m_placeholderColor{127, 127, 127, 255};
    InputMode m_inputMode = InputMode::ANY;
    InputFlag m_inputFlag = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType m_returnType = KeyboardReturnType::DEFAULT;
    int m_maxLength = 0;
    EditBoxDelegate* m_delegate = nullptr;
    std::shared_ptr<const bool> m_delegateAlive; // set when the delegate is a Ref
};

} // namespace engine
