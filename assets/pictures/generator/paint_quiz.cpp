// The quiz family's things and scenery pieces: each is a small drawing named by
// the recipe's text, in the recipe's colours (fill first, accent second).

#include "assets/pictures/generator/paint_tools.h"
#include "assets/pictures/generator/painter.h"

#include <cmath>
#include <string>

namespace pictures {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kInk{0.2, 0.15, 0.15};
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kGrass{0.4, 0.72, 0.3};
constexpr Rgb kDarkGrass{0.28, 0.58, 0.22};

void leaf(cairo_t* cr, double x, double y, double len, double angle, Rgb c) {
    leafPath(cr, x, y, len, angle);
    fill(cr, c);
}

// Six petals sit 60 degrees apart with centres at 0.6 r and radius 0.45 r, so neighbours overlap
// and the head reaches 1.05 r, slightly past the radius asked for. With r = 30 that is 31.5. The
// middle goes on last to cover the petals' inner ends.
void flowerHead(cairo_t* cr, double cx, double cy, double r, Rgb petals, Rgb middle) {
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        circle(cr, cx + r * 0.6 * std::cos(a), cy + r * 0.6 * std::sin(a), r * 0.45);
        fill(cr, petals);
    }
    circle(cr, cx, cy, r * 0.4);
    fill(cr, middle);
}

// `base` is the y of the ground line, and blades grow towards smaller y. The sine makes each tip
// between 0.2 and 1.0 of `height`, uneven but the same on every run. Feet are 14 wide and 14
// apart, so they join without gaps.
void grassBlades(cairo_t* cr, double w, double base, double height, Rgb c) {
    for (double x = 0; x <= w; x += 14) {
        const double tip = height * (0.6 + 0.4 * std::sin(x * 0.37));
        cairo_move_to(cr, x - 7, base);
        cairo_line_to(cr, x + 2 * std::sin(x), base - tip);
        cairo_line_to(cr, x + 7, base);
        cairo_close_path(cr);
    }
    // The loop only gathers closed triangles into one path; this single fill paints them all
    // together.
    fill(cr, c);
}

// Draws the solid or flat shape called `s`, centred in a w by h area. The names are matched
// exactly, and an unknown one draws nothing. Sizes hang on r, 0.4 of the shorter side: a 100 by
// 100 area gives r = 40, so the circle spans 10 to 90. The round line join set here is still set
// on `cr` at return.
void shapeOf(cairo_t* cr, const std::string& s, double w, double h, Rgb f, Rgb a) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.4;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Paints whatever path is current, so each branch must build its outline before calling it.
    // The border stays 3 units wide at any size.
    auto solid = [&] { fillAndStroke(cr, f, shade(f, 0.6), 3); };
    if (s == "circle" || s == "sphere") {
        circle(cr, cx, cy, r);
        if (s == "sphere") {
            // The white start circle lies up and left of the centre, which makes the highlight. It
            // is wholly inside the outer one (offset about 0.47 r plus radius 0.125 r), so the
            // gradient covers the entire disc and reaches the plain colour at the rim.
            cairo_pattern_t* p = cairo_pattern_create_radial(cx - r / 3, cy - r / 3, r / 8, cx, cy, r);
            cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
            cairo_pattern_add_color_stop_rgb(p, 1, f.r, f.g, f.b);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            // The context holds its own reference to its source, so this gives up only the
            // reference taken at creation. Without it each sphere would leak a pattern.
            cairo_pattern_destroy(p);
        } else {
            solid();
        }
    } else if (s == "square") {
        cairo_rectangle(cr, cx - r, cy - r, 2 * r, 2 * r);
        solid();
    } else if (s == "rectangle") {
        cairo_rectangle(cr, cx - r * 1.15, cy - r * 0.65, 2.3 * r, 1.3 * r);
        solid();
    } else if (s == "triangle") {
        regularPolygon(cr, cx, cy + r * 0.15, r * 1.05, 3, -kPi / 2);
        solid();
    } else if (s == "star") {
        starPath(cr, cx, cy + r * 0.05, r * 1.1, r * 0.45);
        solid();
    } else if (s == "oval") {
        ellipse(cr, cx, cy, r * 1.15, r * 0.7);
        solid();
    } else if (s == "semicircle") {
        // Angles grow clockwise on screen because y points down, so pi to 2 pi passes over the
        // top. Closing the path then draws the flat lower edge.
        cairo_arc(cr, cx, cy + r * 0.45, r * 1.1, kPi, 2 * kPi);
        cairo_close_path(cr);
        solid();
    } else if (s == "pentagon") {
        regularPolygon(cr, cx, cy + r * 0.08, r * 1.05, 5, -kPi / 2);
        solid();
    } else if (s == "hexagon") {
        regularPolygon(cr, cx, cy, r * 1.05, 6, 0);
        solid();
    } else if (s == "cube") {
        // q is the side of the front face and d the shift of the back edge, right and up. With r =
        // 40 they are 52 and 20, so the cube spans cx - 40 to cx + 32. The top and side reuse the
        // front face's corners, so a change to one face must be made in all three.
        const double d = r * 0.5, q = r * 1.3;
        cairo_rectangle(cr, cx - r, cy - r + d, q, q);
        solid();
        cairo_move_to(cr, cx - r, cy - r + d);
        cairo_line_to(cr, cx - r + d, cy - r);
        cairo_line_to(cr, cx - r + d + q, cy - r);
        cairo_line_to(cr, cx - r + q, cy - r + d);
        cairo_close_path(cr);
        fillAndStroke(cr, shade(f, 1.3), shade(f, 0.6), 3);
        cairo_move_to(cr, cx - r + q, cy - r + d);
        cairo_line_to(cr, cx - r + d + q, cy - r);
        cairo_line_to(cr, cx - r + d + q, cy - r + q);
        cairo_line_to(cr, cx - r + q, cy - r + d + q);
        cairo_close_path(cr);
        fillAndStroke(cr, shade(f, 0.8), shade(f, 0.6), 3);
    } else if (s == "pyramid") {
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx - r, cy + r * 0.8);
        cairo_line_to(cr, cx + r * 0.3, cy + r);
        cairo_close_path(cr);
        solid();
        // The second face shares the edge from the apex to (cx + 0.3 r, cy + r) with the first;
        // its darker shade is what makes the two read as a solid.
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r * 0.3, cy + r);
        cairo_line_to(cr, cx + r, cy + r * 0.7);
        cairo_close_path(cr);
        fillAndStroke(cr, shade(f, 0.75), shade(f, 0.6), 3);
    } else if (s == "cone") {
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx - r * 0.75, cy + r * 0.75);
        cairo_line_to(cr, cx + r * 0.75, cy + r * 0.75);
        cairo_close_path(cr);
        solid();
        // The ellipse is as wide as the triangle's base and is painted afterwards, hiding the
        // straight bottom edge so that the cone looks round.
        ellipse(cr, cx, cy + r * 0.75, r * 0.75, r * 0.22);
        fillAndStroke(cr, shade(f, 0.8), shade(f, 0.6), 3);
    } else if (s == "cylinder") {
        cairo_rectangle(cr, cx - r * 0.7, cy - r * 0.75, r * 1.4, r * 1.5);
        solid();
        // Both ellipses have the body's half width, 0.7 r, so they meet its sides. They follow the
        // rectangle to cover its straight top and bottom edges, and the lighter upper one reads as
        // the lid.
        ellipse(cr, cx, cy + r * 0.75, r * 0.7, r * 0.22);
        fillAndStroke(cr, f, shade(f, 0.6), 3);
        ellipse(cr, cx, cy - r * 0.75, r * 0.7, r * 0.22);
        fillAndStroke(cr, shade(f, 1.3), shade(f, 0.6), 3);
    }
    (void)a;
}

// Picks the drawing from the recipe's text: the two prefixes first, then exact names. A text that
// matches nothing leaves the surface as it was. Some branches scale with the recipe's size while
// others use fixed units around the centre or an edge, so check which kind a branch is before
// changing a recipe's width or height.
void thing(cairo_t* cr, const Recipe& rc) {
    const std::string& t = rc.text;
    const double w = rc.width, h = rc.height, cx = w / 2, cy = h / 2;
    const Rgb f = rc.fill, a = rc.accent;
    // `rfind` with position 0 can match only at the start, so this is a prefix test. "shape star"
    // passes "star" on to shapeOf.
    if (t.rfind("shape ", 0) == 0) {
        shapeOf(cr, t.substr(6), w, h, f, a);
    } else if (t.rfind("card ", 0) == 0) {
        // a thing's card: a soft tile, a bright emblem and the thing's name
        const double m = w * 0.04;
        // The margin comes from the width on all four sides, so it stays even on a tile that is
        // not square.
        roundedRect(cr, m, m, w - 2 * m, h - 2 * m, w * 0.14);
        // The outline follows the width but never drops below 2 units: w = 200 gives 5, while w =
        // 60 would give 1.5 and is raised to 2.
        fillAndStroke(cr, shade(f, 1.35), shade(f, 0.75), std::max(2.0, w * 0.025));
        circle(cr, cx, h * 0.38, w * 0.22);
        fillAndStroke(cr, f, shade(f, 0.7), std::max(2.0, w * 0.02));
        centredText(cr, t.substr(5), cx, h * 0.78, h * 0.13, rc.ink, w * 0.86);
    } else if (t == "wall") {
        cairo_rectangle(cr, 0, 0, w, h);
        fill(cr, f);
        // Each stripe is 30 wide in a step of 64, leaving 34 of the base colour between them. Half
        // alpha lets the wall colour show through.
        for (double x = 0; x < w; x += 64) {
            cairo_rectangle(cr, x, 0, 30, h);
            fill(cr, withAlpha(a, 0.5));
        }
    } else if (t == "room floor") {
        // the floor and a skirting board; the wall above stays clear
        cairo_rectangle(cr, 0, h * 0.6, w, h * 0.4);
        fill(cr, f);
        for (double x = 0; x < w; x += 90) strokeLine(cr, x, h * 0.6, x - 60, h, shade(f, 0.85), 3);
        // Painted after the boards so that it hides their upper ends: it runs from 0.58 h to 0.61
        // h, across the floor's edge at 0.6 h.
        cairo_rectangle(cr, 0, h * 0.58, w, h * 0.03);
        fill(cr, a);
    } else if (t == "black screen") {
        roundedRect(cr, 2, 2, w - 4, h - 4, 10);
        fill(cr, f);
    } else if (t == "sky") {
        wash(cr, w, h, f, a);
        cloud(cr, 220, 140, 220, {1, 1, 1, 0.9});
        cloud(cr, 620, 90, 180, {1, 1, 1, 0.85});
    } else if (t == "ground") {
        cairo_move_to(cr, 0, h);
        // The crest makes one and a half waves over the width, 25 units either side of 0.45 h.
        // With h = 400 it moves between y = 155 and y = 205; subtracting the sine lifts it, since
        // y points down.
        for (double gx = 0; gx <= w; gx += 8) cairo_line_to(cr, gx, h * 0.45 - 25 * std::sin(gx / w * kPi * 3));
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        fill(cr, f);
        cairo_rectangle(cr, 0, h * 0.8, w, h * 0.2);
        fill(cr, a);
    } else if (t == "sketch board") {
        // The legs start at 0.7 h and come first, so the board, which reaches down to 0.74 h + 6,
        // covers their tops.
        strokeLine(cr, w * 0.3, h * 0.7, w * 0.18, h - 4, a, 8);
        strokeLine(cr, w * 0.7, h * 0.7, w * 0.82, h - 4, a, 8);
        roundedRect(cr, 6, 6, w - 12, h * 0.74, 10);
        fillAndStroke(cr, f, a, 8);
    } else if (t == "apple") {
        circle(cr, cx - 12, cy + 6, 30);
        circle(cr, cx + 12, cy + 6, 30);
        fill(cr, f);
        strokeLine(cr, cx, cy - 20, cx + 4, cy - 38, {0.4, 0.25, 0.1}, 5);
        leaf(cr, cx + 4, cy - 32, 26, -0.5, kGrass);
    } else if (t == "ball") {
        circle(cr, cx, cy, 40);
        fillAndStroke(cr, f, shade(f, 0.6), 3);
        cairo_arc(cr, cx, cy, 40, -0.3, 0.3);
        strokeLine(cr, cx - 40, cy, cx + 40, cy, kWhite, 6);
        strokeLine(cr, cx, cy - 40, cx, cy + 40, kWhite, 6);
    } else if (t == "flower") {
        // The stem begins at the centre and is drawn before the head, which then hides its upper
        // end.
        strokeLine(cr, cx, cy, cx, h - 6, kDarkGrass, 6);
        leaf(cr, cx, h - 22, 24, -0.6, kGrass);
        flowerHead(cr, cx, cy - 10, 30, f, a);
    } else if (t == "plant") {
        // root, stem, leaves, flower and fruit, each plain to see
        for (int i = -2; i <= 2; ++i) strokeLine(cr, cx, h * 0.78, cx + i * 12, h - 4, {0.55, 0.38, 0.2}, 3);
        cairo_rectangle(cr, 0, h * 0.78, w, 3);
        fill(cr, {0.45, 0.3, 0.15});
        strokeLine(cr, cx, h * 0.78, cx, h * 0.25, kDarkGrass, 5);
        leaf(cr, cx, h * 0.6, 30, -0.4, kGrass);
        // An angle of pi + 0.4 is the mirror image of -0.4 about the vertical, so the two leaves
        // lean to opposite sides at the same slope.
        leaf(cr, cx, h * 0.5, 30, kPi + 0.4, kGrass);
        circle(cr, cx + 22, h * 0.38, 8);
        fill(cr, {0.95, 0.3, 0.25});
        flowerHead(cr, cx, h * 0.2, 16, {1, 0.6, 0.75}, {1, 0.85, 0.2});
    } else if (t == "egg") {
        ellipse(cr, cx, cy + 4, 30, 40);
        fillAndStroke(cr, f, shade(f, 0.75), 3);
    } else if (t == "owl") {
        ellipse(cr, cx, cy + 6, 34, 40);
        fill(cr, f);
        for (int s : {-1, 1}) {
            circle(cr, cx + s * 15, cy - 6, 13);
            fill(cr, kWhite);
            circle(cr, cx + s * 15, cy - 6, 6);
            fill(cr, kInk);
        }
        // Half a turn from the angle used for the triangle shape, so the beak points the opposite
        // way.
        regularPolygon(cr, cx, cy + 8, 7, 3, kPi / 2);
        fill(cr, {1, 0.7, 0.2});
    } else if (t == "cat") {
        circle(cr, cx, cy + 8, 34);
        fill(cr, f);
        // s mirrors one ear, eye and whisker to both sides. The ears' feet lie on or just inside
        // the head's rim (30 across and 16 up from its centre is exactly 34), and they share its
        // colour without an outline, so they merge with it.
        for (int s : {-1, 1}) {
            cairo_move_to(cr, cx + s * 30, cy - 8);
            cairo_line_to(cr, cx + s * 26, cy - 40);
            cairo_line_to(cr, cx + s * 8, cy - 22);
            cairo_close_path(cr);
            fill(cr, f);
            circle(cr, cx + s * 12, cy + 2, 5);
            fill(cr, kInk);
            strokeLine(cr, cx + s * 10, cy + 18, cx + s * 40, cy + 12, kInk, 2);
        }
    } else if (t == "kite") {
        cairo_move_to(cr, cx, 8);
        cairo_line_to(cr, cx + 30, cy - 6);
        cairo_line_to(cr, cx, h - 26);
        cairo_line_to(cr, cx - 30, cy - 6);
        cairo_close_path(cr);
        fillAndStroke(cr, f, a, 3);
        strokeLine(cr, cx, h - 26, cx - 10, h - 4, kInk, 2);
    } else if (t == "sun") {
        for (int i = 0; i < 12; ++i) {
            const double ang = i * kPi / 6;
            strokeLine(cr, cx + 30 * std::cos(ang), cy + 30 * std::sin(ang), cx + 46 * std::cos(ang),
                 cy + 46 * std::sin(ang), a, 5);
        }
        circle(cr, cx, cy, 26);
        fill(cr, f);
    } else if (t == "moon") {
        circle(cr, cx, cy, 38);
        circle(cr, cx + 18, cy - 10, 32);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fill(cr, f);
        // The fill rule is state kept by the context, so it is put back here. Left on even-odd,
        // later paths with overlapping parts, such as the apple's two discs, would lose the
        // overlap.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    } else if (t == "hand") {
        // a pointing hand, the finger tip at the top
        roundedRect(cr, cx - 10, 6, 20, h * 0.5, 10);
        fillAndStroke(cr, f, a, 3);
        // The palm is painted over the finger's lower end. With h = 100 the finger runs from 6 to
        // 56 and the palm starts at 42.
        roundedRect(cr, cx - 26, h * 0.42, 52, h * 0.5, 16);
        fillAndStroke(cr, f, a, 3);
    } else if (t == "balloon") {
        ellipse(cr, cx, h * 0.35, w * 0.42, h * 0.32);
        fillAndStroke(cr, f, shade(f, 0.7), 2);
        // The string starts where the ellipse ends, 0.35 h + 0.32 h = 0.67 h, so those three
        // numbers must change together. The control points lie on opposite sides, which bends it
        // into an S.
        cairo_move_to(cr, cx, h * 0.67);
        cairo_curve_to(cr, cx - 12, h * 0.8, cx + 12, h * 0.88, cx, h - 2);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else if (t == "face flower") {
        flowerHead(cr, cx, cy, w * 0.45, f, a);
        circle(cr, cx - 8, cy - 4, 3);
        circle(cr, cx + 8, cy - 4, 3);
        fill(cr, kInk);
        // With y pointing down, the arc from 0.2 to pi - 0.2 passes through the lowest point,
        // which makes a smile.
        cairo_arc(cr, cx, cy + 2, 9, 0.2, kPi - 0.2);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else if (t == "butterfly") {
        for (int s : {-1, 1}) {
            ellipse(cr, cx + s * w * 0.22, cy - h * 0.12, w * 0.22, h * 0.3);
            fill(cr, f);
            ellipse(cr, cx + s * w * 0.18, cy + h * 0.22, w * 0.15, h * 0.2);
            fill(cr, a);
        }
        // The body comes last to cover the place where the wings meet: the upper pair touch at the
        // centre line, and the lower pair start 0.03 w from it.
        ellipse(cr, cx, cy, 4, h * 0.4);
        fill(cr, kInk);
    } else if (t == "cloud") {
        cloud(cr, cx, cy + h * 0.08, w * 0.9, f);
    } else if (t == "rainbow") {
        const Rgb bands[] = {{0.95, 0.3, 0.3}, {1, 0.6, 0.2}, {1, 0.9, 0.3}, {0.4, 0.8, 0.4}, {0.4, 0.6, 1}, {0.6, 0.4, 0.9}};
        for (int i = 0; i < 6; ++i) {
            // Radii shrink by the line width, 16, so the bands touch without gaps or overlap. For
            // w = 400 they run from 192 down to 112, and the outer edge lies at 200, exactly half
            // the width.
            cairo_arc(cr, cx, h, w * 0.48 - i * 16, kPi, 2 * kPi);
            setColour(cr, withAlpha(bands[i], 0.8));
            cairo_set_line_width(cr, 16);
            cairo_stroke(cr);
        }
    } else if (t == "tuft") {
        grassBlades(cr, w, h, h, f);
    } else if (t == "grass band" || t == "front grass") {
        // a band along the bottom; the front grass leaves the rest clear
        const double top = t == "front grass" ? h - 70 : h * 0.3;
        cairo_rectangle(cr, 0, top + 20, w, h - top - 20);
        fill(cr, f);
        // The blades are rooted 2 units inside the solid band, so no gap shows between them. At up
        // to 30 tall, their tips can rise 8 units above `top`.
        grassBlades(cr, w, top + 22, 30, f);
    } else if (t == "flower strip") {
        grassBlades(cr, w, h, h * 0.6, kGrass);
        // Starting at 20 in steps of 60, x / 60 truncates to 0, 1, 2 and so on, so the petals
        // alternate: accent first, then fill.
        for (double x = 20; x < w; x += 60) flowerHead(cr, x, h * 0.4, 9, (static_cast<int>(x) / 60) % 2 ? f : a, {1, 0.9, 0.3});
    } else if (t == "river") {
        cairo_rectangle(cr, 0, h * 0.15, w, h * 0.85);
        fill(cr, f);
        for (int i = 0; i < 14; ++i) {
            // Fixed multipliers with a remainder scatter the ripples identically on each run. y
            // stays between 0.3 h and 0.9 h, inside the water. Both divisors must truncate to at
            // least 1.
            const double x = (i * 173) % static_cast<int>(w), y = h * 0.3 + (i * 37) % static_cast<int>(h * 0.6);
            strokeLine(cr, x, y, x + 50, y, withAlpha(kWhite, 0.6), 4);
        }
    } else if (t == "hills") {
        for (int k = 0; k < 2; ++k) {
            // k = 0 is the far ridge in the accent colour and k = 1 the near one, 0.25 h lower.
            // Both are filled down to the bottom edge, so the far ridge has to be painted first.
            // With h = 600 the crests swing 50 units around 210 and 360.
            const auto crest = [&](double x) { return h * (0.35 + 0.25 * k) - 50 * std::sin(x / w * kPi * (2 + k) + k); };
            cairo_move_to(cr, 0, h);
            for (double x = 0; x < w; x += 8) cairo_line_to(cr, x, crest(x));
            cairo_line_to(cr, w, crest(w)); // the crest reaches the right edge whatever the width
            cairo_line_to(cr, w, h);
            cairo_close_path(cr);
            fill(cr, k ? f : a);
        }
    } else if (t == "bridge") {
        roundedRect(cr, 10, h * 0.3, w - 20, h * 0.6, 20);
        fillAndStroke(cr, f, shade(f, 0.6), 5);
        for (double x = 40; x < w - 20; x += 46) strokeLine(cr, x, h * 0.32, x, h * 0.88, shade(f, 0.75), 3);
        strokeLine(cr, 20, h * 0.12, w - 20, h * 0.12, shade(f, 0.6), 8);
        // The posts run from the rail down to 0.32 h, a little past the deck's top at 0.3 h, so
        // they look fixed to it.
        for (double x = 30; x < w; x += 120) strokeLine(cr, x, h * 0.12, x, h * 0.32, shade(f, 0.6), 8);
    } else if (t == "car garden") {
        // a garden under the sky, the car parked on its right
        wash(cr, w, h, {0.6, 0.83, 0.98}, {0.86, 0.95, 1.0});
        cloud(cr, 250, 150, 220, {1, 1, 1, 0.9});
        cloud(cr, 700, 110, 260, {1, 1, 1, 0.9});
        cairo_move_to(cr, 0, h);
        for (double gx = 0; gx <= w; gx += 8) cairo_line_to(cr, gx, h * 0.6 - 30 * std::sin(gx / w * kPi * 2.2));
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        fill(cr, {0.6, 0.85, 0.48});
        // The car's parts are fixed offsets from this point, so moving it moves the whole car. The
        // body reaches 110 to each side, so a width of at least 550 is needed to keep it in the
        // picture.
        const double x = w * 0.8, y = h * 0.52;
        roundedRect(cr, x - 110, y - 30, 220, 70, 24);
        fillAndStroke(cr, f, shade(f, 0.6), 4);
        roundedRect(cr, x - 60, y - 75, 120, 55, 20);
        fillAndStroke(cr, f, shade(f, 0.6), 4);
        roundedRect(cr, x - 48, y - 66, 44, 36, 8);
        roundedRect(cr, x + 4, y - 66, 44, 36, 8);
        fill(cr, {0.8, 0.93, 1.0});
        // The wheels follow the body because they overlap its lower edge: they span y + 18 to y +
        // 66, while the body ends at y + 40.
        for (int s : {-1, 1}) {
            circle(cr, x + s * 65, y + 42, 24);
            fill(cr, kInk);
            circle(cr, x + s * 65, y + 42, 10);
            fill(cr, {0.8, 0.8, 0.8});
        }
    } else if (t == "house") {
        // Only the position follows the picture's size; the house itself is in fixed units. The
        // roof's peak is 420 above `base`, so h must be at least 525 for it to fit.
        const double x = cx, base = h * 0.8;
        cairo_rectangle(cr, x - 210, base - 250, 420, 250);
        fillAndStroke(cr, f, shade(f, 0.7), 5);
        // The eaves sit 10 units below the top of the walls and 40 outside them, so the roof
        // covers the wall's upper edge.
        cairo_move_to(cr, x - 250, base - 240);
        cairo_line_to(cr, x, base - 420);
        cairo_line_to(cr, x + 250, base - 240);
        cairo_close_path(cr);
        fillAndStroke(cr, a, shade(a, 0.7), 5);
        roundedRect(cr, x - 40, base - 150, 80, 150, 12);
        fill(cr, {0.55, 0.35, 0.2});
        for (int s : {-1, 1}) {
            cairo_rectangle(cr, x + s * 130 - 45, base - 200, 90, 80);
            fillAndStroke(cr, {0.8, 0.93, 1.0}, kWhite, 6);
        }
    } else if (t == "bushes") {
        for (int s : {0, 1}) {
            const double x = s ? w - 110 : 110;
            for (int i = 0; i < 4; ++i) {
                // Every second disc sits 25 higher, giving the clump an uneven top. Each one is
                // filled separately, so later discs overlap earlier ones in alternating greens.
                circle(cr, x - 70 + i * 46, h - 40 - (i % 2) * 25, 55);
                fill(cr, i % 2 ? kGrass : kDarkGrass);
            }
        }
    } else if (t == "candy room") {
        wash(cr, w, h, f, a);
        for (int i = 0; i < 60; ++i) {
            const double x = (i * 211) % static_cast<int>(w), y = (i * 131) % static_cast<int>(h);
            // `%` and `*` bind before `+`, so the radii cycle through 8, 11, 14 and 17. The colour
            // uses the same i % 4, so each colour keeps one size.
            circle(cr, x, y, 8 + i % 4 * 3);
            const Rgb candy[] = {{1, 0.5, 0.6}, {0.6, 0.8, 1}, {1, 0.9, 0.4}, {0.6, 0.9, 0.6}};
            fill(cr, withAlpha(candy[i % 4], 0.7));
        }
    } else if (t == "safe board") {
        roundedRect(cr, 6, 6, w - 12, h - 12, 30);
        fillAndStroke(cr, f, shade(f, 0.6), 8);
        for (int i = 0; i < 4; ++i) {
            // i % 2 picks left or right and i / 2 top or bottom, so 0 to 3 give top left, top
            // right, bottom left and bottom right.
            circle(cr, i % 2 ? w - 30 : 30, i / 2 ? h - 30 : 30, 9);
            fill(cr, shade(f, 0.6));
        }
        circle(cr, w - 60, h / 2, 22);
        fillAndStroke(cr, a, shade(a, 0.6), 4);
    }
}

} // namespace

void paintThing(cairo_t* cr, const Recipe& r) { thing(cr, r); }

// Gives direct access to shapeOf without a recipe, so `which` is the bare name, such as "cube",
// without the "shape " prefix. Inside this function the parameter `fill` hides the helper of that
// name.
void paintSolid(cairo_t* cr, const std::string& which, double w, double h, Rgb fill) {
    shapeOf(cr, which, w, h, fill, fill);
}

} // namespace pictures
