#pragma once
// Drawing pieces every painter shares: colours, rounded shapes, text and the
// symbols on buttons and badges.

#include "assets/drawing/drawing_kit.h"
#include "assets/pictures/generator/picture_recipe.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace pictures {

// While one lives, every text the painters write on this thread (names, titles, captions; not the
// letters of a symbol) is added to `into`: what a picture writes on itself.
class TextRecorder {
public:
    explicit TextRecorder(std::vector<std::string>& into);
    ~TextRecorder();
    TextRecorder(const TextRecorder&) = delete;
    TextRecorder& operator=(const TextRecorder&) = delete;

private:
    std::vector<std::string>* previous_;
};

void setColour(cairo_t* cr, Rgb c);
// Towards black (f < 1) or towards white (f > 1, up to 2 = white); alpha kept.
[[nodiscard]] Rgb shade(Rgb c, double f);
[[nodiscard]] Rgb withAlpha(Rgb c, double a);

using drawing::circle;
using drawing::ellipse;
using drawing::roundedRect;
// A regular polygon path of `sides` corners on a circle of radius r, the first at angle `turn`.
void regularPolygon(cairo_t* cr, double cx, double cy, double r, int sides, double turn);
// A five-pointed star path, one point straight up.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner);
// Fill the current path, then stroke it with `line` at `width`; the path is consumed.
void fillAndStroke(cairo_t* cr, Rgb fill, Rgb line, double width);
// Fills the current path with `c` (the path is consumed).
void fill(cairo_t* cr, Rgb c);
// A round-capped line.
void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width);
// A vertical wash over the whole target.
void wash(cairo_t* cr, double w, double h, Rgb top, Rgb bottom);

// Bold rounded-looking text centred on (cx, cy), shrunk to fit `maxWidth`.
void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb ink,
                 double maxWidth = 0, Rgb outline = {0, 0, 0, 0}, double outlineWidth = 0);

// Text set by pango (so Devanagari vowels and conjuncts are shaped), bold,
// centred on (cx, cy) and shrunk to fit maxWidth x maxHeight.
void shapedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb ink, double maxWidth,
                double maxHeight, Rgb outline = {0, 0, 0, 0}, double outlineWidth = 0);

// A symbol fitting a box of side `s` centred on (cx, cy).
void drawSymbol(cairo_t* cr, Symbol symbol, double cx, double cy, double s, Rgb ink);

// A pointed leaf's path from its stalk end at (x, y), `len` long, turned by `angle` (0: pointing right).
void leafPath(cairo_t* cr, double x, double y, double len, double angle);
// A fluffy cloud centred on (cx, cy), `w` wide.
void cloud(cairo_t* cr, double cx, double cy, double w, Rgb colour);

} // namespace pictures
