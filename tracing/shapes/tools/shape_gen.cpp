// Draws the pattern pictures of the shape sheets from the very paths the
// sheets redraw, through the inverse of each picture's placement on the sheet,
// so a finished copy lies on its picture: a pale band as wide as the trail
// with a dashed centre line. No start mark: sheets show one picture mirrored or
// turned and traced from either end (the arrows show where to begin).
// Usage: shape_gen OUTPUT_DIR PLAN_DIR (every table is checked against its plan first)

#include "assets/drawing/drawing_kit.h"
#include "tracing/shapes/data/shape_tables.h"

#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace {

using shapes::DesignPoint;

struct PatternPicture {
    const char* file;
    std::span<const DesignPoint> points; // the stretch of a path the picture shows
    DesignPoint placedAt;                // the first copy's picture on the sheet
    int width, height;
    double scale = 1;                    // its scale on the sheet, times (sx, sy)
    DesignPoint anchor{0.5f, 0.5f};
    bool turned = false;                 // shown turned by 180 degrees
};

constexpr double kBand = 26;  // the finished copy's dots are 26 across
constexpr double kLine = 4;

bool draw(const PatternPicture& p, const std::string& folder) {
    const drawing::Surface surface = drawing::newImage(p.width, p.height);
    const drawing::Context context(cairo_create(surface.get()));
    cairo_t* cr = context.get();
    // Sheet point -> picture pixel: back through the placement (turn, scale, anchor), y down.
    const double turn = p.turned ? -1 : 1;
    auto px = [&](DesignPoint q) { return turn * (q.x - p.placedAt.x) / p.scale + p.anchor.x * p.width; };
    auto py = [&](DesignPoint q) {
        return p.height - (turn * (q.y - p.placedAt.y) / p.scale + p.anchor.y * p.height);
    };
    auto trace = [&] {
        cairo_new_path(cr);
        for (size_t i = 0; i < p.points.size(); ++i) {
            const DesignPoint q = p.points[i];
            if (i == 0) cairo_move_to(cr, px(q), py(q));
            else cairo_line_to(cr, px(q), py(q));
        }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    trace();
    cairo_set_source_rgba(cr, 0.55, 0.6, 0.7, 0.45);
    cairo_set_line_width(cr, kBand / p.scale);
    cairo_stroke(cr);
    trace();
    const double dashes[] = {9, 7};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_source_rgba(cr, 0.25, 0.3, 0.45, 0.9);
    cairo_set_line_width(cr, kLine / p.scale);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    const std::string path = folder + "/" + p.file;
    const bool ok = drawing::writePng(surface.get(), path);
    if (!ok) std::fprintf(stderr, "shape_gen: cannot write %s\n", path.c_str());
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: shape_gen OUTPUT_DIR PLAN_DIR\n");
        return 2;
    }
    int failed = 0;
    for (const shapes::SheetData* data : shapes::allSheetData()) {
        for (const std::string& problem : shapes::checkAgainstPlan(*data, argv[2])) {
            std::fprintf(stderr, "shape_gen: %s: %s\n", data->name, problem.c_str());
            ++failed;
        }
    }
    const PatternPicture pictures[] = {
        {"tracing_shape_5.png", shapes::circleSheet().path, {210, 449}, 200, 200},
        {"tracing_shape_6.png", shapes::leftHookSheet().path, {210, 449}, 130, 210},
        {"tracing_shape_2.png", shapes::angleSheet().path, {210, 449}, 130, 210},
        {"tracing_shape_4.png", shapes::leftCurveSheet().path, {210, 449}, 140, 210},
        // One bump of the double curve (its upper one), shown twice a copy at 0.8, anchored at its left edge.
        {"tracing_shape_10.png", shapes::doubleCurveSheet().path.first(115), {162, 473}, 110, 200, 0.8, {0, 0.5f}},
        // One arch, bottom-anchored; 195 wide, the repeat step, so four pictures edge to edge meet the arches.
        {"tracing_shape_7.png", shapes::fourArchSheet().path, {215, 360}, 195, 120, 1, {0.5f, 0}},
        // One V of the zig-zag, shown turned; 166 wide, the spacing of its corners, five edge to edge.
        {"tracing_shape_3.png", shapes::zigZagSheet().checkpoints[0].first(3), {170, 449}, 166, 200, 1, {0.5f, 0.5f},
         true},
        // A straight line 180 long, horizontal as drawn (the sleeping lines' first; other sheets turn it).
        {"tracing_shape_1.png", shapes::sleepingLinesSheet().path, {200, 541}, 220, 40},
        // The square wave, through the ends of its seven segments.
        {"tracing_shape_8.png", shapes::dotChainSegmentEnds(), {494, 405}, 740, 310},
    };
    for (const PatternPicture& p : pictures) failed += draw(p, argv[1]) ? 0 : 1;
    return failed == 0 ? 0 : 1;
}
