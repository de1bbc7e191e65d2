/*
 * Makes picture or text cards and changes what they show. makeCard pairs a sprite with a child
 * label, and showOnCard later switches the same pair between the two kinds, with testTextCard
 * deciding from the name which one applies. The label exists on picture cards too, only hidden, so
 * a switch never has to create one.
 */
#include "games/sorting/common/cards.h"

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"

#include <algorithm>
#include <cmath>

namespace sorting {
namespace {

engine::Label* makeText(const CardLook& look) {
    engine::Label* text = look.font == CardFont::TrueType
                              ? engine::Label::createWithTTF("", look.fontName, look.textSize)
                              : engine::Label::createWithSystemFont("", look.fontName, look.textSize);
    text->setColor(look.textColour);
    text->setScale(look.textScale);
    if (look.glow) text->enableGlow({kGlowColour.r, kGlowColour.g, kGlowColour.b, 255});
    if (look.outline > 0) text->enableOutline({0, 0, 0, 255}, look.outline);
    return text;
}

// The position is in the sprite's own units, so it depends on the sprite's current content size.
void centre(engine::Label* text, const engine::Sprite* on) {
    const engine::Size size = on->getContentSize();
    text->setPosition({size.width / 2, size.height / 2});
}

} // namespace

Card makeCard(const std::string& name, const CardLook& look) {
    const kit::TextCard test = kit::testTextCard(name);
    Card card;
    card.isText = test.isText();
    card.sprite = engine::Sprite::create(kBlankCard);
    // Without the blank picture an empty sprite takes its place, so there is still a parent for
    // the label.
    if (!card.sprite) card.sprite = engine::Sprite::create();
    if (!card.isText) card.sprite->setTexture(name);
    card.text = makeText(look);
    // Comes after setTexture, so the size read is that of the picture now on the card.
    centre(card.text, card.sprite);
    card.sprite->addChild(card.text, look.textZ);
    if (card.isText) {
        card.text->setString(test.text);
        card.text->setVisible(true);
        // Opacity rather than visibility: hiding the sprite would hide its child label too.
        card.sprite->setOpacity(0);
    } else {
        card.text->setVisible(false);
    }
    return card;
}

void showOnCard(const Card& card, const std::string& name) {
    if (!card.sprite || !card.text) return;
    const kit::TextCard test = kit::testTextCard(name);
    if (test.isText()) {
        card.text->setString(test.text);
        card.text->setVisible(true);
        card.sprite->setOpacity(0);
    } else {
        card.text->setVisible(false);
        card.sprite->setTexture(name);
        card.sprite->setOpacity(255); // a text card before left the card transparent
        card.sprite->setVisible(true);
        centre(card.text, card.sprite);
    }
}

// Shrinks by measuring the drawn letters, at most four times, and never enlarges beyond the size
// asked for. Text without ink is left alone.
void fitCardText(engine::Label* text, float size, engine::Size box) {
    if (!text) return;
    text->setFontSize(size);
    // Letters do not shrink quite in step with the font: a few rounds settle it. The
    // text may already be drawn smaller than asked (a word wider than its box).
    for (int round = 0; round < 4; ++round) {
        const engine::Rect ink = text->getInkBox();
        if (ink.size.width <= 0 || ink.size.height <= 0) return;
        const float k = std::min(box.width / ink.size.width, box.height / ink.size.height);
        if (k >= 1) return;
        // k was measured at the shown size, so that is what it scales: letters 400 wide in a box
        // 300 wide give 0.75, and a shown size of 120 becomes 90.
        size = std::floor(text->getShownFontSize() * k);
        if (size < 1) return;
        text->setFontSize(size);
    }
}

// The draws run red, green, blue, so a repeated random sequence repeats the colours.
engine::Color3B randomTextColour() {
    engine::RandomSources& random = engine::RandomSources::shared();
    const auto r = static_cast<uint8_t>(random.uniformInt(0, 255));
    const auto g = static_cast<uint8_t>(random.uniformInt(0, 255));
    const auto b = static_cast<uint8_t>(random.uniformInt(0, 255));
    return {r, g, b};
}

} // namespace sorting
