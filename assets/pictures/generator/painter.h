#pragma once
// Draws one recipe into a new image of the recipe's size.

#include "assets/pictures/generator/picture_recipe.h"

#include "assets/drawing/drawing_kit.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace pictures {

using drawing::Surface;

// A premultiplied ARGB image of recipe.width x recipe.height with the picture.
[[nodiscard]] Surface paintPicture(const Recipe& recipe);

// The picture with every text it writes on itself (names, titles, captions).
struct Painted {
    Surface image;
    std::vector<std::string> written;
};
[[nodiscard]] Painted paintNoting(const Recipe& recipe);

// How a picture is drawn, for the summary and the review sheets: one picture of
// the emoji set, several composed, the generator's own drawing (shapes and
// colours too), or text (it writes words other than a flash card's caption).
enum class Way { Set, Composed, Generator, Text };
[[nodiscard]] Way wayOf(const Recipe& recipe, const std::vector<std::string>& written);

// Writes the picture as PNG data to `path` (whatever its extension); false on failure.
bool writePicture(const Recipe& recipe, const std::string& path);

// Painters of the motifs (paint_motifs.cpp), on a target of the recipe's size.
void paintScenery(cairo_t* cr, const Recipe& r);
void paintTile(cairo_t* cr, const Recipe& r);
void paintFigure(cairo_t* cr, const Recipe& r);
// Painters of the puzzles' pictures (paint_puzzles.cpp).
void paintStory(cairo_t* cr, const Recipe& r);
void paintHand(cairo_t* cr, const Recipe& r);
// The quiz family's things (paint_quiz.cpp).
void paintThing(cairo_t* cr, const Recipe& r);
// A shape as the quiz draws it ("cube", "cone", ... shaded), centred in w x h from the origin.
void paintSolid(cairo_t* cr, const std::string& which, double w, double h, Rgb fill);
// The shadow match's pictures (paint_river.cpp).
void paintOutlined(cairo_t* cr, const Recipe& r);
void paintRiverside(cairo_t* cr, const Recipe& r);
// The cleaning scenes' vehicles, tools and bathroom (paint_cleaning.cpp).
void paintCleaning(cairo_t* cr, const Recipe& r);
// The snack making's bowl, dishes, bags, boxes, bottles and spoon (paint_kitchen.cpp).
void paintKitchen(cairo_t* cr, const Recipe& r);
// The animal pick's landscape and its mountain, river and trees (paint_landscape.cpp).
void paintLandscape(cairo_t* cr, const Recipe& r);

// Game pieces (paint_items.cpp).
void paintItem(cairo_t* cr, const Recipe& r);
void paintShape(cairo_t* cr, const Recipe& r);
void paintRim(cairo_t* cr, const Recipe& r);
void paintDot(cairo_t* cr, const Recipe& r);
void paintPointer(cairo_t* cr, const Recipe& r);
void paintPlainTile(cairo_t* cr, const Recipe& r);
// A thing the set has no picture of (paint_drawn.cpp), as large as fits in the box; false for any other shape.
[[nodiscard]] bool isDrawnThing(Shape shape);
void paintDrawnThing(cairo_t* cr, Shape shape, Box box);
// The outline of a shape fitting w x h around (cx, cy), as a path to fill.
void shapePath(cairo_t* cr, Shape shape, double cx, double cy, double w, double h);

} // namespace pictures
