/*
 * Provides the shared cairo toolkit: colour arithmetic, outlines, gradients, text and the symbols.
 * Path helpers only add to the current path; a fill or stroke then paints it and clears it, so
 * each shape must be painted before an unrelated one begins. The text functions and drawSymbol
 * save and restore the cairo state, while the small fill and stroke helpers leave their colour,
 * line width and caps set for whatever comes next. Both text functions also report what they write
 * to a per-thread recorder, except while a symbol is being drawn.
 */
#include "assets/pictures/generator/paint_tools.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace pictures {
namespace {

using drawing::kPi;
// A face every Debian desktop has; bold reads best at a child's distance.
constexpr const char* kFace = "DejaVu Sans";

// The texts painted on this thread since the recorder was set (nullptr: none kept).
thread_local std::vector<std::string>* tWritten = nullptr;
// A symbol's letters ("?", "ABC") are part of its drawing, not a written word.
thread_local bool tInSymbol = false;

// Keeps the text only while a recorder is set on this thread and no symbol is being drawn. The
// text functions call it after their empty check, so empty strings are not recorded, and repeated
// texts are kept each time.
void noteText(const std::string& text) {
    if (tWritten && !tInSymbol) tWritten->push_back(text);
}

// Only adds a segment. Several calls can be collected and painted by one strokeWith, as the cross
// and the share symbol do.
void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// Strokes and clears the whole current path. The round caps and joins remain set afterwards, until
// the caller restores the state.
void strokeWith(cairo_t* cr, Rgb ink, double width) {
    setColour(cr, ink);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Adds a triangle with its tip at the given point, facing along the angle in radians. The back
// corners lie 0.5 radians to either side of the line leading back from the tip: with angle 0 and
// size 10, they are about 8.8 behind it and 4.8 above and below.
void arrowHead(cairo_t* cr, double tipX, double tipY, double angle, double size) {
    cairo_move_to(cr, tipX, tipY);
    cairo_line_to(cr, tipX - size * std::cos(angle - 0.5), tipY - size * std::sin(angle - 0.5));
    cairo_line_to(cr, tipX - size * std::cos(angle + 0.5), tipY - size * std::sin(angle + 0.5));
    cairo_close_path(cr);
}

// A chunky arrow pointing right, in a box of side s around the origin.
void rightArrow(cairo_t* cr, double s) {
    cairo_move_to(cr, -0.38 * s, -0.13 * s);
    cairo_line_to(cr, 0.02 * s, -0.13 * s);
    cairo_line_to(cr, 0.02 * s, -0.33 * s);
    cairo_line_to(cr, 0.4 * s, 0);
    cairo_line_to(cr, 0.02 * s, 0.33 * s);
    cairo_line_to(cr, 0.02 * s, 0.13 * s);
    cairo_line_to(cr, -0.38 * s, 0.13 * s);
    cairo_close_path(cr);
}

} // namespace

// Recorders can be nested. The earlier target is remembered first and comes back in the
// destructor, so the inner recorder takes the texts only during its own life. They must end in
// reverse order, on the thread that made them, and the vector must outlive its recorder.
TextRecorder::TextRecorder(std::vector<std::string>& into) : previous_(tWritten) { tWritten = &into; }
TextRecorder::~TextRecorder() { tWritten = previous_; }

void setColour(cairo_t* cr, Rgb c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Darkens for factors up to 1 and lightens above that, leaving the opacity alone. Lightening moves
// each channel towards white by the part over 1: 0.2 with factor 1.2 becomes 0.2 + 0.8 * 0.2 =
// 0.36, while factor 0.5 gives 0.1. From factor 2 on, the result is white.
Rgb shade(Rgb c, double f) {
    if (f <= 1) return {c.r * f, c.g * f, c.b * f, c.a};
    const double t = std::min(f - 1, 1.0);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Rgb withAlpha(Rgb c, double a) { return {c.r, c.g, c.b, a}; }

// Adds a closed polygon with its corners on a circle of radius r. The turn is the first corner's
// angle in radians; as y grows downwards, -pi / 2 puts that corner at the top.
void regularPolygon(cairo_t* cr, double cx, double cy, double r, int sides, double turn) {
    for (int i = 0; i < sides; ++i) {
        const double a = turn + i * 2 * kPi / sides;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Adds a five-pointed star from ten corners 36 degrees apart, starting at the top. Even corners
// use the outer radius and odd ones the inner, so a smaller inner radius gives sharper points.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void fillAndStroke(cairo_t* cr, Rgb fill, Rgb lineColour, double width) {
    setColour(cr, fill);
    if (width > 0) {
        // The path must survive the fill so the stroke can follow it. The stroke is centred on the
        // edge, so half its width covers the fill and half lies outside the shape. A width of zero
        // or less skips the outline, and both branches leave the path empty.
        cairo_fill_preserve(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColour(cr, lineColour);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void wash(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    (void)w;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    // Paints the whole clip area, not just a w by h box, which is why the width is not needed.
    // Above 0 and below h the gradient continues with its end colours.
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(p);
}

// Centres the visible letters, rather than the font's line box, on (cx, cy). Text wider than
// maxWidth is shrunk to fit and is not wrapped; a limit of zero or less means no limit.
void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb ink, double maxWidth,
                 Rgb outline, double outlineWidth) {
    if (text.empty()) return;
    noteText(text);
    cairo_save(cr);
    cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    if (maxWidth > 0 && e.width > maxWidth) {
        // Scales the size by the overshoot: size 40 with a width of 200 and a limit of 100 becomes
        // 20. The extents are then measured again, because the centring below needs those of the
        // smaller text.
        cairo_set_font_size(cr, size * maxWidth / e.width);
        cairo_text_extents(cr, text.c_str(), &e);
    }
    // The bearings are the distance from the pen's starting point to the ink, so they must be
    // taken off. With width 40, bearing 2 and cx = 100, the pen starts at 78 and the ink covers 80
    // to 120.
    const double x = cx - e.width / 2 - e.x_bearing;
    const double y = cy - e.height / 2 - e.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    // The outline goes first and the fill covers its inner half, so a thick outline does not eat
    // into the letters.
    if (outlineWidth > 0) {
        setColour(cr, outline);
        cairo_set_line_width(cr, outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColour(cr, ink);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Does the same job as centredText through Pango, which shapes scripts whose letters join or
// combine, and also limits the height. The layout is measured at full size and then scaled down as
// a whole.
void shapedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb ink, double maxWidth,
                double maxHeight, Rgb outline, double outlineWidth) {
    if (text.empty()) return;
    noteText(text);
    cairo_save(cr);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string(kFace);
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    // Pango counts in units of 1 / PANGO_SCALE. An absolute size is in device units, so the
    // screen's resolution setting does not change it.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), -1);
    PangoRectangle ink_box, logical;
    pango_layout_get_pixel_extents(layout, &ink_box, &logical);
    double k = 1;
    if (maxWidth > 0 && ink_box.width > maxWidth) k = maxWidth / ink_box.width;
    // The height is checked after the width's scale has been applied, so the result meets both
    // limits. Ink of 200 by 50 with limits 100 and 20 first gets k = 0.5, but 25 is still too
    // high, so k becomes 0.4 and the text 80 by 20.
    if (maxHeight > 0 && ink_box.height * k > maxHeight) k = maxHeight / ink_box.height;
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, k, k);
    // Cairo applies the latest transform to points first: the ink's centre moves to the origin, is
    // scaled there, and is then carried to (cx, cy). Another order would shift the text as it
    // shrinks.
    cairo_translate(cr, -(ink_box.x + ink_box.width / 2.0), -(ink_box.y + ink_box.height / 2.0));
    pango_cairo_layout_path(cr, layout);
    if (outlineWidth > 0) {
        setColour(cr, outline);
        // The scale also applies to line widths, so dividing by k keeps the requested width: 2 at
        // k = 0.4 is set as 5 and drawn as 2.
        cairo_set_line_width(cr, outlineWidth / k);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColour(cr, ink);
    cairo_fill(cr);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_restore(cr);
}

// Adds a leaf from (x, y) along the angle. The path is not part of the state that cairo restores,
// so it stays in place while the move and rotation are undone. Each side bulges by about a quarter
// of the length.
void leafPath(cairo_t* cr, double x, double y, double len, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.35, len * 0.7, -len * 0.35, len, 0);
    cairo_curve_to(cr, len * 0.7, len * 0.35, len * 0.3, len * 0.35, 0, 0);
    cairo_restore(cr);
}

void cloud(cairo_t* cr, double cx, double cy, double w, Rgb colour) {
    // The four puffs and the flat base are placed in units of this radius. Together they reach
    // from 2.4 r left of the centre to 2.65 r right, slightly more than w.
    const double r = w / 5;
    circle(cr, cx - 1.4 * r, cy + 0.2 * r, r);
    circle(cr, cx - 0.3 * r, cy - 0.5 * r, 1.3 * r);
    circle(cr, cx + 1.0 * r, cy - 0.1 * r, 1.1 * r);
    circle(cr, cx + 1.9 * r, cy + 0.35 * r, 0.75 * r);
    roundedRect(cr, cx - 2.3 * r, cy, 4.9 * r, 1.1 * r, 0.55 * r);
    setColour(cr, colour);
    // The overlapping parts share one path, and the winding rule fills them as one shape where
    // even-odd could leave holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

void drawSymbol(cairo_t* cr, Symbol symbol, double cx, double cy, double s, Rgb ink) {
    struct SymbolMark {
        // The mark lasts for the whole call, including early exits, so the letters that
        // centredText draws for a symbol are not recorded as words.
        SymbolMark() { tInSymbol = true; }
        ~SymbolMark() { tInSymbol = false; }
    } mark;
    cairo_save(cr);
    // All the symbols below are drawn around the origin in units of s, so they can be turned or
    // mirrored in place.
    cairo_translate(cr, cx, cy);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const double w = 0.11 * s; // stroke width of line symbols
    switch (symbol) {
    case Symbol::None: break;
    case Symbol::Home:
        cairo_move_to(cr, -0.42 * s, -0.02 * s);
        cairo_line_to(cr, 0, -0.4 * s);
        cairo_line_to(cr, 0.42 * s, -0.02 * s);
        strokeWith(cr, ink, w);
        roundedRect(cr, -0.27 * s, -0.08 * s, 0.54 * s, 0.44 * s, 0.05 * s);
        setColour(cr, ink);
        cairo_fill(cr);
        roundedRect(cr, -0.08 * s, 0.1 * s, 0.16 * s, 0.27 * s, 0.04 * s);
        setColour(cr, shade(ink, 0.7));
        cairo_fill(cr);
        break;
    case Symbol::Next:
        rightArrow(cr, s);
        setColour(cr, ink);
        cairo_fill(cr);
        break;
    case Symbol::Up:
    case Symbol::Down:
        // With y pointing down, a positive rotation turns clockwise, so a quarter turn takes the
        // right arrow to down and a negative one to up.
        cairo_rotate(cr, symbol == Symbol::Up ? -kPi / 2 : kPi / 2);
        rightArrow(cr, s);
        setColour(cr, ink);
        cairo_fill(cr);
        break;
    case Symbol::Back:
        cairo_scale(cr, -1, 1);
        rightArrow(cr, s);
        setColour(cr, ink);
        cairo_fill(cr);
        break;
    case Symbol::Replay:
        // Leaves a gap of 36 degrees near the top. The arrowhead sits at the arc's starting end.
        cairo_arc(cr, 0, 0, 0.3 * s, -kPi * 0.35, kPi * 1.45);
        strokeWith(cr, ink, w * 1.1);
        arrowHead(cr, 0.3 * s * std::cos(-kPi * 0.35) + 0.06 * s, 0.3 * s * std::sin(-kPi * 0.35) + 0.06 * s,
                  kPi * 0.35, 0.24 * s);
        setColour(cr, ink);
        cairo_fill(cr);
        break;
    case Symbol::Levels:
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                roundedRect(cr, (-0.36 + 0.26 * i) * s, (-0.36 + 0.26 * j) * s, 0.2 * s, 0.2 * s, 0.05 * s);
        setColour(cr, ink);
        cairo_fill(cr);
        break;
    case Symbol::Help: centredText(cr, "?", 0, 0, 0.8 * s, ink); break;
    case Symbol::Done:
    case Symbol::Tick:
        cairo_move_to(cr, -0.32 * s, 0.02 * s);
        cairo_line_to(cr, -0.1 * s, 0.25 * s);
        cairo_line_to(cr, 0.34 * s, -0.25 * s);
        strokeWith(cr, ink, symbol == Symbol::Tick ? 0.16 * s : 1.3 * w);
        break;
    case Symbol::Share:
        line(cr, -0.22 * s, 0, 0.22 * s, -0.24 * s);
        line(cr, -0.22 * s, 0, 0.22 * s, 0.24 * s);
        strokeWith(cr, ink, 0.7 * w);
        circle(cr, -0.22 * s, 0, 0.12 * s);
        circle(cr, 0.22 * s, -0.24 * s, 0.12 * s);
        circle(cr, 0.22 * s, 0.24 * s, 0.12 * s);
        setColour(cr, ink);
        cairo_fill(cr);
        break;
    case Symbol::Trophy:
        cairo_move_to(cr, -0.28 * s, -0.34 * s);
        cairo_line_to(cr, 0.28 * s, -0.34 * s);
        cairo_curve_to(cr, 0.28 * s, 0.02 * s, 0.15 * s, 0.12 * s, 0, 0.12 * s);
        cairo_curve_to(cr, -0.15 * s, 0.12 * s, -0.28 * s, 0.02 * s, -0.28 * s, -0.34 * s);
        cairo_close_path(cr);
        roundedRect(cr, -0.06 * s, 0.08 * s, 0.12 * s, 0.18 * s, 0.02 * s);
        roundedRect(cr, -0.22 * s, 0.24 * s, 0.44 * s, 0.12 * s, 0.04 * s);
        setColour(cr, ink);
        cairo_fill(cr);
        cairo_arc(cr, -0.28 * s, -0.18 * s, 0.11 * s, kPi / 2, 3 * kPi / 2);
        // Separates the handles, which would otherwise be joined by a line across the cup. The
        // left arc bulges left, and the right one runs backwards to bulge right.
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 0.28 * s, -0.18 * s, 0.11 * s, kPi / 2, -kPi / 2);
        strokeWith(cr, ink, 0.6 * w);
        break;
    case Symbol::Logout:
        roundedRect(cr, -0.36 * s, -0.36 * s, 0.36 * s, 0.72 * s, 0.05 * s);
        strokeWith(cr, ink, 0.8 * w);
        // Moved and scaled, the arrow spans about -0.15 s to 0.4 s, so it crosses the door's right
        // edge at 0 and appears to leave through it.
        cairo_translate(cr, 0.12 * s, 0);
        cairo_scale(cr, 0.7, 0.7);
        rightArrow(cr, s);
        setColour(cr, ink);
        cairo_fill(cr);
        break;
    case Symbol::Close:
        line(cr, -0.24 * s, -0.24 * s, 0.24 * s, 0.24 * s);
        line(cr, 0.24 * s, -0.24 * s, -0.24 * s, 0.24 * s);
        strokeWith(cr, ink, 1.4 * w);
        break;
    case Symbol::Star:
        starPath(cr, 0, 0.03 * s, 0.45 * s, 0.2 * s);
        setColour(cr, ink);
        cairo_fill(cr);
        break;
    case Symbol::Lock:
        cairo_arc(cr, 0, -0.12 * s, 0.18 * s, kPi, 2 * kPi);
        strokeWith(cr, ink, w);
        roundedRect(cr, -0.28 * s, -0.12 * s, 0.56 * s, 0.44 * s, 0.07 * s);
        setColour(cr, ink);
        cairo_fill(cr);
        break;
    case Symbol::Person:
        circle(cr, 0, -0.18 * s, 0.17 * s);
        cairo_move_to(cr, -0.32 * s, 0.36 * s);
        cairo_curve_to(cr, -0.32 * s, 0.02 * s, 0.32 * s, 0.02 * s, 0.32 * s, 0.36 * s);
        cairo_close_path(cr);
        setColour(cr, ink);
        cairo_fill(cr);
        break;
    case Symbol::Letters: centredText(cr, "ABC", 0, 0, 0.5 * s, ink, 0.9 * s); break;
    case Symbol::Numbers: centredText(cr, "123", 0, 0, 0.5 * s, ink, 0.9 * s); break;
    case Symbol::Leaf:
        cairo_move_to(cr, -0.3 * s, 0.3 * s);
        cairo_curve_to(cr, -0.35 * s, -0.2 * s, 0.05 * s, -0.38 * s, 0.36 * s, -0.36 * s);
        cairo_curve_to(cr, 0.38 * s, 0.05 * s, 0.2 * s, 0.36 * s, -0.3 * s, 0.3 * s);
        cairo_close_path(cr);
        setColour(cr, ink);
        cairo_fill(cr);
        line(cr, -0.34 * s, 0.38 * s, 0.2 * s, -0.2 * s);
        strokeWith(cr, shade(ink, 0.7), 0.4 * w);
        break;
    case Symbol::Revision:
        for (int half = 0; half < 2; ++half) {
            const double a0 = half * kPi + 0.25;
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 0.3 * s, a0, a0 + kPi - 0.6);
            strokeWith(cr, ink, w);
            const double a1 = a0 + kPi - 0.6;
            // The head's tip is pushed 0.08 s past the arc's end along its direction of travel,
            // and its angle is the arc's tangent there, so both heads follow the same clockwise
            // turn.
            arrowHead(cr, 0.3 * s * std::cos(a1) - 0.08 * s * std::sin(a1),
                      0.3 * s * std::sin(a1) + 0.08 * s * std::cos(a1), a1 + kPi / 2, 0.2 * s);
            setColour(cr, ink);
            cairo_fill(cr);
        }
        break;
    case Symbol::Face:
        // the mascot's round face: two eyes and a smile
        circle(cr, -0.16 * s, -0.08 * s, 0.07 * s);
        circle(cr, 0.16 * s, -0.08 * s, 0.07 * s);
        setColour(cr, ink);
        cairo_fill(cr);
        // Angles from 36 to 144 degrees lie below the centre when y points down, which curves the
        // mouth into a smile.
        cairo_arc(cr, 0, 0.04 * s, 0.2 * s, 0.2 * kPi, 0.8 * kPi);
        strokeWith(cr, ink, 0.6 * w);
        break;
    case Symbol::Clock:
        circle(cr, 0, 0, 0.34 * s);
        strokeWith(cr, ink, 0.7 * w);
        line(cr, 0, 0, 0, -0.22 * s);
        line(cr, 0, 0, 0.15 * s, 0.06 * s);
        strokeWith(cr, ink, 0.7 * w);
        break;
    }
    // Undoes the move, any turn or mirroring and the fill rule, so the caller's coordinates are
    // unchanged.
    cairo_restore(cr);
}

void fill(cairo_t* cr, Rgb c) {
    setColour(cr, c);
    cairo_fill(cr);
}

// Strokes at once, together with anything still waiting in the current path, so earlier shapes
// must be painted first.
void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

} // namespace pictures
