#pragma once
// What a picture table file is made of: the shared palette, the family styles
// and one builder per kind. A table file (assets/pictures/tables/<name>.cpp)
// defines `Table tables::<name>()`; the build finds the files by themselves.

#include "assets/pictures/generator/picture_recipe.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pictures {

// A soft palette shared by every picture.
inline constexpr Rgb kCream{1.0, 0.97, 0.88};
inline constexpr Rgb kWhite{1, 1, 1};
inline constexpr Rgb kLeaf{0.2, 0.45, 0.04};
inline constexpr Rgb kGreen{0.45, 0.78, 0.35};
inline constexpr Rgb kBlue{0.36, 0.64, 0.95};
inline constexpr Rgb kTeal{0.22, 0.6, 0.65};
inline constexpr Rgb kDeepTeal{0.14, 0.4, 0.46};
inline constexpr Rgb kCoral{0.97, 0.5, 0.45};
inline constexpr Rgb kOrange{1.0, 0.64, 0.28};
inline constexpr Rgb kSun{1.0, 0.8, 0.25};
inline constexpr Rgb kPurple{0.62, 0.5, 0.9};
inline constexpr Rgb kPink{0.98, 0.6, 0.75};
inline constexpr Rgb kWood{0.76, 0.53, 0.32};
inline constexpr Rgb kGrey{0.6, 0.62, 0.68};

// The look of a game family's cards and pieces (family_styles.cpp).
struct Style {
    Rgb card;   // the card's face
    Rgb edge;   // its border and the shape when the name is not a colour
    Rgb ink;    // the name's text
    Rgb accent; // buttons, tiles and arrows of the family
};
// The style row of a family ("target", "cards_play", ...); the screens' style
// for a name without a row.
[[nodiscard]] const Style& styleOf(const std::string& family);

// A picture drawn once per value of a printf name: "%d" from..to, or "%c"
// with from..to as character codes ('A'..'Z'). `text`, when set, gives each
// picture its caption from the value (numberText, capitalLetter, ...);
// otherwise the pictures are the frames of an animation.
struct Series {
    const char* pattern;
    int from;
    int to;
    Recipe recipe;
    std::string (*text)(int value) = nullptr;
};

struct Table {
    std::vector<Recipe> pictures;
    std::vector<Series> series;
};

// Captions of series values.
inline std::string numberText(int n) { return std::to_string(n); }
inline std::string capitalLetter(int n) { return std::string(1, static_cast<char>('A' + n - 1)); } // 1 -> "A"
inline std::string smallLetter(int n) { return std::string(1, static_cast<char>('a' + n - 1)); }   // 1 -> "a"
inline std::string characterText(int c) { return std::string(1, static_cast<char>(c)); }         // for "%c"

// Builders, one per kind. Sizes are in design pixels (1024 x 768 screen).

inline Recipe button(const char* name, Rgb fill, Symbol symbol, int size = 110, bool pressed = false) {
    return {.name = name, .kind = Kind::Button, .width = size, .height = size, .fill = fill, .accent = kWhite,
            .symbol = symbol, .pressed = pressed};
}

inline Recipe pill(const char* name, int w, int h, Rgb fill, Rgb ink, const char* text, Rgb accent = kWhite) {
    return {.name = name, .kind = Kind::Pill, .width = w, .height = h, .fill = fill, .accent = accent, .ink = ink,
            .text = text};
}

inline Recipe pressedOf(Recipe r, const char* name) {
    r.name = name;
    r.pressed = true;
    return r;
}

inline Recipe panel(const char* name, int w, int h, Rgb fill, Rgb accent) {
    return {.name = name, .kind = Kind::Panel, .width = w, .height = h, .fill = fill, .accent = accent};
}

inline Recipe background(const char* name, Motif motif, Rgb top, Rgb bottom) {
    return {.name = name, .kind = Kind::Background, .width = 1024, .height = 768, .fill = top, .accent = bottom,
            .motif = motif};
}

inline Recipe figure(const char* name, Motif motif, int w, int h, Rgb fill, Rgb accent = kWhite) {
    return {.name = name, .kind = Kind::Figure, .width = w, .height = h, .fill = fill, .accent = accent,
            .motif = motif};
}

// A tile: a picker tile when the motif says which, else a plain rounded tile
// with an optional caption.
inline Recipe tile(const char* name, Motif motif, int w, int h, Rgb fill, Rgb accent) {
    return {.name = name, .kind = Kind::Tile, .width = w, .height = h, .fill = fill, .accent = accent, .motif = motif};
}
inline Recipe tile(const char* name, int w, int h, const Style& s, std::string text = {}) {
    return {.name = name, .kind = Kind::Tile, .width = w, .height = h, .fill = s.card, .accent = s.edge, .ink = s.ink,
            .text = std::move(text)};
}

inline Recipe withText(Recipe r, std::string text) {
    r.text = std::move(text);
    return r;
}

inline Recipe withSymbol(Recipe r, Symbol s) {
    r.symbol = s;
    return r;
}

inline Recipe sized(Recipe r, int w, int h) {
    r.width = w;
    r.height = h;
    return r;
}

// A popup card with a coloured title band (the card is the whole picture).
inline Recipe popup(const char* name, int w, int h, const char* title, std::vector<Box> wells = {}) {
    Recipe r = panel(name, w, h, kTeal, kCoral);
    r.text = title;
    r.wells = std::move(wells);
    return r;
}

// An object as a rounded card showing its name in large friendly text.
inline Recipe item(const char* name, std::string text, const Style& s, int w = 180, int h = 180) {
    return {.name = name, .kind = Kind::Item, .width = w, .height = h, .fill = s.card, .accent = s.edge, .ink = s.ink,
            .text = std::move(text)};
}
// A card whose name is a colour: a splash of that colour above the name.
inline Recipe colourItem(const char* name, std::string text, Rgb colour, const Style& s, int w = 180, int h = 180) {
    Recipe r = item(name, std::move(text), s, w, h);
    r.shape = Shape::Splash;
    r.accent = colour;
    return r;
}
// A card whose name is a shape: the shape above the name.
inline Recipe shapeItem(const char* name, std::string text, Shape shape, const Style& s, int w = 180, int h = 180) {
    Recipe r = item(name, std::move(text), s, w, h);
    r.shape = shape;
    return r;
}

// A shape alone, filled with `fill` and rimmed a little darker.
inline Recipe shape(const char* name, Shape shape, Rgb fill, int w, int h) {
    return {.name = name, .kind = Kind::Shape, .width = w, .height = h, .fill = fill, .shape = shape};
}

inline Recipe dot(const char* name, Rgb fill, int size) {
    return {.name = name, .kind = Kind::Dot, .width = size, .height = size, .fill = fill};
}

// A big arrow pointing the symbol's way (Next right, Back left, Up, Down).
inline Recipe arrow(const char* name, Rgb fill, Symbol way, int w = 84, int h = 76) {
    return {.name = name, .kind = Kind::Arrow, .width = w, .height = h, .fill = fill, .accent = kWhite,
            .symbol = way};
}

// A pointing hand, the fingertip at the top, `tipAt` of the width from the left
// (the anchor the game gives the sprite).
inline Recipe pointingHand(const char* name, double tipAt = 0.1, int w = 120, int h = 160) {
    return {.name = name, .kind = Kind::Pointer, .width = w, .height = h, .fill = {1.0, 0.8, 0.62},
            .accent = {0.45, 0.25, 0.12}, .tipAt = tipAt};
}

// What a picture shows (Recipe::shows). A thing comes from the emoji set
// (emoji_pictures.h says how a few are composed), drawn to fill the kind's card,
// circle or frame at the picture's size; words stay only where the game teaches words.

// The emoji look for the words of a name or caption, from the shared dictionary
// (thing_words.cpp): "Many_Apples" -> "🍎*6", "Red_Bus" -> "🚌#red"; empty when no
// word names a thing.
[[nodiscard]] std::string thingOf(std::string_view words);

// Every different entry of the dictionary the words name, in order: more than one means a phrase the
// dictionary lacks was read word by word ("Sweet lime" would be a sweet and a lime).
[[nodiscard]] std::vector<std::string> thingsNamed(std::string_view words);
// The generator's drawing of a thing the set lacks, by its name ("litchi"); Shape::None for any other name.
[[nodiscard]] Shape drawnShape(std::string_view name);
// A look of the set (emoji_pictures.h), or "=<name>" for the generator's own drawing of a thing the set lacks.
inline Recipe showingEmoji(Recipe r, std::string look) {
    if (look.starts_with('=')) {
        r.shows = Shows::Shape;
        r.shape = drawnShape(std::string_view(look).substr(1));
        return r;
    }
    r.shows = Shows::Thing;
    r.emoji = std::move(look);
    return r;
}
// The thing the words (by default the text, else the name) name, from the
// dictionary; a row none of whose words the dictionary knows stays as it was.
[[nodiscard]] Recipe showing(Recipe r, std::string_view words = {});
// What the words (by default the text, else the name) name: a shape word alone
// ("Triangle Purpule") the exact shape in its colour (else `shapeColour`), a
// colour word alone a splash of it, anything else the thing (showing()).
[[nodiscard]] Recipe shown(Recipe r, Rgb shapeColour, std::string_view words = {});
// A shape or a colour drawn exactly, filling the card.
inline Recipe showingShape(Recipe r, Shape shape, Rgb colour) {
    r.shows = Shows::Shape;
    r.shape = shape;
    r.colour = colour;
    return r;
}
inline Recipe showingColour(Recipe r, Rgb colour) {
    r.shows = Shows::Colour;
    r.colour = colour;
    return r;
}
// A letter, number, word or sentence the game teaches: the text is the picture.
inline Recipe asWords(Recipe r) {
    r.shows = Shows::Text;
    return r;
}
// A flash card: the picture with its word (`text`) under it.
inline Recipe captioned(Recipe r) {
    r.caption = true;
    return r;
}

// One table function per file of assets/pictures/tables/ (declared by the build).
namespace tables {}

} // namespace pictures
