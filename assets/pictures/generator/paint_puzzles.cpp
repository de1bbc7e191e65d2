// The story-frame puzzles' own picture kinds: the storybook pictures the
// jigsaws cut, and the counting hands of the memory cards.

#include "assets/pictures/generator/paint_tools.h"
#include "assets/pictures/generator/painter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pictures {
namespace {

constexpr double kPi = 3.14159265358979323846;

void finger(cairo_t* cr, double x, double bottom, double w, double len, double angle, Rgb skin, Rgb line) {
    cairo_save(cr);
    cairo_translate(cr, x, bottom);
    cairo_rotate(cr, angle);
    roundedRect(cr, -w / 2, -len, w, len + w / 2, w / 2);
    fillAndStroke(cr, skin, line, std::max(1.0, w * 0.12));
    cairo_restore(cr);
}

// One hand, `up` fingers raised (0..5), its palm centred on (cx, cy).
void hand(cairo_t* cr, double cx, double cy, double s, int up, Rgb skin, Rgb line) {
    const double fw = s * 0.16;
    const double top = cy - s * 0.18;
    const double spread[4] = {-0.27, -0.09, 0.09, 0.27};
    const double length[4] = {0.42, 0.5, 0.47, 0.38};
    for (int f = 0; f < 4; ++f) {
        const double len = s * length[f] * (f < up - (up == 5 ? 1 : 0) ? 1.0 : 0.3);
        finger(cr, cx + spread[f] * s, top, fw, len, spread[f] * 0.25, skin, line);
    }
    // The thumb is the fifth finger; it stands out to the side.
    finger(cr, cx - s * 0.3, cy + s * 0.08, fw, s * (up == 5 ? 0.32 : 0.14), -1.0, skin, line);
    roundedRect(cr, cx - s * 0.35, top - s * 0.04, s * 0.7, s * 0.5, s * 0.16);
    fillAndStroke(cr, skin, line, std::max(1.0, s * 0.02));
}

} // namespace

void paintStory(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    const double horizon = h * 0.64;
    wash(cr, w, horizon, shade(r.fill, 1.55), shade(r.fill, 1.9));
    cairo_rectangle(cr, 0, horizon, w, h - horizon);
    setColour(cr, r.accent);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, horizon, w, h * 0.05);
    setColour(cr, shade(r.accent, 1.3));
    cairo_fill(cr);

    // The sun top left with its rays, clouds top right.
    const double sun = h * 0.1;
    setColour(cr, {1.0, 0.82, 0.2, 1});
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        cairo_move_to(cr, w * 0.12 + std::cos(a) * sun * 1.3, h * 0.16 + std::sin(a) * sun * 1.3);
        cairo_line_to(cr, w * 0.12 + std::cos(a) * sun * 1.9, h * 0.16 + std::sin(a) * sun * 1.9);
    }
    cairo_set_line_width(cr, h * 0.015);
    cairo_stroke(cr);
    circle(cr, w * 0.12, h * 0.16, sun);
    fillAndStroke(cr, {1.0, 0.85, 0.25, 1}, {0.95, 0.6, 0.1, 1}, h * 0.01);
    cloud(cr, w * 0.72, h * 0.14, w * 0.22, {1, 1, 1, 0.95});
    cloud(cr, w * 0.9, h * 0.3, w * 0.14, {1, 1, 1, 0.9});

    // The thing itself: a big round shape in its own colour, lit from the top left (or what the row shows,
    // drawn over the scenery by the caller).
    const bool drawn = r.shows == Shows::Drawing || r.shows == Shows::Text;
    const double cx = w * 0.5, cy = h * 0.5, rad = h * 0.27;
    ellipse(cr, cx, horizon + h * 0.06, rad * 1.1, rad * 0.22);
    setColour(cr, {0, 0, 0, 0.18});
    cairo_fill(cr);
    if (drawn) {
        circle(cr, cx, cy, rad);
        fillAndStroke(cr, r.ink, shade(r.ink, 0.6), h * 0.018);
        circle(cr, cx - rad * 0.35, cy - rad * 0.38, rad * 0.22);
        setColour(cr, {1, 1, 1, 0.45});
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i) { // small flowers in the grass
        circle(cr, w * (0.16 + 0.34 * i), h * 0.76 + (i % 2) * h * 0.04, h * 0.025);
        setColour(cr, shade(r.fill, 0.8));
        cairo_fill(cr);
    }

    if (drawn) centredText(cr, r.text, w / 2, h * 0.88, h * 0.12, {1, 1, 1, 1}, w * 0.9, shade(r.accent, 0.45), h * 0.02);
    roundedRect(cr, 2, 2, w - 4, h - 4, h * 0.05);
    setColour(cr, shade(r.ink, 0.5));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void paintHand(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height, s = std::min(w, h);
    roundedRect(cr, 2, 2, w - 4, h - 4, s * 0.16);
    fillAndStroke(cr, r.fill, r.accent, s * 0.04);
    const int count = std::clamp(std::stoi(r.text.empty() ? "0" : r.text), 0, 10);
    const Rgb skin{0.99, 0.8, 0.62, 1}, line{0.6, 0.38, 0.22, 1};
    if (count <= 5) {
        hand(cr, w / 2, h * 0.58, s * 0.8, count, skin, line);
    } else {
        hand(cr, w * 0.28, h * 0.6, s * 0.5, 5, skin, line);
        hand(cr, w * 0.72, h * 0.6, s * 0.5, count - 5, skin, line);
    }
}

} // namespace pictures
