#include "tracing/letters/glyphs/glyph_paths.h"

#include <algorithm>
#include <cmath>

namespace {

double distance(GlyphPoint a, GlyphPoint b) { return std::hypot(double(a.x - b.x), double(a.y - b.y)); }

// A stroke start cuts the chain before its dot. The closing entry (the last dot)
// is a last step of the stroke before it, unless the list names it twice: then it
// is a stroke of one dot (the dot over an i).
std::vector<bool> cutsBefore(const GlyphEntry& e) {
    const int last = e.lastDot();
    std::vector<bool> cut(static_cast<size_t>(last + 1), false);
    const auto& s = e.strokeStarts;
    for (size_t k = 1; k < s.size(); ++k) {
        const int start = s[k];
        if (start <= 0 || start > last) continue;
        if (start == last && std::count(s.begin(), s.end(), last) < 2) continue;
        cut[static_cast<size_t>(start)] = true;
    }
    for (int i = 1; i <= last; ++i)
        if (distance(e.dots[static_cast<size_t>(i - 1)], e.dots[static_cast<size_t>(i)]) > kLiftGap)
            cut[static_cast<size_t>(i)] = true;
    return cut;
}

} // namespace

std::vector<GlyphStrokePath> glyphStrokePaths(const GlyphEntry& entry) {
    std::vector<GlyphStrokePath> paths;
    if (entry.dots.empty()) return paths;
    const std::vector<bool> cut = cutsBefore(entry);
    for (size_t i = 0; i < entry.dots.size(); ++i) {
        if (i == 0 || cut[i]) paths.emplace_back();
        paths.back().points.push_back(entry.dots[i]);
    }
    for (GlyphStrokePath& p : paths)
        p.closed = p.points.size() >= kClosedMinDots && distance(p.points.front(), p.points.back()) <= kLiftGap;
    return paths;
}
