// glyph_gen OUT_DIR [SHEET_DIR]: draws the letter-tracing pictures into OUT_DIR
// and the contact sheets of the letters into SHEET_DIR (default OUT_DIR).
// - Every traced dot of a letter must lie on its white picture, or it would
//   light unseen under the mask: a dot that does not stops the build.
// - For every glyph with a dot chain (the ten digits, the 52 Latin and the 48
//   Hindi letters): its white picture (the glyph's shape, the
//   hole of the mask), its dotted picture (the guide line) and its border.
//   Each is drawn around the design centre (512, 384) of the chain's own table,
//   so it fits the dots wherever the scene places the glyph.
// - The pieces every glyph shares: "TracingDot.png" (white, tinted by the scene),
//   "Brastel Hand.png" (fingertip at the sprite's anchor 0.1, 0.9) and the
//   badges "playarea_number1.png" .. "playarea_number14.png".
// - The tracing sheets of the background types 1 to 4. The engine reads a
//   picture by its content, so the sheet named ".jpg" is written as PNG data.

#include "tracing/letters/glyph_pictures.h"
#include "tracing/letters/glyph_table.h"
#include "tracing/letters/glyphs/glyph_paths.h"
#include "tracing/letters/glyphs/glyph_rules.h"

#include "assets/drawing/drawing_kit.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kGlyphPicture = 440; // square, centred on the design centre
constexpr double kStrokeWidth = 56;
constexpr double kHindiStrokeWidth = 44; // Hindi dots are drawn smaller
constexpr double kBorderWidth = 6;
constexpr double kGuideDot = 6;
constexpr double kGuideGap = 13;
using drawing::kPi;
using drawing::roundedRect;

struct Rgba {
    double r, g, b, a;
};

class Canvas {
public:
    Canvas(int w, int h) : m_surface(drawing::newImage(w, h)), m_cr(cairo_create(m_surface.get())) {}
    cairo_t* cr() { return m_cr.get(); }
    // Alpha (0 .. 1) of the pixel at (x, y); 0 outside.
    double alphaAt(double x, double y) {
        cairo_surface_t* s = m_surface.get();
        cairo_surface_flush(s);
        const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
        if (ix < 0 || iy < 0 || ix >= cairo_image_surface_get_width(s) || iy >= cairo_image_surface_get_height(s))
            return 0;
        const unsigned char* row = cairo_image_surface_get_data(s) + iy * cairo_image_surface_get_stride(s);
        uint32_t pixel = 0;
        std::memcpy(&pixel, row + 4 * ix, 4);
        return (pixel >> 24) / 255.0;
    }
    bool save(const std::string& path) {
        if (drawing::writePng(m_surface.get(), path)) return true;
        std::fprintf(stderr, "glyph_gen: cannot write %s\n", path.c_str());
        return false;
    }

private:
    drawing::Surface m_surface;
    drawing::Context m_cr;
};

void setColour(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Design point of the glyph table -> pixel of a glyph picture (y down).
double px(double x) { return x - 512.0 + kGlyphPicture / 2.0; }
double py(double y) { return kGlyphPicture / 2.0 - (y - 384.0); }
double px(GlyphPoint p) { return px(double(p.x)); }
double py(GlyphPoint p) { return py(double(p.y)); }

void tracePaths(cairo_t* cr, const std::vector<GlyphStrokePath>& paths) {
    for (const GlyphStrokePath& path : paths) {
        cairo_move_to(cr, px(path.points.front()), py(path.points.front()));
        for (size_t i = 1; i < path.points.size(); ++i) cairo_line_to(cr, px(path.points[i]), py(path.points[i]));
        if (path.points.size() == 1) cairo_line_to(cr, px(path.points.front()), py(path.points.front()));
        if (path.closed) cairo_close_path(cr);
    }
}

void strokePaths(cairo_t* cr, const std::vector<GlyphStrokePath>& paths, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    tracePaths(cr, paths);
    cairo_stroke(cr);
}

// `coverRadius` > 0: every traced dot must lie on the white picture.
bool drawGlyph(const std::string& dir, const GlyphPictureNames& names, int index, const GlyphEntry& entry, double width,
               double coverRadius) {
    const std::vector<GlyphStrokePath> paths = glyphStrokePaths(entry);
    bool ok = true;
    {
        Canvas white(kGlyphPicture, kGlyphPicture);
        setColour(white.cr(), {1, 1, 1, 1});
        strokePaths(white.cr(), paths, width);
        ok = white.save(dir + glyphPictureName(names.white, index)) && ok;
        if (coverRadius > 0) {
            const std::vector<GlyphPoint> dots(entry.dots.begin(), entry.dots.end());
            const auto alpha = [&](double x, double y) { return white.alphaAt(px(x), py(y)); };
            for (const RuleBreak& b : checkWhiteCover(entry.name, dots, alpha, coverRadius)) {
                std::fprintf(stderr, "glyph_gen: %s\n", describe(b).c_str());
                ok = false;
            }
        }
    }
    {
        Canvas dotted(kGlyphPicture, kGlyphPicture);
        cairo_t* cr = dotted.cr();
        setColour(cr, {0.45, 0.47, 0.6, 0.9});
        const double dash[] = {0, kGuideGap};
        cairo_set_dash(cr, dash, 2, 0);
        strokePaths(cr, paths, kGuideDot);
        ok = dotted.save(dir + glyphPictureName(names.dotted, index)) && ok;
    }
    {
        Canvas border(kGlyphPicture, kGlyphPicture);
        cairo_t* cr = border.cr();
        setColour(cr, {0.16, 0.22, 0.5, 1});
        strokePaths(cr, paths, width + 2 * kBorderWidth);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        strokePaths(cr, paths, width);
        ok = border.save(dir + glyphPictureName(names.border, index)) && ok;
    }
    return ok;
}

bool drawDot(const std::string& dir) {
    Canvas c(30, 30);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 15, 15, 14, 0, 2 * kPi);
    setColour(cr, {1, 1, 1, 1});
    cairo_fill_preserve(cr);
    setColour(cr, {0.8, 0.8, 0.8, 1});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return c.save(dir + kTracingDotPicture);
}

// A pointing hand whose fingertip sits at 10 % of the width and 10 % from the top.
bool drawHand(const std::string& dir) {
    const int w = 120, h = 160;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const Rgba skin{1.0, 0.8, 0.62, 1}, line{0.45, 0.25, 0.12, 1};
    cairo_set_line_width(cr, 3);
    roundedRect(cr, 4, 8, 24, 82, 12);          // index finger
    roundedRect(cr, 8, 62, 92, 88, 24);         // palm with the folded fingers
    roundedRect(cr, 78, 78, 34, 22, 11);        // thumb
    setColour(cr, skin);
    cairo_fill_preserve(cr);
    setColour(cr, line);
    cairo_stroke(cr);
    for (double y : {88.0, 106.0, 124.0}) {      // folded finger lines
        cairo_move_to(cr, 34, y);
        cairo_line_to(cr, 84, y);
    }
    cairo_stroke(cr);
    return c.save(dir + kHintHandPicture);
}

bool drawBadge(const std::string& dir, int number) {
    Canvas c(44, 44);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 22, 22, 20, 0, 2 * kPi);
    setColour(cr, {0.96, 0.45, 0.1, 1});
    cairo_fill_preserve(cr);
    setColour(cr, {1, 1, 1, 1});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const std::string text = std::to_string(number);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, number > 9 ? 18 : 22);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_move_to(cr, 22 - ext.width / 2 - ext.x_bearing, 22 - ext.height / 2 - ext.y_bearing);
    cairo_show_text(cr, text.c_str());
    return c.save(dir + glyphPictureName(kBadgePicture, number));
}

// A sheet: a vertical wash with soft round shapes, or ruled lines.
struct Sheet {
    const char* name;
    Rgba top, bottom, shapes;
    bool ruled;
};

bool drawSheet(const std::string& dir, const Sheet& s) {
    const int w = 1024, h = 768;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_pattern_t* wash = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(wash, 0, s.top.r, s.top.g, s.top.b, 1);
    cairo_pattern_add_color_stop_rgba(wash, 1, s.bottom.r, s.bottom.g, s.bottom.b, 1);
    cairo_set_source(cr, wash);
    cairo_paint(cr);
    cairo_pattern_destroy(wash);
    if (s.ruled) {
        // Groups of three lines: top and base in blue, the middle one dashed red.
        for (int y0 : {120, 330, 540}) {
            cairo_set_line_width(cr, 3);
            setColour(cr, {0.35, 0.5, 0.85, 0.8});
            for (int y : {y0, y0 + 160}) {
                cairo_move_to(cr, 40, y);
                cairo_line_to(cr, w - 40, y);
            }
            cairo_stroke(cr);
            const double dash[] = {18, 12};
            cairo_set_dash(cr, dash, 2, 0);
            setColour(cr, {0.85, 0.3, 0.3, 0.7});
            cairo_move_to(cr, 40, y0 + 80);
            cairo_line_to(cr, w - 40, y0 + 80);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
        }
    } else {
        setColour(cr, s.shapes);
        const double spots[][3] = {{120, 110, 60}, {300, 70, 40}, {860, 120, 70}, {960, 300, 40},
                                   {80, 600, 50}, {930, 640, 60}, {220, 700, 35}, {760, 720, 45}};
        for (const auto& p : spots) {
            cairo_arc(cr, p[0], p[1], p[2], 0, 2 * kPi);
            cairo_fill(cr);
        }
    }
    return c.save(dir + s.name);
}

// A contact sheet for review by eye: every glyph of a set in a grid, drawn as
// the scene stacks it (white, dotted guide, border), with its numbered dots (the
// first dot of every stroke in red) and its badges.
struct SheetGlyph {
    std::string label;
    const GlyphEntry* entry;
    double width;
};

bool drawContactSheet(const std::string& path, const std::vector<SheetGlyph>& glyphs) {
    constexpr int kColumns = 8;
    constexpr double kScale = 0.75;
    const int cell = static_cast<int>(kGlyphPicture * kScale);
    const int rows = (static_cast<int>(glyphs.size()) + kColumns - 1) / kColumns;
    Canvas c(cell * kColumns, cell * std::max(rows, 1));
    cairo_t* cr = c.cr();
    setColour(cr, {0.93, 0.95, 0.98, 1});
    cairo_paint(cr);
    for (size_t g = 0; g < glyphs.size(); ++g) {
        const SheetGlyph& sg = glyphs[g];
        const GlyphEntry& e = *sg.entry;
        const std::vector<GlyphStrokePath> paths = glyphStrokePaths(e);
        cairo_save(cr);
        cairo_translate(cr, double(g % kColumns) * cell, double(g / kColumns) * cell);
        cairo_rectangle(cr, 0, 0, cell, cell);
        cairo_clip(cr);
        setColour(cr, {0.6, 0.65, 0.75, 1});
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, 0.5, 0.5, cell - 1, cell - 1);
        cairo_stroke(cr);
        cairo_scale(cr, kScale, kScale);
        setColour(cr, {0.16, 0.22, 0.5, 1});
        strokePaths(cr, paths, sg.width + 2 * kBorderWidth);
        setColour(cr, {1, 1, 1, 1});
        strokePaths(cr, paths, sg.width);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        for (size_t i = 0; i < e.dots.size(); ++i) {
            const int dot = static_cast<int>(i);
            const bool first = dot == 0 || std::find(e.strokeStarts.begin(), e.strokeStarts.end(), dot) != e.strokeStarts.end();
            cairo_arc(cr, px(e.dots[i]), py(e.dots[i]), 3, 0, 2 * kPi);
            setColour(cr, first ? Rgba{0.85, 0.1, 0.1, 1} : Rgba{0.2, 0.5, 0.2, 1});
            cairo_fill(cr);
            cairo_set_font_size(cr, first ? 11 : 9);
            cairo_move_to(cr, px(e.dots[i]) + 4, py(e.dots[i]) - 3);
            cairo_show_text(cr, std::to_string(dot).c_str());
        }
        for (size_t b = 0; b < e.badges.size(); ++b) {
            cairo_arc(cr, px(e.badges[b]), py(e.badges[b]), 9, 0, 2 * kPi);
            setColour(cr, {0.96, 0.45, 0.1, 0.85});
            cairo_fill(cr);
            setColour(cr, {1, 1, 1, 1});
            cairo_set_font_size(cr, 11);
            cairo_move_to(cr, px(e.badges[b]) - 4, py(e.badges[b]) + 4);
            cairo_show_text(cr, std::to_string(b + 1).c_str());
        }
        // The label through pango, which shapes the Devanagari of the Hindi keys.
        setColour(cr, {0.1, 0.1, 0.1, 1});
        PangoLayout* label = pango_cairo_create_layout(cr);
        PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans, Lohit Devanagari 15");
        pango_layout_set_font_description(label, font);
        pango_layout_set_text(label, sg.label.c_str(), -1);
        cairo_move_to(cr, 8, 4);
        pango_cairo_show_layout(cr, label);
        pango_font_description_free(font);
        g_object_unref(label);
        cairo_restore(cr);
    }
    return c.save(path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: glyph_gen OUT_DIR [SHEET_DIR]\n");
        return 2;
    }
    auto folder = [](std::string d) { return d.back() == '/' ? d : d + '/'; };
    const std::string dir = folder(argv[1]);
    const std::string sheetDir = folder(argc == 3 ? argv[2] : argv[1]);
    bool ok = true;
    int drawn = 0;
    std::vector<SheetGlyph> latin, hindi;
    auto glyph = [&](int kind, int index, const GlyphEntry* entry) {
        if (!entry) return;
        const bool isHindi = kind == 4;
        const double width = isHindi ? kHindiStrokeWidth : kStrokeWidth;
        const double cover = kind == 3 ? 0 : coverRadius(isHindi ? kHindiDotScale : kLatinDotScale);
        ok = drawGlyph(dir, *glyphPictureNames(kind), index, *entry, width, cover) && ok;
        if (kind != 3) (isHindi ? hindi : latin).push_back({std::to_string(index) + " " + entry->name, entry, width});
        ++drawn;
    };
    for (int d = 0; d <= 9; ++d) glyph(3, d, digitGlyph(d));
    for (int i = 1; i <= 26; ++i) glyph(1, i, latinGlyph(i));
    for (int i = 27; i <= 52; ++i) glyph(2, i - 26, latinGlyph(i));
    for (int i = 1; i <= kHindiGlyphs; ++i) glyph(4, i, hindiGlyph(i));
    if (!latin.empty()) ok = drawContactSheet(sheetDir + "glyph_sheet_latin.png", latin) && ok;
    if (!hindi.empty()) ok = drawContactSheet(sheetDir + "glyph_sheet_hindi.png", hindi) && ok;

    ok = drawDot(dir) && ok;
    ok = drawHand(dir) && ok;
    for (int b = 1; b <= kBadgeCount; ++b) ok = drawBadge(dir, b) && ok;
    const Sheet sheets[] = {
        {"Letter_Tracing_BG.png", {0.55, 0.78, 0.96, 1}, {0.72, 0.9, 0.62, 1}, {1, 1, 1, 0.35}, false},
        {"Identify_Color_BG.png", {1.0, 0.86, 0.7, 1}, {0.98, 0.7, 0.72, 1}, {1, 1, 0.85, 0.4}, false},
        {"A_BG.png", {0.8, 0.92, 0.78, 1}, {0.62, 0.82, 0.95, 1}, {1, 1, 1, 0.35}, false},
        {"tracing_three_line_bg.jpg", {0.99, 0.97, 0.9, 1}, {0.96, 0.93, 0.84, 1}, {0, 0, 0, 0}, true},
    };
    for (const Sheet& s : sheets) ok = drawSheet(dir, s) && ok;
    std::printf("glyph_gen: %d glyphs into %s\n", drawn, dir.c_str());
    return ok ? 0 : 1;
}
