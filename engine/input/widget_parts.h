#pragma once
// The pictures and texts the input widgets are made of.

#include "engine/render/label.h"
#include "engine/render/sprite.h"

#include <string>

namespace engine {

// A sprite of `file` anchored at its lower-left corner at (0, 0) of its parent.
[[nodiscard]] Sprite* makeCornerPicture(const std::string& file);
// A one-line label; font files (".ttf", ".otf") are drawn as TrueType, other
// names as system fonts.
[[nodiscard]] Label* makeText(const std::string& text, const std::string& font, float size);

} // namespace engine
