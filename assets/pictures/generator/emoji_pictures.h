#pragma once
// Pictures of things from the emoji set (Noto Color Emoji, drawn by pango in
// colour), alone or a few composed into one picture.
//
// A look is one or more parts separated by spaces; each part is one emoji with
// optional marks after it:
//   "🍎"            one apple
//   "🍎*5"          five apples (many)
//   "🐘 🪶"          a pair side by side (heavy and light)
//   "🌳 🌳@0.45"     the second drawn at 0.45 of its place (near and far)
//   "🚗#blue"        recoloured (a blue car): red, orange, yellow, green, blue, purple, pink, brown, black, white, grey
//   "📦&🐈@0.6"      the second drawn over the first, in its place (a cat in a box)
// The parts fill the box in one row (two) or a near-square grid (more).

#include "assets/pictures/generator/picture_recipe.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace pictures {

struct EmojiPart {
    std::string glyph;
    int copies = 1;
    double scale = 1;
    bool tinted = false;
    Rgb tint;
    bool over = false; // drawn over the part before it, in the same place
};

// The parts of a look; empty when the look is empty or a mark is malformed.
[[nodiscard]] std::vector<EmojiPart> parseEmoji(const std::string& look);
// How many pictures of the set the look draws (copies counted).
[[nodiscard]] int emojiCount(const std::string& look);
// True when the look parses and the set itself draws every part (no missing
// glyph, no fallback to a plain font).
[[nodiscard]] bool emojiInSet(const std::string& look);
// The colour a tint mark names; false for a name the marks do not know.
bool tintColour(const std::string& name, Rgb& out);

// Draws the look to fill `box` (each picture keeps its proportions).
void paintEmoji(cairo_t* cr, const std::string& look, Box box);

} // namespace pictures
