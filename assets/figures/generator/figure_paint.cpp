/*
 * Paints single figure parts with cairo, each into its own rectangle of a page. paint() clips to
 * the region's cell, derives an inset box and its centre from it, and picks the shape by the
 * region's Paint value. Sizes are mostly fractions of that box, so a shape follows the size of its
 * part. Closed shapes usually go through fillAndOutline, which adds a darker edge in the same
 * colour; details such as pupils and spokes are drawn after the shape they lie on.
 */
#include "figure_paint.h"

#include "assets/drawing/drawing_kit.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace figures {

namespace {

using drawing::kPi;
using drawing::roundedRect;

void setColour(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Outlines use 60% of the fill, so a channel of 0.9 becomes 0.54.
Rgb darker(Rgb c) { return {c.r * 0.6, c.g * 0.6, c.b * 0.6}; }

// Figures' parts are never thinner than a pixel.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The shared version adds no path for a radius of 0, which would leave the following fill
    // without a shape; 0.5 is the smallest radius passed on.
    drawing::ellipse(cr, cx, cy, std::max(rx, 0.5), std::max(ry, 0.5));
}

void fillAndOutline(cairo_t* cr, Rgb c) {
    setColour(cr, c);
    // The path must survive the fill because the stroke below outlines the same path and then
    // clears it.
    cairo_fill_preserve(cr);
    setColour(cr, darker(c));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

} // namespace

void paint(cairo_t* cr, const Region& r) {
    // The save and the restore at the end confine the clip, line cap, colour and line width to
    // this region. Without them the next region would be cut to this cell as well.
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    // In a cell 40 wide, w is 38 and a plain ellipse gets radius 18. Its 2 pixel outline adds 1,
    // so it covers 1..39 and stays clear of the cell's edge.
    const double x = r.x + 1, y = r.y + 1, w = r.w - 2, h = r.h - 2;
    const double cx = x + w / 2, cy = y + h / 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (r.paint) {
    case Paint::Ellipse:
        ellipse(cr, cx, cy, w / 2 - 1, h / 2 - 1);
        fillAndOutline(cr, r.colour);
        break;
    case Paint::Box:
        roundedRect(cr, x + 1, y + 1, w - 2, h - 2, std::min(w, h) * 0.25);
        fillAndOutline(cr, r.colour);
        break;
    case Paint::Stripes:
        roundedRect(cr, x + 1, y + 1, w - 2, h - 2, std::min(w, h) * 0.25);
        fillAndOutline(cr, r.colour);
        setColour(cr, {1, 1, 1}, 0.45);
        // Bars start at 0.2, 0.45, 0.7 and 0.95 of the height. The last would end at 1.03, and the
        // clip cuts off what passes the cell.
        for (double sy = y + h * 0.2; sy < y + h; sy += h * 0.25) cairo_rectangle(cr, x + 2, sy, w - 4, h * 0.08);
        cairo_fill(cr);
        break;
    case Paint::EyeOpen:
        ellipse(cr, cx, cy, w / 2 - 1, h / 2 - 1);
        fillAndOutline(cr, {1, 1, 1});
        // The pupil sits a little below the centre and the highlight up and to the left, drawn
        // last so that it stays on top.
        ellipse(cr, cx, cy + h * 0.08, w * 0.24, h * 0.26);
        setColour(cr, {0.1, 0.08, 0.08});
        cairo_fill(cr);
        ellipse(cr, cx - w * 0.08, cy - h * 0.05, w * 0.07, h * 0.07);
        setColour(cr, {1, 1, 1});
        cairo_fill(cr);
        break;
    case Paint::EyeClosed:
        setColour(cr, {0.1, 0.08, 0.08});
        cairo_set_line_width(cr, std::max(2.0, h * 0.1));
        // With y down, going backwards from 0.85 pi to 0.15 pi passes the bottom of the circle, so
        // the closed lid sags.
        cairo_arc_negative(cr, cx, cy - h * 0.3, w * 0.4, kPi * 0.85, kPi * 0.15);
        cairo_stroke(cr);
        break;
    case Paint::EyeHappy:
        setColour(cr, {0.1, 0.08, 0.08});
        cairo_set_line_width(cr, std::max(2.0, h * 0.12));
        // These angles pass the top of the circle, so the happy eye arches upwards, the opposite
        // of the closed one.
        cairo_arc(cr, cx, cy + h * 0.2, w * 0.38, kPi * 1.15, kPi * 1.85);
        cairo_stroke(cr);
        break;
    case Paint::EyeSad:
        ellipse(cr, cx, cy + h * 0.15, w / 2 - 1, h * 0.32);
        fillAndOutline(cr, {1, 1, 1});
        ellipse(cr, cx, cy + h * 0.22, w * 0.2, h * 0.18);
        setColour(cr, {0.1, 0.08, 0.08});
        cairo_fill(cr);
        // The brow is stroked in the dark colour still set from the pupil.
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, x + 1, y + h * 0.25);
        cairo_line_to(cr, x + w - 1, y + h * 0.05);
        cairo_stroke(cr);
        break;
    case Paint::MouthSmile:
        setColour(cr, r.colour);
        cairo_set_line_width(cr, std::max(2.0, h * 0.16));
        // The centre lies on the top edge, so the lower arc hangs into the box. The limit of 0.8 h
        // plus half the line width reaches 0.88 h, inside the cell.
        cairo_arc(cr, cx, y, std::min(w * 0.42, h * 0.8), kPi * 0.2, kPi * 0.8);
        cairo_stroke(cr);
        break;
    case Paint::MouthOpen:
        ellipse(cr, cx, cy, w * 0.4, h * 0.45);
        setColour(cr, {0.55, 0.10, 0.12});
        cairo_fill(cr);
        ellipse(cr, cx, cy + h * 0.2, w * 0.22, h * 0.18);
        setColour(cr, {0.95, 0.45, 0.50});
        cairo_fill(cr);
        break;
    case Paint::MouthSad:
        setColour(cr, r.colour);
        cairo_set_line_width(cr, std::max(2.0, h * 0.16));
        // The centre lies below the box and the arc passes the top of the circle, at 0.3 h, which
        // turns the corners down.
        cairo_arc(cr, cx, y + h * 1.1, std::min(w * 0.42, h * 0.8), kPi * 1.25, kPi * 1.75);
        cairo_stroke(cr);
        break;
    case Paint::Wheel:
        ellipse(cr, cx, cy, w / 2 - 1, h / 2 - 1);
        fillAndOutline(cr, r.colour);
        ellipse(cr, cx, cy, w * 0.28, h * 0.28);
        setColour(cr, {0.75, 0.75, 0.78});
        cairo_fill(cr);
        // Spokes show the wheel turning.
        setColour(cr, {0.3, 0.3, 0.32});
        cairo_set_line_width(cr, 3);
        for (int i = 0; i < 3; ++i) {
            // Three full diameters at 0, 60 and 120 degrees look like six spokes.
            const double a = i * kPi / 3;
            cairo_move_to(cr, cx - std::cos(a) * w * 0.28, cy - std::sin(a) * h * 0.28);
            cairo_line_to(cr, cx + std::cos(a) * w * 0.28, cy + std::sin(a) * h * 0.28);
        }
        cairo_stroke(cr);
        break;
    case Paint::Fin:
        // The tip is at the right, where the fin joins the body; the point at a quarter of the
        // width cuts the notch into the trailing edge.
        cairo_move_to(cr, x + w, cy);
        cairo_line_to(cr, x + 1, y + 1);
        cairo_line_to(cr, x + w * 0.25, cy);
        cairo_line_to(cr, x + 1, y + h - 1);
        cairo_close_path(cr);
        fillAndOutline(cr, r.colour);
        break;
    case Paint::Hair:
        ellipse(cr, cx, cy, w / 2 - 1, h / 2 - 1);
        fillAndOutline(cr, r.colour);
        break;
    case Paint::Skirt:
        cairo_move_to(cr, x + w * 0.25, y + 1);
        cairo_line_to(cr, x + w * 0.75, y + 1);
        cairo_line_to(cr, x + w - 1, y + h - 1);
        cairo_line_to(cr, x + 1, y + h - 1);
        cairo_close_path(cr);
        fillAndOutline(cr, r.colour);
        break;
    case Paint::Shoe:
        roundedRect(cr, x + 1, y + 1, w - 2, h - 2, h * 0.45);
        fillAndOutline(cr, r.colour);
        break;
    case Paint::Glasses:
        cairo_set_line_width(cr, 3);
        setColour(cr, r.colour);
        ellipse(cr, x + w * 0.25, cy, w * 0.2, h * 0.4);
        cairo_stroke(cr);
        ellipse(cr, x + w * 0.75, cy, w * 0.2, h * 0.4);
        cairo_stroke(cr);
        // The bridge runs from 0.45 to 0.55 of the width, just where the two lenses end (0.25 +
        // 0.2 and 0.75 - 0.2).
        cairo_move_to(cr, x + w * 0.45, cy);
        cairo_line_to(cr, x + w * 0.55, cy);
        cairo_stroke(cr);
        break;
    case Paint::Crown:
        cairo_move_to(cr, x + 1, y + h - 1);
        cairo_line_to(cr, x + 1, y + h * 0.3);
        cairo_line_to(cr, x + w * 0.25, y + h * 0.6);
        cairo_line_to(cr, x + w * 0.5, y + 1);
        cairo_line_to(cr, x + w * 0.75, y + h * 0.6);
        cairo_line_to(cr, x + w - 1, y + h * 0.3);
        cairo_line_to(cr, x + w - 1, y + h - 1);
        cairo_close_path(cr);
        fillAndOutline(cr, r.colour);
        break;
    case Paint::Necklace:
        for (int i = 0; i < 7; ++i) {
            // The angles run from 0.1 pi to 0.9 pi, the lower half of an ellipse, so the middle
            // bead (i = 3) hangs lowest, at 0.8 h.
            const double a = kPi * (0.1 + 0.8 * i / 6.0);
            ellipse(cr, cx + std::cos(a) * w * 0.42, y + std::sin(a) * h * 0.8, h * 0.16, h * 0.16);
            fillAndOutline(cr, r.colour);
        }
        break;
    case Paint::Dot:
        ellipse(cr, cx, cy, w / 2 - 1, h / 2 - 1);
        fillAndOutline(cr, r.colour);
        break;
    case Paint::Cheeks:
        ellipse(cr, x + w * 0.15, cy, w * 0.13, h * 0.4);
        ellipse(cr, x + w * 0.85, cy, w * 0.13, h * 0.4);
        setColour(cr, r.colour, 0.6);
        cairo_fill(cr);
        break;
    case Paint::Stick:
        cairo_rectangle(cr, x, y, w, h);
        setColour(cr, r.colour);
        cairo_fill(cr);
        break;
    case Paint::Basket:
        cairo_move_to(cr, x + 1, y + h * 0.3);
        cairo_line_to(cr, x + w - 1, y + h * 0.3);
        cairo_line_to(cr, x + w * 0.85, y + h - 1);
        cairo_line_to(cr, x + w * 0.15, y + h - 1);
        cairo_close_path(cr);
        fillAndOutline(cr, r.colour);
        cairo_set_line_width(cr, 3);
        setColour(cr, darker(r.colour));
        cairo_arc(cr, cx, y + h * 0.3, w * 0.3, kPi, 2 * kPi);
        cairo_stroke(cr);
        break;
    case Paint::Star:
        for (int i = 0; i < 10; ++i) {
            // Starting at the top and turning 36 degrees a step, even points lie on the outer
            // radius and odd ones on the inner. In a 38 pixel box these are 19 and 8.36.
            const double a = -kPi / 2 + i * kPi / 5;
            const double rr = (i % 2 ? 0.22 : 0.5) * std::min(w, h);
            if (i == 0)
                cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
            else
                cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        }
        cairo_close_path(cr);
        fillAndOutline(cr, r.colour);
        break;
    case Paint::Smoke:
        // The three puffs form one path and are filled once, so the 0.8 alpha does not build up
        // where they overlap. The middle puff sits higher.
        for (int i = 0; i < 3; ++i) ellipse(cr, x + w * (0.25 + 0.25 * i), cy - (i % 2) * h * 0.15, h * 0.35, h * 0.35);
        setColour(cr, r.colour, 0.8);
        cairo_fill(cr);
        break;
    }
    cairo_restore(cr);
}

} // namespace figures
