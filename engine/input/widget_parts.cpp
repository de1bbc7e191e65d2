/*
 * Makes widget sprites and labels, picking the label factory by the font name's ending.
 */
#include "engine/input/widget_parts.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
bool isFontFile(const std::string& name) {
    // For a shorter name, size() - 4 would wrap around and substr would throw.
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    // Lets "Title.TTF" match too; unsigned char keeps tolower defined for non-ASCII bytes.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".ttf" || ext == ".otf";
}
} // namespace

Sprite* makeCornerPicture(const std::string& file) {
    Sprite* s = Sprite::create(file);
    s->setAnchorPoint({0, 0});
    s->setPosition(0, 0);
    return s;
}

Label* makeText(const std::string& text, const std::string& font, float size) {
    return isFontFile(font) ? Label::createWithTTF(text, font, size) : Label::createWithSystemFont(text, font, size);
}

} // namespace engine
