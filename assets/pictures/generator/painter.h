#pragma once
// Draws one recipe into a new image of the recipe's size.

#include "assets/pictures/generator/picture_recipe.h"

#include <cairo.h>

#include <memory>
#include <string>

namespace pictures {

struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// A premultiplied ARGB image of recipe.width x recipe.height with the picture.
[[nodiscard]] Surface paintPicture(const Recipe& recipe);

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
// The shadow match's pictures (paint_river.cpp).
void paintOutlined(cairo_t* cr, const Recipe& r);
void paintRiverside(cairo_t* cr, const Recipe& r);

} // namespace pictures
