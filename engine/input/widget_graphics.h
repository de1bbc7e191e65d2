#pragma once
// How the input widgets (menu items, buttons, scroll views, fields, message
// panels) make their pictures and texts. One place, so the widgets stay plain
// nodes whatever draws them; tests may swap in fixtures with known sizes.

#include "engine/base/types.h"
#include "engine/scene/node.h"

#include <functional>
#include <string>

namespace engine {

struct WidgetGraphics {
    // A picture node showing `file` (content size = the picture's size).
    std::function<Node*(const std::string& file)> createPicture;
    // Replaces the picture a node from createPicture shows (its content size follows).
    std::function<void(Node* picture, const std::string& file)> setPicture;
    // A single-line text node.
    std::function<Node*(const std::string& text, const std::string& font, float size)> createText;
    // Replaces the text of a node from createText (its content size follows).
    std::function<void(Node* text, const std::string& value)> setText;
};

// The graphics in use.
[[nodiscard]] const WidgetGraphics& widgetGraphics();
// Overwrites the graphics in use; members left empty keep the built-in ones.
void setWidgetGraphics(WidgetGraphics graphics);
// Back to the built-in graphics.
void resetWidgetGraphics();

// The built-in picture while no renderer is linked: a node of the placeholder
// size (an empty name gives 0 x 0) that remembers its file.
class WidgetPicture : public Node {
public:
    static constexpr Size kPlaceholderSize{96, 96};
    static WidgetPicture* create(const std::string& file);
    bool init() override { return true; }
    [[nodiscard]] const char* kind() const override { return "Picture"; }
    // Shows `file` instead; the content size becomes its size.
    void setFile(const std::string& file);
    [[nodiscard]] const std::string& getFile() const { return m_file; }

private:
    std::string m_file;
};

// The built-in text while no renderer is linked: a node whose size is estimated
// from the number of characters.
class WidgetText : public Node {
public:
    static WidgetText* create(const std::string& text, const std::string& font, float size);
    bool init() override { return true; }
    [[nodiscard]] const char* kind() const override { return "Text"; }
    // Replaces the text; the content size follows.
    void setText(const std::string& text);
    [[nodiscard]] const std::string& getText() const { return m_text; }
    [[nodiscard]] const std::string& getFontName() const { return m_font; }
    [[nodiscard]] float getFontSize() const { return m_size; }

private:
    std::string m_text;
    std::string m_font;
    float m_size = 12;
};

} // namespace engine
