// The animal pick's wide landscape: sky and meadow twice the screen wide, a
// foreground fringe that stays clear in the middle, and the mountain, river and
// trees the scene stands on it. The horizon sits 300 design units above the
// bottom, where the trees' trunks meet the grass.

#include "assets/pictures/generator/paint_tools.h"
#include "assets/pictures/generator/painter.h"

#include <cmath>

namespace pictures {
namespace {

using drawing::kPi;

constexpr Rgb kGrass{0.55, 0.82, 0.4};
constexpr Rgb kDeepGrass{0.38, 0.68, 0.3};
constexpr Rgb kBark{0.5, 0.32, 0.18};
constexpr Rgb kLeaves{0.25, 0.6, 0.25};

void wavyBand(cairo_t* cr, double w, double h, double top, double amp, double waves, Rgb c) {
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 8) cairo_line_to(cr, x, top - amp * std::sin(x / w * kPi * waves));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    fill(cr, c);
}

void landscape(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height, horizon = h - 300;
    wash(cr, w, h, r.fill, r.accent);
    for (int i = 0; i < 6; ++i) cloud(cr, 180 + i * 340, 90 + (i % 3) * 45, 200 + (i % 2) * 60, {1, 1, 1, 0.85});
    wavyBand(cr, w, h, horizon - 20, 25, 7, {0.66, 0.87, 0.52});
    wavyBand(cr, w, h, horizon + 60, 18, 11, kGrass);
    // A path winding across the meadow.
    cairo_move_to(cr, 0, h - 120);
    cairo_curve_to(cr, w * 0.3, h - 60, w * 0.6, h - 200, w, h - 110);
    cairo_set_line_width(cr, 36);
    setColour(cr, {0.88, 0.78, 0.55});
    cairo_stroke(cr);
}

// Grass tufts and flowers along the bottom edge; everything above stays clear.
void landscapeFront(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    wavyBand(cr, w, h, h - 30, 10, 40, kDeepGrass);
    for (double x = 10; x < w; x += 46) {
        cairo_move_to(cr, x, h - 20);
        cairo_line_to(cr, x + 8, h - 58 - std::fmod(x * 7, 17));
        cairo_line_to(cr, x + 16, h - 20);
        cairo_close_path(cr);
        fill(cr, kDeepGrass);
    }
    for (double x = 60; x < w; x += 230) {
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * kPi / 5;
            circle(cr, x + 9 * std::cos(a), h - 40 + 9 * std::sin(a), 6);
        }
        fill(cr, {0.98, 0.6, 0.75});
        circle(cr, x, h - 40, 5);
        fill(cr, {1, 0.8, 0.25});
    }
}

void mountain(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    const Rgb rock{0.55, 0.5, 0.6};
    // The foot stops at the far hills' crest (the horizon's 20 above), so no edge shows on the grass.
    const double foot = h * 0.74;
    cairo_move_to(cr, 0, foot);
    cairo_line_to(cr, w * 0.32, h * 0.08);
    cairo_line_to(cr, w * 0.5, h * 0.35);
    cairo_line_to(cr, w * 0.7, h * 0.18);
    cairo_line_to(cr, w, foot);
    cairo_close_path(cr);
    fill(cr, rock);
    // Snow caps on both peaks.
    for (const double peak : {0.32, 0.7}) {
        const double top = peak == 0.32 ? 0.08 : 0.18;
        cairo_move_to(cr, w * peak, h * top);
        cairo_line_to(cr, w * (peak + 0.07), h * (top + 0.13));
        cairo_line_to(cr, w * (peak + 0.01), h * (top + 0.1));
        cairo_line_to(cr, w * (peak - 0.06), h * (top + 0.15));
        cairo_close_path(cr);
        fill(cr, {1, 1, 1});
    }
}

void riverBend(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    // A lazy bend narrowing to both ends, so it lies on the meadow without a cut edge.
    cairo_move_to(cr, w * 0.02, h * 0.7);
    cairo_curve_to(cr, w * 0.3, h * 0.15, w * 0.6, h * 0.55, w * 0.98, h * 0.4);
    cairo_curve_to(cr, w * 0.6, h * 1.0, w * 0.3, h * 0.75, w * 0.02, h * 0.7);
    cairo_close_path(cr);
    fillAndStroke(cr, {0.35, 0.65, 0.95}, {0.85, 0.78, 0.55}, 8);
    setColour(cr, {1, 1, 1, 0.5});
    cairo_set_line_width(cr, 3);
    for (int i = 1; i < 8; ++i) {
        const double x = i * w / 8, y = h * (0.55 + 0.12 * std::sin(i * 1.3));
        cairo_move_to(cr, x - 25, y);
        cairo_curve_to(cr, x - 10, y - 6, x + 10, y + 6, x + 25, y);
        cairo_stroke(cr);
    }
}

void roundTree(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    cairo_rectangle(cr, w * 0.44, h * 0.5, w * 0.12, h * 0.5);
    fill(cr, kBark);
    circle(cr, w * 0.5, h * 0.3, w * 0.3);
    circle(cr, w * 0.3, h * 0.42, w * 0.2);
    circle(cr, w * 0.7, h * 0.42, w * 0.2);
    fill(cr, kLeaves);
    for (int i = 0; i < 6; ++i) {
        circle(cr, w * (0.3 + 0.08 * i), h * (0.28 + 0.05 * (i % 3)), w * 0.03);
        fill(cr, {0.95, 0.3, 0.3});
    }
}

void tallTree(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    cairo_rectangle(cr, w * 0.44, h * 0.75, w * 0.12, h * 0.25);
    fill(cr, kBark);
    for (int tier = 0; tier < 3; ++tier) {
        const double top = h * (0.02 + tier * 0.22), base = h * (0.35 + tier * 0.2), half = w * (0.28 + tier * 0.1);
        cairo_move_to(cr, w / 2, top);
        cairo_line_to(cr, w / 2 + half, base);
        cairo_line_to(cr, w / 2 - half, base);
        cairo_close_path(cr);
        fill(cr, shade(kLeaves, 0.9 + tier * 0.08));
    }
}

} // namespace

void paintLandscape(cairo_t* cr, const Recipe& r) {
    switch (r.motif) {
    case Motif::Landscape: landscape(cr, r); break;
    case Motif::LandscapeFront: landscapeFront(cr, r); break;
    case Motif::Mountain: mountain(cr, r); break;
    case Motif::RiverBend: riverBend(cr, r); break;
    case Motif::RoundTree: roundTree(cr, r); break;
    case Motif::TallTree: tallTree(cr, r); break;
    default: break;
    }
}

} // namespace pictures
