#pragma once
// The keyboard focus of text widgets. At most one field or edit box has the
// keyboard open; typed text, deletes and the return key go to it. The desktop
// host feeds SDL text input through these calls and starts or stops SDL text
// input when isKeyboardOpen() changes; tests call them directly. Like touches,
// typing obeys the global dispatch switch: while it is off, keys are dropped.
// A touch that begins outside the focused widget closes its keyboard when it
// ends (or is cancelled), just before its end reaches the listeners. The
// focused widget carries a focus mark with a blinking caret (focus_mark.h).

#include "engine/scene/node.h"

#include <string>

namespace engine {

// What a text widget does with the keyboard.
class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    // Takes the focus (the widget sends its keyboard-opened event).
    virtual void openKeyboard() = 0;
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void pressReturn() = 0;
    // Ends editing (the widget sends its keyboard-closed event).
    virtual void closeKeyboard() = 0;
    // Whether a touch at this world point belongs to the widget.
    [[nodiscard]] virtual bool ownsPoint(Vec2 world) const = 0;
    // Where the caret stands, in the widget's node space: at the end of its text.
    [[nodiscard]] virtual Rect caretRect() const = 0;
    // The caret is drawn in the colour of the widget's text.
    [[nodiscard]] virtual Color4B caretColor() const = 0;
};

class TextInput {
public:
    // Each returns false when nothing received the input (no focus, switch off).
    static bool typeText(const std::string& utf8);
    static bool deleteBackward();
    static bool pressReturn();
    // Closes the focused widget's keyboard, if any.
    static void closeKeyboard();
    // Tab: the focus moves to the next text widget of the running scene that a click
    // could focus, in tree order, after the last back to the first; false when there is none.
    static bool focusNext();
    [[nodiscard]] static bool isKeyboardOpen();
    // The focused widget's node, or null.
    [[nodiscard]] static Node* focusedNode();

    // ---- for the widgets
    // Gives `target` (living in `node`) the focus; a previous focus closes first.
    static void focus(TextInputTarget* target, Node* node);
    // Drops the focus if `target` has it (no events).
    static void release(TextInputTarget* target);
    [[nodiscard]] static bool hasFocus(const TextInputTarget* target);
    // Forgets the focus (tests, reset).
    static void reset();
};

} // namespace engine
