// The flash cards' pictures. The word pictures come from the list the content
// generator writes with the content files (cards_play_words.h); the rest are
// the scenery both scenes name. Sizes are where the scenes show them, in
// 1024 x 768 design pixels.

#include "assets/pictures/generator/table_kit.h"
#include "assets/pictures/tables/cards_play_words.h"

#include <cstring>
#include <string_view>

namespace pictures::tables {

namespace {

constexpr const char* kNumberNames[] = {"One",      "Two",     "Three",     "Four",     "Five",    "Six",     "Seven",
                                        "Eight",    "Nine",    "Ten",       "Eleven",   "Twelve",  "Thirteen",
                                        "Fourteen", "Fifteen", "Sixteen",   "Seventeen", "Eighteen", "Nineteen",
                                        "Twenty"};

// What a word card shows: a number name that many stars, a letter of the Hindi
// sheets itself, anything else the thing, shape or colour it names.
Recipe wordPicture(Recipe r, Rgb shapeColour) {
    if (static_cast<unsigned char>(r.text[0]) >= 0x80 || r.text == "Zero") return asWords(r);
    if (r.text == "Stomach") return showingShape(r, Shape::Stomach, {0.95, 0.55, 0.6}); // no set draws one
    if (r.text == "Sink") return showingEmoji(r, "⚓"); // beside "Float": what goes down in water
    if (r.text == "Heart") return showingEmoji(r, "🫀"); // with the lungs and the stomach
    for (int n = 1; n <= 20; ++n)
        if (r.text == kNumberNames[n - 1]) {
            std::string stars = "⭐*";
            stars += std::to_string(n);
            return showingEmoji(r, stars);
        }
    return shown(r, r.text == "Table" ? kWood : shapeColour);
}

} // namespace

Table cards_play() {
    const Style& s = styleOf("cards_play");
    Table t;
    for (const CardWord& w : kCardWords) {
        // The fish-tank cards stand bigger on their tablet than the sheets' pictures; their word is on the
        // text card beside them. A sheet's picture carries its word under it only where no label says it.
        const bool tank = std::string_view(w.file).starts_with("flash_");
        const int side = tank ? 240 : 200;
        Recipe card = wordPicture(item(w.file, w.caption, s, side, side), kPurple);
        if (w.captioned && card.shows != Shows::Text && card.shows != Shows::Drawing) card = captioned(card);
        t.pictures.push_back(card);
    }

    // The sheets' backgrounds, one per family of sheets.
    t.pictures.push_back(background("FC_BG_Letters.png", Motif::Paper, {0.98, 0.93, 0.8}, {0.93, 0.82, 0.62}));
    t.pictures.push_back(background("FC_BG_Numbers.png", Motif::Paper, {0.85, 0.93, 1.0}, {0.7, 0.84, 0.96}));
    t.pictures.push_back(background("FC_BG_Colours.png", Motif::Paper, {1.0, 0.96, 0.92}, {0.95, 0.88, 0.9}));
    t.pictures.push_back(background("FC_BG_Shapes.png", Motif::Paper, {0.92, 0.97, 0.88}, {0.8, 0.9, 0.72}));
    t.pictures.push_back(background("FC_BG_Themes.png", Motif::Meadow, {0.72, 0.88, 1.0}, {0.55, 0.8, 0.42}));
    t.pictures.push_back(background("FC_BG_Body.png", Motif::Paper, {0.99, 0.91, 0.86}, {0.9, 0.78, 0.7}));

    // Counting things; the splash the colour sheets tint (white, so the tint shows as it is); the shapes.
    t.pictures.push_back(shape("FC_Count_Star.png", Shape::Star, kSun, 70, 70));
    t.pictures.push_back(shape("FC_Ten_Stick.png", Shape::Rectangle, kBlue, 44, 300));
    t.pictures.push_back(shape("FC_Unit_Bead.png", Shape::Circle, kCoral, 60, 60));
    t.pictures.push_back(shape("FC_Colour_Splash.png", Shape::Splash, kWhite, 300, 300));
    const struct {
        const char* file;
        Shape shape;
        Rgb fill;
    } shapes[] = {{"FC_Shape_Circle.png", Shape::Circle, kCoral},        {"FC_Shape_Square.png", Shape::Square, kBlue},
                  {"FC_Shape_Triangle.png", Shape::Triangle, kGreen},    {"FC_Shape_Star.png", Shape::Star, kSun},
                  {"FC_Shape_Oval.png", Shape::Oval, kPink},             {"FC_Shape_Pentagon.png", Shape::Pentagon, kTeal},
                  {"FC_Shape_Hexagon.png", Shape::Hexagon, kPurple},     {"FC_Shape_Rectangle.png", Shape::Rectangle, kOrange},
                  {"FC_Shape_Semicircle.png", Shape::Semicircle, kCoral}};
    for (const auto& sh : shapes) t.pictures.push_back(shape(sh.file, sh.shape, sh.fill, 220, 220));
    // The body-part sheets' hot spots over the figure (hidden while the sheet plays).
    t.pictures.push_back({.name = "FC_Hot_Spot.png", .kind = Kind::Veil, .width = 50, .height = 50,
                          .fill = {1, 1, 1, 0.3}});

    // The fish tank and the card popup's tablet (its shade is the puzzles' veil). The tablet is the tray along the
    // popup's bottom: centred at design y 73, it is 140 high so that it ends inside the screen; the cards show above it.
    t.pictures.push_back(background("flashcard_bg.png", Motif::Paper, {0.7, 0.86, 1.0}, {0.96, 0.86, 0.62}));
    t.pictures.push_back(panel("flashcard_fish_glass_Behind.png", 380, 300, {0.55, 0.8, 0.95}, {0.3, 0.55, 0.75}));
    Recipe sand = panel("flashcard_Behind_up.png", 380, 300, {0.93, 0.82, 0.55}, {0.75, 0.6, 0.35});
    sand.card = {10, 240, 360, 50};
    t.pictures.push_back(sand);
    t.pictures.push_back(figure("flashcard_Fish.png", Motif::Fish, 140, 110, {1.0, 0.55, 0.15}, {1.0, 0.85, 0.3}));
    t.pictures.push_back({.name = "flashcard_fish_Glass_UP.png", .kind = Kind::Veil, .width = 380, .height = 300,
                          .fill = {0.85, 0.95, 1.0, 0.18}});
    t.pictures.push_back(panel("jigso_tablet.png", 940, 140, {0.98, 0.96, 0.9}, kPurple));
    return t;
}

} // namespace pictures::tables
