/*
 * Feeds the colouring picture table: colouring() walks the array once, in order, and turns each
 * row into one square picture recipe. Rows come in pairs that differ only in file name and flag,
 * so a mask and its outline are made from the same shape at the same size.
 */
#pragma once
// Written by scripts/make_colouring_content.py from its templates; edit those and run it again.
// The colouring sheets' shapes: a white shape (the mask, opaque where paint may go) or its outline.

#include "assets/pictures/generator/picture_recipe.h"

namespace pictures {

// Rows are filled by position, so the order of these fields must match the order of values in the
// list below.
struct ColouringShape {
    const char* file;
    // Picks the recipe: true gives the shape filled in white, false gives a dark Kind::Rim recipe
    // of the same shape.
    bool white;
    Shape shape;
    // Used as both width and height, even for the oval and the rectangle. It must be equal within
    // a pair, or the outline would not lie on the edge of its mask.
    int side;
};

// The CP_ rows are 360 a side and the CZ_ rows 200. For example, "CP_Heart_Line.png" becomes a 360
// x 360 rim and "CP_Heart_White.png" a white heart of the same size.
inline constexpr ColouringShape kColouringShapes[] = {
    {"CP_Circle_Line.png", false, Shape::Circle, 360},
    {"CP_Circle_White.png", true, Shape::Circle, 360},
    {"CP_Diamond_Line.png", false, Shape::Diamond, 360},
    {"CP_Diamond_White.png", true, Shape::Diamond, 360},
    {"CP_Heart_Line.png", false, Shape::Heart, 360},
    {"CP_Heart_White.png", true, Shape::Heart, 360},
    {"CP_Hexagon_Line.png", false, Shape::Hexagon, 360},
    {"CP_Hexagon_White.png", true, Shape::Hexagon, 360},
    {"CP_Oval_Line.png", false, Shape::Oval, 360},
    {"CP_Oval_White.png", true, Shape::Oval, 360},
    {"CP_Pentagon_Line.png", false, Shape::Pentagon, 360},
    {"CP_Pentagon_White.png", true, Shape::Pentagon, 360},
    {"CP_Rectangle_Line.png", false, Shape::Rectangle, 360},
    {"CP_Rectangle_White.png", true, Shape::Rectangle, 360},
    {"CP_Semicircle_Line.png", false, Shape::Semicircle, 360},
    {"CP_Semicircle_White.png", true, Shape::Semicircle, 360},
    {"CP_Square_Line.png", false, Shape::Square, 360},
    {"CP_Square_White.png", true, Shape::Square, 360},
    {"CP_Star_Line.png", false, Shape::Star, 360},
    {"CP_Star_White.png", true, Shape::Star, 360},
    {"CP_Triangle_Line.png", false, Shape::Triangle, 360},
    {"CP_Triangle_White.png", true, Shape::Triangle, 360},
    {"CZ_Circle_Line.png", false, Shape::Circle, 200},
    {"CZ_Circle_White.png", true, Shape::Circle, 200},
    {"CZ_Diamond_Line.png", false, Shape::Diamond, 200},
    {"CZ_Diamond_White.png", true, Shape::Diamond, 200},
    {"CZ_Heart_Line.png", false, Shape::Heart, 200},
    {"CZ_Heart_White.png", true, Shape::Heart, 200},
    {"CZ_Hexagon_Line.png", false, Shape::Hexagon, 200},
    {"CZ_Hexagon_White.png", true, Shape::Hexagon, 200},
    {"CZ_Oval_Line.png", false, Shape::Oval, 200},
    {"CZ_Oval_White.png", true, Shape::Oval, 200},
    {"CZ_Pentagon_Line.png", false, Shape::Pentagon, 200},
    {"CZ_Pentagon_White.png", true, Shape::Pentagon, 200},
    {"CZ_Rectangle_Line.png", false, Shape::Rectangle, 200},
    {"CZ_Rectangle_White.png", true, Shape::Rectangle, 200},
    {"CZ_Semicircle_Line.png", false, Shape::Semicircle, 200},
    {"CZ_Semicircle_White.png", true, Shape::Semicircle, 200},
    {"CZ_Square_Line.png", false, Shape::Square, 200},
    {"CZ_Square_White.png", true, Shape::Square, 200},
    {"CZ_Star_Line.png", false, Shape::Star, 200},
    {"CZ_Star_White.png", true, Shape::Star, 200},
    {"CZ_Triangle_Line.png", false, Shape::Triangle, 200},
    {"CZ_Triangle_White.png", true, Shape::Triangle, 200},
};

} // namespace pictures
