// The cleaning scenes' pictures: the vehicles (the text names which), the
// bathroom, the mascot in the tub, the duck, the tools and the
// tub's water, whose frames roll the waves through one loop.

#include "assets/pictures/generator/paint_tools.h"
#include "assets/pictures/generator/painter.h"

#include <algorithm>
#include <cmath>

namespace pictures {
namespace {

using drawing::kPi;
constexpr Rgb kTyre{0.18, 0.18, 0.2};
constexpr Rgb kGlass{0.72, 0.88, 0.98};
constexpr Rgb kSkinTone{1.0, 0.84, 0.68};
constexpr Rgb kInk{0.2, 0.16, 0.18};
constexpr Rgb kWhite{1, 1, 1};

// The hub goes on after the tyre, at 0.45 of its radius, so a dark ring stays visible around it.
void wheel(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    fill(cr, kTyre);
    circle(cr, cx, cy, r * 0.45);
    fill(cr, {0.8, 0.8, 0.84});
}

// The corner radius is a fifth of the shorter side, so small and large panes look equally rounded.
void window(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h, std::min(w, h) * 0.2);
    fillAndStroke(cr, kGlass, shade(kGlass, 0.6), 2);
}

// A boxy body with windows and two wheels, sized to the picture.
void boxVehicle(cairo_t* cr, double w, double h, Rgb body, double roofFrom, double roofTo, int windows) {
    // `base` is the height of the wheel centres, not the ground: the tyres end 4 pixels above the
    // bottom edge. At h = 200 the radius is 28, the centres lie at 168 and the tyres end at 196.
    // The body stops at `base`, so the lower halves of the wheels stick out below it.
    const double wheelR = h * 0.14, base = h - wheelR - 4;
    roundedRect(cr, w * 0.03, h * 0.42, w * 0.94, base - h * 0.42, h * 0.08);
    fillAndStroke(cr, body, shade(body, 0.65), 3);
    // The roof reaches down to 0.46 h while the body starts at 0.42 h; the overlap joins the two
    // shapes without a gap.
    roundedRect(cr, w * roofFrom, h * 0.1, w * (roofTo - roofFrom), h * 0.36, h * 0.1);
    fillAndStroke(cr, body, shade(body, 0.65), 3);
    // The 16 pixels taken off here, with the 12 pixel start and the gap of 8, leave equal margins
    // of 12 at both ends of the roof. A bus 400 wide has a roof of 376 and a span of 360, so its
    // five windows are 64 wide, 72 apart, and run from 12 to 364. Each window needs more than 8
    // pixels of span, or its width is no longer positive.
    const double span = w * (roofTo - roofFrom) - 16;
    for (int i = 0; i < windows; ++i) {
        const double ww = span / windows - 8;
        window(cr, w * roofFrom + 12 + i * (ww + 8), h * 0.16, ww, h * 0.24);
    }
    // Drawn last, so the wheels cover the body's lower edge.
    wheel(cr, w * 0.22, base, wheelR);
    wheel(cr, w * 0.78, base, wheelR);
}

// Both kinds share the wheels, the handlebar and the saddle; only the part between differs. The
// stem of either kind has to end near 0.7 w and 0.12 h, where the common handlebar is drawn.
void twoWheeler(cairo_t* cr, double w, double h, Rgb body, bool scooter) {
    const double r = h * 0.22, base = h - r - 4;
    wheel(cr, w * 0.2, base, r);
    wheel(cr, w * 0.8, base, r);
    if (scooter) {
        roundedRect(cr, w * 0.25, base - h * 0.3, w * 0.5, h * 0.26, 14);
        fillAndStroke(cr, body, shade(body, 0.65), 3);
        roundedRect(cr, w * 0.3, base - h * 0.4, w * 0.3, h * 0.1, 8);
        fill(cr, kInk);
        strokeLine(cr, w * 0.78, base - h * 0.1, w * 0.72, h * 0.15, shade(body, 0.7), 8);
    } else {
        // The frame runs from the rear hub up to the saddle joint, along to the steering joint and
        // down to the front hub; the next two lines close the rear triangle through the pedals.
        strokeLine(cr, w * 0.2, base, w * 0.45, base - h * 0.35, body, 8);
        strokeLine(cr, w * 0.45, base - h * 0.35, w * 0.72, base - h * 0.35, body, 8);
        strokeLine(cr, w * 0.72, base - h * 0.35, w * 0.8, base, body, 8);
        strokeLine(cr, w * 0.45, base - h * 0.35, w * 0.5, base, body, 8);
        strokeLine(cr, w * 0.5, base, w * 0.2, base, body, 6);
        strokeLine(cr, w * 0.72, base - h * 0.35, w * 0.7, h * 0.12, kInk, 6);
    }
    strokeLine(cr, w * 0.62, h * 0.12, w * 0.8, h * 0.12, kInk, 7);
    // The scooter's saddle sits slightly higher because it rests on the dark block ending 0.4 h
    // above the hubs, while the cycle's frame ends at 0.35 h.
    ellipse(cr, w * 0.42, base - h * (scooter ? 0.42 : 0.4), w * 0.09, h * 0.04);
    fill(cr, kInk);
}

// The text picks the shape by exact match, and a word without a branch of its own gets the plain
// car at the end.
void vehicle(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    const std::string& t = r.text;
    if (t == "cycle" || t == "scooter") {
        twoWheeler(cr, w, h, r.fill, t == "scooter");
    } else if (t == "bus") {
        boxVehicle(cr, w, h, r.fill, 0.03, 0.97, 5);
    } else if (t == "truck") {
        boxVehicle(cr, w, h, r.fill, 0.62, 0.95, 1);
        // The cargo box ends at 0.59 w, just short of the cab at 0.62 w, and is drawn after the
        // body to hide its upper left part.
        roundedRect(cr, w * 0.03, h * 0.08, w * 0.56, h * 0.5, 6);
        fillAndStroke(cr, r.accent, shade(r.accent, 0.65), 3);
    } else if (t == "van") {
        boxVehicle(cr, w, h, r.fill, 0.05, 0.85, 3);
    } else if (t == "auto") {
        // a three-wheeler: a rounded canopy over a small cab, one wheel in front
        cairo_move_to(cr, w * 0.1, h * 0.75);
        // The control points at 0.05 h only pull the curve: the canopy peaks near 0.225 h, just
        // above the window's top at 0.25 h.
        cairo_curve_to(cr, w * 0.1, h * 0.05, w * 0.9, h * 0.05, w * 0.92, h * 0.75);
        cairo_close_path(cr);
        fillAndStroke(cr, r.accent, shade(r.accent, 0.6), 3);
        roundedRect(cr, w * 0.12, h * 0.45, w * 0.8, h * 0.3, 10);
        fillAndStroke(cr, r.fill, shade(r.fill, 0.65), 3);
        window(cr, w * 0.55, h * 0.25, w * 0.25, h * 0.2);
        wheel(cr, w * 0.25, h * 0.82, h * 0.13);
        wheel(cr, w * 0.8, h * 0.82, h * 0.13);
    } else {
        boxVehicle(cr, w, h, r.fill, 0.22, 0.75, 2);
        if (t == "taxi") {
            roundedRect(cr, w * 0.42, h * 0.02, w * 0.14, h * 0.09, 4);
            fill(cr, kInk);
            // Squares 0.07 w wide at steps of 0.14 w leave equal gaps; they run from 0.1 w to 0.87
            // w, inside the body.
            for (int i = 0; i < 6; ++i) {
                cairo_rectangle(cr, w * (0.1 + 0.14 * i), h * 0.58, w * 0.07, h * 0.06);
                fill(cr, kInk);
            }
        }
    }
}

void bathroom(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    wash(cr, w, h, r.fill, r.accent);
    for (double y = 0; y < h * 0.7; y += 64) strokeLine(cr, 0, y, w, y, withAlpha(kWhite, 0.6), 2);
    for (double x = 0; x < w; x += 64) strokeLine(cr, x, 0, x, h * 0.7, withAlpha(kWhite, 0.6), 2);
    // The floor is painted over the wall after the tile lines, giving them a clean end at 0.7 h.
    cairo_rectangle(cr, 0, h * 0.7, w, h * 0.3);
    fill(cr, {0.85, 0.78, 0.7});
    // the tub, its rim at the mascot's waist
    roundedRect(cr, w * 0.23, h * 0.62, w * 0.54, h * 0.3, 40);
    fillAndStroke(cr, kWhite, {0.7, 0.75, 0.82}, 4);
}

// Painted back to front: ears, body, head, muzzle, eyes, nose. The head's radius follows the width
// but its centre follows the height, so the height must be at least about 0.95 of the width to
// keep the top of the head in the picture.
void bathMascot(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height, cx = w / 2;
    for (int s : {-1, 1}) {
        circle(cr, cx + s * w * 0.33, h * 0.2, w * 0.1);
        fillAndStroke(cr, r.fill, shade(r.fill, 0.7), 3);
    }
    ellipse(cr, cx, h * 0.72, w * 0.36, h * 0.3);
    fillAndStroke(cr, r.fill, shade(r.fill, 0.7), 3);
    circle(cr, cx, h * 0.36, w * 0.34);
    fillAndStroke(cr, r.fill, shade(r.fill, 0.7), 3);
    ellipse(cr, cx, h * 0.45, w * 0.18, h * 0.1);
    fill(cr, kSkinTone);
    for (int s : {-1, 1}) {
        circle(cr, cx + s * w * 0.13, h * 0.3, w * 0.05);
        fill(cr, kInk);
    }
    circle(cr, cx, h * 0.42, w * 0.04);
    fill(cr, kInk);
}

// The duck faces left, its beak touching the edge at x = 0. The head's place follows the width and
// its size the height, so a picture much wider than tall would part the beak from the head.
void duck(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    ellipse(cr, w * 0.5, h * 0.68, w * 0.42, h * 0.28);
    fillAndStroke(cr, r.fill, shade(r.fill, 0.7), 2);
    circle(cr, w * 0.3, h * 0.32, h * 0.24);
    fillAndStroke(cr, r.fill, shade(r.fill, 0.7), 2);
    cairo_move_to(cr, w * 0.12, h * 0.3);
    cairo_line_to(cr, 0, h * 0.38);
    cairo_line_to(cr, w * 0.12, h * 0.44);
    cairo_close_path(cr);
    fill(cr, r.accent);
    circle(cr, w * 0.26, h * 0.26, h * 0.05);
    fill(cr, kInk);
}

void bottle(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    roundedRect(cr, w * 0.15, h * 0.28, w * 0.7, h * 0.68, w * 0.18);
    fillAndStroke(cr, r.fill, shade(r.fill, 0.65), 3);
    roundedRect(cr, w * 0.35, h * 0.08, w * 0.3, h * 0.22, 4);
    fillAndStroke(cr, r.accent, shade(r.accent, 0.65), 2);
    roundedRect(cr, w * 0.25, h * 0.5, w * 0.5, h * 0.25, 6);
    fill(cr, withAlpha(kWhite, 0.8));
    for (int i = 0; i < 3; ++i) {
        circle(cr, w * (0.3 + 0.2 * i), h * 0.06, w * 0.07);
        fillAndStroke(cr, withAlpha(kWhite, 0.8), kGlass, 1.5);
    }
}

void showerHead(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    // The pipe comes first so that the head covers its upper end.
    strokeLine(cr, w * 0.85, h * 0.95, w * 0.7, h * 0.45, shade(r.fill, 0.7), 12);
    cairo_move_to(cr, w * 0.1, h * 0.45);
    cairo_line_to(cr, w * 0.75, h * 0.1);
    cairo_line_to(cr, w * 0.85, h * 0.5);
    cairo_close_path(cr);
    fillAndStroke(cr, r.fill, shade(r.fill, 0.65), 3);
    for (int i = 0; i < 4; ++i) {
        // The dots climb by 0.07 h for each 0.14 w, nearly parallel to the head's slanted upper
        // edge.
        circle(cr, w * (0.25 + 0.14 * i), h * (0.43 - 0.07 * i), 3);
        fill(cr, r.accent);
    }
}

void towel(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    roundedRect(cr, w * 0.08, h * 0.12, w * 0.84, h * 0.76, 10);
    fillAndStroke(cr, r.fill, shade(r.fill, 0.7), 3);
    // Steps of 0.19 h are a quarter of the towel's 0.76 h, so three stripes make four equal bands.
    for (int i = 1; i <= 3; ++i) strokeLine(cr, w * 0.12, h * (0.12 + 0.19 * i), w * 0.88, h * (0.12 + 0.19 * i),
                                            r.accent, 4);
}

void tubWater(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    // One turn is shared out over the frames: with four they stand at 0, 90, 180 and 270 degrees,
    // and the next step is the first frame again. A single picture, or a count of zero, stays at
    // phase 0 without dividing.
    const double phase = r.frames > 1 ? 2 * kPi * r.frame / r.frames : 0;
    cairo_move_to(cr, 0, h);
    // Three whole waves fit the width, swinging between 0.18 h and 0.42 h. Points lie 6 pixels
    // apart, so a width divisible by 6 puts the last one exactly on the right edge.
    for (double x = 0; x <= w; x += 6) cairo_line_to(cr, x, h * 0.3 + h * 0.12 * std::sin(x / w * 6 * kPi + phase));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    fill(cr, withAlpha(r.fill, 0.75));
    for (int i = 0; i < 5; ++i) {
        // Adding `i` to the phase keeps the bubbles out of step; each circles its own place and is
        // back there when the loop closes.
        const double bx = w * (0.1 + 0.2 * i) + 10 * std::sin(phase + i);
        circle(cr, bx, h * 0.25 + 6 * std::cos(phase + i), 7);
        fillAndStroke(cr, withAlpha(kWhite, 0.8), r.accent, 1.5);
    }
}

} // namespace

// Chooses the painter by motif alone; the text matters only to the vehicles and the frame fields
// only to the tub water.
void paintCleaning(cairo_t* cr, const Recipe& r) {
    switch (r.motif) {
    case Motif::Vehicle: vehicle(cr, r); break;
    case Motif::Bathroom: bathroom(cr, r); break;
    case Motif::BathMascot: bathMascot(cr, r); break;
    case Motif::Duck: duck(cr, r); break;
    case Motif::Bottle: bottle(cr, r); break;
    case Motif::Shower: showerHead(cr, r); break;
    case Motif::Towel: towel(cr, r); break;
    case Motif::TubWater: tubWater(cr, r); break;
    // Any other motif draws nothing and reports no error, so a new cleaning motif needs a case
    // here.
    default: break;
    }
}

} // namespace pictures
