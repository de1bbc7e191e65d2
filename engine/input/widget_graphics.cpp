/*
 * Keeps one shared table of functions that make and change the widgets' picture and text nodes,
 * and implements the placeholder nodes it starts with. Setting or resetting replaces the table's
 * contents in place, so a reference from widgetGraphics() sees the new functions. Nodes already
 * made stay as they are.
 */
#include "engine/input/widget_graphics.h"

#include "engine/input/utf8.h"

namespace engine {

namespace {
WidgetGraphics builtIn() {
    WidgetGraphics g;
    g.createPicture = [](const std::string& file) -> Node* { return WidgetPicture::create(file); };
    g.setPicture = [](Node* picture, const std::string& file) {
        // A node of another type fails the cast and is left unchanged.
        if (auto* p = dynamic_cast<WidgetPicture*>(picture)) p->setFile(file);
    };
    g.createText = [](const std::string& text, const std::string& font, float size) -> Node* {
        return WidgetText::create(text, font, size);
    };
    g.setText = [](Node* node, const std::string& value) {
        if (auto* t = dynamic_cast<WidgetText*>(node)) t->setText(value);
    };
    return g;
}

WidgetGraphics& current() {
    static WidgetGraphics graphics = builtIn();
    return graphics;
}
} // namespace

const WidgetGraphics& widgetGraphics() { return current(); }

void setWidgetGraphics(WidgetGraphics graphics) {
    // Starts from the built-ins, not the table in use, so an earlier override is dropped when its
    // member is empty here.
    WidgetGraphics g = builtIn();
    if (graphics.createPicture) g.createPicture = std::move(graphics.createPicture);
    if (graphics.setPicture) g.setPicture = std::move(graphics.setPicture);
    if (graphics.createText) g.createText = std::move(graphics.createText);
    if (graphics.setText) g.setText = std::move(graphics.setText);
    current() = std::move(g);
}

void resetWidgetGraphics() { current() = builtIn(); }

WidgetPicture* WidgetPicture::create(const std::string& file) {
    auto* p = createObject<WidgetPicture>();
    if (p) p->setFile(file);
    return p;
}

void WidgetPicture::setFile(const std::string& file) {
    m_file = file;
    setContentSize(file.empty() ? Size{} : kPlaceholderSize);
}

WidgetText* WidgetText::create(const std::string& text, const std::string& font, float size) {
    auto* t = createObject<WidgetText>();
    if (!t) return nullptr;
    t->m_font = font;
    // Must precede setText, which measures with m_size; zero or negative sizes become 12.
    t->m_size = size > 0 ? size : 12;
    t->setText(text);
    return t;
}

// Five characters at size 20 give 60 x 24; an empty text is 0 wide but keeps its line height.
void WidgetText::setText(const std::string& text) {
    m_text = text;
    // Rough metrics: about 0.6 of the size per character, 1.2 of it per line.
    setContentSize({0.6f * m_size * static_cast<float>(utf8::length(text)), 1.2f * m_size});
}

} // namespace engine
