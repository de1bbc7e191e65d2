// crayon_gen OUT_DIR: draws the crayon tracing pictures and writes the capital
// sheets' content "tracing_CapitalAlpha.plist" into OUT_DIR.
// - A capital sheet's pictures share one canvas that the scene centres on (488, 425):
//   the letter to trace (a pale stroke with a dark edge and a dotted centre line),
//   each part's fill in white (the scene tints it with the crayon) and each part's
//   arrow along the start of its stroke.
// - Every guide dot must lie on its part's fill, or the child would trace where no
//   colour shows: a dot that does not stops the build; so does a part whose first dot
//   the finger can light while it finishes the part before (capital_layout.h).
// - A small letter's picture (CrayonSmall_ and the letter): a white stroke with a dark edge
//   through its guide points, centred on the points' middle (the content's POS_X, POS_Y).
// - The train-track sheet's background, its dotted tracks through the hit dots.
// crayon_gen --small-content FILE writes "small_aplha_tracing.plist", kept in assets/.

#include "tracing/crayon/small_points.h"
#include "tracing/crayon/tools/capital_layout.h"
#include "tracing/crayon/tools/small_layout.h"
#include "tracing/crayon/train_tracks.h"

#include "assets/drawing/drawing_kit.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/value/value.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using crayon::CapitalLayout;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Stroking 62 wide and then 52 wide over it leaves a dark rim 5 wide on either side.
constexpr double kEdgeWidth = 62;
constexpr double kStrokeWidth = 52;
// Round caps lengthen each dash by half the line width at both ends: at width 4, a dash of 4 shows
// as a mark of 8 with 8 clear before the next.
constexpr double kGuideDash = 4, kGuideGap = 12;
constexpr double kArrowLength = 70, kArrowWidth = 8, kArrowHead = 18;
constexpr const char* kBackground = "Letter_Tracing_BG.png";

struct Rgba {
    double r, g, b, a;
};

void setColour(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Chain point (512, 384) is the glyph centre and lands at the canvas middle, (240, 240). Cairo's y
// grows downwards, so py() flips it: (600, 484) is drawn at (328, 140). designX() and designY()
// shift by the same centre without the flip, which keeps pictures and guide dots aligned.
double px(GlyphPoint p) { return double(p.x) - 512.0 + crayon::kCapitalCanvas / 2.0; }
double py(GlyphPoint p) { return crayon::kCapitalCanvas / 2.0 - (double(p.y) - 384.0); }
double gap(GlyphPoint a, GlyphPoint b) { return std::hypot(double(a.x - b.x), double(a.y - b.y)); }

// Chain dots first .. last as runs of the pen (a long jump lifts it).
std::vector<std::vector<GlyphPoint>> runs(const GlyphEntry& g, int first, int last) {
    // Each point is measured against the last one of the current run, and a gap above kLiftGap
    // opens a new run. No run is ever empty, which strokeRuns() needs for front().
    std::vector<std::vector<GlyphPoint>> out;
    for (int i = first; i <= last; ++i) {
        const GlyphPoint p = g.dots[static_cast<size_t>(i)];
        if (out.empty() || gap(out.back().back(), p) > kLiftGap) out.emplace_back();
        out.back().push_back(p);
    }
    return out;
}

// Draws with whatever colour and dash the context holds. All the runs go into one path and are
// stroked together, and cairo_stroke then clears that path for the next call.
void strokeRuns(cairo_t* cr, const std::vector<std::vector<GlyphPoint>>& rs, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    for (const auto& r : rs) {
        cairo_move_to(cr, px(r.front()), py(r.front()));
        // The loop begins with the point just moved to, so a run of one point still has a segment
        // of no length, which the round cap turns into a dot.
        for (const GlyphPoint& p : r) cairo_line_to(cr, px(p), py(p));
    }
    cairo_stroke(cr);
}

// One picture of a capital sheet: an image with its drawing context. Each picture gets its own, so
// a dash or line width set for one does not carry over to the next.
class Canvas {
public:
    Canvas() : m_surface(drawing::newImage(crayon::kCapitalCanvas, crayon::kCapitalCanvas)), m_cr(cairo_create(m_surface.get())) {}
    cairo_t* cr() { return m_cr.get(); }
    // Coverage at a canvas position, from 0 to 1. Outside the image it is 0, so a guide dot off
    // the canvas counts as uncovered.
    double alphaAt(double x, double y) {
        cairo_surface_t* s = m_surface.get();
        // Cairo may hold back drawing, so the surface is flushed before its pixels are read
        // directly.
        cairo_surface_flush(s);
        // floor() rather than a plain cast: -0.5 must become -1 and be rejected, where a cast
        // would give column 0.
        const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
        if (ix < 0 || iy < 0 || ix >= cairo_image_surface_get_width(s) || iy >= cairo_image_surface_get_height(s)) return 0;
        uint32_t pixel = 0;
        // Rows are a stride apart, which can be more than four bytes per pixel. The pixel is
        // copied as one 32-bit word with alpha in its top eight bits, as in cairo's ARGB32 format.
        std::memcpy(&pixel, cairo_image_surface_get_data(s) + iy * cairo_image_surface_get_stride(s) + 4 * ix, 4);
        return (pixel >> 24) / 255.0;
    }
    bool save(const std::string& path) {
        if (drawing::writePng(m_surface.get(), path)) return true;
        std::fprintf(stderr, "crayon_gen: cannot write %s\n", path.c_str());
        return false;
    }

private:
    // Declared before the context because members are initialised in this order and the context is
    // created from the surface; destruction then runs the other way round.
    drawing::Surface m_surface;
    drawing::Context m_cr;
};

bool drawLetter(const std::string& dir, const CapitalLayout& l) {
    const GlyphEntry& g = *l.glyph;
    // The whole chain from dot 0, so all parts appear in one picture. The pale body has the same
    // width as the part fills, so a fill laid over it covers the body and leaves the dark rim
    // showing.
    const auto all = runs(g, 0, g.lastDot());
    Canvas c;
    cairo_t* cr = c.cr();
    setColour(cr, {0.35, 0.35, 0.42, 1});
    strokeRuns(cr, all, kEdgeWidth);
    setColour(cr, {0.95, 0.95, 0.97, 1});
    strokeRuns(cr, all, kStrokeWidth);
    const double dash[] = {kGuideDash, kGuideGap};
    // Set after the two solid strokes, since the dash stays on the context and would break them up
    // too.
    cairo_set_dash(cr, dash, 2, 0);
    setColour(cr, {0.55, 0.55, 0.65, 1});
    strokeRuns(cr, all, 4);
    return c.save(dir + crayon::capitalLetterPicture(l.symbol));
}

// The part's fill in white; every guide dot of the part must lie on it.
bool drawFill(const std::string& dir, const CapitalLayout& l, size_t part) {
    const GlyphEntry& g = *l.glyph;
    const crayon::CapitalPart& p = l.parts[part];
    Canvas c;
    setColour(c.cr(), {1, 1, 1, 1});
    // Part 0 starts from chain dot 0 even when its firstDot is later, which is also where
    // finishOf() starts that part's path.
    strokeRuns(c.cr(), runs(g, part == 0 ? 0 : p.firstDot, p.lastDot), kStrokeWidth);
    bool ok = true;
    // `ends` holds the last guide dot of each part, so this part begins one past the previous end:
    // with ends 9 and 19, the second part checks guide dots 10 to 19. guideChain then turns each
    // of those into a chain dot.
    const int first = part == 0 ? 0 : l.ends[part - 1] + 1;
    for (int d = first; d <= l.ends[part]; ++d) {
        const GlyphPoint at = g.dots[static_cast<size_t>(l.guideChain[static_cast<size_t>(d)])];
        // Half coverage is the limit, so a dot on the soft rim of the stroke passes only if at
        // least half its pixel is filled.
        if (c.alphaAt(px(at), py(at)) < 0.5) {
            std::fprintf(stderr, "crayon_gen: %s guide dot %d lies off its part's fill\n", l.key.c_str(), d);
            ok = false;
        }
    }
    // save() comes first in the && so that the picture is written even when a dot lies off it,
    // while the result still reports failure.
    return c.save(dir + crayon::capitalFillPicture(l.symbol, static_cast<int>(part) + 1)) && ok;
}

// An arrow along the first kArrowLength units of the part's stroke.
bool drawArrow(const std::string& dir, const CapitalLayout& l, size_t part) {
    const GlyphEntry& g = *l.glyph;
    const crayon::CapitalPart& p = l.parts[part];
    std::vector<GlyphPoint> line{g.dots[static_cast<size_t>(p.firstDot)]};
    double length = 0;
    // The length is tested before a step is added, so the arrow can run past 70: with dots 20
    // apart it takes four steps and ends at 80. It stops early at the stroke's end or at a lift.
    for (int i = p.firstDot + 1; i <= p.lastDot && length < kArrowLength; ++i) {
        const GlyphPoint next = g.dots[static_cast<size_t>(i)];
        const double step = gap(line.back(), next);
        if (step > kLiftGap) break;
        length += step;
        line.push_back(next);
    }
    Canvas c;
    cairo_t* cr = c.cr();
    const Rgba colour{0.9, 0.25, 0.1, 1};
    setColour(cr, colour);
    if (line.size() >= 2) {
        strokeRuns(cr, {line}, kArrowWidth);
        // The head follows the last segment only, so it points the way a curved stroke is heading
        // where the arrow ends. The angle is taken from canvas coordinates and so already includes
        // the y flip.
        const GlyphPoint a = line[line.size() - 2], b = line.back();
        const double angle = std::atan2(py(b) - py(a), px(b) - px(a));
        // The tip sits 10.8 beyond the last dot (18 × 0.6). The back corners are 18 from the tip,
        // 0.5 radians to either side, which puts the head's base about 5 behind that dot and hides
        // the line's round end.
        const double tipX = px(b) + std::cos(angle) * kArrowHead * 0.6, tipY = py(b) + std::sin(angle) * kArrowHead * 0.6;
        cairo_move_to(cr, tipX, tipY);
        cairo_line_to(cr, tipX - kArrowHead * std::cos(angle - 0.5), tipY - kArrowHead * std::sin(angle - 0.5));
        cairo_line_to(cr, tipX - kArrowHead * std::cos(angle + 0.5), tipY - kArrowHead * std::sin(angle + 0.5));
        cairo_close_path(cr);
        cairo_fill(cr);
    } else {
        // With one point, from a stroke of one dot or a lift straight after the first, there is no
        // direction to show, so a spot marks the start.
        drawing::circle(cr, px(line.front()), py(line.front()), kArrowWidth);
        cairo_fill(cr);
    }
    return c.save(dir + crayon::capitalArrowPicture(l.symbol, static_cast<int>(part) + 1));
}

// One place serves fills and arrows alike, because their offsets are already drawn into the shared
// canvas.
Value placedAtCanvas(const std::string& picture) {
    return Value(ValueVector{Value(picture), Value(static_cast<int>(crayon::kCapitalPlaceX)),
                             Value(static_cast<int>(crayon::kCapitalPlaceY))});
}

// Builds one sheet's dictionary. The names must match the files that drawLetter(), drawFill() and
// drawArrow() save, so both sides take them from the same naming functions.
Value capitalEntry(const CapitalLayout& l) {
    ValueMap arrows, parts, dots, e;
    for (size_t k = 0; k < l.parts.size(); ++k) {
        const int n = static_cast<int>(k) + 1;
        arrows.set("Image_" + std::to_string(n), placedAtCanvas(crayon::capitalArrowPicture(l.symbol, n)));
        parts.set("Part_" + std::to_string(n), placedAtCanvas(crayon::capitalFillPicture(l.symbol, n)));
    }
    for (size_t d = 0; d < l.guideChain.size(); ++d) {
        const GlyphPoint p = l.glyph->dots[static_cast<size_t>(l.guideChain[d])];
        // Dummy keys count from 1 while the End values below are guide dot indices from 0: an
        // End_1 of 9 means the first part finishes on Dummy_10.
        dots.set("Dummy_" + std::to_string(d + 1), Value(ValueVector{Value(static_cast<int>(crayon::designX(p))),
                                                                   Value(static_cast<int>(crayon::designY(p)))}));
    }
    e.set("BG", Value(kBackground));
    e.set("Alphabet_Image", Value(crayon::capitalLetterPicture(l.symbol)));
    e.set("Arrow", Value(arrows));
    e.set("Parts", Value(parts));
    e.set("Hidden_Dummy", Value(dots));
    // All kCapitalMaxParts End keys are written, with 0 for parts the sheet does not have. A
    // letter with ends 9 and 19 gets 9, 19, 0, 0.
    for (int k = 0; k < crayon::kCapitalMaxParts; ++k)
        e.set("End_" + std::to_string(k + 1), Value(k < static_cast<int>(l.ends.size()) ? l.ends[static_cast<size_t>(k)] : 0));
    return Value(e);
}

// To a temporary file beside `path`, then renamed.
bool writeText(const std::string& text, const std::string& path) {
    // Text goes to a neighbouring file first, so a failed write leaves an existing `path` as it
    // was. Being in the same directory also keeps the rename within one file system.
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing forces buffered text out, so a write error shows up here and not unnoticed in
        // the destructor. The enclosing block then closes the stream before the rename.
        if (!out.flush()) {
            std::fprintf(stderr, "crayon_gen: cannot write %s\n", path.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) std::fprintf(stderr, "crayon_gen: cannot write %s\n", path.c_str());
    return !ec;
}

// ---- the small letters

// A small letter through its guide points, part by part: a white stroke with a
// dark edge, on a canvas centred on the points' middle; every point must lie on it.
bool drawSmallLetter(const std::string& dir, const crayon::SmallLayout& l) {
    const auto points = smallLetterPoints(l.key);
    drawing::Surface surface = drawing::newImage(l.width, l.height);
    drawing::Context context(cairo_create(surface.get()));
    cairo_t* cr = context.get();
    // The points' middle goes to the picture's middle and y is flipped for cairo. smallEntry()
    // writes the same centre as POS_X and POS_Y, so the two must keep using the same layout
    // values.
    auto sx = [&](const SmallPoint& p) { return double(p.x - l.centreX) + l.width / 2.0; };
    auto sy = [&](const SmallPoint& p) { return l.height / 2.0 - double(p.y - l.centreY); };
    // Each part is a subpath of its own, so no line joins the end of one to the start of the next.
    // With ends 8 and 19 it draws points 0 to 8, then 9 to 19. The ends must rise and stay below
    // the number of points, as they index it directly.
    auto strokeParts = [&](double width) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, width);
        int first = 0;
        for (int end : l.ends) {
            cairo_move_to(cr, sx(points[static_cast<size_t>(first)]), sy(points[static_cast<size_t>(first)]));
            for (int i = first; i <= end; ++i) cairo_line_to(cr, sx(points[static_cast<size_t>(i)]), sy(points[static_cast<size_t>(i)]));
            first = end + 1;
        }
        cairo_stroke(cr);
    };
    setColour(cr, {0.25, 0.25, 0.3, 1});
    // Twice the edge, because a stroke widens equally to both sides of its centre line.
    strokeParts(crayon::kSmallStroke + 2 * crayon::kSmallEdge);
    setColour(cr, {1, 1, 1, 1});
    strokeParts(crayon::kSmallStroke);
    cairo_surface_flush(surface.get());
    // A point off the picture is reported without stopping, so one run lists all such points and
    // the picture is still written.
    bool ok = true;
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (size_t i = 0; i < points.size(); ++i) {
        const int x = static_cast<int>(std::lround(sx(points[i]))), y = static_cast<int>(std::lround(sy(points[i])));
        // The bounds come first, so the pixel is read only when it exists. The fourth byte of the
        // pixel is taken as its alpha, and 128 is about half coverage.
        if (x < 0 || y < 0 || x >= l.width || y >= l.height || data[y * stride + 4 * x + 3] < 128) {
            std::fprintf(stderr, "crayon_gen: small %s point %zu lies off its picture\n", l.key.c_str(), i);
            ok = false;
        }
    }
    const std::string path = dir + crayon::smallLetterPicture(l.key);
    if (!drawing::writePng(surface.get(), path)) {
        std::fprintf(stderr, "crayon_gen: cannot write %s\n", path.c_str());
        return false;
    }
    return ok;
}

// Writes what readSmallEntry() demands, so a key renamed or dropped here makes that reader reject
// the letter. Total_Parts must equal the number of End keys, and the last end must be the letter's
// last point.
Value smallEntry(const crayon::SmallLayout& l) {
    ValueMap e, arrows;
    e.set("isLabel", Value(false));
    e.set("Letter_Name", Value(crayon::smallLetterPicture(l.key)));
    e.set("POS_X", Value(l.centreX));
    e.set("POS_Y", Value(l.centreY));
    e.set("SCALE_X", Value(1.0));
    e.set("SCALE_Y", Value(1.0));
    e.set("Total_Parts", Value(static_cast<int>(l.ends.size())));
    e.set("Sound", Value(crayon::smallLetterSound(l.key)));
    // Needed although isLabel is false: the reader fails on a missing Font_Size whichever way the
    // flag is set.
    e.set("Font_Size", Value(200));
    for (size_t k = 0; k < l.ends.size(); ++k) e.set("End_" + std::to_string(k + 1), Value(l.ends[k]));
    for (size_t j = 0; j < l.arrows.size(); ++j) {
        const crayon::SmallArrowPlace& a = l.arrows[j];
        ValueMap arrow;
        arrow.set("Image", Value("crayon_arrow.png"));
        arrow.set("Pos_X", Value(a.x));
        arrow.set("Pos_Y", Value(a.y));
        arrow.set("Scale_X", Value(1.0));
        arrow.set("Scale_Y", Value(1.0));
        arrow.set("Rotation", Value(a.rotation));
        // A guide point index from 0, whereas the arrow's own key counts from 1 without gaps, as
        // the reader looks the arrows up by number.
        arrow.set("Hide", Value(a.hide));
        arrows.set(std::to_string(j + 1), Value(arrow));
    }
    e.set("Arrow", Value(arrows));
    return Value(e);
}


// ---- the train-track sheet

// The background: a wash, grass below and three dotted rectangular tracks whose
// dots include every hit dot's place.
bool drawTrackBackground(const std::string& dir) {
    constexpr int w = 1024, h = 768;
    constexpr double kSpacing = 14, kTrackDot = 5;
    drawing::Surface surface = drawing::newImage(w, h);
    drawing::Context context(cairo_create(surface.get()));
    cairo_t* cr = context.get();
    cairo_pattern_t* wash = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(wash, 0, 0.62, 0.84, 0.98);
    cairo_pattern_add_color_stop_rgb(wash, 1, 0.74, 0.9, 0.66);
    cairo_set_source(cr, wash);
    cairo_paint(cr);
    // Drops this function's own reference; the context keeps one for as long as the pattern is its
    // source.
    cairo_pattern_destroy(wash);
    // Track places have y growing upwards, so a place at y 100 is drawn at 668 on the 768-high
    // image.
    auto dotAt = [&](double x, double y) {
        drawing::circle(cr, x, h - y, kTrackDot);
        cairo_fill(cr);
    };
    // The wash is still the source after the paint, so the dots need their colour set here.
    setColour(cr, {0.3, 0.22, 0.15, 1});
    // Dots 4 and 10 give the x of the two upright sides, dots 1 and 7 the y of the two level ones.
    for (int t = 0; t < 3; ++t) {
        // Each side runs between the hit dots' places: straight runs of dots from corner to corner.
        const TrackPlace corners[4] = {{trackDot(t, 4).x, trackDot(t, 1).y}, {trackDot(t, 4).x, trackDot(t, 7).y},
                                       {trackDot(t, 10).x, trackDot(t, 7).y}, {trackDot(t, 10).x, trackDot(t, 1).y}};
        for (int c = 0; c < 4; ++c) {
            const TrackPlace a = corners[c], b = corners[(c + 1) % 4];
            const double length = std::hypot(double(b.x - a.x), double(b.y - a.y));
            // The spacing is adjusted to fit whole steps: a side of 200 gets 14 steps of about
            // 14.3. At least one step keeps the divisions below from dividing by zero when two
            // corners coincide.
            const int steps = std::max(1, static_cast<int>(std::lround(length / kSpacing)));
            // Stops short of the far corner, which the next side draws as its first dot.
            for (int i = 0; i < steps; ++i)
                dotAt(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps);
        }
        // Evenly spaced dots need not fall on the hit dots, so those are drawn at their exact
        // places as well.
        for (int k = 1; k <= 12; ++k) dotAt(trackDot(t, k).x, trackDot(t, k).y);
    }
    const std::string path = dir + "trace_train_doat_line_BG_torum.png";
    if (!drawing::writePng(surface.get(), path)) {
        std::fprintf(stderr, "crayon_gen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

// Returns 0 when everything was written and passed its checks, 1 when anything failed and 2 for
// wrong arguments, so a build step can stop on the result.
int main(int argc, char** argv) {
    // crayon_gen --small-content FILE writes the small letters' content (kept in assets/).
    if (argc == 3 && std::string(argv[1]) == "--small-content") {
        ValueMap small;
        for (char k = 'a'; k <= 'z'; ++k) small.set(std::string(1, k), smallEntry(crayon::layOutSmall(std::string(1, k))));
        return writeText(engine::plistToXml(Value(small)), argv[2]) ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: crayon_gen OUT_DIR | crayon_gen --small-content FILE\n");
        return 2;
    }
    std::string dir = argv[1];
    // File names are appended directly to `dir`, so it has to end in a slash.
    if (dir.back() != '/') dir += '/';
    bool ok = true;
    ValueMap capitals;
    for (const CapitalLayout& l : crayon::capitalLayouts()) {
        // Such a sheet is left out of both the pictures and the content, but the loop goes on so
        // that one run reports every faulty sheet.
        if (l.parts.empty() || static_cast<int>(l.guideChain.size()) > crayon::kCapitalMaxDots) {
            std::fprintf(stderr, "crayon_gen: %s cannot be laid out\n", l.key.c_str());
            ok = false;
            continue;
        }
        // The result counts parts from 1 and is 0 when all is well, so it serves as both the test
        // and the number to print. The sheet is still drawn, for a look at the clash.
        if (const int part = crayon::capitalStartTooClose(l)) {
            std::fprintf(stderr, "crayon_gen: %s part %d starts within reach of part %d's end: a clean trace lifting there costs a star\n",
                         l.key.c_str(), part, part - 1);
            ok = false;
        }
        // The call stands left of && ok so that it runs even after an earlier failure; swapped
        // round, the first failure would skip all later pictures.
        ok = drawLetter(dir, l) && ok;
        for (size_t k = 0; k < l.parts.size(); ++k) ok = drawFill(dir, l, k) && drawArrow(dir, l, k) && ok;
        capitals.set(l.key, capitalEntry(l));
    }
    // Written even if a sheet failed; the exit code carries the failure.
    ok = writeText(engine::plistToXml(Value(capitals)), dir + "tracing_CapitalAlpha.plist") && ok;
    for (char k = 'a'; k <= 'z'; ++k) ok = drawSmallLetter(dir, crayon::layOutSmall(std::string(1, k))) && ok;
    ok = drawTrackBackground(dir) && ok;
    std::printf("crayon_gen: %zu capital sheets, 26 small letters and the track sheet into %s\n", capitals.size(), dir.c_str());
    return ok ? 0 : 1;
}
