#pragma once
// The glyph path source: per glyph its key and index, the values its row must
// have, and per stroke its tags and centre line (lines, arcs and smooth curves,
// with lifts inside a stroke and dots held at one place). The dot layout turns
// it into the chain, the stroke list and the badge places of the glyph tables.
// The format is described in tracing/letters/README.md.

#include "tracing/letters/glyph_table.h"

#include <string>
#include <string_view>
#include <vector>

struct SourcePoint {
    double x = 0;
    double y = 0;
};

// A run of the centre line the pen draws without lifting, as a fine polyline.
struct SourcePiece {
    std::vector<SourcePoint> points;
    [[nodiscard]] double length() const;
};

struct SourceHold {
    int firstDot = 0; // chain number
    int count = 2;
};

struct SourceStroke {
    std::vector<std::string> tags;  // a direction (Latin) or a kind (Hindi), and more
    std::vector<SourcePiece> pieces; // more than one: the finger lifts inside the stroke
    std::vector<SourceHold> holds;
    int line = 0;
    [[nodiscard]] bool hasTag(std::string_view tag) const;
};

// What the glyph's row says; -1 / empty where the source gives nothing.
struct GlyphCheck {
    int lastDot = -1;
    std::vector<int> strokeStarts;
    int badges = -1;
    std::vector<int> badgeDots;         // the dots the badges stand beside
    int xFrom = -1, xTo = -1, yFrom = -1, yTo = -1; // extents of the dots
};

struct SourceGlyph {
    std::string key;
    int index = 0;
    int line = 0;
    GlyphCheck check;
    std::vector<SourceStroke> strokes;
    std::vector<int> badgeDots;                 // empty: the first dot of each stroke (dot 0 for the first)
    std::vector<std::pair<int, GlyphPoint>> badgePlaces; // badge number -> a place given outright
    std::vector<GlyphPoint> literalDots;        // an entry written dot by dot
    std::vector<GlyphPoint> literalBadges;
    [[nodiscard]] bool literal() const { return !literalDots.empty(); }
};

struct GlyphSource {
    std::vector<SourceGlyph> glyphs;
    std::vector<std::string> errors; // "NAME:LINE: message"
};

[[nodiscard]] GlyphSource parseGlyphSource(std::string_view text, std::string_view name);
// Reads and parses a file; a file that cannot be read is one error.
[[nodiscard]] GlyphSource readGlyphSource(const std::string& path);

// ---- dot layout

inline constexpr double kStartLead = 15;  // dot 0 stands this far before dot 1
inline constexpr double kBadgeShift = 11; // a badge moves this far aside from one close by

struct LaidGlyph {
    std::vector<GlyphPoint> dots;   // 0 .. N
    std::vector<int> strokeStarts;  // the row's list
    std::vector<GlyphPoint> badges;
    std::vector<int> runStarts;     // first dot of every run the pen draws: strokes and lifts
    std::vector<std::string> errors;
};

// Dots along one stroke: `count` dots, spaced evenly by arc length over its
// pieces, the first `lead` units into the first piece; `holds` (in the stroke's
// own dot numbers) put dots at one place. Places are rounded to whole units.
[[nodiscard]] std::vector<GlyphPoint> layoutStroke(const std::vector<SourcePiece>& pieces, int count,
                                                   const std::vector<SourceHold>& holds, double lead,
                                                   std::vector<int>* pieceFirstDots = nullptr);

// The whole glyph from its check values: stroke k takes L(k) - L(k-1) dots, the
// last N - L(K-1) + 1; dot 0 is the first stroke's start.
[[nodiscard]] LaidGlyph layoutGlyph(const SourceGlyph& glyph);
