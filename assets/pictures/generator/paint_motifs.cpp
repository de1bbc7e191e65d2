// Scenery, picker tiles and the little figures. A figure's frame moves it
// through one loop: frame / frames is the phase, so the last frame leads back
// into the first.

#include "assets/pictures/generator/paint_tools.h"
#include "assets/pictures/generator/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace pictures {
namespace {

using drawing::kPi;
// Paints backgrounds, picker tiles and small figures onto a cairo context, one picture or one
// animation frame per call. The three functions at the end switch on the recipe's motif and pass
// the recipe to a painter, which reads its size, colours, text and frame and keeps nothing between
// calls. Movement comes from turning the frame number into a phase, a sine swing or a hop, or into
// a one-way run from 0 to 1. Order of painting is depth: what is drawn later covers what is
// already there. Many positions are fixed pixels, so changing a recipe's size does not rescale its
// whole picture.
constexpr Rgb kSkin{1.0, 0.84, 0.68};
constexpr Rgb kHair{0.45, 0.28, 0.15};
constexpr Rgb kDark{0.22, 0.18, 0.2};
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kCream{1.0, 0.97, 0.88};
constexpr Rgb kWoodDark{0.55, 0.36, 0.2};
constexpr Rgb kRed{0.95, 0.3, 0.3};
constexpr Rgb kSunny{1.0, 0.82, 0.3};

// With 8 frames, frame 2 gives 0.25 and the last one 0.875. The phase never reaches 1 for frames 0
// to frames - 1, so the starting position is not shown twice in a row. A still picture gets 0,
// which also keeps a frame count of 0 out of the division.
double phaseOf(const Recipe& r) { return r.frames > 1 ? static_cast<double>(r.frame) / r.frames : 0; }
// Runs between -1 and 1 once per loop. The offset is a share of the loop, not radians, and lets
// parts move out of step. It counts in a still picture too: an offset of 0.25 gives 1 there, no
// offset gives 0.
double swing(const Recipe& r, double offset = 0) { return std::sin(2 * kPi * (phaseOf(r) + offset)); }
// 0 .. 1 .. 0 over the frames, never exactly 0 so every frame differs.
double hop(const Recipe& r) { return std::sin(kPi * (r.frame + 0.5) / std::max(1, r.frames)); }

// Rolling ground from `base` down to the bottom edge.
void hill(cairo_t* cr, double w, double h, double base, double amp, double waves, double offset, Rgb c) {
    // The outline starts in the bottom left corner, follows the wave in 8 pixel steps and returns
    // along the bottom. `waves` counts half periods, so 2 is one full rise and fall, and `offset`
    // is in radians. The sine is subtracted because y grows downwards: a positive value lifts the
    // ground above `base`. At a width of 1024 the 128th step lands exactly on the right edge.
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 8)
        cairo_line_to(cr, x, base - amp * std::sin(x / w * kPi * waves + offset));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    fill(cr, c);
}

void sun(cairo_t* cr, double cx, double cy, double r) {
    // The glow fades to alpha 0 at 2.2 times the radius, the same size as the circle it fills, so
    // no edge shows. Change both numbers together. The solid disc is painted afterwards and hides
    // the bright middle.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, r * 0.8, cx, cy, r * 2.2);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.6, 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.6, 0);
    cairo_set_source(cr, glow);
    circle(cr, cx, cy, r * 2.2);
    cairo_fill(cr);
    // cairo_set_source holds its own reference to the pattern, so this gives up just the one from
    // the create call. Without it each sun would leak a pattern.
    cairo_pattern_destroy(glow);
    circle(cr, cx, cy, r);
    fillAndStroke(cr, kSunny, {1, 0.7, 0.2}, 4);
}

// Little flowers along a line, spaced evenly.
void flowers(cairo_t* cr, double x0, double x1, double y, int count, double size) {
    const std::array<Rgb, 4> colours{{{0.98, 0.55, 0.65}, {1, 0.85, 0.3}, {0.7, 0.6, 0.95}, {1, 1, 1}}};
    for (int i = 0; i < count; ++i) {
        // Each flower stands in the middle of its own equal slot, so none lands on an end of the
        // line. Five flowers from 40 to 240 have slots of 40 and stand at 60, 100, 140, 180 and
        // 220. A count of 0 skips the loop and with it the division.
        const double x = x0 + (x1 - x0) * (i + 0.5) / count;
        // Scatters the flowers up to 11 pixels above or below the line without a random source, so
        // the picture comes out the same on each run. The first three get -11, 3 and -6.
        const double yy = y + ((i * 37) % 23) - 11;
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * kPi / 5;
            circle(cr, x + size * 0.5 * std::cos(a), yy + size * 0.5 * std::sin(a), size * 0.35);
        }
        fill(cr, colours[static_cast<size_t>(i) % colours.size()]);
        circle(cr, x, yy, size * 0.25);
        fill(cr, {1, 0.7, 0.2});
    }
}

// A smooth curve through `points` (Catmull-Rom turned into Béziers).
void curveThrough(cairo_t* cr, const std::vector<std::array<double, 2>>& p) {
    // One point makes no curve, and the check also keeps p[0] from being read in an empty list.
    // The function only adds an open path; the caller sets colour and width and strokes it.
    if (p.size() < 2) return;
    cairo_move_to(cr, p[0][0], p[0][1]);
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        // a and d are the points before and after the segment from b to c. At the ends of the list
        // they do not exist, so b and c stand in for them. The control points sit a sixth of the
        // way along the neighbours' distance. For the garden's first segment, (250, 430) to (330,
        // 418), the first one is (250 + 80 / 6, 430 - 12 / 6) = (263.3, 428).
        const auto& a = p[i > 0 ? i - 1 : i];
        const auto& b = p[i];
        const auto& c = p[i + 1];
        const auto& d = p[i + 2 < p.size() ? i + 2 : i + 1];
        cairo_curve_to(cr, b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6, c[0] - (d[0] - b[0]) / 6,
                       c[1] - (d[1] - b[1]) / 6, c[0], c[1]);
    }
}

// ---- scenery

void meadow(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    // The layers go from far to near: sky, sun, clouds, two hills, flowers. Sun and clouds have
    // fixed places, while the hills and flowers follow the width and height. loadingScene paints
    // this picture under its panel, so a change here shows there too.
    wash(cr, w, h, r.fill, r.accent);
    sun(cr, 80, 250, 58); // below the menu's top bar
    cloud(cr, 330, 120, 220, {1, 1, 1, 0.9});
    cloud(cr, 760, 90, 260, {1, 1, 1, 0.9});
    cloud(cr, 930, 230, 150, {1, 1, 1, 0.8});
    hill(cr, w, h, h * 0.7, 45, 2.2, 0.4, {0.66, 0.87, 0.52});
    hill(cr, w, h, h * 0.82, 30, 3.0, 1.8, {0.52, 0.79, 0.4});
    flowers(cr, 40, w - 40, h * 0.9, 14, 16);
}

void sunnySky(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    wash(cr, w, h, r.fill, r.accent);
    sun(cr, 880, 110, 78);
    // Twelve rays, 30 degrees apart, run from 100 to 130 pixels out and leave a gap of 22 around
    // the disc of radius 78. They repeat the sun's centre (880, 110) as plain numbers, so moving
    // the sun means changing these as well.
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2 * kPi / 12;
        strokeLine(cr, 880 + 100 * std::cos(a), 110 + 100 * std::sin(a), 880 + 130 * std::cos(a),
                   110 + 130 * std::sin(a), {1, 0.8, 0.3, 0.8}, 8);
    }
    cloud(cr, 200, 110, 230, {1, 1, 1, 0.9});
    cloud(cr, 560, 70, 180, {1, 1, 1, 0.85});
    cloud(cr, 660, 260, 140, {1, 1, 1, 0.7});
    hill(cr, w, h, h * 0.83, 30, 2.5, 0.8, {0.68, 0.88, 0.55});
    hill(cr, w, h, h * 0.92, 18, 3.5, 2.1, {0.55, 0.8, 0.42});
}

void campfireScene(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    wash(cr, w, h, r.fill, r.accent);
    for (int i = 0; i < 40; ++i) {
        // The remainders spread the stars in a fixed pattern that looks random but repeats on each
        // run: star 1 lands at (223, 112). x stays within 12 to 1011 and y within 15 to 344, above
        // the hills of a tall enough scene.
        const double x = (i * 211) % 1000 + 12, y = (i * 97) % 330 + 15;
        starPath(cr, x, y, 4 + i % 3, 2);
    }
    fill(cr, {1, 1, 0.85, 0.8});
    circle(cr, 860, 110, 48);
    fill(cr, {1, 0.98, 0.85});
    // This second disc, close to the sky's colour and shifted 18 left and 12 up, covers most of
    // the moon and leaves a crescent at the lower right. withAlpha makes it opaque, since a
    // see-through one would let the moon shine through.
    circle(cr, 842, 98, 44);
    fill(cr, withAlpha(shade(r.fill, 1.1), 1));
    // The row of firs shares one path and one fill. Tree heights vary from 120 to 173 pixels
    // through the remainder. The trees stand on the line of the first hill, which is painted after
    // them and covers their feet where it swells above that line.
    for (int i = 0; i < 7; ++i) {
        const double x = 60 + i * 150, base = h * 0.74, th = 120 + (i * 53) % 60;
        cairo_move_to(cr, x - 45, base);
        cairo_line_to(cr, x, base - th);
        cairo_line_to(cr, x + 45, base);
        cairo_close_path(cr);
    }
    fill(cr, {0.25, 0.4, 0.35, 0.9});
    hill(cr, w, h, h * 0.74, 20, 2, 0.3, {0.33, 0.52, 0.36});
    hill(cr, w, h, h * 0.84, 14, 3, 1.2, {0.4, 0.6, 0.38});
    // The camp fire lights the ground around it.
    cairo_pattern_t* glow = cairo_pattern_create_radial(93, h - 105, 10, 93, h - 105, 260);
    // cairo_paint covers the whole picture, but the gradient is clear at radius 260 and stays
    // clear beyond it, so the light touches only the ground and scenery near the fire.
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.7, 0.3, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.7, 0.3, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
}

void bookshelf(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    wash(cr, w, h, r.fill, r.accent);
    // Wallpaper dots in a fixed scatter, gathered in one path and filled once with thin white.
    // They go on straight after the wash, so the window, floor and bookcase cover them.
    for (int i = 0; i < 60; ++i) circle(cr, (i * 131) % 1000 + 12, (i * 71) % 600 + 10, 6);
    fill(cr, {1, 1, 1, 0.35});
    // a window with sky and a cloud
    roundedRect(cr, 110, 110, 280, 230, 18);
    fillAndStroke(cr, {0.7, 0.88, 1.0}, {1, 1, 1}, 14);
    cloud(cr, 230, 200, 140, {1, 1, 1, 0.95});
    strokeLine(cr, 250, 112, 250, 338, kWhite, 10);
    strokeLine(cr, 112, 225, 388, 225, kWhite, 10);
    // the floor and a round rug
    cairo_rectangle(cr, 0, 640, w, h - 640);
    fill(cr, {0.85, 0.64, 0.45});
    ellipse(cr, 300, 700, 230, 45);
    fill(cr, {0.6, 0.75, 0.95});
    ellipse(cr, 300, 700, 170, 30);
    fill(cr, {0.98, 0.75, 0.8});
    // the bookcase: its back, sides and the boards in the recipe
    if (!r.wells.empty()) {
        // Starts the search from the first board, which is why an empty list has to be kept out:
        // without boards no bookcase is drawn.
        double left = r.wells[0].x, right = r.wells[0].x + r.wells[0].w, top = r.wells[0].y;
        // Finds the box around the boards. The bottom is not measured, because the case stands on
        // the floor line at 640. Boards at x 100, width 200 and x 120, width 220, the higher one
        // at y 300, give left 100, right 340 and top 300.
        for (const Box& b : r.wells) {
            left = std::min(left, b.x);
            right = std::max(right, b.x + b.w);
            top = std::min(top, b.y);
        }
        // The case reaches 10 pixels past the boards on both sides and 200 above the top one; its
        // height is worked out so that it ends at 640. In the example above it starts at (90, 100)
        // and is 260 wide and 540 high.
        roundedRect(cr, left - 10, top - 200, right - left + 20, 640 - top + 200, 14);
        fill(cr, {0.72, 0.5, 0.32});
        // The lighter back panel lies 18 pixels inside the case at the sides and 16 at the top,
        // and ends at 626, so the darker wood stays visible as a frame and a base of 14.
        cairo_rectangle(cr, left + 8, top - 184, right - left - 16, 640 - top + 170);
        fill(cr, {0.88, 0.7, 0.5});
        for (const Box& b : r.wells) {
            roundedRect(cr, b.x, b.y, b.w, b.h, 5);
            fill(cr, {0.62, 0.42, 0.25});
            // A light strip along the top of the board marks its front edge. It has to follow the
            // board's own fill.
            cairo_rectangle(cr, b.x, b.y, b.w, 5);
            fill(cr, {0.8, 0.6, 0.4});
        }
    }
}

void sea(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height, p = phaseOf(r);
    wash(cr, w, h, r.fill, r.accent);
    for (int row = 0; row < 11; ++row) {
        // Neighbouring rows drift in opposite directions. Over one loop the shift grows to a full
        // 2 pi, so the wave after the last frame matches the first. Adding `row` to the angle
        // below keeps the crests of different rows from lining up.
        const double y = 40 + row * 70, shift = (row % 2 == 0 ? 1 : -1) * p * 2 * kPi;
        cairo_move_to(cr, 0, y);
        for (double x = 0; x <= w; x += 8) cairo_line_to(cr, x, y + 7 * std::sin(x / 80 + shift + row));
        setColour(cr, {1, 1, 1, 0.22});
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 14; ++i) {
        const double x = (i * 173) % 990 + 17;
        // Bubbles rise 70 pixels per loop. The smallest sum before adding 768 is just above -10,
        // so the added height keeps fmod's input positive, and a bubble leaving at the top comes
        // back at the bottom: 60 - 63 + 768 = 765 for the first bubble at phase 0.9.
        const double y = std::fmod((i * 89) % 700 + 60 - p * 70 + 768, 768.0);
        circle(cr, x, y, 5 + i % 4);
        setColour(cr, {1, 1, 1, 0.35});
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // a sandy corner with a palm, out of the tiles' way
    ellipse(cr, 1000, 40, 160, 70);
    fill(cr, {0.98, 0.88, 0.62});
    strokeLine(cr, 960, 60, 940, -10, kWoodDark, 10);
}

void paper(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    wash(cr, w, h, r.fill, r.accent);
    const std::array<std::array<double, 3>, 8> spots{
        {{110, 120, 90}, {320, 650, 120}, {880, 140, 110}, {960, 560, 80}, {560, 90, 50}, {60, 420, 60},
         {700, 700, 70}, {480, 380, 40}}};
    for (const auto& s : spots) circle(cr, s[0], s[1], s[2]);
    fill(cr, {1, 1, 1, 0.22});
    // The fixed scatter keeps star centres within 17 to 1006 across and 14 to 753 down, the second
    // one at (214, 127). They share one path, filled once below.
    for (int i = 0; i < 26; ++i) starPath(cr, (i * 197) % 990 + 17, (i * 113) % 740 + 14, 9, 4);
    fill(cr, {1, 1, 1, 0.45});
}

void loadingScene(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    // The meadow takes its sky colours from this same recipe's fill and accent. The white panel
    // over it is only partly opaque, so the scenery stays visible behind the text.
    meadow(cr, r);
    roundedRect(cr, w / 2 - 300, h / 2 - 90, 600, 180, 40);
    setColour(cr, {1, 1, 1, 0.55});
    cairo_fill(cr);
    centredText(cr, r.text, w / 2, h / 2 - 10, 84, {1, 0.62, 0.25}, 540, kWhite, 10);
    for (int i = 0; i < 3; ++i) circle(cr, w / 2 - 40 + 40 * i, h / 2 + 60, 10);
    fill(cr, {0.3, 0.62, 0.7});
}

void certificateDecor(cairo_t* cr, const Recipe& r) {
    const Box c = r.card;
    const Rgb gold{0.9, 0.68, 0.2};
    // The dashed border is the one part that follows the recipe's card, 18 pixels inside it.
    // Medal, lines, words and corner stars have fixed positions, so moving the card alone would
    // pull the border away from them.
    roundedRect(cr, c.x + 18, c.y + 18, c.w - 36, c.h - 36, 20);
    const double dash[] = {14, 8};
    cairo_set_dash(cr, dash, 2, 0);
    setColour(cr, gold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Dashes belong to the context and not to one stroke. Without this reset the outlines and
    // lines painted further down would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    // a medal on the left
    cairo_move_to(cr, 160, 380);
    cairo_line_to(cr, 130, 480);
    cairo_line_to(cr, 165, 460);
    cairo_line_to(cr, 185, 490);
    cairo_line_to(cr, 200, 390);
    cairo_close_path(cr);
    cairo_move_to(cr, 220, 380);
    cairo_line_to(cr, 250, 480);
    cairo_line_to(cr, 215, 460);
    cairo_line_to(cr, 195, 490);
    cairo_line_to(cr, 180, 390);
    cairo_close_path(cr);
    fill(cr, {0.95, 0.45, 0.45});
    circle(cr, 190, 330, 78);
    fillAndStroke(cr, {1, 0.82, 0.3}, gold, 8);
    starPath(cr, 190, 334, 50, 22);
    fill(cr, kWhite);
    centredText(cr, "This is for", 586, 420, 30, {0.45, 0.35, 0.25});
    strokeLine(cr, 360, 528, 820, 528, gold, 4);
    centredText(cr, "Grade", 560, 578, 30, {0.45, 0.35, 0.25});
    circle(cr, 710, 578, 56);
    setColour(cr, gold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    strokeLine(cr, 380, 712, 800, 712, gold, 3);
    for (const auto& s : std::array<std::array<double, 2>, 4>{{{90, 90}, {934, 90}, {90, 560}, {934, 560}}}) {
        starPath(cr, s[0], s[1], 22, 10);
        fill(cr, gold);
    }
}

// ---- figures

struct Pose {
    double armLeft = 0.6;   // radians from hanging down, outwards
    double armRight = 0.6;
    // Radians each leg turns outwards from straight down. It has no effect on a sitting child.
    double legSpread = 0.2;
    // Lowers the hips and bends both legs to the right. Callers name just the fields they change,
    // and the names must follow the order given here.
    bool sitting = false;
};

// A child standing with its feet at (x, feet); `k` = 1 is about 100 pixels tall.
void child(cairo_t* cr, double x, double feet, double k, Rgb shirt, Pose pose) {
    // The body is measured upwards from the feet, so callers can place it on ground without
    // knowing its height. At k = 1 the hips are 38 above the feet, the neck 72 and the middle of
    // the head 89; sitting lowers these to 18, 52 and 69.
    const double hipY = feet - (pose.sitting ? 18 : 38) * k, neckY = hipY - 34 * k, headY = neckY - 17 * k;
    const Rgb trousers{0.3, 0.4, 0.7};
    if (pose.sitting) {
        // Thigh and shin are single strokes for both legs, and the knee is always to the right of
        // the body.
        strokeLine(cr, x - 5 * k, hipY, x + 22 * k, hipY + 4 * k, trousers, 10 * k);
        strokeLine(cr, x + 22 * k, hipY + 4 * k, x + 26 * k, feet, trousers, 9 * k);
    } else {
        for (int side : {-1, 1}) {
            const double a = side * pose.legSpread;
            // Sine and cosine keep the leg 38 long whatever the angle. With a spread of 0.35 the
            // foot is 13 further out and 35.7 below the hip, so spread legs end a little above
            // `feet`.
            strokeLine(cr, x + side * 5 * k, hipY, x + side * 5 * k + 38 * k * std::sin(a),
                       hipY + 38 * k * std::cos(a), trousers, 10 * k);
        }
    }
    for (int side : {-1, 1}) {
        const double a = side < 0 ? pose.armLeft : pose.armRight;
        const double sx = x + side * 11 * k, sy = neckY + 5 * k;
        // Multiplying by `side` makes a positive angle point outwards on both sides. 0 hangs down,
        // half pi is level, and more than that lifts the hand: 2.4 puts it 20 out and 22 above the
        // shoulder at k = 1. Arms come before the shirt, which covers their upper ends.
        strokeLine(cr, sx, sy, sx + side * 30 * k * std::sin(a), sy + 30 * k * std::cos(a), kSkin, 8 * k);
    }
    roundedRect(cr, x - 14 * k, neckY, 28 * k, 38 * k, 9 * k);
    fill(cr, shirt);
    circle(cr, x, headY, 16 * k);
    fill(cr, kSkin);
    // With y growing downwards, pi to 2 pi is the upper half of the circle. Filling closes the arc
    // with a straight line, which makes the hair a cap with a level fringe.
    cairo_arc(cr, x, headY - 2 * k, 16.5 * k, kPi, 2 * kPi);
    fill(cr, kHair);
    circle(cr, x - 5.5 * k, headY + 2 * k, 2.2 * k);
    circle(cr, x + 5.5 * k, headY + 2 * k, 2.2 * k);
    fill(cr, kDark);
    // This range lies on the lower side of the circle, so the mouth curves into a smile. The path
    // must be empty first, because cairo_arc draws a line from any open point to the arc's start.
    cairo_arc(cr, x, headY + 5 * k, 6 * k, 0.15 * kPi, 0.85 * kPi);
    setColour(cr, kDark);
    cairo_set_line_width(cr, 1.8 * k);
    cairo_stroke(cr);
}

// A flame on (cx, base), `hgt` tall and `wid` wide.
void flame(cairo_t* cr, double cx, double base, double wid, double hgt) {
    // Adds one drop shape: up the left side to the tip and back down a mirrored right side. It
    // reads the centre and base from the enclosing call, so the drops differ only in size.
    auto drop = [&](double ww, double hh) {
        cairo_move_to(cr, cx, base);
        cairo_curve_to(cr, cx - ww, base - hh * 0.15, cx - ww * 0.6, base - hh * 0.6, cx, base - hh);
        cairo_curve_to(cr, cx + ww * 0.6, base - hh * 0.6, cx + ww, base - hh * 0.15, cx, base);
        cairo_close_path(cr);
    };
    // Three drops from large to small share the same base point. Painted in this order, the pale
    // core ends up in front and at the bottom; the reverse order would bury it under the orange
    // one.
    drop(wid, hgt);
    fill(cr, {1, 0.55, 0.2});
    drop(wid * 0.6, hgt * 0.65);
    fill(cr, {1, 0.85, 0.3});
    drop(wid * 0.3, hgt * 0.35);
    fill(cr, {1, 0.97, 0.75});
}

void fireCamp(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    ellipse(cr, w / 2, h - 16, 80, 14);
    fill(cr, {0.6, 0.6, 0.65});
    // The offsets keep the three flames from flickering in step. The side ones range over 48 to 76
    // and 52 to 80 pixels, the middle one over 100 to 136. It is painted after them, and the logs
    // after all three, so the logs cover the flames' feet.
    flame(cr, w / 2 - 32, h - 28, 26, 62 + 14 * swing(r, 0.3));
    flame(cr, w / 2 + 32, h - 28, 26, 66 + 14 * swing(r, 0.6));
    flame(cr, w / 2, h - 26, 40, 118 + 18 * swing(r));
    for (int side : {-1, 1}) {
        // Both logs turn by 0.25 radians in opposite directions around the same middle, so they
        // cross. Saving and restoring for each log stops the second turn from adding to the first
        // and leaves the sparks below in plain picture coordinates.
        cairo_save(cr);
        cairo_translate(cr, w / 2, h - 22);
        cairo_rotate(cr, side * 0.25);
        roundedRect(cr, -70, -9, 140, 18, 9);
        fillAndStroke(cr, {0.72, 0.48, 0.28}, kWoodDark, 3);
        cairo_restore(cr);
    }
    for (int i = 0; i < 4; ++i) {
        // The four sparks are a quarter of a loop apart. Each climbs 120 pixels while it shrinks
        // from radius 5 to 1 and fades out. The jump back to the bottom happens at full
        // transparency, so it is not seen. At phase 0.5 the last spark is at 1.25, wrapped to
        // 0.25.
        const double t = std::fmod(phaseOf(r) + i * 0.25, 1.0);
        circle(cr, w / 2 + 30 * std::sin(i * 2.1 + t * 4), h - 60 - t * 120, 4 * (1 - t) + 1);
        fill(cr, {1, 0.8, 0.3, 1 - t});
    }
}

void torchStand(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    roundedRect(cr, w / 2 - 24, h - 16, 48, 14, 7);
    fill(cr, kWoodDark);
    // The cup and flame stay at fixed heights near the top, and only the pole stretches with the
    // picture: it runs from 90 to h - 10. The cup, reaching down to 96, is painted later and
    // covers the pole's top end.
    roundedRect(cr, w / 2 - 7, 90, 14, h - 100, 7);
    fillAndStroke(cr, r.fill, kWoodDark, 2);
    cairo_move_to(cr, w / 2 - 30, 70);
    cairo_line_to(cr, w / 2 + 30, 70);
    cairo_line_to(cr, w / 2 + 16, 96);
    cairo_line_to(cr, w / 2 - 16, 96);
    cairo_close_path(cr);
    fillAndStroke(cr, {0.55, 0.55, 0.6}, {0.4, 0.4, 0.45}, 3);
    flame(cr, w / 2, 72, 22 + 3 * swing(r, 0.5), 58 + 9 * swing(r));
}

void boyPlane(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    // nose to the left: it first flies right to left
    ellipse(cr, w * 0.5, h * 0.55, w * 0.38, h * 0.2);
    fillAndStroke(cr, r.fill, shade(r.fill, 0.75), 3);
    cairo_move_to(cr, w * 0.82, h * 0.5);
    cairo_line_to(cr, w * 0.96, h * 0.18);
    cairo_line_to(cr, w * 0.98, h * 0.55);
    cairo_close_path(cr);
    fillAndStroke(cr, r.fill, shade(r.fill, 0.75), 3);
    roundedRect(cr, w * 0.36, h * 0.6, w * 0.3, h * 0.14, 8);
    fill(cr, shade(r.fill, 0.85));
    child(cr, w * 0.5, h * 0.72, 0.55, {0.4, 0.7, 0.95}, {.armLeft = 2.4, .armRight = 0.5});
    // A second patch in the hull's colour, without an outline, covers the child from about 0.5 to
    // 0.7 of the height. The child then seems to sit in the plane. It has to come after the child
    // and before nothing else that overlaps it.
    ellipse(cr, w * 0.5, h * 0.6, w * 0.2, h * 0.1);
    fill(cr, r.fill);
    circle(cr, w * 0.12, h * 0.55, 8);
    fill(cr, kDark);
    ellipse(cr, w * 0.1, h * 0.55, 5, h * 0.3);
    fill(cr, {0.9, 0.9, 0.95, 0.8});
}

void boySlider(cairo_t* cr, const Recipe& r) {
    const double h = r.height;
    // the slide starts low enough that the child at its top stays in the picture
    for (double x : {24.0, 56.0}) strokeLine(cr, x, 68, x, h - 6, {0.5, 0.6, 0.75}, 6);
    // Rungs come every 24 pixels until 10 above the bottom, so a taller picture gets more of them.
    for (double y = 84; y < h - 10; y += 24) strokeLine(cr, 24, y, 56, y, {0.5, 0.6, 0.75}, 4);
    cairo_move_to(cr, 50, 64);
    cairo_curve_to(cr, 110, 80, 130, 150, 196, h - 10);
    setColour(cr, r.fill);
    cairo_set_line_width(cr, 16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The slide is a one-way trip, not a loop, so this divides by frames - 1 and not by frames:
    // five frames give 0, 0.25, 0.5, 0.75 and 1, and the last one shows the child at the bottom. A
    // single frame stays at the top and avoids dividing by 0.
    const double t = r.frames > 1 ? static_cast<double>(r.frame) / (r.frames - 1) : 0;
    // The drop starts slowly and gains speed: halfway through, 0.5 * (0.6 + 0.2) = 0.4 of it is
    // done. At t = 1 the height is 64 + h - 74 = h - 10, the level where the slide's curve ends.
    const double cx = 52 + 130 * t, cy = 64 + (h - 74) * t * (0.6 + 0.4 * t);
    child(cr, cx, cy - 4, 0.6, {0.4, 0.75, 0.45}, {.armLeft = 2.2, .armRight = 2.2, .sitting = true});
}

void letterSign(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    strokeLine(cr, w / 2, h * 0.55, w / 2, h - 4, kWoodDark, 8);
    roundedRect(cr, 4, 4, w - 8, h * 0.6, 10);
    fillAndStroke(cr, r.fill, kWoodDark, 3);
    // Each frame shows one character and wraps at the end, so with "ABC" frame 4 shows B. Empty
    // text is caught here, since a remainder by 0 is undefined, and again below before the
    // character is read. A single byte is taken, so the text has to be plain ASCII.
    const size_t at = r.text.empty() ? 0 : static_cast<size_t>(r.frame) % r.text.size();
    const std::string glyph = r.text.empty() ? "" : std::string(1, r.text[at]);
    centredText(cr, glyph, w / 2, 4 + h * 0.3, h * 0.42, r.accent, 0, kWoodDark, 3);
}

void fish(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    const double lift = 28 * hop(r);
    cairo_save(cr);
    // The fish is drawn around its own middle, so the turn below pivots there. The order matters:
    // turning before moving would swing it around the picture's corner.
    cairo_translate(cr, w / 2, h - 40 - lift);
    // This is the cosine of the angle whose sine drives the lift. It starts positive, passes 0 at
    // the top of the leap and ends negative. The head is on the left, so the nose points up while
    // rising and down while falling. A single frame lies level at full height.
    cairo_rotate(cr, 0.35 * std::cos(kPi * (r.frame + 0.5) / std::max(1, r.frames)));
    const double wag = 0.35 * swing(r);
    // The tail needs a turn of its own around its joint at x 38, on top of the body's tilt. It is
    // painted before the body, whose ellipse reaches to 46 and covers the joint.
    cairo_save(cr);
    cairo_translate(cr, 38, 0);
    cairo_rotate(cr, wag);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 30, -22);
    cairo_line_to(cr, 30, 22);
    cairo_close_path(cr);
    fill(cr, r.accent);
    cairo_restore(cr);
    ellipse(cr, 0, 0, 46, 27);
    fillAndStroke(cr, r.fill, shade(r.fill, 0.7), 2);
    ellipse(cr, -4, 9, 30, 11);
    fill(cr, withAlpha(shade(r.fill, 1.4), 0.8));
    cairo_move_to(cr, -8, -24);
    cairo_curve_to(cr, 0, -42, 16, -40, 18, -22);
    cairo_close_path(cr);
    fill(cr, r.accent);
    circle(cr, -26, -6, 7);
    fill(cr, kWhite);
    circle(cr, -27, -6, 3.5);
    fill(cr, kDark);
    cairo_restore(cr);
    // The drops below appear only while the fish is clearly out of the water, more than 10 of at
    // most 28 pixels up. They are painted after the restore, so they stay level at the bottom.
    if (lift > 10) {
        for (int i = 0; i < 3; ++i) circle(cr, w / 2 - 30 + 30 * i, h - 8, 4);
        fill(cr, {1, 1, 1, 0.7});
    }
}

void frog(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height, lift = 18 * hop(r);
    // Every part of the frog is measured from this line, so the lift carries the whole animal. The
    // feet also grow taller with it, from a half height of 10 up to about 15, as if the legs were
    // stretching.
    const double base = h - 8 - lift;
    for (int side : {-1, 1}) {
        ellipse(cr, w / 2 + side * 30, base - 8, 18, 10 + lift * 0.3);
        fill(cr, shade(r.fill, 0.8));
    }
    ellipse(cr, w / 2, base - 30, 40, 28);
    fillAndStroke(cr, r.fill, shade(r.fill, 0.7), 2);
    ellipse(cr, w / 2, base - 22, 26, 14);
    fill(cr, shade(r.fill, 1.45));
    // The eyes go on after the body so that they stand in front of its top edge. Within each eye
    // the order is lid, white, pupil, each filled before the next shape is added.
    for (int side : {-1, 1}) {
        circle(cr, w / 2 + side * 20, base - 56, 13);
        fillAndStroke(cr, r.fill, shade(r.fill, 0.7), 2);
        circle(cr, w / 2 + side * 20, base - 57, 8);
        fill(cr, kWhite);
        circle(cr, w / 2 + side * 20, base - 56, 4);
        fill(cr, kDark);
    }
    cairo_arc(cr, w / 2, base - 38, 16, 0.15 * kPi, 0.85 * kPi);
    setColour(cr, kDark);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void whale(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    // Turns the swing into 0 to 1. It drives both the reach of the drops, from 20 to 50 pixels,
    // and their radius, from 5 to 7.
    const double spout = 0.5 + 0.5 * swing(r);
    for (int i = 0; i < 5; ++i) {
        // Five drops fan out around straight up, which is -pi / 2 here, in steps of 0.35 radians:
        // the outer ones lean 0.7 to either side.
        const double a = -kPi / 2 + (i - 2) * 0.35;
        const double len = 20 + 30 * spout;
        circle(cr, 80 + len * std::cos(a), 56 + len * std::sin(a), 5 + 2 * spout);
    }
    fill(cr, {0.8, 0.93, 1.0, 0.9});
    // The body has fixed coordinates and spans x 20 to about 236. Just the ripples at the bottom
    // follow the recipe's width and height, so a different size moves the water and not the whale.
    cairo_move_to(cr, 20, 110);
    cairo_curve_to(cr, 20, 40, 150, 40, 190, 100);
    cairo_curve_to(cr, 205, 85, 215, 60, 232, 55);
    cairo_curve_to(cr, 228, 85, 232, 110, 236, 130);
    cairo_curve_to(cr, 220, 125, 205, 118, 195, 118);
    cairo_curve_to(cr, 150, 150, 40, 150, 20, 110);
    cairo_close_path(cr);
    fillAndStroke(cr, r.fill, shade(r.fill, 0.7), 3);
    cairo_move_to(cr, 28, 118);
    cairo_curve_to(cr, 70, 140, 140, 138, 180, 116);
    setColour(cr, {1, 1, 1, 0.6});
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    circle(cr, 55, 96, 6);
    fill(cr, kDark);
    cairo_arc(cr, 48, 104, 14, 0.2 * kPi, 0.7 * kPi);
    setColour(cr, kDark);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 0, h - 12 + 4 * i);
        for (double x = 0; x <= w; x += 6) cairo_line_to(cr, x, h - 12 + 4 * i + 3 * std::sin(x / 14 + 6 * phaseOf(r)));
        setColour(cr, {1, 1, 1, 0.5});
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// A clown standing with its feet at (x, feet).
void clown(cairo_t* cr, double x, double feet, Rgb suit, Rgb spots, double armsUp) {
    for (int side : {-1, 1}) {
        strokeLine(cr, x + side * 9, feet - 40, x + side * 12, feet - 6, suit, 12);
        ellipse(cr, x + side * 16, feet - 4, 13, 6);
        fill(cr, kRed);
    }
    // `armsUp` goes from 0 to 1 and moves the hands: at 0 they are 32 out and 70 above the feet, a
    // little below the shoulders, and at 1 they are 26 out and 110 above the feet.
    for (int side : {-1, 1})
        strokeLine(cr, x + side * 18, feet - 80, x + side * (32 - 6 * armsUp), feet - 80 - 40 * armsUp + 10, suit,
                   10);
    ellipse(cr, x, feet - 66, 24, 32);
    fill(cr, suit);
    // Column i % 3 and row i / 3 put three spots in the upper row and two in the lower. Every
    // second spot is 6 lower, so the rows look less regular.
    for (int i = 0; i < 5; ++i) circle(cr, x - 12 + (i % 3) * 12, feet - 82 + (i / 3) * 22 + (i % 2) * 6, 4);
    fill(cr, spots);
    for (int side : {-1, 1}) {
        // Repeats the arm's end point from the loop above so that the glove sits on the hand. A
        // change to one needs the same change in the other.
        circle(cr, x + side * (32 - 6 * armsUp), feet - 80 - 40 * armsUp + 10, 6);
        fill(cr, kWhite);
    }
    circle(cr, x, feet - 112, 19);
    fill(cr, kWhite);
    for (int side : {-1, 1}) {
        circle(cr, x + side * 18, feet - 114, 9);
        fill(cr, {1, 0.6, 0.3});
    }
    circle(cr, x - 7, feet - 116, 2.5);
    circle(cr, x + 7, feet - 116, 2.5);
    fill(cr, kDark);
    circle(cr, x, feet - 109, 5);
    fill(cr, kRed);
    cairo_arc(cr, x, feet - 108, 9, 0.15 * kPi, 0.85 * kPi);
    setColour(cr, kRed);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 16, feet - 126);
    cairo_line_to(cr, x, feet - 162);
    cairo_line_to(cr, x + 16, feet - 126);
    cairo_close_path(cr);
    fill(cr, spots);
    circle(cr, x, feet - 164, 5);
    fill(cr, kRed);
}

void clownJuggling(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    clown(cr, w / 2, h - 4, r.fill, r.accent, 1);
    const std::array<Rgb, 3> balls{{kRed, {0.35, 0.65, 0.95}, {0.45, 0.8, 0.4}}};
    for (size_t i = 0; i < balls.size(); ++i) {
        // The balls are a third of a loop apart on a flat ellipse, 52 by 26 around y 44. After a
        // third of the loop each one has reached its neighbour's place. The cast matters: i / 3 in
        // whole numbers would be 0 for all three and stack them.
        const double a = 2 * kPi * (phaseOf(r) + static_cast<double>(i) / 3);
        circle(cr, w / 2 + 52 * std::cos(a), 44 + 26 * std::sin(a), 9);
        fillAndStroke(cr, balls[i], shade(balls[i], 0.7), 2);
    }
}

void clownBall(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    const double cx = w / 2, cy = h - 44, R = 40, turn = 2 * kPi * phaseOf(r);
    circle(cr, cx, cy, R);
    fill(cr, kWhite);
    // A clip can only be narrowed, not widened again, so it is set between save and restore.
    // Otherwise the outline and the clown below would be cut to the ball as well.
    cairo_save(cr);
    circle(cr, cx, cy, R);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        const double a = turn + i * 2 * kPi / 3;
        // Starting at the centre makes cairo join it to the arc, which gives a slice and not a
        // sliver. The three slices are 60 degrees wide with gaps of 60 between them, and one loop
        // turns them once around.
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, R, a, a + kPi / 3);
        cairo_close_path(cr);
    }
    fill(cr, r.accent);
    cairo_restore(cr);
    circle(cr, cx, cy, R);
    setColour(cr, shade(r.accent, 0.7));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The feet are set 2 pixels below the top of the ball, so they touch it. The clown sways 6 to
    // each side, and the arms move between 0.2 and 0.5, a quarter of a loop out of step with the
    // sway.
    clown(cr, cx + 6 * swing(r), cy - R + 2, r.fill, kSunny, 0.2 + 0.3 * (0.5 + 0.5 * swing(r, 0.25)));
}

void elephant(cairo_t* cr, const Recipe& r) {
    const double h = r.height;
    const Rgb body = r.fill, line = shade(r.fill, 0.7);
    // The legs come first: their tops at h - 60 disappear behind the belly, which reaches down to
    // h - 38.
    for (double x : {80.0, 110.0, 140.0, 165.0}) {
        roundedRect(cr, x - 11, h - 60, 22, 54, 9);
        fillAndStroke(cr, body, line, 2);
    }
    ellipse(cr, 122, h - 82, 66, 44);
    fillAndStroke(cr, body, line, 2);
    strokeLine(cr, 186, h - 92, 196, h - 60, line, 4);
    // the trunk swings
    const double sway = 0.5 * swing(r);
    // The upper end is fixed and hidden by the head, which is painted later. The free end moves 15
    // to each side of x 18 and is highest at the right, 40 above the bottom, and lowest at the
    // left, 20 above it.
    cairo_move_to(cr, 40, h - 100);
    cairo_curve_to(cr, 20, h - 80, 10 + 20 * sway, h - 50, 18 + 30 * sway, h - 30 - 20 * sway);
    setColour(cr, body);
    cairo_set_line_width(cr, 16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    circle(cr, 52, h - 112, 36);
    fillAndStroke(cr, body, line, 2);
    ellipse(cr, 82, h - 110, 26, 32);
    fillAndStroke(cr, body, line, 2);
    ellipse(cr, 82, h - 110, 16, 22);
    fill(cr, r.accent);
    circle(cr, 42, h - 120, 4);
    fill(cr, kDark);
}

void gorillaCage(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    roundedRect(cr, 6, 20, w - 12, h - 30, 12);
    fill(cr, {0.98, 0.93, 0.8});
    // Turns the swing into 0 to 1 for both arms together: the hands travel from y 120, just below
    // the shoulders at 110, up to y 50.
    const double arms = 0.5 + 0.5 * swing(r);
    for (int side : {-1, 1})
        strokeLine(cr, w / 2 + side * 28, 110, w / 2 + side * 58, 120 - 70 * arms, r.fill, 20);
    ellipse(cr, w / 2, 130, 42, 48);
    fill(cr, r.fill);
    ellipse(cr, w / 2, 140, 26, 30);
    fill(cr, shade(r.fill, 1.5));
    circle(cr, w / 2, 74, 28);
    fill(cr, r.fill);
    ellipse(cr, w / 2, 80, 19, 15);
    fill(cr, shade(r.fill, 1.6));
    circle(cr, w / 2 - 8, 70, 3.5);
    circle(cr, w / 2 + 8, 70, 3.5);
    fill(cr, kDark);
    cairo_arc(cr, w / 2, 82, 7, 0.15 * kPi, 0.85 * kPi);
    setColour(cr, kDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        roundedRect(cr, w / 2 + side * 22 - 10, h - 40, 20, 30, 8);
        fill(cr, r.fill);
    }
    // bars in front
    for (int i = 0; i < 6; ++i) strokeLine(cr, 18 + i * (w - 36) / 5, 26, 18 + i * (w - 36) / 5, h - 14, r.accent, 6);
    // The rails are painted after the bars and hide their ends, which lie at y 26 and h - 14.
    // Together with the bars they must follow the gorilla, or it would stand in front of its cage.
    roundedRect(cr, 2, 8, w - 4, 22, 8);
    fillAndStroke(cr, r.accent, kWoodDark, 2);
    roundedRect(cr, 2, h - 22, w - 4, 20, 8);
    fillAndStroke(cr, r.accent, kWoodDark, 2);
}

void merryGoRound(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    ellipse(cr, w / 2, h - 24, w * 0.45, 18);
    fillAndStroke(cr, r.accent, shade(r.accent, 0.75), 3);
    strokeLine(cr, w / 2, 60, w / 2, h - 28, {0.8, 0.75, 0.7}, 10);
    const std::array<double, 3> xs{{w * 0.22, w * 0.5, w * 0.78}};
    for (size_t i = 0; i < xs.size(); ++i) {
        // The horses rise and sink 14 pixels, a third of a loop apart, so they are never all at
        // the same height. The pole keeps still, while legs, neck, head and tail are placed from x
        // and y and move along.
        const double bob = 14 * swing(r, static_cast<double>(i) / 3);
        const double x = xs[i], y = h - 80 + bob;
        strokeLine(cr, x, 70, x, h - 30, {0.85, 0.8, 0.75}, 4);
        ellipse(cr, x, y, 22, 12);
        fillAndStroke(cr, kWhite, {0.7, 0.7, 0.75}, 2);
        strokeLine(cr, x - 14, y + 6, x - 18, y + 22, kWhite, 5);
        strokeLine(cr, x + 14, y + 6, x + 18, y + 22, kWhite, 5);
        strokeLine(cr, x + 18, y - 4, x + 26, y - 20, kWhite, 9);
        circle(cr, x + 28, y - 22, 8);
        fill(cr, kWhite);
        strokeLine(cr, x - 20, y - 4, x - 30, y + 8, r.fill, 4);
    }
    // The roof comes after the poles and horses, so it hides the tops of the poles, which start at
    // y 60 and 70.
    cairo_move_to(cr, 6, 72);
    cairo_line_to(cr, w / 2, 8);
    cairo_line_to(cr, w - 6, 72);
    cairo_close_path(cr);
    fill(cr, r.fill);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, w / 2, 8);
        // The roof's lower edge is split into four equal parts, and a white stripe takes the
        // middle half of each. If that edge is 224 long, a part is 56, and its stripe runs from 14
        // to 42. The stripes meet at the roof's tip.
        cairo_line_to(cr, 6 + i * (w - 12) / 4 + (w - 12) / 16, 72);
        cairo_line_to(cr, 6 + i * (w - 12) / 4 + 3 * (w - 12) / 16, 72);
        cairo_close_path(cr);
    }
    fill(cr, kWhite);
    // Seven discs, spaced evenly from 14 to w - 14, cover the lower edge of the roof at y 72.
    for (int i = 0; i < 7; ++i) circle(cr, 14 + i * (w - 28) / 6, 74, 9);
    fill(cr, r.accent);
    circle(cr, w / 2, 8, 7);
    fill(cr, kRed);
}

void goalHouse(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    roundedRect(cr, 30, 90, w - 60, h - 96, 8);
    fillAndStroke(cr, r.accent, shade(r.accent, 0.7), 3);
    // The roof reaches 16 pixels past the walls on both sides and 6 below their top, so no gap
    // shows between them.
    cairo_move_to(cr, 14, 96);
    cairo_line_to(cr, w / 2, 30);
    cairo_line_to(cr, w - 14, 96);
    cairo_close_path(cr);
    fillAndStroke(cr, r.fill, shade(r.fill, 0.75), 4);
    // The door ends at h - 6, level with the bottom of the walls, whatever the height.
    roundedRect(cr, w / 2 - 20, h - 66, 40, 60, 18);
    fill(cr, kWoodDark);
    roundedRect(cr, 48, 112, 36, 34, 5);
    roundedRect(cr, w - 84, 112, 36, 34, 5);
    fillAndStroke(cr, {0.7, 0.88, 1.0}, kWhite, 3);
    strokeLine(cr, w / 2, 32, w / 2, 2, kWoodDark, 3);
    cairo_move_to(cr, w / 2, 2);
    cairo_line_to(cr, w / 2 + 30, 10);
    cairo_line_to(cr, w / 2, 20);
    cairo_close_path(cr);
    fill(cr, kSunny);
}

void iceBase(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    ellipse(cr, w / 2, h * 0.62, w * 0.48, h * 0.34);
    fill(cr, {0.3, 0.55, 0.8, 0.35});
    // The corners on the left are fixed in x and the two at the right hang on the width, so a
    // wider picture stretches the right part of the floe. The heights all scale.
    cairo_move_to(cr, 14, h * 0.5);
    cairo_line_to(cr, 50, h * 0.2);
    cairo_line_to(cr, 130, h * 0.12);
    cairo_line_to(cr, 210, h * 0.18);
    cairo_line_to(cr, w - 10, h * 0.48);
    cairo_line_to(cr, w - 40, h * 0.78);
    cairo_line_to(cr, 60, h * 0.82);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndStroke(cr, r.fill, r.accent, 4);
    cairo_move_to(cr, 40, h * 0.55);
    cairo_line_to(cr, 130, h * 0.45);
    cairo_line_to(cr, 220, h * 0.52);
    setColour(cr, withAlpha(r.accent, 0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Picker E's garden: grass with a sandy trail through the tiles' homes and a
// pond in the middle, left clear for the water frames underneath.
const std::vector<std::array<double, 2>> kTrail = {
    {250, 430}, {330, 418}, {295, 293}, {431, 216}, {576, 208}, {665, 255}, {762, 308},
    {800, 405}, {692, 514}, {578, 575}, {453, 639}, {380, 700}};
// Shared by garden, which cuts the hole, and pond, which paints the water for it. Both pictures
// use them as plain coordinates, so they have to be laid over each other at the same position and
// scale.
constexpr double kPondX = 545, kPondY = 370, kPondRx = 130, kPondRy = 80;

void garden(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    // No sky is washed in: nothing is painted above the hills except what rises from them, such as
    // the bushes.
    hill(cr, w, h, 170, 25, 3, 0.5, {0.6, 0.84, 0.46});
    hill(cr, w, h, 230, 18, 4, 1.7, r.fill);
    curveThrough(cr, kTrail);
    setColour(cr, shade(r.accent, 0.9));
    cairo_set_line_width(cr, 64);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The trail is stroked twice, 64 wide in a darker shade and then 52 wide, which leaves a
    // border of 6 on both sides. The path has to be built again because cairo_stroke clears it.
    curveThrough(cr, kTrail);
    setColour(cr, r.accent);
    cairo_set_line_width(cr, 52);
    cairo_stroke(cr);
    ellipse(cr, kPondX, kPondY, kPondRx + 12, kPondRy + 10);
    fill(cr, {0.75, 0.72, 0.65});
    flowers(cr, 40, 240, 690, 5, 18);
    flowers(cr, 820, 1000, 700, 5, 18);
    flowers(cr, 440, 660, 470, 4, 14);
    for (const auto& b : std::array<std::array<double, 2>, 4>{{{70, 230}, {990, 220}, {250, 200}, {780, 195}}}) {
        cloud(cr, b[0], b[1], 110, {0.4, 0.68, 0.35});
    }
    cairo_save(cr);
    // The clear operator removes what is painted and leaves full transparency inside the ellipse.
    // It must come last, or later layers would cover the hole again. The restore brings back
    // normal painting for whoever uses the context next.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    ellipse(cr, kPondX, kPondY, kPondRx, kPondRy);
    cairo_fill(cr);
    cairo_restore(cr);
}

void pond(cairo_t* cr, const Recipe& r) {
    const double p = phaseOf(r);
    // The water is 10 wider and 8 higher on each side than the hole in the garden, so it continues
    // beneath the rim and no gap shows at the edge.
    ellipse(cr, kPondX, kPondY, kPondRx + 10, kPondRy + 8);
    cairo_pattern_t* water = cairo_pattern_create_linear(0, kPondY - kPondRy, 0, kPondY + kPondRy);
    cairo_pattern_add_color_stop_rgba(water, 0, r.fill.r, r.fill.g, r.fill.b, 1);
    cairo_pattern_add_color_stop_rgba(water, 1, r.fill.r * 0.7, r.fill.g * 0.8, r.fill.b, 1);
    cairo_set_source(cr, water);
    cairo_fill(cr);
    cairo_pattern_destroy(water);
    for (int i = 0; i < 3; ++i) {
        // Three rings, a third of a loop apart, grow from 12 by 6 to 92 by 46 and fade to nothing,
        // so the jump back to the small size is not visible. Centred at (515, 380), even the
        // largest keeps inside the water.
        const double t = std::fmod(p + i / 3.0, 1.0);
        ellipse(cr, kPondX - 30, kPondY + 10, 12 + 80 * t, 6 + 40 * t);
        setColour(cr, {1, 1, 1, 0.6 * (1 - t)});
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    ellipse(cr, kPondX + 60, kPondY - 20 + 3 * std::sin(2 * kPi * p), 24, 12);
    fill(cr, {0.4, 0.72, 0.35});
}

void subjectBlock(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    const double wave = r.frames > 1 ? swing(r) : 0;
    // The absolute value gives two bounces per loop, up to 6 pixels each. The translation below is
    // negative, so the block leaves its resting place upwards only, and feet, arms and face go
    // with it.
    const double bounce = r.frames > 1 ? 6 * std::fabs(swing(r)) : 0;
    cairo_save(cr);
    cairo_translate(cr, 0, -bounce);
    for (int side : {-1, 1}) {
        ellipse(cr, w / 2 + side * 40, h - 16, 26, 12);
        fill(cr, shade(r.fill, 0.7));
    }
    // the right arm waves in the animated frames
    strokeLine(cr, w / 2 - 80, 140, w / 2 - 100, 190, shade(r.fill, 0.8), 18);
    // The hand's height follows the swing from y 100 up to y 50, and its x moves by 6 around w / 2
    // + 90. A still picture holds it halfway, at y 75.
    strokeLine(cr, w / 2 + 80, 140, w / 2 + 90 + 6 * wave, 100 - 50 * (0.5 + 0.5 * wave), shade(r.fill, 0.8), 18);
    roundedRect(cr, 26, 30, w - 52, h - 56, 46);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 30, 0, h - 26);
    const Rgb top = shade(r.fill, 1.2), bottom = shade(r.fill, 0.9);
    cairo_pattern_add_color_stop_rgba(body, 0, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(body, 1, bottom.r, bottom.g, bottom.b, 1);
    cairo_set_source(cr, body);
    // Keeps the path after filling, so the white outline below runs along exactly the same edge. A
    // plain fill would leave nothing to stroke.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    setColour(cr, kWhite);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        circle(cr, w / 2 + side * 30, 74, 15);
        fill(cr, kWhite);
        circle(cr, w / 2 + side * 30 + 2, 76, 7);
        fill(cr, kDark);
        circle(cr, w / 2 + side * 48, 100, 9);
        fill(cr, {1, 0.6, 0.6, 0.6});
    }
    cairo_arc(cr, w / 2, 92, 16, 0.15 * kPi, 0.85 * kPi);
    setColour(cr, kDark);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    roundedRect(cr, 50, 124, w - 100, 72, 30);
    fill(cr, kCream);
    // Text wins over the symbol: the symbol is used only when the text is empty.
    if (!r.text.empty()) centredText(cr, r.text, w / 2, 160, 48, shade(r.fill, 0.75), w - 120);
    else drawSymbol(cr, r.symbol, w / 2, 160, 62, shade(r.fill, 0.75));
    cairo_restore(cr);
}


// ---- the balloon game

// A clear sky with a few clouds; the sun rises in front of it.
void balloonSky(cairo_t* cr, const Recipe& r) {
    // The clouds are placed for a picture about 1024 wide and do not follow its size; the wash
    // does.
    wash(cr, r.width, r.height, r.fill, r.accent);
    cloud(cr, 150, 150, 220, {1, 1, 1, 0.9});
    cloud(cr, 820, 110, 260, {1, 1, 1, 0.85});
    cloud(cr, 430, 250, 160, {1, 1, 1, 0.7});
    cloud(cr, 930, 330, 130, {1, 1, 1, 0.6});
}

// Hills and little houses along the bottom; the top is clear so the sky, rays
// and sun show through.
void balloonTown(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    hill(cr, w, h, h * 0.72, 40, 2.0, 0.6, {0.64, 0.86, 0.5});
    for (int i = 0; i < 7; ++i) {
        // The remainders vary place, size and wall colour in a fixed way. House 3 stands at 40 +
        // 450 + 30 = 520 and is 46 wide and 54 high. Sizes repeat after six houses, but the four
        // wall colours do not line up with that, so no two of the seven are alike.
        const double x = 40 + i * 150 + (i % 2) * 30, base = h * 0.8 + (i % 3) * 8;
        const double hw = 46 + (i % 3) * 8, hh = 40 + (i % 2) * 14;
        const std::array<Rgb, 4> walls{{{0.98, 0.85, 0.65}, {0.85, 0.9, 1.0}, {1.0, 0.8, 0.8}, {0.9, 0.95, 0.8}}};
        cairo_rectangle(cr, x, base - hh, hw, hh);
        fillAndStroke(cr, walls[static_cast<size_t>(i) % walls.size()], kWoodDark, 2);
        cairo_move_to(cr, x - 8, base - hh);
        cairo_line_to(cr, x + hw / 2, base - hh - 30);
        cairo_line_to(cr, x + hw + 8, base - hh);
        cairo_close_path(cr);
        fillAndStroke(cr, kRed, shade(kRed, 0.7), 2);
        cairo_rectangle(cr, x + hw * 0.38, base - 18, hw * 0.24, 18);
        fill(cr, kWoodDark);
    }
    hill(cr, w, h, h * 0.86, 22, 3.0, 1.7, {0.5, 0.78, 0.38});
    flowers(cr, 30, w - 30, h * 0.94, 16, 14);
}

// A balloon whose round body fills the top of the picture around 20 % of its
// height, where the game places the balloon point (anchor 0.5, 0.8); the string
// hangs below.
void balloon(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    const double cx = w / 2, cy = h * 0.2, rx = w * 0.45, ry = h * 0.19;
    cairo_move_to(cr, cx, cy + ry);
    cairo_curve_to(cr, cx - 12, cy + ry + h * 0.15, cx + 14, cy + ry + h * 0.35, cx - 4, h - 4);
    setColour(cr, {0.35, 0.35, 0.35, 0.9});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The knot's tip reaches 3 pixels into the body. String and knot are painted first, so the
    // body covers their upper ends and they seem to come out from under it.
    cairo_move_to(cr, cx - 9, cy + ry + 12);
    cairo_line_to(cr, cx + 9, cy + ry + 12);
    cairo_line_to(cr, cx, cy + ry - 3);
    cairo_close_path(cr);
    fill(cr, shade(r.fill, 0.8));
    ellipse(cr, cx, cy, rx, ry);
    // The light starts from a small circle shifted up and left, which makes the flat ellipse look
    // round. Creating a pattern does not touch the path, so the ellipse added just before is still
    // there to be filled.
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - rx * 0.35, cy - ry * 0.4, rx * 0.1, cx, cy, rx * 1.1);
    const Rgb light = shade(r.fill, 1.35), dark = shade(r.fill, 0.8);
    cairo_pattern_add_color_stop_rgba(body, 0, light.r, light.g, light.b, 1);
    cairo_pattern_add_color_stop_rgba(body, 1, dark.r, dark.g, dark.b, 1);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    setColour(cr, shade(r.fill, 0.65));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipse(cr, cx - rx * 0.42, cy - ry * 0.45, rx * 0.14, ry * 0.22);
    fill(cr, {1, 1, 1, 0.55});
}

// A pop: the first frames a jagged flash, the later ones scraps flying apart
// and fading (the game plays the frames from the last to the first).
void balloonBurst(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height, cx = w / 2, cy = h / 2;
    // Counts backwards to match that order: of five frames, frame 4 is 0, frame 3 is 0.25 and
    // frame 0 is 1. A single frame shows the moment of the pop.
    const double t = r.frames > 1 ? 1.0 - static_cast<double>(r.frame) / (r.frames - 1) : 0; // 0: just popped
    const double flash = 1 - t;
    // The flash is drawn while t is below 0.8, growing as it fades.
    if (flash > 0.2) {
        starPath(cr, cx, cy, w * (0.2 + 0.25 * t), w * (0.1 + 0.1 * t));
        fill(cr, {1, 0.95, 0.6, flash});
    }
    const std::array<Rgb, 5> scraps{{{0.95, 0.3, 0.3}, {1, 0.85, 0.3}, {0.35, 0.6, 0.95}, {0.4, 0.8, 0.4}, {1, 0.6, 0.25}}};
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * kPi / 10 + 0.3;
        // The scraps start close to the middle, at 0.08 of the width, and end at 0.44. They fade
        // to 0.4 and not to nothing.
        const double d = w * (0.08 + 0.36 * t);
        const double x = cx + d * std::cos(a), y = cy + d * std::sin(a);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a + t * 3);
        roundedRect(cr, -w * 0.04, -w * 0.02, w * 0.08, w * 0.04, w * 0.01);
        // Restoring before the fill is fine because cairo keeps path points already placed in
        // device space: the scrap stays moved and turned, and the next one starts from plain
        // coordinates.
        cairo_restore(cr);
        fill(cr, withAlpha(scraps[static_cast<size_t>(i) % scraps.size()], 1 - 0.6 * t));
    }
}

// Water thrown up where something drops in: a ring on the surface at 20 % of
// the height and drops that rise, fall back and fade over the frames (the
// last is almost clear: it stands in the water until something falls in).
void waterSplash(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height, base = h * 0.8;
    // Reaches 1 on the last frame, as the splash is a single event and not a loop. A lone frame
    // shows the splash halfway, at its highest.
    const double t = r.frames > 1 ? static_cast<double>(r.frame) / (r.frames - 1) : 0.5;
    ellipse(cr, w / 2, base, w * (0.2 + 0.25 * t), h * (0.05 + 0.04 * t));
    setColour(cr, withAlpha(r.fill, 0.9 - 0.85 * t));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Uses the middle part of a half sine: 0.45 at the start, 1 at the middle and 0.45 at the end.
    // The drops are therefore already in the air on the first frame and have not landed on the
    // last.
    const double rise = std::sin(kPi * (0.15 + 0.7 * t));
    for (int i = 0; i < 9; ++i) {
        const double spread = (i - 4) / 4.0;
        const double x = w / 2 + spread * w * (0.1 + 0.3 * t);
        // Drops near the middle fly higher than the outer ones, and the remainder varies them by a
        // factor of 0.8, 1 or 1.2. The highest is i = 5: 0.6 * 1.2 = 0.72 of the height, which
        // leaves it at 0.08 from the top, still inside the picture.
        const double y = base - rise * h * (0.7 - 0.4 * std::fabs(spread)) * (0.8 + 0.2 * ((i * 7) % 3));
        ellipse(cr, x, y, w * 0.035, h * 0.05);
        fill(cr, withAlpha(i % 2 ? r.fill : r.accent, 1 - 0.95 * t));
    }
}

// The front rim of a boat's hull, drawn over whoever sits inside.
void boatHull(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    // Only the strip from 0.72 to 0.9 of the height is painted. The rest is left alone, so
    // whatever lies behind stays visible above the rim.
    cairo_move_to(cr, w * 0.05, h * 0.72);
    cairo_line_to(cr, w * 0.95, h * 0.72);
    cairo_line_to(cr, w * 0.8, h * 0.9);
    cairo_line_to(cr, w * 0.2, h * 0.9);
    cairo_close_path(cr);
    fillAndStroke(cr, r.fill, shade(r.fill, 0.6), 6);
    strokeLine(cr, w * 0.08, h * 0.76, w * 0.92, h * 0.76, r.accent, 5);
}

// The sun's round face with closed eyes and a smile; the open eyes are a
// picture of their own laid over it.
void sunFace(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height, cx = w / 2, cy = h / 2, rad = std::min(w, h) * 0.46;
    circle(cr, cx, cy, rad);
    fillAndStroke(cr, kSunny, {1, 0.65, 0.15}, 4);
    for (int side : {-1, 1}) {
        // The angles cover the lower half of a circle, shortened by 0.2 radians at both ends, so
        // each lid hangs down like a closed eye. The mouth further down uses the same idea with a
        // larger radius.
        cairo_arc(cr, cx + side * rad * 0.3, cy - rad * 0.02, rad * 0.13, 0.2, kPi - 0.2);
        setColour(cr, {0.55, 0.3, 0.1});
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        circle(cr, cx + side * rad * 0.55, cy + rad * 0.3, rad * 0.12);
        fill(cr, {1, 0.55, 0.5, 0.6});
    }
    cairo_arc(cr, cx, cy + rad * 0.25, rad * 0.3, 0.3, kPi - 0.3);
    setColour(cr, {0.55, 0.3, 0.1});
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void sunEyes(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    for (int side : {-1, 1}) {
        const double x = w / 2 + side * w * 0.28;
        ellipse(cr, x, h / 2, w * 0.14, h * 0.4);
        fill(cr, kWhite);
        // The pupil's radius depends on the height alone, so it stays round when the picture's
        // proportions change, unlike the white around it. The small light spot goes on last.
        circle(cr, x + 1, h / 2 + 1, h * 0.24);
        fill(cr, kDark);
        circle(cr, x - 1, h / 2 - 3, h * 0.08);
        fill(cr, kWhite);
    }
}

// Three birds in a loose line, wings beating with the frames.
void birds(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    const std::array<std::array<double, 3>, 3> flock{{{0.22, 0.55, 1.0}, {0.55, 0.3, 0.85}, {0.82, 0.62, 0.75}}};
    for (size_t i = 0; i < flock.size(); ++i) {
        // Each entry holds x and y as shares of the picture and a relative size. The final length
        // k scales with the height, and wings, body and line widths are all multiples of it.
        const double x = w * flock[i][0], y = h * flock[i][1], k = flock[i][2] * h * 0.32;
        // Each bird is a fifth of a loop ahead of the one before it, so they do not beat together.
        // At 1 the wing tips are 0.8 k above the body and at -1 the same distance below.
        const double beat = swing(r, 0.2 * static_cast<double>(i));
        ellipse(cr, x, y, k * 0.5, k * 0.28);
        fill(cr, {0.3, 0.32, 0.45});
        for (int side : {-1, 1}) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + side * k * 0.5, y - k * (0.2 + 0.6 * beat), x + side * k * 0.9,
                           y - k * (0.1 + 0.7 * beat), x + side * k * 1.3, y - k * 0.8 * beat);
            setColour(cr, {0.3, 0.32, 0.45});
            cairo_set_line_width(cr, k * 0.18);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        circle(cr, x + k * 0.5, y - k * 0.05, k * 0.08);
        fill(cr, {1, 0.7, 0.2});
    }
}


// ---- the football game

// A floodlit stadium at dusk: sky, stands and the green pitch with its lines.
void stadium(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    // The scene takes only its size from the recipe; the colours are fixed here. The sky is washed
    // over the upper half, and the stands, from 0.28 to 0.54, cover the place where it ends.
    wash(cr, w, h * 0.5, {0.12, 0.16, 0.38}, {0.35, 0.3, 0.55});
    for (int i = 0; i < 30; ++i) {
        starPath(cr, (i * 173) % 1000 + 12, (i * 61) % 200 + 10, 3 + i % 2, 1.5);
        fill(cr, {1, 1, 0.85, 0.7});
    }
    cairo_rectangle(cr, 0, h * 0.28, w, h * 0.26);
    fill(cr, {0.3, 0.3, 0.42});
    for (int row = 0; row < 5; ++row) {
        cairo_rectangle(cr, 0, h * 0.3 + row * h * 0.05, w, h * 0.012);
        fill(cr, {0.42, 0.42, 0.55});
    }
    cairo_rectangle(cr, 0, h * 0.54, w, h * 0.46);
    cairo_pattern_t* grass = cairo_pattern_create_linear(0, h * 0.54, 0, h);
    cairo_pattern_add_color_stop_rgb(grass, 0, 0.3, 0.62, 0.28);
    cairo_pattern_add_color_stop_rgb(grass, 1, 0.36, 0.74, 0.3);
    cairo_set_source(cr, grass);
    cairo_fill(cr);
    cairo_pattern_destroy(grass);
    // Eight strips of faint white, each w / 16 wide with a gap of the same width, give the mown
    // pattern. They follow the grass and precede the lines, so the lines keep an even colour.
    for (int i = 0; i < 8; ++i) {
        cairo_rectangle(cr, i * w / 8, h * 0.54, w / 16, h * 0.46);
        fill(cr, {1, 1, 1, 0.05});
    }
    strokeLine(cr, 0, h * 0.78, w, h * 0.78, {1, 1, 1, 0.7}, 4);
    ellipse(cr, w / 2, h * 0.78, w * 0.16, h * 0.06);
    setColour(cr, {1, 1, 1, 0.7});
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// Rows of cheering heads; the frames raise the arms in turn.
void crowd(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    const std::array<Rgb, 6> shirts{{{0.9, 0.3, 0.3}, {0.3, 0.5, 0.9}, {1, 0.8, 0.2}, {0.4, 0.8, 0.4}, {0.9, 0.5, 0.8}, {1, 1, 1}}};
    for (int row = 0; row < 3; ++row) {
        const double y = h * (0.3 + row * 0.28);
        for (int i = 0; i < 30; ++i) {
            // Thirty heads span 29 gaps, so an even row runs from one edge to the other. The
            // middle row is shifted by half a gap, which puts its heads between those of its
            // neighbours and its last one just past the right edge.
            const double x = (i + (row % 2) * 0.5) * w / 29;
            // A third of the heads have their arms up in any frame, and the choice moves one place
            // to the left with the next. The pattern repeats after three frames.
            const bool up = (i + row + r.frame) % 3 == 0;
            const Rgb shirt = shirts[static_cast<size_t>(i * 7 + row) % shirts.size()];
            if (up) {
                strokeLine(cr, x - 8, y, x - 14, y - 26, shirt, 5);
                strokeLine(cr, x + 8, y, x + 14, y - 26, shirt, 5);
            }
            roundedRect(cr, x - 11, y, 22, 24, 8);
            fill(cr, shirt);
            circle(cr, x, y - 6, 9);
            fill(cr, i % 3 == 0 ? Rgb{0.55, 0.38, 0.25} : kSkin);
        }
    }
}

// A floodlight tower: a mast with a bright panel of lamps on top.
void floodlight(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h * 0.16, 5, w / 2, h * 0.16, w * 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.85, 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.85, 0);
    cairo_set_source(cr, glow);
    // Paints the glow over the whole picture; it is already clear at 0.6 of the width from the
    // lamps, so no border shows. Mast and panel come after it and stay crisp.
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    strokeLine(cr, w / 2, h * 0.25, w / 2, h, {0.55, 0.58, 0.65}, w * 0.08);
    roundedRect(cr, w * 0.12, h * 0.05, w * 0.76, h * 0.2, 6);
    fill(cr, {0.4, 0.42, 0.5});
    for (int i = 0; i < 6; ++i) {
        circle(cr, w * (0.24 + (i % 3) * 0.26), h * (0.1 + (i / 3) * 0.09), w * 0.08);
        fill(cr, {1, 1, 0.8});
    }
}

// The goal: posts and crossbar with a net; the back one is the net, the front one
// (accent alpha below 1) the posts with a lighter mesh in front of the balls.
void goalNet(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height, post = w * 0.03;
    // The accent's alpha is used as a switch here, not as a colour: a value below 1 asks for the
    // front picture, with posts and a fainter mesh. At exactly 1 the net is drawn alone.
    const bool front = r.accent.a < 1;
    const double mesh = front ? 0.25 : 0.55;
    for (double x = post; x < w - post; x += w / 22) strokeLine(cr, x, post, x, h, {1, 1, 1, mesh}, 1.5);
    for (double y = post; y < h; y += h / 10) strokeLine(cr, post, y, w - post, y, {1, 1, 1, mesh}, 1.5);
    if (front) {
        // A stroke lies half on each side of its line, so the lines run half a post inside the
        // edges. That keeps the full thickness of posts and bar in the picture.
        strokeLine(cr, post / 2, h, post / 2, post / 2, {1, 1, 1}, post);
        strokeLine(cr, post / 2, post / 2, w - post / 2, post / 2, {1, 1, 1}, post);
        strokeLine(cr, w - post / 2, post / 2, w - post / 2, h, {1, 1, 1}, post);
    }
}

// A ball; the text says which: "football" (white with pale patches, so a tint shows),
// "orange" or "hockey".
void sportBall(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height, cx = w / 2, cy = h / 2, rad = std::min(w, h) * 0.46;
    circle(cr, cx, cy, rad);
    fillAndStroke(cr, r.fill, shade(r.fill, 0.7), rad * 0.05);
    // The text is compared exactly. Whatever matches neither name, an empty text included, gets
    // the dimples of the last branch.
    if (r.text == "football") {
        for (int i = 0; i < 6; ++i) {
            const double a = i * 2 * kPi / 5 - kPi / 2;
            // Five patches sit around the ball at 0.62 of its radius, the first one straight up,
            // and the sixth goes in the middle, where the angle is not used.
            const double px = i == 5 ? cx : cx + rad * 0.62 * std::cos(a), py = i == 5 ? cy : cy + rad * 0.62 * std::sin(a);
            // Clears the path so that the first cairo_line_to has no point to start from and acts
            // as a move. Otherwise the patch would be tied to an older point.
            cairo_new_path(cr);
            for (int k = 0; k < 5; ++k) {
                const double b = k * 2 * kPi / 5 - kPi / 2;
                cairo_line_to(cr, px + rad * 0.2 * std::cos(b), py + rad * 0.2 * std::sin(b));
            }
            cairo_close_path(cr);
            fill(cr, {0.78, 0.8, 0.84});
        }
    } else if (r.text == "orange") {
        strokeLine(cr, cx - rad, cy, cx + rad, cy, shade(r.fill, 0.5), rad * 0.05);
        strokeLine(cr, cx, cy - rad, cx, cy + rad, shade(r.fill, 0.5), rad * 0.05);
    } else {
        // Twelve dimples in steps of 0.52 radians, close to a twelfth of a turn, make one ring.
        for (int i = 0; i < 12; ++i) {
            circle(cr, cx + rad * 0.6 * std::cos(i * 0.52), cy + rad * 0.6 * std::sin(i * 0.52), rad * 0.08);
            fill(cr, shade(r.fill, 0.82));
        }
    }
    ellipse(cr, cx - rad * 0.35, cy - rad * 0.4, rad * 0.18, rad * 0.12);
    fill(cr, {1, 1, 1, 0.5});
}

// One ball of the goal counter, in slot `frame` of five across the panel.
void counterBall(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height, slot = w / 5;
    // The recipe is read-only, so a copy carries the changed text and size to sportBall while
    // colours and the rest stay as given.
    Recipe ball = r;
    ball.text = "football";
    cairo_save(cr);
    // The ball takes 0.8 of a slot and is centred in it both ways. In a panel 300 wide a slot is
    // 60 and the ball 48, and frame 2 starts at 120 + 6 = 126. Frames 0 to 4 fit the panel.
    cairo_translate(cr, slot * r.frame + slot * 0.1, (h - slot * 0.8) / 2);
    ball.width = ball.height = static_cast<int>(slot * 0.8);
    sportBall(cr, ball);
    cairo_restore(cr);
}

// A little airship floating over the stands.
void blimp(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    ellipse(cr, w * 0.46, h * 0.42, w * 0.42, h * 0.32);
    fillAndStroke(cr, {0.95, 0.95, 0.98}, {0.6, 0.62, 0.7}, 3);
    // The fin starts at the right end of the hull's ellipse, 0.46 + 0.42 = 0.88, slightly inside
    // it, and is painted later, so the two join without a gap.
    cairo_move_to(cr, w * 0.84, h * 0.42);
    cairo_line_to(cr, w * 0.98, h * 0.15);
    cairo_line_to(cr, w * 0.98, h * 0.69);
    cairo_close_path(cr);
    fill(cr, {0.9, 0.3, 0.3});
    roundedRect(cr, w * 0.36, h * 0.74, w * 0.2, h * 0.16, 4);
    fill(cr, {0.5, 0.52, 0.6});
    centredText(cr, "GO!", w * 0.46, h * 0.42, h * 0.3, {0.9, 0.3, 0.3}, w * 0.5);
}


// ---- the bunny-hole game

// A band of lawn: clear above `card`'s top edge, grass below it, with the holes
// of `wells` dug into it (a band in front of a row hides the lower half of what
// pops out of that row's holes).
void holeBand(cairo_t* cr, const Recipe& r) {
    // The recipe's card is not a rectangle here: y gives the lawn's upper edge and x shifts the
    // wave along it, in radians, so bands can differ in outline.
    const double w = r.width, h = r.height, top = r.card.y;
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 8) cairo_line_to(cr, x, top - 6 * std::sin(x / w * kPi * 6 + r.card.x));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    cairo_pattern_t* grass = cairo_pattern_create_linear(0, top, 0, h);
    cairo_pattern_add_color_stop_rgb(grass, 0, r.fill.r, r.fill.g, r.fill.b);
    const Rgb deep = shade(r.fill, 0.85);
    cairo_pattern_add_color_stop_rgb(grass, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, grass);
    cairo_fill(cr);
    cairo_pattern_destroy(grass);
    for (const Box& b : r.wells) {
        // Each well's box becomes an ellipse. The earth rim is 6 wider and 4 higher on each side,
        // and the dark hole sits 2 lower, so the rim shows 6 pixels at the back and 2 at the
        // front.
        ellipse(cr, b.x + b.w / 2, b.y + b.h / 2, b.w / 2 + 6, b.h / 2 + 4);
        fill(cr, {0.55, 0.38, 0.22});
        ellipse(cr, b.x + b.w / 2, b.y + b.h / 2 + 2, b.w / 2, b.h / 2);
        fill(cr, {0.2, 0.12, 0.08});
    }
}

// Bushes and flowers along the left and bottom edges; the middle stays clear.
void bushes(cairo_t* cr, const Recipe& r) {
    const double h = r.height;
    // Four bushes climb the left edge, 120 pixels apart from the bottom. Their centres are close
    // to the edge, so part of each is cut off by it.
    for (int i = 0; i < 4; ++i) {
        const double y = h - 60 - i * 120;
        circle(cr, 20, y, 55);
        circle(cr, 60, y + 20, 40);
        fill(cr, {0.28, 0.6, 0.3});
    }
    flowers(cr, 20, 180, h - 20, 5, 14);
}

} // namespace

void paintScenery(cairo_t* cr, const Recipe& r) {
    // Each case paints a complete background. A motif without a case still gets the plain wash, so
    // the picture is not left empty.
    switch (r.motif) {
    case Motif::Meadow: meadow(cr, r); break;
    case Motif::SunnySky: sunnySky(cr, r); break;
    case Motif::Campfire: campfireScene(cr, r); break;
    case Motif::Bookshelf: bookshelf(cr, r); break;
    case Motif::Sea: sea(cr, r); break;
    case Motif::Paper: paper(cr, r); break;
    case Motif::Loading: loadingScene(cr, r); break;
    case Motif::Certificate: certificateDecor(cr, r); break;
    case Motif::BalloonSky: balloonSky(cr, r); break;
    case Motif::BalloonTown: balloonTown(cr, r); break;
    case Motif::Stadium: stadium(cr, r); break;
    default: wash(cr, r.width, r.height, r.fill, r.accent); break;
    }
}

void paintTile(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    switch (r.motif) {
    case Motif::CardBack:
        // The shadow is the card's own outline moved 3 down, so only a thin strip of it shows
        // under the card painted over it.
        roundedRect(cr, 3, 5, w - 6, h - 6, 16);
        fill(cr, {0.1, 0.15, 0.25, 0.25});
        roundedRect(cr, 3, 2, w - 6, h - 6, 16);
        fillAndStroke(cr, r.fill, r.accent, 5);
        break;
    case Motif::CardFace:
        roundedRect(cr, 2, 2, w - 4, h - 4, 12);
        fillAndStroke(cr, r.fill, withAlpha(r.accent, 0.7), 3);
        circle(cr, w / 1.7, h - h / 5, 27);
        fill(cr, withAlpha(r.accent, 0.25));
        for (const auto& s : std::array<std::array<double, 2>, 2>{{{16, 16}, {w - 16, 16}}}) {
            starPath(cr, s[0], s[1], 8, 3.5);
            fill(cr, withAlpha(r.accent, 0.6));
        }
        break;
    case Motif::Book:
        roundedRect(cr, 4, 4, w - 8, h - 6, 8);
        fillAndStroke(cr, r.fill, shade(r.fill, 0.7), 3);
        cairo_rectangle(cr, 6, 6, 14, h - 10);
        fill(cr, shade(r.fill, 0.8));
        cairo_rectangle(cr, w - 10, 10, 4, h - 18);
        fill(cr, r.accent);
        circle(cr, w / 1.7, h - h / 3, 25);
        fill(cr, r.accent);
        starPath(cr, w / 1.7, 38, 14, 6);
        fill(cr, kSunny);
        break;
    case Motif::Sign: {
        const double cx = w / 2.3, cy = h - h / 2.3;
        // The posts go first and start at the board's middle, so the board hides their tops.
        for (double px : {cx - 20, cx + 20}) strokeLine(cr, px, cy, px, h - 2, kWoodDark, 8);
        roundedRect(cr, cx - 44, cy - 31, 88, 62, 14);
        fillAndStroke(cr, r.fill, kWoodDark, 4);
        roundedRect(cr, cx - 34, cy - 22, 68, 44, 10);
        fill(cr, withAlpha(r.accent, 0.35));
        break;
    }
    case Motif::Flower: {
        const double cx = w / 1.5, cy = h - h / 1.5;
        // The stem starts 20 below the flower's middle, under the centre disc of radius 24 painted
        // later, so it seems to grow out of the blossom.
        cairo_move_to(cr, cx, cy + 20);
        cairo_curve_to(cr, cx - 10, cy + 50, 40, h - 30, 30, h - 2);
        setColour(cr, {0.35, 0.65, 0.3});
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        ellipse(cr, 50, h - 30, 14, 7);
        fill(cr, {0.45, 0.75, 0.35});
        for (int k = 0; k < 6; ++k) {
            const double a = k * kPi / 3;
            circle(cr, cx + 24 * std::cos(a), cy + 24 * std::sin(a), 15);
        }
        fillAndStroke(cr, r.fill, shade(r.fill, 0.8), 2);
        circle(cr, cx, cy, 24);
        fillAndStroke(cr, r.accent, shade(r.accent, 0.85), 2);
        break;
    }
    // Motifs without a case here get the plain card with the recipe's text or symbol.
    default: paintPlainTile(cr, r); break;
    }
}

void paintFigure(cairo_t* cr, const Recipe& r) {
    switch (r.motif) {
    case Motif::FireCamp: fireCamp(cr, r); break;
    case Motif::TorchStand: torchStand(cr, r); break;
    case Motif::BoyJump: {
        // Lift, arms and legs all come from the same hop, so they peak together. At full height
        // the child is 30 up, with the arms at 2.6 radians, well above the shoulders, and the legs
        // at 0.4.
        const double lift = 30 * hop(r);
        child(cr, r.width / 2.0, r.height - 6 - lift, 1.0, r.fill,
              {.armLeft = 0.6 + 2 * hop(r), .armRight = 0.6 + 2 * hop(r), .legSpread = 0.1 + 0.3 * hop(r)});
        break;
    }
    // Uses one fixed pose and ignores the frame, so the picture is the same for each frame.
    case Motif::BoyWalk: child(cr, r.width / 2.0, r.height - 4, 1.0, r.fill, {.armLeft = 0.4, .armRight = 0.4,
                                                                              .legSpread = 0.35});
        break;
    case Motif::BoyPlane: boyPlane(cr, r); break;
    case Motif::BoySlider: boySlider(cr, r); break;
    case Motif::LetterSign: letterSign(cr, r); break;
    case Motif::Fish: fish(cr, r); break;
    case Motif::Frog: frog(cr, r); break;
    case Motif::Whale: whale(cr, r); break;
    case Motif::ClownJuggling: clownJuggling(cr, r); break;
    case Motif::ClownBall: clownBall(cr, r); break;
    case Motif::Elephant: elephant(cr, r); break;
    case Motif::GorillaCage: gorillaCage(cr, r); break;
    case Motif::MerryGoRound: merryGoRound(cr, r); break;
    case Motif::GoalHouse: goalHouse(cr, r); break;
    case Motif::IceBase: iceBase(cr, r); break;
    case Motif::Garden: garden(cr, r); break;
    case Motif::Pond: pond(cr, r); break;
    case Motif::SubjectBlock: subjectBlock(cr, r); break;
    case Motif::Balloon: balloon(cr, r); break;
    case Motif::BalloonBurst: balloonBurst(cr, r); break;
    case Motif::SunFace: sunFace(cr, r); break;
    case Motif::SunEyes: sunEyes(cr, r); break;
    case Motif::Birds: birds(cr, r); break;
    case Motif::Crowd: crowd(cr, r); break;
    case Motif::Floodlight: floodlight(cr, r); break;
    case Motif::GoalNet: goalNet(cr, r); break;
    case Motif::SportBall: sportBall(cr, r); break;
    case Motif::CounterBall: counterBall(cr, r); break;
    case Motif::Blimp: blimp(cr, r); break;
    case Motif::HoleBand: holeBand(cr, r); break;
    case Motif::Bushes: bushes(cr, r); break;
    case Motif::WaterSplash: waterSplash(cr, r); break;
    case Motif::BoatHull: boatHull(cr, r); break;
    case Motif::Vehicle: case Motif::Bathroom: case Motif::BathMascot: case Motif::Duck:
    case Motif::Bottle: case Motif::Shower: case Motif::Towel: case Motif::TubWater: paintCleaning(cr, r); break;
    case Motif::Bowl: case Motif::BowlFront: case Motif::Dish: case Motif::Bag: case Motif::Box:
    // The recipe is passed on whole, and paintKitchen switches on the motif again. A new motif of
    // this kind needs a case in both places: missing from either one, it draws nothing. The same
    // goes for paintLandscape below.
    case Motif::SauceBottle: case Motif::Spoon: paintKitchen(cr, r); break;
    case Motif::Landscape: case Motif::LandscapeFront: case Motif::Mountain: case Motif::RiverBend:
    case Motif::RoundTree: case Motif::TallTree: paintLandscape(cr, r); break;
    default: break;
    }
}

} // namespace pictures
