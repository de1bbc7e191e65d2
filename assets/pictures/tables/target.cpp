// The find-the-target family's pictures (drawn from the list in generator/target_pictures.cpp),
// the bubble and cloud scenery and the item cards of the bubble content files.

#include "assets/pictures/generator/table_kit.h"
#include "assets/pictures/tables/target_bubble_items.h"

#include <string_view>

namespace pictures::tables {

namespace {

// The shape sheets' items are the shapes; the solids a thing of their shape.
struct ShapeItem {
    const char* text;
    Shape shape;
};
constexpr ShapeItem kShapes[] = {
    {"Circle", Shape::Circle},   {"Heart", Shape::Heart},         {"Hexagon", Shape::Hexagon},
    {"Oval", Shape::Oval},       {"Pentagon", Shape::Pentagon},   {"Rectangle", Shape::Rectangle},
    {"Semicircle", Shape::Semicircle}, {"Square", Shape::Square}, {"Triangle", Shape::Triangle},
    {"Pyramid", Shape::Pyramid}, {"Sphere", Shape::Sphere}, // the solids themselves, shaded
};
struct Solid {
    const char* text;
    const char* emoji;
};
constexpr Solid kSolids[] = {{"Cone", "🍦"}, {"Cube", "🧊"}, {"Cylinder", "🥫"}, {"Intestine", "=intestine"}};

Recipe bubbleItem(const BubbleItemCard& card, const Style& s) {
    Recipe r = item(card.file, card.text, s, 240, 240);
    const std::string_view text = card.text;
    // every sheet showing this heart is about the body (the organs' clouds and shells): the heart in the chest
    if (std::string_view(card.file) == "Bubble_Item_Heart.png") return showingEmoji(r, "🫀");
    for (const ShapeItem& k : kShapes)
        if (text == k.text) return showingShape(r, k.shape, k.shape == Shape::Heart ? Rgb{0.9, 0.2, 0.3} : s.edge);
    for (const Solid& k : kSolids)
        if (text == k.text) return showingEmoji(r, k.emoji);
    if (text == "Purple") return showingColour(r, kPurple);
    if (text == "Ka") return asWords(r); // the letter the sheet teaches
    return showing(r);
}

} // namespace

Table target() {
    const Style& s = styleOf("target");
    Table t{targetGamePictures(), {}};
    // The grid's bubble: about 150 pixels, so neighbouring cells (206 x 160 apart) never overlap.
    Recipe bubble = shape("big_Bubules.png", Shape::Circle, {0.75, 0.9, 1.0, 0.55}, 150, 150);
    t.pictures.push_back(bubble);
    t.pictures.push_back(background("bubble_background.png", Motif::Sea, {0.55, 0.82, 0.98}, {0.2, 0.5, 0.8}));
    t.pictures.push_back(background("cloud_bg.png", Motif::Meadow, {0.5, 0.75, 0.98}, {0.85, 0.95, 1.0}));
    // "Cloude_object.png" comes from the sorting pictures.
    // The conches the bubbles rise from, 180 wide at 211 apart ("magic_bg.png" and its curtain come from the
    // number pictures).
    t.pictures.push_back(showingShape(shape("bubble_box.png", Shape::Conch, {0.98, 0.75, 0.62}, 180, 100), Shape::Conch, {}));
    for (const BubbleItemCard& card : kBubbleItemCards) t.pictures.push_back(bubbleItem(card, s));
    return t;
}

} // namespace pictures::tables
