// The shadow match's pictures: objects with clear outlines (their black shadows
// must tell them apart) and the pieces of the river landscape.

#include "assets/pictures/generator/paint_tools.h"
#include "assets/pictures/generator/painter.h"

#include <algorithm>
#include <cmath>

namespace pictures {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Adds the heart's path without painting it. It starts at the bottom point, climbs the left lobe
// to the notch and comes down the mirrored right lobe. With s = 100 around (50, 50), the point is
// at (50, 92) and the notch at (50, 22), since y grows downwards.
void heartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy + s * 0.42);
    cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.2, cx - s * 0.35, cy - s * 0.75, cx, cy - s * 0.28);
    cairo_curve_to(cr, cx + s * 0.35, cy - s * 0.75, cx + s * 0.9, cy - s * 0.2, cx, cy + s * 0.42);
    cairo_close_path(cr);
}

// Adds one closed subpath through the points, in their order, and paints nothing. The first point
// is a move, so a polygon can follow another shape in the same path without a line joining them;
// the fish and its tail rely on this.
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

// The thing's outline as the current path, in a box of side s at the origin.
void outlinePath(cairo_t* cr, Outline o, double s) {
    const double c = s / 2;
    switch (o) {
    case Outline::Circle: circle(cr, c, c, s * 0.42); break;
    case Outline::Square: roundedRect(cr, s * 0.12, s * 0.12, s * 0.76, s * 0.76, s * 0.06); break;
    case Outline::Triangle: polygon(cr, {{c, s * 0.08}, {s * 0.92, s * 0.88}, {s * 0.08, s * 0.88}}); break;
    // The centre sits 0.03 s below the middle because a star's two lower points reach down only
    // about 0.81 of the outer radius. The star then spans roughly 0.07 s to 0.90 s, which leaves
    // similar margins above and below.
    case Outline::Star: starPath(cr, c, c * 1.06, s * 0.46, s * 0.2); break;
    case Outline::Heart: heartPath(cr, c, c, s); break;
    case Outline::Diamond: polygon(cr, {{c, s * 0.04}, {s * 0.8, s * 0.4}, {c, s * 0.96}, {s * 0.2, s * 0.4}}); break;
    case Outline::Moon:
        // The outer arc runs through the left side. The second arc comes back along a smaller
        // circle shifted right and slightly up, and cairo joins the two ends with straight lines.
        // Running the inner arc backwards is what cuts the crescent out instead of filling a
        // second disc.
        cairo_arc(cr, c, c, s * 0.42, kPi * 0.3, kPi * 1.7);
        cairo_arc_negative(cr, c + s * 0.18, c - s * 0.05, s * 0.32, kPi * 1.55, kPi * 0.45);
        cairo_close_path(cr);
        break;
    case Outline::Drop:
        cairo_move_to(cr, c, s * 0.06);
        cairo_curve_to(cr, s * 0.95, s * 0.55, s * 0.8, s * 0.94, c, s * 0.94);
        cairo_curve_to(cr, s * 0.2, s * 0.94, s * 0.05, s * 0.55, c, s * 0.06);
        cairo_close_path(cr);
        break;
    case Outline::House:
        polygon(cr, {{c, s * 0.06}, {s * 0.94, s * 0.46}, {s * 0.82, s * 0.46}, {s * 0.82, s * 0.92},
                     {s * 0.18, s * 0.92}, {s * 0.18, s * 0.46}, {s * 0.06, s * 0.46}});
        break;
    case Outline::Tree:
        polygon(cr, {{c, s * 0.04}, {s * 0.86, s * 0.7}, {s * 0.58, s * 0.7}, {s * 0.58, s * 0.96},
                     {s * 0.42, s * 0.96}, {s * 0.42, s * 0.7}, {s * 0.14, s * 0.7}});
        break;
    case Outline::Fish:
        ellipse(cr, s * 0.42, c, s * 0.34, s * 0.24);
        // The tail's point at 0.7 s lies inside the body, whose right end is at 0.42 s + 0.34 s =
        // 0.76 s, so no gap shows between them.
        polygon(cr, {{s * 0.7, c}, {s * 0.96, s * 0.24}, {s * 0.96, s * 0.76}});
        break;
    case Outline::Bell:
        cairo_move_to(cr, s * 0.12, s * 0.8);
        cairo_curve_to(cr, s * 0.25, s * 0.7, s * 0.2, s * 0.1, c, s * 0.1);
        cairo_curve_to(cr, s * 0.8, s * 0.1, s * 0.75, s * 0.7, s * 0.88, s * 0.8);
        cairo_close_path(cr);
        // The clapper reaches from 0.78 s to 0.94 s, so its top overlaps the rim at 0.8 s and it
        // stays attached to the bell in the shadow.
        circle(cr, c, s * 0.86, s * 0.08);
        break;
    case Outline::Umbrella:
        // With y pointing down, angles from pi to 2 pi go over the top, which gives the canopy;
        // closing the path draws its flat lower edge. The stick hangs from that edge and its hook
        // turns left.
        cairo_arc(cr, c, s * 0.5, s * 0.44, kPi, 2 * kPi);
        cairo_close_path(cr);
        cairo_rectangle(cr, c - s * 0.03, s * 0.5, s * 0.06, s * 0.36);
        cairo_rectangle(cr, c - s * 0.15, s * 0.83, s * 0.15, s * 0.06);
        break;
    case Outline::Cup:
        polygon(cr, {{s * 0.14, s * 0.2}, {s * 0.74, s * 0.2}, {s * 0.66, s * 0.86}, {s * 0.22, s * 0.86}});
        // Closing the cup leaves the current point at its first corner, and an arc would draw a
        // line from there. The new subpath keeps the handle separate. Its outer arc goes down the
        // right side and its inner arc comes back up, so the hole in the handle stays open.
        cairo_new_sub_path(cr);
        cairo_arc(cr, s * 0.76, s * 0.45, s * 0.16, -kPi / 2, kPi / 2);
        cairo_arc_negative(cr, s * 0.76, s * 0.45, s * 0.07, kPi / 2, -kPi / 2);
        cairo_close_path(cr);
        break;
    case Outline::Flower:
        for (int i = 0; i < 5; ++i) {
            // Petals are 72 degrees apart and the first points straight up. Neighbouring centres
            // are about 0.28 s apart while a petal is 0.36 s across, so the petals overlap and the
            // outline has no gaps.
            const double a = i * 2 * kPi / 5 - kPi / 2;
            circle(cr, c + std::cos(a) * s * 0.24, c + std::sin(a) * s * 0.24, s * 0.18);
            // Clears the current point, so that the next arc is not joined to this petal by a
            // line.
            cairo_new_sub_path(cr);
        }
        circle(cr, c, c, s * 0.2);
        break;
    }
}

// Paints a complete leaf filling a w by h box, with its ends at the left and right. The blade is
// filled and stroked first, which uses up its path, and the midrib is then stroked over it. Both
// line widths follow the height but stay at least 1: a leaf 10 high would get 0.5 and is raised to
// 1.
void leafShape(cairo_t* cr, double w, double h, Rgb colour) {
    cairo_move_to(cr, w * 0.02, h * 0.5);
    cairo_curve_to(cr, w * 0.3, h * 0.02, w * 0.8, h * 0.05, w * 0.98, h * 0.5);
    cairo_curve_to(cr, w * 0.8, h * 0.95, w * 0.3, h * 0.98, w * 0.02, h * 0.5);
    cairo_close_path(cr);
    fillAndStroke(cr, colour, shade(colour, 0.6), std::max(1.0, h * 0.05));
    cairo_move_to(cr, w * 0.05, h * 0.5);
    cairo_line_to(cr, w * 0.9, h * 0.5);
    setColour(cr, shade(colour, 0.6));
    cairo_set_line_width(cr, std::max(1.0, h * 0.04));
    cairo_stroke(cr);
}

} // namespace

// Paints one object in three layers: the filled outline, the gift's ribbons for a square, then the
// name. Everything is scaled by the shorter side and placed from the top-left corner, so a 200 by
// 120 picture draws in its left 120 and leaves the rest untouched.
void paintOutlined(cairo_t* cr, const Recipe& r) {
    const double s = std::min(r.width, r.height);
    outlinePath(cr, r.outline, s);
    fillAndStroke(cr, r.fill, shade(r.fill, 0.55), s * 0.03);
    if (r.outline == Outline::Square) {
        // the square is a gift: its ribbons and bow stay inside the outline, so the shadow keeps the square
        cairo_save(cr);
        // The outline is built again because filling and stroking used up the first path. The clip
        // holds until the restore below, so it must stay inside this save and restore pair or the
        // later drawing would be cut as well.
        outlinePath(cr, r.outline, s);
        cairo_clip(cr);
        const Rgb ribbon{0.95, 0.2, 0.25};
        // The ribbons run across the whole box, from 0.43 s to 0.57 s in their narrow direction,
        // and the clip trims their ends to the square.
        cairo_rectangle(cr, s * 0.43, 0, s * 0.14, s);
        cairo_rectangle(cr, 0, s * 0.43, s, s * 0.14);
        fill(cr, ribbon);
        // Draws the bow's two loops, left and then right. Each curve starts and ends at the
        // centre, so a single curve makes a closed loop. The knot comes afterwards to cover the
        // point where they meet.
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, s / 2, s * 0.5);
            cairo_curve_to(cr, s * (0.5 + side * 0.3), s * 0.2, s * (0.5 + side * 0.34), s * 0.46, s / 2, s * 0.5);
            fillAndStroke(cr, shade(ribbon, 1.2), shade(ribbon, 0.6), s * 0.015);
        }
        circle(cr, s / 2, s / 2, s * 0.06);
        fill(cr, shade(ribbon, 0.8));
        cairo_restore(cr);
    }
    if (r.text.empty()) return;
    // The name stays inside the outline, so the black shadow keeps the bare shape.
    cairo_save(cr);
    outlinePath(cr, r.outline, s);
    cairo_clip(cr);
    // The name starts at 0.15 s high and centredText shrinks it if it is wider than 0.7 s. The
    // clip used up the outline's path, so only the letters are painted here.
    centredText(cr, r.text, s / 2, s * 0.55, s * 0.15, {1, 1, 1, 1}, s * 0.7, shade(r.fill, 0.4), s * 0.02);
    cairo_restore(cr);
}

// Paints one piece of the landscape, chosen by the motif. Positions are mainly fractions of the
// picture's size, while some strokes, grains and waves have fixed sizes and look relatively finer
// on a larger picture. Within a case, later shapes cover earlier ones, so the order of the drawing
// matters.
void paintRiverside(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    switch (r.motif) {
    case Motif::Sand:
        wash(cr, w, h, shade(r.fill, 1.1), r.fill);
        for (int i = 0; i < 40; ++i) {
            // The remainders scatter the grains without random numbers, so the same size gives the
            // same picture on each run. In a picture 400 wide, grain 3 lands at x = 411 - 400 =
            // 11. Grains keep to the lower 70 percent and have radii from 3 to 6.
            circle(cr, std::fmod(i * 137.0, w), h * 0.3 + std::fmod(i * 71.0, h * 0.7), 3 + i % 4);
            fill(cr, withAlpha(shade(r.fill, 0.8), 0.5));
        }
        break;
    case Motif::River:
        wash(cr, w, h, shade(r.fill, 1.2), r.fill);
        setColour(cr, {1, 1, 1, 0.35});
        cairo_set_line_width(cr, 3);
        for (int row = 1; row < 6; ++row)
            for (int i = 0; i < 8; ++i) {
                // Odd rows are shifted by half a step so that the waves do not line up in columns.
                // At a width of 800 the step is 100 and odd rows start at 50; their last wave runs
                // from 750 to 810 and is cut at the edge.
                const double x = i * w / 8 + (row % 2) * w / 16, y = row * h / 6;
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x + 20, y - 8, x + 40, y + 8, x + 60, y);
                cairo_stroke(cr);
            }
        break;
    case Motif::SkyBand: {
        const double band = h * 0.17;
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, band);
        cairo_pattern_add_color_stop_rgba(p, 0, r.fill.r, r.fill.g, r.fill.b, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.8, r.accent.r, r.accent.g, r.accent.b, 1);
        // The last fifth of the band fades the accent colour to nothing, so the scene behind shows
        // through without a hard edge. Keeping the accent's red, green and blue at this stop makes
        // only the opacity change. For a height of 600 the band is 102 high and the fade begins at
        // 81.6.
        cairo_pattern_add_color_stop_rgba(p, 1, r.accent.r, r.accent.g, r.accent.b, 0);
        cairo_rectangle(cr, 0, 0, w, band);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        break;
    }
    case Motif::Bank: {
        // The green bank between the river and the sand (design y 420 .. 470).
        const double top = h * 0.385, bottom = h * 0.455;
        cairo_move_to(cr, 0, bottom);
        // Makes the bank's uneven top from 17 points. Odd points sit lower by 35 percent of the
        // bank's height, while points 0 and 16 are both even, so the two side edges are equally
        // high. The bottom then reaches 0.02 h further down.
        for (int i = 0; i <= 16; ++i) cairo_line_to(cr, i * w / 16, top + (i % 2) * (bottom - top) * 0.35);
        cairo_line_to(cr, w, bottom + h * 0.02);
        cairo_line_to(cr, 0, bottom + h * 0.02);
        cairo_close_path(cr);
        fill(cr, r.fill);
        break;
    }
    case Motif::Ship:
        polygon(cr, {{w * 0.05, h * 0.62}, {w * 0.95, h * 0.62}, {w * 0.8, h * 0.9}, {w * 0.2, h * 0.9}});
        fillAndStroke(cr, r.fill, shade(r.fill, 0.6), 6);
        // The mast ends at 0.63 h, just below the deck at 0.62 h, so it meets the hull without a
        // gap.
        cairo_rectangle(cr, w * 0.48, h * 0.08, w * 0.04, h * 0.55);
        fill(cr, shade(r.fill, 0.6));
        polygon(cr, {{w * 0.53, h * 0.1}, {w * 0.85, h * 0.55}, {w * 0.53, h * 0.55}});
        fillAndStroke(cr, r.accent, shade(r.accent, 0.8), 4);
        polygon(cr, {{w * 0.47, h * 0.18}, {w * 0.47, h * 0.55}, {w * 0.22, h * 0.55}});
        fillAndStroke(cr, r.accent, shade(r.accent, 0.8), 4);
        break;
    // A cloud spreads slightly past the width it is given, more so to the right. At 0.9 w it
    // covers about 0.07 w to 0.98 w and stays inside the picture.
    case Motif::Cloud: cloud(cr, w / 2, h * 0.55, w * 0.9, r.fill); break;
    case Motif::Stone:
        ellipse(cr, w / 2, h * 0.55, w * 0.46, h * 0.42);
        fillAndStroke(cr, r.fill, shade(r.fill, 0.7), 3);
        ellipse(cr, w * 0.38, h * 0.4, w * 0.15, h * 0.1);
        fill(cr, {1, 1, 1, 0.25});
        break;
    case Motif::Stick:
        // A stem from x 37 at the bottom to the leaves' point (87, 212 up) and on.
        cairo_move_to(cr, w * 0.3, h);
        cairo_curve_to(cr, w * 0.3, h * 0.6, w * 0.7, h * 0.4, w * 0.7, h * 0.05);
        setColour(cr, r.fill);
        cairo_set_line_width(cr, w * 0.09);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        break;
    case Motif::StickLeaf: leafShape(cr, w, h, r.fill); break;
    case Motif::BigLeaf: leafShape(cr, w, h, r.fill); break;
    case Motif::RiverHouse:
        cairo_rectangle(cr, w * 0.15, h * 0.45, w * 0.7, h * 0.52);
        fillAndStroke(cr, r.fill, shade(r.fill, 0.6), 4);
        // The roof is drawn after the walls and its base at 0.48 h covers their top edge at 0.45
        // h. The door and window follow, the door ending level with the walls at 0.97 h.
        polygon(cr, {{w * 0.05, h * 0.48}, {w * 0.5, h * 0.05}, {w * 0.95, h * 0.48}});
        fillAndStroke(cr, r.accent, shade(r.accent, 0.6), 4);
        cairo_rectangle(cr, w * 0.42, h * 0.65, w * 0.16, h * 0.32);
        fill(cr, shade(r.accent, 0.7));
        cairo_rectangle(cr, w * 0.22, h * 0.56, w * 0.13, h * 0.13);
        fill(cr, {0.8, 0.92, 1.0, 1});
        break;
    case Motif::BottomPanel:
        // Half of the 6 wide stroke falls outside the path, so an inset of 4 keeps the border
        // whole with 1 to spare.
        roundedRect(cr, 4, 4, w - 8, h - 8, h * 0.25);
        fillAndStroke(cr, r.fill, shade(r.fill, 0.6), 6);
        break;
    case Motif::LionDuck: {
        // A framed picture being coloured in: one more part gets its colour each frame.
        roundedRect(cr, 3, 3, w - 6, h - 6, 8);
        fillAndStroke(cr, {1, 1, 1, 1}, r.accent, 6);
        const Rgb grey{0.85, 0.85, 0.85, 1};
        const Rgb colours[4] = {{1.0, 0.78, 0.2, 1}, {0.95, 0.55, 0.15, 1}, {0.3, 0.6, 0.95, 1}, {0.4, 0.75, 0.3, 1}};
        // The number of coloured parts grows on every second frame, in the order face, mane, beak,
        // grass. Frames 0 and 1 give 1, frames 2 and 3 give 2, and from frame 6 all four have
        // their colour.
        const int lit = r.frame / 2 + 1;
        // The mane is the larger disc and must come before the face, or it would hide it.
        circle(cr, w * 0.5, h * 0.5, h * 0.3); // mane
        fillAndStroke(cr, lit > 1 ? colours[1] : grey, {0.3, 0.3, 0.3, 1}, 2);
        circle(cr, w * 0.5, h * 0.5, h * 0.2); // face
        fillAndStroke(cr, lit > 0 ? colours[0] : grey, {0.3, 0.3, 0.3, 1}, 2);
        polygon(cr, {{w * 0.5, h * 0.52}, {w * 0.72, h * 0.58}, {w * 0.5, h * 0.64}}); // the duck's beak
        fillAndStroke(cr, lit > 2 ? colours[1] : grey, {0.3, 0.3, 0.3, 1}, 2);
        cairo_rectangle(cr, w * 0.1, h * 0.82, w * 0.8, h * 0.08); // grass
        fill(cr, lit > 3 ? colours[3] : grey);
        for (int i = 0; i <= r.frame; ++i) { // the brush's progress along the bottom
            // Frame n shows n + 1 dots. They step by a tenth of the width from 0.15 w, so frame 8
            // puts its last dot at 0.95 w, near the right edge.
            circle(cr, w * (0.15 + 0.1 * i), h * 0.95, h * 0.015);
            fill(cr, colours[i % 4]);
        }
        circle(cr, w * 0.44, h * 0.45, h * 0.025);
        circle(cr, w * 0.56, h * 0.45, h * 0.025);
        fill(cr, {0.2, 0.2, 0.2, 1});
        break;
    }
    case Motif::Lawn:
        cairo_rectangle(cr, 0, h * 0.47, w, h * 0.53);
        fill(cr, r.fill);
        for (int i = 0; i < 60; ++i) { // tufts
            // The tufts are scattered by remainders like the sand's grains. Their feet lie between
            // 0.5 h and 0.98 h, and each blade leans 4 to the right and rises 10.
            const double x = std::fmod(i * 97.0, w), y = h * 0.5 + std::fmod(i * 53.0, h * 0.48);
            strokeLine(cr, x, y, x + 4, y - 10, shade(r.fill, 0.75), 2);
        }
        break;
    case Motif::Chimney: {
        // Drawn over the whole scene: a chimney on the house's roof, with a little smoke.
        const double x = w * 0.6, top = h * 0.36;
        cairo_rectangle(cr, x, top, w * 0.035, h * 0.09);
        fillAndStroke(cr, r.fill, shade(r.fill, 0.6), 2);
        for (int i = 0; i < 3; ++i) {
            // Each puff is higher, further right and larger than the one before. At a height of
            // 1000 the chimney's top is at 360, the puffs are centred at 335, 305 and 275, and
            // their radii are 12, 17 and 22.
            circle(cr, x + w * (0.02 + 0.012 * i), top - h * (0.025 + 0.03 * i), h * (0.012 + 0.005 * i));
            fill(cr, {0.9, 0.9, 0.92, 0.8});
        }
        break;
    }
    case Motif::WireLeft:
    case Motif::WireRight:
    case Motif::WireWhole: {
        // Wire `frame` (0..2) from the box's edge to its frayed tip, where the scene puts its spark;
        // tips in picture fractions from the top-left, left ends first, then right ones.
        constexpr double kTips[2][3][2] = {{{0.74, 0.26}, {0.58, 0.1}, {0.82, 0.87}},
                                           {{0.16, 0.4}, {0.07, 0.06}, {0.29, 0.75}}};
        // The frame indexes the table of tips, so it is clamped: a frame below 0 takes the first
        // wire and one above 2 takes the last.
        const int k = std::clamp(r.frame, 0, 2);
        const bool right = r.motif == Motif::WireRight;
        // A right end starts inside its picture: the picture reaches past the wire box's rim.
        const double fromX = right ? w * 0.86 : 0, fromY = h * (0.3 + 0.2 * k);
        double tipX = w, tipY = fromY;
        if (r.motif != Motif::WireWhole) {
            tipX = w * kTips[right ? 1 : 0][k][0];
            tipY = h * kTips[right ? 1 : 0][k][1];
        } else {
            // A whole wire runs between the middles of the two sides whichever frame is set; the
            // frame only bends its curve, up for 0, straight for 1 and down for 2.
            tipY = h * 0.5;
        }
        cairo_move_to(cr, fromX, r.motif == Motif::WireWhole ? h * 0.5 : fromY);
        // Both control points lie halfway across, one level with the wire's own height and the
        // other level with the tip. A cut wire therefore leaves the box and reaches its tip
        // horizontally.
        cairo_curve_to(cr, (fromX + tipX) / 2, fromY, (fromX + tipX) / 2, tipY, tipX, tipY);
        setColour(cr, r.fill);
        cairo_set_line_width(cr, std::min(w, h) * (r.motif == Motif::WireWhole ? 0.3 : 0.07));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        if (r.motif != Motif::WireWhole) {
            for (int i = -1; i <= 1; ++i) { // the bare strands
                cairo_move_to(cr, tipX, tipY);
                // The strands fan out past the tip towards the missing half, so left ends point
                // right and right ends point left. At a width of 100, the first left wire ends at
                // 74 and its strands at 80.
                cairo_line_to(cr, tipX + (right ? -1 : 1) * w * 0.06, tipY + i * h * 0.04);
            }
            setColour(cr, r.accent);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        break;
    }
    case Motif::SafeClosed:
    case Motif::SafeOpen: {
        // Both states share this body and the feet below, and their inner panels have the same
        // rectangle, so swapping the closed picture for the open one does not make the safe jump.
        roundedRect(cr, w * 0.06, h * 0.06, w * 0.88, h * 0.84, w * 0.06);
        fillAndStroke(cr, r.fill, shade(r.fill, 0.55), w * 0.03);
        if (r.motif == Motif::SafeOpen) {
            roundedRect(cr, w * 0.14, h * 0.14, w * 0.72, h * 0.68, w * 0.04);
            fill(cr, {0.12, 0.1, 0.1, 1});
            for (int i = 0; i < 6; ++i) { // the treasure inside
                // Six pieces lie in a row with every other one raised. Their spacing of 0.1 w
                // equals their diameter, so they span 0.2 w to 0.8 w, inside the opening.
                circle(cr, w * (0.25 + 0.1 * i), h * 0.72 - (i % 2) * h * 0.05, w * 0.05);
                fill(cr, i % 2 ? Rgb{0.4, 0.85, 0.95, 1} : Rgb{1.0, 0.8, 0.25, 1});
            }
        } else {
            roundedRect(cr, w * 0.14, h * 0.14, w * 0.72, h * 0.68, w * 0.04);
            fillAndStroke(cr, shade(r.fill, 1.15), shade(r.fill, 0.6), w * 0.02);
            circle(cr, w * 0.5, h * 0.46, w * 0.13);
            fillAndStroke(cr, r.accent, shade(r.accent, 0.6), w * 0.02);
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4;
                // The vertical offset uses the width too, as the dial's radius does, so the spokes
                // stay equally long when the picture is not square.
                strokeLine(cr, w * 0.5, h * 0.46, w * 0.5 + std::cos(a) * w * 0.11, h * 0.46 + std::sin(a) * w * 0.11,
                           shade(r.accent, 0.5), w * 0.012);
            }
        }
        cairo_rectangle(cr, w * 0.12, h * 0.9, w * 0.1, h * 0.08);
        cairo_rectangle(cr, w * 0.78, h * 0.9, w * 0.1, h * 0.08);
        fill(cr, shade(r.fill, 0.5));
        break;
    }
    case Motif::LockClosed:
    case Motif::LockOpen: {
        const double lift = r.motif == Motif::LockOpen ? h * 0.14 : 0;
        // Drops any leftover path, since the arc would otherwise be joined to its last point by a
        // line.
        cairo_new_path(cr);
        cairo_arc(cr, w * 0.5, h * 0.4 - lift, w * 0.28, kPi, 2 * kPi);
        // An open lock frees the right leg while the left one stays in the body. At a height of
        // 100 the lift is 14, so the right leg stops at 50 - 22.4 = 27.6, well above the body's
        // top at 45. A closed lock has no lift, and both legs end at 50.
        cairo_line_to(cr, w * 0.78, h * 0.5 - (r.motif == Motif::LockOpen ? lift * 1.6 : 0));
        cairo_move_to(cr, w * 0.22, h * 0.4 - lift);
        cairo_line_to(cr, w * 0.22, h * 0.5);
        setColour(cr, shade(r.accent, 0.8));
        cairo_set_line_width(cr, w * 0.12);
        cairo_stroke(cr);
        // Drawn after the shackle so that the body covers the ends of its legs.
        roundedRect(cr, w * 0.08, h * 0.45, w * 0.84, h * 0.5, w * 0.1);
        fillAndStroke(cr, r.fill, shade(r.fill, 0.6), w * 0.04);
        circle(cr, w * 0.5, h * 0.66, w * 0.08);
        fill(cr, {0.2, 0.15, 0.1, 1});
        break;
    }
    case Motif::Torch:
        polygon(cr, {{w * 0.2, h * 0.12}, {w * 0.8, h * 0.12}, {w * 0.6, h * 0.3}, {w * 0.4, h * 0.3}});
        fillAndStroke(cr, r.accent, shade(r.accent, 0.6), 3);
        cairo_rectangle(cr, w * 0.42, h * 0.3, w * 0.16, h * 0.68);
        fillAndStroke(cr, r.fill, shade(r.fill, 0.6), 3);
        break;
    case Motif::Flame: {
        // Frame 1 stands upright, frame 0 leans left and frame 2 leans right. Only the tip moves
        // while the base stays in place, and the inner flame follows by half: at a width of 50 the
        // tip shifts by 4 and the core by 2.
        const double sway = (r.frame - 1) * w * 0.08;
        cairo_move_to(cr, w * 0.5 + sway, h * 0.04);
        cairo_curve_to(cr, w * 0.95, h * 0.45, w * 0.9, h * 0.96, w * 0.5, h * 0.96);
        cairo_curve_to(cr, w * 0.1, h * 0.96, w * 0.05, h * 0.45, w * 0.5 + sway, h * 0.04);
        cairo_close_path(cr);
        fill(cr, r.fill);
        ellipse(cr, w * 0.5 + sway / 2, h * 0.7, w * 0.2, h * 0.22);
        fill(cr, r.accent);
        break;
    }
    // Motifs without a case of their own become a plain gradient from the fill down to the accent.
    default: wash(cr, w, h, r.fill, r.accent); break;
    }
}

} // namespace pictures
