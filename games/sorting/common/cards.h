#pragma once
// The cards the match-the-hint games show for an item: the blank card
// "Apple2.png" carrying the item's picture, or, for a text card, made fully
// transparent with the text in a label on it. Hints, options, thrown items and
// wagon loads are all such cards.

#include "games/kit/rules/text_card.h"

#include "engine/base/types.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace sorting {

inline constexpr const char* kBlankCard = "Apple2.png";
inline constexpr const char* kCardFont = "GROBOLD.ttf";
inline constexpr float kCardTextSize = 120;
inline const engine::Color3B kGlowColour{255, 0, 255};

enum class CardFont { System, TrueType };

struct CardLook {
    CardFont font = CardFont::System;
    const char* fontName = kCardFont;
    float textSize = kCardTextSize;
    engine::Color3B textColour{0, 0, 0};
    float textScale = 2;
    bool glow = false;   // a magenta glow around the text
    int outline = 0;     // a black outline of this width
    int textZ = 2;
};

struct Card {
    engine::Sprite* sprite = nullptr;
    engine::Label* text = nullptr;
    bool isText = false;
};

// A card for `name`: a picture shows and hides the label; a text card shows the
// text and makes the card transparent. An empty name is an empty card.
[[nodiscard]] Card makeCard(const std::string& name, const CardLook& look);

// Shows `name` on an existing card (the hint change): a picture hides the text,
// sets the picture and makes the card opaque; a text card sets and shows the text
// and makes the card transparent.
void showOnCard(const Card& card, const std::string& name);

// Sets the text's font to `size`, or smaller so that its letters fit `box` (in the
// text's own units, before its scale): a long word or a tall letter keeps to its place.
void fitCardText(engine::Label* text, float size, engine::Size box);

// Red, green and blue each a uniform draw from 0 to 255.
[[nodiscard]] engine::Color3B randomTextColour();

} // namespace sorting
