// The snack-making scene's pictures: the bowl (its back and its front rim,
// drawn over what lies inside), a dish, a bag, a box, a sauce bottle and the
// spoon. The text of a bag or box is its label.

#include "assets/pictures/generator/paint_tools.h"
#include "assets/pictures/generator/painter.h"

#include <algorithm>

namespace pictures {
namespace {

// Draws one piece of kitchenware per call. paintKitchen picks a helper by the recipe's motif and
// hands it the size and colours, plus the text for a bag or box. Positions are shares of width and
// height, while outlines and corner radii are mostly fixed pixels that do not scale. The two bowl
// pictures must keep the same rim line, at 0.3 of the height, to fit together.
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kInk{0.25, 0.18, 0.14};

void bowlBack(cairo_t* cr, double w, double h, Rgb c) {
    // The ellipse spans 0.02 to 0.98 of the width at 0.3 of the height, which is where bowlFront
    // begins and ends its curve.
    ellipse(cr, w / 2, h * 0.3, w * 0.48, h * 0.22);
    fillAndStroke(cr, shade(c, 0.75), shade(c, 0.55), 3);
}

void bowlFront(cairo_t* cr, double w, double h, Rgb c) {
    cairo_move_to(cr, w * 0.02, h * 0.3);
    // The control points lie below the picture, but the curve itself only reaches 0.25 * 0.3 +
    // 0.75 * 1.05 = 0.86 of the height. The second curve dips to 0.45 in the same way and forms
    // the near rim.
    cairo_curve_to(cr, w * 0.05, h * 1.05, w * 0.95, h * 1.05, w * 0.98, h * 0.3);
    cairo_curve_to(cr, w * 0.8, h * 0.5, w * 0.2, h * 0.5, w * 0.02, h * 0.3);
    cairo_close_path(cr);
    fillAndStroke(cr, c, shade(c, 0.6), 3);
    cairo_move_to(cr, w * 0.2, h * 0.62);
    cairo_curve_to(cr, w * 0.35, h * 0.7, w * 0.65, h * 0.7, w * 0.8, h * 0.62);
    setColour(cr, withAlpha(kWhite, 0.5));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void dish(cairo_t* cr, double w, double h, Rgb c) {
    ellipse(cr, w / 2, h * 0.55, w * 0.48, h * 0.4);
    fillAndStroke(cr, c, shade(c, 0.7), 3);
    ellipse(cr, w / 2, h * 0.5, w * 0.34, h * 0.26);
    fill(cr, shade(c, 1.2));
}

void bag(cairo_t* cr, double w, double h, Rgb c, Rgb a, const std::string& label) {
    cairo_move_to(cr, w * 0.12, h * 0.14);
    cairo_line_to(cr, w * 0.88, h * 0.14);
    cairo_line_to(cr, w * 0.94, h * 0.96);
    cairo_line_to(cr, w * 0.06, h * 0.96);
    cairo_close_path(cr);
    fillAndStroke(cr, c, shade(c, 0.65), 3);
    // The crimp marks sit at a fixed 10 pixel step, so a wider bag gets more of them: at w = 100
    // they start at 12, 22 and so on to 82, eight in all.
    for (double x = w * 0.12; x < w * 0.88; x += 10) strokeLine(cr, x, h * 0.06, x + 5, h * 0.14, shade(c, 0.7), 3);
    roundedRect(cr, w * 0.16, h * 0.4, w * 0.68, h * 0.3, 8);
    fill(cr, a);
    // The label is centred on the panel, 0.4 + 0.3 / 2 = 0.55 of the height.
    centredText(cr, label, w / 2, h * 0.55, h * 0.12, kInk, w * 0.62);
}

void box(cairo_t* cr, double w, double h, Rgb c, Rgb a, const std::string& label) {
    roundedRect(cr, w * 0.06, h * 0.2, w * 0.88, h * 0.76, 8);
    fillAndStroke(cr, c, shade(c, 0.65), 3);
    // The lid comes after the body and covers its top edge, from 0.08 down to 0.26.
    roundedRect(cr, w * 0.02, h * 0.08, w * 0.96, h * 0.18, 6);
    fillAndStroke(cr, shade(c, 0.85), shade(c, 0.6), 3);
    roundedRect(cr, w * 0.16, h * 0.42, w * 0.68, h * 0.34, 8);
    fill(cr, a);
    centredText(cr, label, w / 2, h * 0.59, h * 0.15, kInk, w * 0.62);
}

void sauceBottle(cairo_t* cr, double w, double h, Rgb c, Rgb a) {
    // The cap goes first, so the bottle's neck at 0.12 hides its lower edge at 0.14.
    roundedRect(cr, w * 0.36, h * 0.02, w * 0.28, h * 0.12, 4);
    fill(cr, a);
    cairo_move_to(cr, w * 0.38, h * 0.12);
    cairo_line_to(cr, w * 0.62, h * 0.12);
    cairo_line_to(cr, w * 0.9, h * 0.36);
    cairo_line_to(cr, w * 0.9, h * 0.96);
    cairo_line_to(cr, w * 0.1, h * 0.96);
    cairo_line_to(cr, w * 0.1, h * 0.36);
    cairo_close_path(cr);
    fillAndStroke(cr, c, shade(c, 0.6), 3);
    roundedRect(cr, w * 0.16, h * 0.5, w * 0.68, h * 0.26, 6);
    fill(cr, withAlpha(kWhite, 0.85));
}

void spoon(cairo_t* cr, double w, double h, Rgb c) {
    strokeLine(cr, w / 2, h * 0.35, w / 2, h * 0.97, shade(c, 0.8), w * 0.22);
    ellipse(cr, w / 2, h * 0.18, w * 0.44, h * 0.16);
    fillAndStroke(cr, c, shade(c, 0.6), 2);
}

} // namespace

void paintKitchen(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    switch (r.motif) {
    case Motif::Bowl: bowlBack(cr, w, h, r.fill); break;
    case Motif::BowlFront: bowlFront(cr, w, h, r.fill); break;
    case Motif::Dish: dish(cr, w, h, r.fill); break;
    case Motif::Bag: bag(cr, w, h, r.fill, r.accent, r.text); break;
    case Motif::Box: box(cr, w, h, r.fill, r.accent, r.text); break;
    case Motif::SauceBottle: sauceBottle(cr, w, h, r.fill, r.accent); break;
    case Motif::Spoon: spoon(cr, w, h, r.fill); break;
    default: break;
    }
}

} // namespace pictures
