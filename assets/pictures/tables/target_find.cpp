// The animal pick's landscape and cards, and the hidden-object scenes, panel and
// cards (the cards come from the content files, target_find_items.h).

#include "assets/pictures/generator/table_kit.h"
#include "assets/pictures/tables/target_find_items.h"

#include <string>
#include <string_view>

namespace pictures::tables {

namespace {

// Things the dictionary has no word for: the solid shapes by a thing of that
// shape, and the closest honest picture of the rest.
struct Shown {
    const char* file;
    const char* emoji;
};
constexpr Shown kShown[] = {
    {"Hidden_Cone.png", "🍦"},  {"Hidden_Cube.png", "🧊"},   {"Hidden_Cylinder.png", "🥫"},
    {"Hidden_Eraser.png", "=eraser"},
    {"Hidden_Glue.png", "🧴"},  {"Hidden_Pillow.png", "=pillow"},  {"Hidden_Stick.png", "🪵"},
    {"Hidden_Top.png", "=spinning top"}, {"Hidden_Towel.png", "=towel"},
    {"Hidden_Toy_car.png", "🚗"}, {"Hidden_Toy_train.png", "🚂"}, {"Hidden_Water_bottle.png", "🧴#blue"},
};

// "Hidden_Apple_red.png" -> "Apple red".
std::string wordsOf(std::string_view file) {
    std::string words(file.substr(file.find('_') + 1));
    words.erase(words.rfind('.'));
    for (char& ch : words)
        if (ch == '_') ch = ' ';
    return words;
}

// A card shows its thing, shape or colour; the child finds it by its look.
Recipe card(const FindCard& c, const Style& s, int size) {
    // A thing of a colour is the thing in that colour; a colour alone its splash.
    if (c.coloured) {
        Recipe thing = showing(item(c.file, c.text, s, size, size), wordsOf(c.file));
        return thing.shows == Shows::Thing ? thing : showingColour(colourItem(c.file, c.text, c.colour, s, size, size), c.colour);
    }
    if (c.shape != Shape::None) return showingShape(shapeItem(c.file, c.text, c.shape, s, size, size), c.shape, s.edge);
    for (const Shown& k : kShown)
        if (std::string_view(c.file) == k.file) return showingEmoji(item(c.file, c.text, s, size, size), k.emoji);
    return showing(item(c.file, c.text, s, size, size));
}

} // namespace

Table target_find() {
    const Style& s = styleOf("target");
    Table t;
    // The landscape is 2048 wide, centred at (1024, 384); the pieces stand where the scene puts them, the
    // horizon 300 above the bottom.
    t.pictures.push_back(
        figure("Select_Animal_bg1.png", Motif::Landscape, 2048, 768, {0.55, 0.8, 0.98}, {0.85, 0.95, 1.0}));
    t.pictures.push_back(figure("Select_Animal_up_bg.png", Motif::LandscapeFront, 2048, 768, kGreen));
    t.pictures.push_back(figure("Select_Animal_river.png", Motif::RiverBend, 760, 200, kBlue));
    t.pictures.push_back(figure("Select_Animal_mountain.png", Motif::Mountain, 700, 360, kGrey));
    t.pictures.push_back(figure("Select_Animal_tree1.png", Motif::RoundTree, 260, 420, kLeaf));
    t.pictures.push_back(figure("Select_Animal_tree2.png", Motif::TallTree, 220, 360, kLeaf));
    // Cards of 120 at scales up to 1 in cells 255 x 160 apart: neighbours never touch.
    for (const FindCard& c : kAnimalCards) t.pictures.push_back(card(c, s, 120));

    t.pictures.push_back(background("hidden_bg_garden.png", Motif::Meadow, {0.6, 0.85, 0.98}, {0.8, 0.95, 0.75}));
    t.pictures.push_back(background("hidden_bg_park.png", Motif::Meadow, {0.98, 0.85, 0.6}, {0.7, 0.9, 0.6}));
    t.pictures.push_back(background("hidden_bg_room.png", Motif::Bookshelf, {0.98, 0.9, 0.78}, {0.85, 0.7, 0.55}));
    t.pictures.push_back(
        background("hidden_bg_classroom.png", Motif::Bookshelf, {0.85, 0.92, 0.98}, {0.7, 0.8, 0.9}));
    t.pictures.push_back(background("hidden_bg_kitchen.png", Motif::Paper, {1.0, 0.95, 0.85}, {0.95, 0.85, 0.7}));
    t.pictures.push_back(background("hidden_bg_sea.png", Motif::Sea, {0.55, 0.82, 0.98}, {0.2, 0.5, 0.8}));
    t.pictures.push_back(background("hidden_bg_camp.png", Motif::Campfire, {0.2, 0.25, 0.5}, {0.3, 0.5, 0.3}));
    t.pictures.push_back(background("hidden_bg_sky.png", Motif::SunnySky, {0.5, 0.75, 0.98}, {0.85, 0.95, 1.0}));
    t.pictures.push_back(background("hidden_bg_paper.png", Motif::Paper, {0.98, 0.98, 0.92}, {0.92, 0.9, 0.8}));
    // Along the bottom, 124 high: the thumbnails stand in it at y 62.
    t.pictures.push_back(panel("hidden_object_panel.png", 1000, 124, kCream, kWood));
    // Cards of 110 at scales up to 0.9 in cells 134 x 150 apart.
    for (const FindCard& c : kHiddenCards) t.pictures.push_back(card(c, s, 110));
    return t;
}

} // namespace pictures::tables
