#include "tracing/letters/glyph_table.h"
#include "tracing/letters/glyphs/glyph_paths.h"

#include <gtest/gtest.h>

// The pictures are drawn along the same chains the child traces: the runs a
// glyph is drawn with cover every dot once, in chain order.
TEST(GlyphPaths, RunsFollowTheStrokes) {
    const struct {
        const GlyphEntry* entry;
        size_t runs;
        bool firstClosed;
    } cases[] = {
        {digitGlyph(0), 1, true},   // one closed loop
        {digitGlyph(8), 1, true},
        {digitGlyph(1), 3, false},  // rise, stem, base (the closing dot joins the base)
        {digitGlyph(7), 2, false},
        {digitGlyph(4), 3, false},
        {latinGlyph(35), 2, false}, // i: stem and its dot, a run of one
        {latinGlyph(29), 1, false}, // c: open
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.entry, nullptr);
        SCOPED_TRACE(c.entry->name);
        const std::vector<GlyphStrokePath> runs = glyphStrokePaths(*c.entry);
        ASSERT_EQ(runs.size(), c.runs);
        EXPECT_EQ(runs.front().closed, c.firstClosed);
        size_t dots = 0;
        for (const GlyphStrokePath& r : runs) {
            ASSERT_FALSE(r.points.empty());
            EXPECT_EQ(r.points.front().x, c.entry->dots[dots].x);
            dots += r.points.size();
        }
        EXPECT_EQ(dots, c.entry->dots.size());
    }
    EXPECT_EQ(glyphStrokePaths(*latinGlyph(35)).back().points.size(), 1u);
}
