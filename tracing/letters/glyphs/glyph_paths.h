#pragma once
// The strokes a glyph picture is drawn with, taken from its dot chain: the chain
// is cut where a stroke starts and where the finger lifts (a long jump between
// two dots), and a run whose ends meet is drawn closed (the 0, the 8, an O).

#include "tracing/letters/glyph_table.h"

#include <vector>

struct GlyphStrokePath {
    std::vector<GlyphPoint> points;
    bool closed = false;
};

inline constexpr size_t kClosedMinDots = 12; // shorter runs are never closed

[[nodiscard]] std::vector<GlyphStrokePath> glyphStrokePaths(const GlyphEntry& entry);
