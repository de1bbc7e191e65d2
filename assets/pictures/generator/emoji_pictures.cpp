/*
 * Turns a short text describing emoji into pictures painted in a box. parseEmoji splits the text
 * into parts with copies, scale, tint and overlay flags; emojiCount, emojiInSet and paintEmoji
 * each start from that list, and treat malformed text as empty. paintEmoji lays the parts out in a
 * grid, has glyphImage render each one through Pango at the set's own size, recoloured if tinted,
 * and scales the result into its cell. The tint table is constant and no other state is kept
 * between calls.
 */
#include "assets/pictures/generator/emoji_pictures.h"

#include "assets/drawing/drawing_kit.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace pictures {
namespace {

// Serves both as the font asked for and as the family name emojiInSet demands back, so the two
// cannot drift apart.
constexpr const char* kSet = "Noto Color Emoji";
// The set's bitmaps are drawn at 109 pixels to the em (136 x 128 pictures); a
// larger size would only be the same bitmap scaled.
constexpr double kNativeSize = 109;

struct Named {
    const char* name;
    Rgb colour;
};
// Names match exactly, in lower case. Several spellings may share one colour, such as grey and
// gray.
constexpr Named kTints[] = {
    {"red", {0.9, 0.12, 0.12}},     {"orange", {1.0, 0.55, 0.1}}, {"yellow", {1.0, 0.85, 0.1}},
    {"green", {0.2, 0.7, 0.25}},    {"blue", {0.15, 0.4, 0.95}},  {"purple", {0.58, 0.25, 0.8}},
    {"pink", {1.0, 0.45, 0.7}},     {"brown", {0.55, 0.33, 0.15}}, {"black", {0.12, 0.12, 0.14}},
    {"white", {0.97, 0.97, 0.97}},  {"grey", {0.55, 0.56, 0.6}},  {"gray", {0.55, 0.56, 0.6}},
    {"purpule", {0.58, 0.25, 0.8}},
};

// The caller owns the returned layout and must release it with g_object_unref. Measuring and
// drawing both use this function, so their extents agree.
PangoLayout* emojiLayout(cairo_t* cr, const std::string& glyph) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string(kSet);
    // An absolute size is in device units, so the font resolution does not alter it.
    pango_font_description_set_absolute_size(font, kNativeSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    // The layout keeps its own copy of the description.
    pango_font_description_free(font);
    pango_layout_set_text(layout, glyph.c_str(), -1);
    return layout;
}

// Takes channels from 0 to 1 and gives all three results in the same range, hue included. Orange
// (1, 0.55, 0.1) has l = 0.55, s = 0.9 / 0.9 = 1 and h = 0.5 / 6, about 0.083.
void toHsl(double r, double g, double b, double& h, double& s, double& l) {
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    l = (mx + mn) / 2;
    // Without a spread between channels there is no hue, and the divisions below would be by zero.
    if (mx - mn < 1e-6) {
        h = s = 0;
        return;
    }
    const double d = mx - mn;
    s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    // Adding 6 when blue exceeds green keeps the hue from going negative for pinks.
    if (mx == r) h = (g - b) / d + (g < b ? 6 : 0);
    else if (mx == g) h = (b - r) / d + 2;
    else h = (r - g) / d + 4;
    h /= 6;
}

// One channel of the colour at hue position t: it climbs from p to q, stays at q, falls back and
// stays at p. Callers pass the hue shifted by up to a third, so one wrap either way is enough.
double hueChannel(double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

void fromHsl(double h, double s, double l, double& r, double& g, double& b) {
    if (s <= 0) {
        r = g = b = l;
        return;
    }
    // For the orange above, q = 1 and p = 0.1, and the three channels come back as 1, 0.55 and
    // 0.1.
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
    r = hueChannel(p, q, h + 1.0 / 3);
    g = hueChannel(p, q, h);
    b = hueChannel(p, q, h - 1.0 / 3);
}

// Recolours the picture's coloured pixels to the tint, keeping their light and
// shade (outlines, whites and greys stay as drawn).
void recolour(cairo_surface_t* image, Rgb tint) {
    double th, ts, tl;
    toHsl(tint.r, tint.g, tint.b, th, ts, tl);
    // Nearly colourless tints are handled apart. The table's black counts too: its saturation is
    // 0.02 / 0.26, about 0.08.
    const bool grey = ts < 0.1;
    // Cairo must finish pending drawing before the bytes are touched, and be told afterwards that
    // they changed.
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            unsigned char* px = data + y * stride + x * 4; // B G R A, premultiplied
            const double a = px[3] / 255.0;
            if (a <= 0) continue;
            // Undoes the premultiplication, which is why fully transparent pixels are skipped
            // first. Rounding can push a value just over 1, hence the caps below.
            const double r = px[2] / 255.0 / a, g = px[1] / 255.0 / a, b = px[0] / 255.0 / a;
            double hh, ss, ll;
            toHsl(std::min(r, 1.0), std::min(g, 1.0), std::min(b, 1.0), hh, ss, ll);
            if (ss < 0.18) continue;
            // A black tint (lightness 0.13) shifts by -0.37 * 1.2, about -0.44, so a pixel at 0.6
            // ends near 0.16.
            double nl = ll;
            // Light and dark tints move the whole picture's lightness towards theirs.
            nl = std::clamp(ll + (tl - 0.5) * (grey ? 1.2 : 0.6), 0.0, 1.0);
            double nr, ng, nb;
            fromHsl(th, grey ? ts : std::max(ts, ss) * 0.95, nl, nr, ng, nb);
            // The new colour is multiplied by alpha again; the alpha byte itself stays, so soft
            // edges survive.
            px[2] = static_cast<unsigned char>(std::lround(nr * a * 255));
            px[1] = static_cast<unsigned char>(std::lround(ng * a * 255));
            px[0] = static_cast<unsigned char>(std::lround(nb * a * 255));
        }
    }
    cairo_surface_mark_dirty(image);
}

// One emoji at the set's size, cropped to its ink.
drawing::Surface glyphImage(const EmojiPart& part) {
    // Measuring needs a context but no room to draw, so one pixel will do.
    drawing::Surface scratch = drawing::newImage(1, 1);
    cairo_t* measure = cairo_create(scratch.get());
    PangoLayout* layout = emojiLayout(measure, part.glyph);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    g_object_unref(layout);
    cairo_destroy(measure);
    // A glyph without ink still gets one pixel, which keeps paintEmoji from dividing by zero.
    drawing::Surface image = drawing::newImage(std::max(1, ink.width), std::max(1, ink.height));
    cairo_t* cr = cairo_create(image.get());
    layout = emojiLayout(cr, part.glyph);
    // Ink may start away from the layout's origin; this moves its corner to 0, 0.
    cairo_translate(cr, -ink.x, -ink.y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    cairo_destroy(cr);
    if (part.tinted) recolour(image.get(), part.tint);
    return image;
}

} // namespace

// Leaves out untouched when the name is unknown.
bool tintColour(const std::string& name, Rgb& out) {
    for (const Named& n : kTints)
        if (name == n.name) {
            out = n.colour;
            return true;
        }
    return false;
}

std::vector<EmojiPart> parseEmoji(const std::string& look) {
    std::vector<EmojiPart> parts;
    size_t at = 0;
    bool joinNext = false;
    while (at < look.size()) {
        if (look[at] == ' ') {
            ++at;
            continue;
        }
        const size_t space = std::min(look.find(' ', at), look.size());
        const size_t join = look.find('&', at);
        const size_t end = std::min(space, join);
        const std::string word = look.substr(at, end - at);
        // An & beyond the next space belongs to a later word. Spaces after the & do not break the
        // join, since joinNext survives them.
        const bool overNext = end == join && join < space;
        at = overNext ? end + 1 : end;
        // The marks are ASCII after the emoji (which starts with a non-ASCII byte or a keycap digit).
        size_t mark = word.find_first_of("*@#", 1);
        EmojiPart part;
        part.glyph = word.substr(0, mark);
        while (mark != std::string::npos) {
            const char kind = word[mark];
            const size_t next = word.find_first_of("*@#", mark + 1);
            const std::string value = word.substr(mark + 1, next == std::string::npos ? std::string::npos : next - mark - 1);
            char* stop = nullptr;
            if (kind == '*') {
                const long n = std::strtol(value.c_str(), &stop, 10);
                // A leftover character after the number, as in 3x, rejects the text, as does a
                // count outside 1 to 20.
                if (value.empty() || *stop || n < 1 || n > 20) return {};
                part.copies = static_cast<int>(n);
            } else if (kind == '@') {
                const double s = std::strtod(value.c_str(), &stop);
                if (value.empty() || *stop || s <= 0 || s > 1) return {};
                part.scale = s;
            } else {
                if (!tintColour(value, part.tint)) return {};
                part.tinted = true;
            }
            mark = next;
        }
        if (part.glyph.empty()) return {};
        part.over = joinNext;
        if (part.over && parts.empty()) return {};
        parts.push_back(part);
        joinNext = overNext;
    }
    return parts;
}

// Counts overlaid pictures as well, so X*3&Y gives 4 though it fills three cells.
int emojiCount(const std::string& look) {
    int n = 0;
    for (const EmojiPart& p : parseEmoji(look)) n += p.copies;
    return n;
}

bool emojiInSet(const std::string& look) {
    const std::vector<EmojiPart> parts = parseEmoji(look);
    if (parts.empty()) return false;
    drawing::Surface scratch = drawing::newImage(1, 1);
    cairo_t* cr = cairo_create(scratch.get());
    bool ok = true;
    for (const EmojiPart& part : parts) {
        PangoLayout* layout = emojiLayout(cr, part.glyph);
        // Pango may quietly take a missing emoji from another font, so counting unknown glyphs is
        // not enough; the loop below also checks the family of each run.
        if (pango_layout_get_unknown_glyphs_count(layout) > 0) ok = false;
        PangoLayoutIter* it = pango_layout_get_iter(layout);
        do {
            PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
            // A null run marks a line end; continue still reaches the loop condition and so
            // advances the iterator.
            if (!run) continue;
            PangoFontDescription* used = pango_font_describe(run->item->analysis.font);
            const char* family = pango_font_description_get_family(used);
            if (!family || std::strcmp(family, kSet) != 0) ok = false;
            pango_font_description_free(used);
        } while (pango_layout_iter_next_run(it));
        pango_layout_iter_free(it);
        g_object_unref(layout);
    }
    cairo_destroy(cr);
    return ok;
}

void paintEmoji(cairo_t* cr, const std::string& look, Box box) {
    std::vector<EmojiPart> items;
    std::vector<int> place; // the cell each picture stands in
    int cells = 0;
    for (const EmojiPart& p : parseEmoji(look))
        for (int i = 0; i < p.copies; ++i) {
            items.push_back(p);
            // Only the first copy of an overlay shares the previous cell; further copies take new
            // ones. X*2&Y*2 fills cells 0, 1, 1, 2, three in all.
            place.push_back(p.over && i == 0 && cells > 0 ? cells - 1 : cells++);
        }
    const int n = cells;
    if (n == 0 || box.w <= 0 || box.h <= 0) return;
    // Two stand side by side along the longer side; more fill a near-square grid.
    int cols, rows;
    if (n == 2) {
        cols = box.w >= box.h ? 2 : 1;
        rows = 3 - cols;
    } else {
        // Five pictures give 3 columns and 2 rows. The tiny subtraction guards exact squares
        // against rounding up.
        cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)) - 1e-9));
        // A clearly wide box gets one more column: three pictures then stand in a single row.
        if (box.w > box.h * 1.4 && n > 2) cols = std::min(n, cols + 1);
        rows = (n + cols - 1) / cols;
    }
    const double cw = box.w / cols, ch = box.h / rows;
    drawing::Surface last;
    std::string lastKey;
    for (size_t item = 0; item < items.size(); ++item) {
        const EmojiPart& part = items[item];
        const int i = place[item];
        // Copies in a row reuse the rendered image. Scale is left out of the key because it is
        // applied only when painting.
        const std::string key = part.glyph + (part.tinted ? "#" : "") + std::to_string(part.tint.r + part.tint.g * 3);
        if (!last || key != lastKey) {
            last = glyphImage(part);
            lastKey = key;
        }
        const int row = i / cols, col = i % cols;
        // A short last row is centred: with five in 3 columns it holds two, shifted by half a
        // cell.
        const int inRow = std::min(cols, n - row * cols);
        const double x0 = box.x + (box.w - inRow * cw) / 2 + col * cw, y0 = box.y + (box.h - rows * ch) / 2 + row * ch;
        const double gw = cairo_image_surface_get_width(last.get()), gh = cairo_image_surface_get_height(last.get());
        // The tighter side decides, keeping proportions: a 136 x 128 picture in a 100 x 100 cell
        // gets 0.735, times 0.92 for a gap between neighbours. A single cell needs no gap.
        const double k = std::min(cw / gw, ch / gh) * (n == 1 ? 1.0 : 0.92) * part.scale;
        cairo_save(cr);
        cairo_translate(cr, x0 + (cw - gw * k) / 2, y0 + (ch - gh * k) / 2);
        cairo_scale(cr, k, k);
        cairo_set_source_surface(cr, last.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

} // namespace pictures
