#pragma once
// The rules every letter glyph keeps, checked on the laid-out chains by the
// table generator (which stops the build) and by the tests. A broken rule names
// the glyph, the rule and the dot (or -1 when no single dot is at fault).

#include "tracing/letters/glyphs/glyph_source.h"

#include <functional>
#include <string>
#include <vector>

struct RuleBreak {
    std::string glyph;
    int rule = 0;
    int dot = -1;
    std::string what;
    std::string ruleName; // "steps", "head line", ...
};

// "CAPITAL_A: rule 3 (steps) at dot 12: ..."
[[nodiscard]] std::string describe(const RuleBreak& b);

// Rules 1 .. 6 of a Latin letter: the row's values, the box, the steps, the
// start dot, the stroke directions and the badges.
[[nodiscard]] std::vector<RuleBreak> checkLatinGlyph(const SourceGlyph& source, const LaidGlyph& laid);
// The whole set: 52 rows, one per index and key, with their totals of dots and
// badges, and every glyph's own rules.
[[nodiscard]] std::vector<RuleBreak> checkLatinSet(const std::vector<SourceGlyph>& glyphs, const std::vector<LaidGlyph>& laid);

// Rules 1 .. 7 of a Hindi letter: the row's values (with the badge dots and the
// extents), the extents, the start dot, the steps and lifts, the stroke order
// and the bars, the head line, and the badges.
[[nodiscard]] std::vector<RuleBreak> checkHindiGlyph(const SourceGlyph& source, const LaidGlyph& laid);
// The whole set: kHindiGlyphs rows, one per index, with their totals of dots and badges.
[[nodiscard]] std::vector<RuleBreak> checkHindiSet(const std::vector<SourceGlyph>& glyphs, const std::vector<LaidGlyph>& laid);

// Alpha of the white picture (0 .. 1) at a design point.
using AlphaAt = std::function<double(double x, double y)>;
// The white-picture rule (7 of the Latin letters, 8 of the Hindi): opaque (alpha above 0.5) over a disc of
// `radius` around every traced dot (1 .. N), so no dot lights unseen under the mask.
[[nodiscard]] std::vector<RuleBreak> checkWhiteCover(const std::string& glyph, const std::vector<GlyphPoint>& dots,
                                                     const AlphaAt& alpha, double radius, int rule = 7);

inline constexpr double kDotPictureWidth = 30; // "TracingDot.png"
inline constexpr double kLatinDotScale = 1.2;
inline constexpr double kHindiDotScale = 0.7;
// Half the lit dot's width across.
[[nodiscard]] constexpr double coverRadius(double dotScale) { return kDotPictureWidth * dotScale / 4; }
