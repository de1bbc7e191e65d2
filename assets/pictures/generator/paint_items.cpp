// The game pieces: item cards with their names, shapes, dots, hands and plain
// tiles.

#include "assets/pictures/generator/painter.h"

#include "assets/pictures/generator/paint_tools.h"

#include <algorithm>
#include <cmath>

namespace pictures {
namespace {

using drawing::kPi;

constexpr Rgb kShadow{0.1, 0.15, 0.25, 0.22};

// A card body: a soft shadow, a light-to-dark face and a border.
void card(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb face, Rgb edge, double border) {
    roundedRect(cr, x, y + 4, w, h, radius);
    setColour(cr, kShadow);
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, radius);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + h);
    const Rgb top = shade(face, 1.1), bottom = shade(face, 0.95);
    cairo_pattern_add_color_stop_rgba(body, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(body, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    setColour(cr, edge);
    cairo_set_line_width(cr, border);
    cairo_stroke(cr);
}

// A name in one line, or two when it is long and has a space to break at.
void nameText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb ink, double room) {
    // Devanagari needs pango's shaping (and a face that has it).
    for (unsigned char c : text)
        if (c >= 0x80) {
            shapedText(cr, text, cx, cy, size, ink, room, size * 1.4);
            return;
        }
    const size_t space = text.find(' ');
    if (text.size() <= 9 || space == std::string::npos) {
        centredText(cr, text, cx, cy, size, ink, room);
        return;
    }
    size_t best = space;
    for (size_t p = space; p != std::string::npos; p = text.find(' ', p + 1))
        if (std::abs(static_cast<double>(p) - text.size() / 2.0) < std::abs(static_cast<double>(best) - text.size() / 2.0))
            best = p;
    const double line = size * 0.8;
    centredText(cr, text.substr(0, best), cx, cy - line * 0.58, line, ink, room);
    centredText(cr, text.substr(best + 1), cx, cy + line * 0.58, line, ink, room);
}

} // namespace

void shapePath(cairo_t* cr, Shape shape, double cx, double cy, double w, double h) {
    const double s = std::min(w, h);
    switch (shape) {
    case Shape::None: break;
    case Shape::Circle:
    case Shape::Sphere: circle(cr, cx, cy, s / 2); break;
    case Shape::GlassEmpty:
    case Shape::GlassHalf:
    case Shape::GlassFull:
        cairo_move_to(cr, cx - s * 0.36, cy - s / 2);
        cairo_line_to(cr, cx + s * 0.36, cy - s / 2);
        cairo_line_to(cr, cx + s * 0.27, cy + s / 2);
        cairo_line_to(cr, cx - s * 0.27, cy + s / 2);
        cairo_close_path(cr);
        break;
    case Shape::DoorClosed:
    case Shape::DoorOpen: roundedRect(cr, cx - s * 0.32, cy - s / 2, s * 0.64, s, s * 0.06); break;
    case Shape::Table:
        roundedRect(cr, cx - s / 2, cy - s * 0.3, s, s * 0.14, s * 0.04);
        for (double x : {-0.44, -0.24, 0.18, 0.38}) cairo_rectangle(cr, cx + s * x, cy - s * 0.18, s * 0.06, s * 0.56);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        break;
    case Shape::Stomach:
        // the tube comes down on the left into a pouch that bulges left and turns up to the right
        cairo_move_to(cr, cx - s * 0.14, cy - s * 0.5);
        cairo_curve_to(cr, cx - s * 0.12, cy - s * 0.26, cx - s * 0.48, cy - s * 0.18, cx - s * 0.42, cy + s * 0.16);
        cairo_curve_to(cr, cx - s * 0.34, cy + s * 0.52, cx + s * 0.30, cy + s * 0.52, cx + s * 0.46, cy + s * 0.16);
        cairo_curve_to(cr, cx + s * 0.50, cy + s * 0.04, cx + s * 0.42, cy - s * 0.02, cx + s * 0.32, cy + s * 0.06);
        cairo_curve_to(cr, cx + s * 0.14, cy + s * 0.22, cx - s * 0.06, cy + s * 0.12, cx + s * 0.02, cy - s * 0.14);
        cairo_line_to(cr, cx + s * 0.02, cy - s * 0.5);
        cairo_close_path(cr);
        break;
    case Shape::Cube: roundedRect(cr, cx - s / 2, cy - s / 2, s, s, s * 0.06); break;
    case Shape::Cylinder: roundedRect(cr, cx - s * 0.35, cy - s / 2, s * 0.7, s, s * 0.2); break;
    case Shape::Cone:
    case Shape::Pyramid:
        cairo_move_to(cr, cx, cy - s / 2);
        cairo_line_to(cr, cx + s * 0.45, cy + s * 0.45);
        cairo_line_to(cr, cx - s * 0.45, cy + s * 0.45);
        cairo_close_path(cr);
        break;
    case Shape::Square: roundedRect(cr, cx - s / 2, cy - s / 2, s, s, s * 0.06); break;
    case Shape::Rectangle: roundedRect(cr, cx - w / 2, cy - h * 0.32, w, h * 0.64, s * 0.05); break;
    case Shape::Triangle:
        cairo_move_to(cr, cx, cy - s / 2);
        cairo_line_to(cr, cx + s / 2, cy + s * 0.4);
        cairo_line_to(cr, cx - s / 2, cy + s * 0.4);
        cairo_close_path(cr);
        break;
    case Shape::Star: starPath(cr, cx, cy + s * 0.04, s / 2, s * 0.21); break;
    case Shape::Heart:
        cairo_move_to(cr, cx, cy + s * 0.42);
        cairo_curve_to(cr, cx - s * 0.62, cy - s * 0.02, cx - s * 0.32, cy - s * 0.58, cx, cy - s * 0.22);
        cairo_curve_to(cr, cx + s * 0.32, cy - s * 0.58, cx + s * 0.62, cy - s * 0.02, cx, cy + s * 0.42);
        cairo_close_path(cr);
        break;
    case Shape::Oval: ellipse(cr, cx, cy, w / 2, h * 0.34); break;
    case Shape::Diamond:
        cairo_move_to(cr, cx, cy - h / 2);
        cairo_line_to(cr, cx + w * 0.36, cy);
        cairo_line_to(cr, cx, cy + h / 2);
        cairo_line_to(cr, cx - w * 0.36, cy);
        cairo_close_path(cr);
        break;
    case Shape::Pentagon: regularPolygon(cr, cx, cy + s * 0.04, s / 2, 5, -kPi / 2); break;
    case Shape::Hexagon: regularPolygon(cr, cx, cy, s / 2, 6, 0); break;
    case Shape::Semicircle:
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy + s * 0.22, s / 2, kPi, 2 * kPi);
        cairo_close_path(cr);
        break;
    case Shape::Splash:
        // a paint blot: a round body with a few drops around it
        circle(cr, cx, cy, s * 0.36);
        for (int i = 0; i < 7; ++i) {
            const double a = i * 2 * kPi / 7 + 0.3;
            const double d = (i % 2 ? 0.36 : 0.3) * s;
            circle(cr, cx + d * std::cos(a), cy + d * std::sin(a), (i % 2 ? 0.1 : 0.14) * s);
        }
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        break;
    default: // the drawn things (paint_drawn.cpp) have no outline of their own: their box
        roundedRect(cr, cx - w / 2, cy - h / 2, w, h, s * 0.1);
        break;
    }
}

void paintItem(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height, s = std::min(w, h);
    const double border = std::clamp(s * 0.04, 2.0, 6.0);
    card(cr, 3, 2, w - 6, h - 8, s * 0.16, r.fill, r.shape == Shape::Splash ? shade(r.fill, 0.8) : r.accent, border);
    if (r.shape != Shape::None) {
        const double band = h * 0.3;
        const double room = std::min(w * 0.66, (h - band) * 0.72);
        shapePath(cr, r.shape, w / 2, (h - band) * 0.52 + 2, room, room);
        fillAndStroke(cr, r.accent, shade(r.accent, 0.7), std::max(1.5, s * 0.015));
        nameText(cr, r.text, w / 2, h - band / 2 - 6, band * 0.5, r.ink, w * 0.84);
        return;
    }
    // Short names (a letter, a number) fill the card; long ones fit its width.
    size_t letters = 0; // code points: a Devanagari letter and its marks are one short name
    for (unsigned char c : r.text) letters += (c & 0xC0) != 0x80;
    const double size = letters <= 2 || (letters <= 4 && letters < r.text.size()) ? h * 0.56 : h * 0.3;
    nameText(cr, r.text, w / 2, h / 2 - 3, size, r.ink, w * 0.82);
}

void paintShape(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height, line = std::max(1.5, std::min(w, h) * 0.04);
    shapePath(cr, r.shape == Shape::None ? Shape::Circle : r.shape, w / 2, h / 2, w - 2 * line, h - 2 * line);
    fillAndStroke(cr, r.fill, shade(r.fill, 0.7), line);
    if (!r.text.empty()) centredText(cr, r.text, w / 2, h / 2, std::min(w, h) * 0.4, r.ink, w * 0.7);
}

// The same path as the shape of that size, stroked twice as wide, so it covers the shape's own rim.
void paintRim(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height, line = std::max(1.5, std::min(w, h) * 0.04);
    shapePath(cr, r.shape == Shape::None ? Shape::Circle : r.shape, w / 2, h / 2, w - 2 * line, h - 2 * line);
    setColour(cr, r.fill);
    cairo_set_line_width(cr, 2 * line);
    cairo_stroke(cr);
}

void paintDot(cairo_t* cr, const Recipe& r) {
    const double s = std::min(r.width, r.height), cx = r.width / 2.0, cy = r.height / 2.0, R = s * 0.46;
    circle(cr, cx, cy, R);
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - R * 0.3, cy - R * 0.3, 0, cx, cy, R);
    const Rgb light = shade(r.fill, 1.35), dark = shade(r.fill, 0.85);
    cairo_pattern_add_color_stop_rgba(body, 0, light.r, light.g, light.b, r.fill.a);
    cairo_pattern_add_color_stop_rgba(body, 1, dark.r, dark.g, dark.b, r.fill.a);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    setColour(cr, shade(r.fill, 0.65));
    cairo_set_line_width(cr, std::max(1.0, s * 0.05));
    cairo_stroke(cr);
}

void paintPointer(cairo_t* cr, const Recipe& r) {
    // Drawn on a 120 x 160 grid with the index finger's tip at x 16 and the thumb
    // to its right; a tip right of the middle mirrors it, thumb to the left.
    cairo_save(cr);
    cairo_scale(cr, r.width / 120.0, r.height / 160.0);
    if (r.tipAt > 0.5) {
        cairo_translate(cr, r.tipAt * 120 + 16, 0);
        cairo_scale(cr, -1, 1);
    } else {
        cairo_translate(cr, r.tipAt * 120 - 16, 0);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    roundedRect(cr, 4, 8, 24, 82, 12);   // index finger
    roundedRect(cr, 8, 62, 92, 88, 24);  // palm with the folded fingers
    roundedRect(cr, 78, 78, 28, 22, 11); // thumb
    // A wide outline under the fill leaves only the outer edge: one hand, not three boxes.
    setColour(cr, r.accent);
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColour(cr, r.fill);
    cairo_fill(cr);
    setColour(cr, r.accent);
    cairo_set_line_width(cr, 3);
    for (double y : {88.0, 106.0, 124.0}) {
        cairo_move_to(cr, 34, y);
        cairo_line_to(cr, 84, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void paintPlainTile(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height, s = std::min(w, h);
    card(cr, 2, 2, w - 4, h - 7, s * 0.14, r.fill, r.accent, std::clamp(s * 0.05, 2.0, 6.0));
    if (!r.text.empty()) nameText(cr, r.text, w / 2, h / 2 - 2, r.text.size() <= 2 ? h * 0.55 : h * 0.3, r.ink, w * 0.8);
    if (r.symbol != Symbol::None) drawSymbol(cr, r.symbol, w / 2, h / 2 - 2, s * 0.6, r.ink);
}

} // namespace pictures
