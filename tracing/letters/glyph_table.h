#pragma once
// Traced glyphs as data: the dot chain along the centre lines of a glyph's
// strokes, where each stroke starts, and where its numbered badges stand. Places
// are whole design units around the glyph centre (512, 384), before the glyph
// offset of the scene. The glyph pictures are drawn from the same chains, so the
// dots and the pictures always fit each other.

#include <span>

struct GlyphPoint {
    short x = 0;
    short y = 0;
};

// Two dots further apart than this are not joined: the finger lifts between them.
inline constexpr int kLiftGap = 40;

// What a scene holds for one glyph: the dot sprites, the stroke list entries and
// the badge sprites. Every table must fit them.
inline constexpr int kGlyphDotPool = 400;
inline constexpr int kGlyphStrokeSlots = 30;
inline constexpr int kGlyphBadges = 14;

struct GlyphEntry {
    const char* name = "";               // for logs and the picture generator
    std::span<const GlyphPoint> dots;    // dots 0 .. N; dot 0 is the start dot, never traced
    std::span<const int> strokeStarts;   // 1, the first dot of each later stroke, then (as a rule) N
    std::span<const GlyphPoint> badges;  // badge b shows the number b + 1
    [[nodiscard]] int lastDot() const { return static_cast<int>(dots.size()) - 1; }
};

// Digit 0 .. 9; null for anything else.
[[nodiscard]] const GlyphEntry* digitGlyph(int digit);
// Latin letter index: 1 .. 26 capitals A .. Z, 27 .. 52 small letters a .. z.
// Null for any other index.
[[nodiscard]] const GlyphEntry* latinGlyph(int index);
// The Hindi letters with a glyph: the 47 rows of the letter table and, as 48, श्र, the last letter of the
// alphabet charts that worksheets 4914 .. 4916 trace.
inline constexpr int kHindiGlyphs = 48;
// Hindi letter 1 .. kHindiGlyphs; null for any other index.
[[nodiscard]] const GlyphEntry* hindiGlyph(int index);
