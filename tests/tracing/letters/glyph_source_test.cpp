// The glyph family's kit: the dot layout of the path source, the rules every
// letter keeps, and the Latin and Hindi tables the build lays out from
// latin.txt and hindi.txt.

#include "tracing/letters/glyph_table.h"
#include "tracing/letters/letter_keys.h"
#include "tracing/letters/glyphs/glyph_paths.h"
#include "tracing/letters/glyphs/glyph_rules.h"
#include "tracing/letters/glyphs/glyph_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {


std::vector<std::pair<int, int>> pairs(const std::vector<GlyphPoint>& pts) {
    std::vector<std::pair<int, int>> out;
    for (GlyphPoint p : pts) out.emplace_back(p.x, p.y);
    return out;
}

SourcePiece line(SourcePoint a, SourcePoint b) { return {{a, b}}; }

SourcePiece quarterArc() {
    SourcePiece p;
    for (int i = 0; i <= 900; ++i) {
        const double a = i * 3.14159265358979323846 / 1800;
        p.points.push_back({100 * std::cos(a), 100 * std::sin(a)});
    }
    return p;
}

// The file is read once, on first use, and stays to the end of the run, so tests may hold
// references to its glyphs; a test that changes a glyph works on a copy. Read errors stay in the
// source, and the table test checks them.
const GlyphSource& latinSource() {
    static const GlyphSource source = readGlyphSource(LETTER_GLYPH_SOURCE_DIR "/latin.txt");
    return source;
}

const GlyphSource& hindiSource() {
    static const GlyphSource source = readGlyphSource(LETTER_GLYPH_SOURCE_DIR "/hindi.txt");
    return source;
}

// The prefix picks the source: HINDI_ keys go to the Hindi one, the rest to the Latin one. The key
// must be in it, and the result refers into that shared source.
const SourceGlyph& sourceOf(const std::string& key) {
    const auto& gs = (key.rfind("HINDI_", 0) == 0 ? hindiSource() : latinSource()).glyphs;
    const auto it = std::find_if(gs.begin(), gs.end(), [&](const SourceGlyph& g) { return g.key == key; });
    EXPECT_NE(it, gs.end()) << key;
    return *it;
}

} // namespace

TEST(GlyphLayout, StrokesToPlaces) {
    const struct {
        const char* what;
        std::vector<SourcePiece> pieces;
        // The count includes held repeats and the dots of all runs, while the step is the length
        // shared among the gaps. Hold {1, 2} puts dot 1 down twice: 4 dots, 3 places, 48 / 2 = 24.
        // Two runs of 32 units with 6 dots have 4 gaps, so 64 / 4 = 16; the jump between the runs
        // is not measured.
        int count;
        std::vector<SourceHold> holds;
        // The lead moves the first dot along the stroke, and the remaining length is shared out:
        // (160 - 10) / 10 = 15 units a step.
        double lead;
        std::vector<std::pair<int, int>> places;
        std::vector<int> pieceFirsts;
    } cases[] = {
        {"a 160-unit line with 11 dots", {line({0, 0}, {160, 0})}, 11, {}, 0,
         {{0, 0}, {16, 0}, {32, 0}, {48, 0}, {64, 0}, {80, 0}, {96, 0}, {112, 0}, {128, 0}, {144, 0}, {160, 0}}, {0}},
        {"the same line led in by 10 units", {line({0, 0}, {160, 0})}, 11, {}, 10,
         {{10, 0}, {25, 0}, {40, 0}, {55, 0}, {70, 0}, {85, 0}, {100, 0}, {115, 0}, {130, 0}, {145, 0}, {160, 0}}, {0}},
        {"a quarter arc: even by arc length", {quarterArc()}, 5, {}, 0,
         {{100, 0}, {92, 38}, {71, 71}, {38, 92}, {0, 100}}, {0}},
        {"a held dot takes one place twice", {line({0, 0}, {48, 0})}, 4, {{1, 2}}, 0,
         {{0, 0}, {24, 0}, {24, 0}, {48, 0}}, {0}},
        {"three held at the end", {line({0, 0}, {32, 0})}, 5, {{2, 3}}, 0, {{0, 0}, {16, 0}, {32, 0}, {32, 0}, {32, 0}}, {0}},
        {"a lift: each run keeps its ends", {line({0, 0}, {32, 0}), line({100, 0}, {132, 0})}, 6, {}, 0,
         {{0, 0}, {16, 0}, {32, 0}, {100, 0}, {116, 0}, {132, 0}}, {0, 3}},
        {"a stroke of one dot", {SourcePiece{{{513, 532}}}}, 1, {}, 0, {{513, 532}}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> firsts;
        EXPECT_EQ(pairs(layoutStroke(c.pieces, c.count, c.holds, c.lead, &firsts)), c.places);
        EXPECT_EQ(firsts, c.pieceFirsts);
    }
}

// A whole glyph: dot 0 at the start, 15 units before dot 1; each stroke its
// count from the list; badges on the strokes' first dots, the second pushed
// aside where two strokes begin at one place.
TEST(GlyphLayout, GlyphFromSource) {
    // In list=1,3,5 the strokes start at dots 1 and 3, and 5 is the last dot, N. So the first
    // stroke gets two dots (1, 2) and the second gets three (3, 4, 5). With dot 0 on the start at
    // y 60, dot 1 is led in to y 45.
    const GlyphSource s = parseGlyphSource("glyph CAPITAL_V 22\n"
                                           "check N=5 list=1,3,5 badges=2\n"
                                           "stroke down : from 0 60 line 0 0\n"
                                           "stroke up : from 0 60 line 0 90  # a comment\n"
                                           "end\n",
                                           "fixture");
    ASSERT_TRUE(s.errors.empty()) << s.errors.front();
    const LaidGlyph g = layoutGlyph(s.glyphs.at(0));
    ASSERT_TRUE(g.errors.empty()) << g.errors.front();
    EXPECT_EQ(pairs(g.dots), (std::vector<std::pair<int, int>>{{0, 60}, {0, 45}, {0, 0}, {0, 60}, {0, 75}, {0, 90}}));
    EXPECT_EQ(g.strokeStarts, (std::vector<int>{1, 3, 5}));
    // Dot 0 belongs to the first run, so the runs begin at 0 and 3, while strokeStarts begins at 1
    // and ends with N.
    EXPECT_EQ(g.runStarts, (std::vector<int>{0, 3}));
    ASSERT_EQ(g.badges.size(), 2u);
    EXPECT_EQ(pairs({g.badges[0]}), (std::vector<std::pair<int, int>>{{0, 60}}));
    // Only the distance of the pushed badge is checked, not its direction. Both sides are rounded
    // because laid places are whole units.
    EXPECT_EQ(std::lround(std::hypot(g.badges[1].x - 0.0, g.badges[1].y - 60.0)), std::lround(kBadgeShift));
}

// Only the first error is compared, as name, line and message, with lines counted from 1. A
// missing end shows only when the text runs out, so it is reported at the last line.
TEST(GlyphSourceFormat, ErrorsNameTheLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"glyph A 1\nstroke down : line 1 2\nend\n", "fixture:2: line without a start"},
        {"glyph A 1\nstroke down : from 1 2 from 3 4\nend\n", "fixture:2: from inside a run: write lift first"},
        {"glyph A 1\ncheck N=x\nend\n", "fixture:2: bad check value 'N=x'"},
        {"stroke down\n", "fixture:1: 'stroke' outside a glyph"},
        {"glyph A 1\nstroke down : arc 1 2 3\nend\n", "fixture:2: arc needs CX CY RX RY A0 A1"},
        {"glyph A 1\nbend\nend\n", "fixture:2: unknown statement 'bend'"},
        {"glyph A 1\n", "fixture:1: the last glyph has no end"},
    };
    for (const auto& c : cases) {
        const GlyphSource s = parseGlyphSource(c.text, "fixture");
        ASSERT_FALSE(s.errors.empty()) << c.text;
        EXPECT_EQ(s.errors.front(), c.error);
    }
    EXPECT_EQ(readGlyphSource("/no/such/file.txt").errors.size(), 1u);
}

// Each fixture breaks one rule of a good glyph ("CAPITAL_L" and "SMALL_X" as
// laid out from the source): only that rule is named, at the dot at fault.
TEST(GlyphRules, EachBrokenRuleIsNamed) {
    const SourceGlyph& l = sourceOf("CAPITAL_L");
    const SourceGlyph& x = sourceOf("SMALL_X");
    const LaidGlyph goodL = layoutGlyph(l);
    ASSERT_TRUE(checkLatinGlyph(l, goodL).empty());
    const struct {
        const char* what;
        const SourceGlyph* source;
        // The change comes after the layout, which is not run again, so a changed source disagrees
        // with the dots already laid. With lastDot set to 28 the glyph still ends at dot 27, and
        // the break is named there.
        std::function<void(SourceGlyph&, LaidGlyph&)> brk;
        int rule;
        // A break of the whole glyph has dot -1. A badge off its stroke is named by that stroke's
        // first dot: dot 20 for the second badge of L, dot 23 for that of x.
        int dot;
    } cases[] = {
        {"N differs from the row", &l, [](SourceGlyph& s, LaidGlyph&) { s.check.lastDot = 28; }, 1, 27},
        {"a badge fewer than the row", &l, [](SourceGlyph& s, LaidGlyph&) { s.check.badges = 3; }, 1, -1},
        {"the glyph moved left out of the box", &l,
         [](SourceGlyph&, LaidGlyph& g) {
             // The badges move with the dots; left behind, they would sit 120 units off their
             // strokes and break rule 6 as well.
             for (GlyphPoint& p : g.dots) p.x -= 120;
             for (GlyphPoint& p : g.badges) p.x -= 120;
         },
         2, 0},
        {"a long step", &l, [](SourceGlyph&, LaidGlyph& g) { g.dots[14].y -= 30; }, 3, 14},
        {"a zero step where no place repeats", &l, [](SourceGlyph&, LaidGlyph& g) { g.dots[12] = g.dots[11]; }, 3, 12},
        {"a repeated place that moved apart", &x, [](SourceGlyph&, LaidGlyph& g) { g.dots[36].x += 12; }, 3, 36},
        {"dot 0 too close to dot 1", &l, [](SourceGlyph&, LaidGlyph& g) { g.dots[1].y = g.dots[0].y - 3; }, 4, 0},
        {"a stroke against its tag", &l, [](SourceGlyph& s, LaidGlyph&) { s.strokes[1].tags = {"left"}; }, 5, 20},
        {"a badge away from its stroke", &l, [](SourceGlyph&, LaidGlyph& g) { g.badges[1].x += 20; }, 6, 20},
        {"the second badge of x where its third stroke begins", &x,
         [](SourceGlyph&, LaidGlyph& g) { g.badges[1] = g.dots[37]; }, 6, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SourceGlyph s = *c.source;
        LaidGlyph g = layoutGlyph(s);
        ASSERT_TRUE(checkLatinGlyph(s, g).empty());
        c.brk(s, g);
        const std::vector<RuleBreak> breaks = checkLatinGlyph(s, g);
        ASSERT_FALSE(breaks.empty());
        // One change may cause several breaks, as a moved dot alters the steps on both sides of
        // it. All of them must name the same rule, but one naming the expected dot is enough.
        for (const RuleBreak& b : breaks) {
            EXPECT_EQ(b.rule, c.rule) << describe(b);
            EXPECT_EQ(b.glyph, s.key);
        }
        EXPECT_TRUE(std::any_of(breaks.begin(), breaks.end(), [&](const RuleBreak& b) { return b.dot == c.dot; }))
            << describe(breaks.front());
    }
}

TEST(GlyphRules, WhitePictureCoversEveryTracedDot) {
    const std::vector<GlyphPoint> dots = {{0, 0}, {10, 0}, {40, 0}, {60, 0}};
    // Opaque over x -20 .. 45 only: dot 3 and the rim of dot 2 fall outside;
    // dot 0 is never traced and is not checked.
    const AlphaAt alpha = [](double x, double) { return x >= -20 && x <= 45 ? 1.0 : 0.0; };
    // Dot 2 at x 40 with radius 9 reaches 49, past the opaque edge at 45, and dot 3 lies wholly
    // beyond it, while dot 1 spans 1 to 19 and passes. A radius of 5 or less would let dot 2 pass,
    // so the expected list depends on the radius checked below.
    const std::vector<RuleBreak> breaks = checkWhiteCover("fixture", dots, alpha, coverRadius(kLatinDotScale));
    std::vector<int> named;
    for (const RuleBreak& b : breaks) {
        EXPECT_EQ(b.rule, 7);
        named.push_back(b.dot);
    }
    EXPECT_EQ(named, (std::vector<int>{2, 3}));
    EXPECT_DOUBLE_EQ(coverRadius(kLatinDotScale), 9);
}

// Each source passes every rule of its set, and the table the build compiled is
// the one its layout gives; the pictures' runs cut the chain where the source's
// strokes and lifts begin.
TEST(LetterGlyphs, TheTablesAreTheCheckedLayoutsOfTheSources) {
    const struct {
        const char* what;
        const GlyphSource* source;
        std::vector<RuleBreak> (*check)(const std::vector<SourceGlyph>&, const std::vector<LaidGlyph>&);
        const GlyphEntry* (*lookup)(int);
        size_t rows;
    } sets[] = {
        {"Latin", &latinSource(), checkLatinSet, latinGlyph, 52},
        {"Hindi", &hindiSource(), checkHindiSet, hindiGlyph, kHindiGlyphs},
    };
    for (const auto& set : sets) {
        SCOPED_TRACE(set.what);
        const GlyphSource& source = *set.source;
        ASSERT_TRUE(source.errors.empty()) << source.errors.front();
        std::vector<LaidGlyph> laid;
        for (const SourceGlyph& g : source.glyphs) laid.push_back(layoutGlyph(g));
        // ADD_FAILURE does not stop the test, so one run lists all the breaks the check returns.
        for (const RuleBreak& b : set.check(source.glyphs, laid)) ADD_FAILURE() << describe(b);
        ASSERT_EQ(source.glyphs.size(), set.rows);
        for (size_t i = 0; i < laid.size(); ++i) {
            const SourceGlyph& s = source.glyphs[i];
            SCOPED_TRACE(s.key);
            // The lookup uses the row's own index, not its position in the file. Indexes count
            // from 1, so 0 and rows + 1 must both give null below.
            const GlyphEntry* e = set.lookup(s.index);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->name, s.key);
            EXPECT_EQ(pairs({e->dots.begin(), e->dots.end()}), pairs(laid[i].dots));
            EXPECT_EQ(std::vector<int>(e->strokeStarts.begin(), e->strokeStarts.end()), laid[i].strokeStarts);
            EXPECT_EQ(pairs({e->badges.begin(), e->badges.end()}), pairs(laid[i].badges));
            std::vector<int> runStarts;
            int dot = 0;
            // The runs follow each other along the chain, so a run's first dot is the sum of the
            // sizes before it: runs of 3 and 3 dots begin at 0 and 3.
            for (const GlyphStrokePath& run : glyphStrokePaths(*e)) {
                runStarts.push_back(dot);
                dot += static_cast<int>(run.points.size());
            }
            EXPECT_EQ(runStarts, laid[i].runStarts);
        }
        EXPECT_EQ(set.lookup(0), nullptr);
        EXPECT_EQ(set.lookup(static_cast<int>(set.rows) + 1), nullptr);
    }
}

// The Hindi rows are keyed by the letters of the Hindi letter table.
TEST(LetterGlyphs, HindiRowsAreTheLettersOfTheTable) {
    for (const SourceGlyph& g : hindiSource().glyphs) {
        // The ASSERT protects the next line: substr(6) cuts off HINDI_ and would throw on a
        // shorter key.
        ASSERT_EQ(g.key.rfind("HINDI_", 0), 0u) << g.key;
        EXPECT_EQ(hindiLetterIndex(g.key.substr(6)), g.index) << g.key;
    }
}

// Each fixture breaks one rule of a good Hindi glyph: only that rule is named.
TEST(GlyphRules, EachBrokenHindiRuleIsNamed) {
    const SourceGlyph& pa = sourceOf("HINDI_\u092A"); // प: body, bar, head line
    const struct {
        const char* what;
        std::function<void(SourceGlyph&, LaidGlyph&)> brk;
        // These numbers belong to the Hindi list and differ from the Latin ones: a badge off its
        // stroke is 7 here and 6 there, and a wrong gap between dots 0 and 1 is 3 here and 4
        // there.
        int rule;
        // The tilted head line is named at dot 31, where its badge's stroke begins, although the
        // fixture moves dot 48. Extents concern the whole glyph and give -1, unlike the Latin box
        // rule, which names a dot.
        int dot;
    } cases[] = {
        {"a badge count the row does not give", [](SourceGlyph& s, LaidGlyph&) { s.check.badges = 4; }, 1, -1},
        {"moved right, off the row's extents",
         [](SourceGlyph&, LaidGlyph& g) {
             // The badges shift by the same 10 units, so rule 7 still holds and only the extents
             // are broken.
             for (GlyphPoint& p : g.dots) p.x += 10;
             for (GlyphPoint& p : g.badges) p.x += 10;
         },
         2, -1},
        {"dot 0 too far before dot 1", [](SourceGlyph&, LaidGlyph& g) { g.dots[0].y += 10; }, 3, 0},
        {"a step above 35 units", [](SourceGlyph&, LaidGlyph& g) { g.dots[22].x += 40; }, 4, 22},
        {"the body traced as a bar", [](SourceGlyph& s, LaidGlyph&) { s.strokes[0].tags = {"bar"}; }, 5, -1},
        {"a tilted head line", [](SourceGlyph&, LaidGlyph& g) { g.dots[48].y -= 10; }, 6, 31},
        {"a badge away from its stroke", [](SourceGlyph&, LaidGlyph& g) { g.badges[2].x += 15; }, 7, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SourceGlyph s = pa;
        LaidGlyph g = layoutGlyph(s);
        ASSERT_TRUE(checkHindiGlyph(s, g).empty());
        c.brk(s, g);
        const std::vector<RuleBreak> breaks = checkHindiGlyph(s, g);
        ASSERT_FALSE(breaks.empty());
        for (const RuleBreak& b : breaks) EXPECT_EQ(b.rule, c.rule) << describe(b);
        EXPECT_TRUE(std::any_of(breaks.begin(), breaks.end(), [&](const RuleBreak& b) { return b.dot == c.dot; }))
            << describe(breaks.front());
    }
}
