/*
 * Checks the key parser and the glyph tables behind letter tracing, without opening a scene. One
 * group feeds worksheet keys to parseLetterKey and compares the parts it returns and the lines it
 * logs, then checks the Hindi letter lookup and the background pictures. The other walks the
 * digit, Latin and Hindi glyph tables entry by entry. The tests share no fixture.
 */
#include "tracing/letters/glyph_table.h"
#include "tracing/letters/letter_keys.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KeyCase {
    const char* key;
    // The prefix alone decides it: 1 CAPITAL_, 2 SMALL_, 3 NUMBER_, 4 HINDI_, and 0 for a key with
    // none of these.
    int kind;
    // Latin letters share one run, so SMALL_A is 26 + 1 = 27; numbers keep their value and Hindi
    // letters their table row.
    int character; // 0: names no glyph
    bool twoDigit;
    int offsetY;
};

// Keys with a known prefix but no glyph keep their kind and offset, so CAPITAL_ still gives 1 and
// 83.
const KeyCase kKeys[] = {
    {"CAPITAL_A", 1, 1, false, 88},
    {"CAPITAL_B", 1, 2, false, 83},
    {"CAPITAL_Z", 1, 26, false, 83},
    {"SMALL_A", 2, 27, false, 0},
    {"SMALL_Z", 2, 52, false, 0},
    {"NUMBER_9", 3, 9, false, 0},
    {"NUMBER_10", 3, 10, true, 0},
    {"NUMBER_90", 3, 90, true, 0},
    {"HINDI_\u0915", 4, 1, false, 0},                    // क
    {"HINDI_\u0905:", 4, 46, false, 0},                  // अ with an ASCII colon
    {"HINDI_\u0905\u0903", 4, 0, false, 0},              // अ with the visarga: no row
    {"HINDI_\u0915\u094D\u0937", 4, 32, false, 0},       // क्ष
    {"HINDI_\u091C\u094D\u091E", 4, 33, false, 0},       // ज्ञ
    {"HINDI_\u0924\u094D\u0930", 4, 47, false, 0},       // त्र
    {"HINDI_\u0905\u0902", 4, 45, false, 0},             // अं
    {"HINDI_\u0936\u094D\u0930", 4, 48, false, 0},       // श्र: after the table's 47
    {"HINDI_\u0915 ", 4, 0, false, 0},                   // nothing may follow the letter
    {"NUMBER_0", 3, 0, false, 0},
    {"NUMBER_91", 3, 0, false, 0},
    {"NUMBER_x", 3, 0, false, 0},
    {"CAPITAL_", 1, 0, false, 83},
    {"SMALL_a", 2, 0, false, 0},
    {"LETTER_A", 0, 0, false, 0},
    {"CAPITALA", 0, 0, false, 0},
    {"", 0, 0, false, 0},
};

} // namespace

TEST(LetterKeys, ParseTable) {
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(c.key);
        const LetterKey k = parseLetterKey(c.key);
        EXPECT_EQ(k.glyphKind, c.kind);
        EXPECT_EQ(k.character, c.character);
        EXPECT_EQ(k.isTwoDigit, c.twoDigit);
        EXPECT_EQ(k.offsetX, 0);
        EXPECT_EQ(k.offsetY, c.offsetY);
    }
}

TEST(LetterKeys, ParseLogLines) {
    // Other tests parse keys too, and lines they left could satisfy the checks.
    engine::clearLoggedLines();
    (void)parseLetterKey("NUMBER_12");
    (void)parseLetterKey("CAPITAL_C");
    (void)parseLetterKey("HINDI_\u0905");
    // A Latin letter is logged by its character code, so C gives 67 before it becomes index 3; a
    // Hindi letter is logged as text.
    for (const char* line : {"find Result  0", "new String 12", "Before whichCharacter -> 12", "whichCharacter -> 12",
                             "new String 67", "whichCharacter -> 3", "new String \u0905", "whichCharacter -> 34"})
        EXPECT_TRUE(engine::logContains(line)) << line;
}

TEST(LetterKeys, HindiTableRoundTripsAndBackgrounds) {
    // A letter entered in two rows would fail here, as the lookup can give back one index only.
    for (int i = 1; i <= kHindiGlyphs; ++i) EXPECT_EQ(hindiLetterIndex(hindiLetter(i)), i) << i;
    EXPECT_EQ(hindiLetter(48), "\u0936\u094D\u0930");
    EXPECT_TRUE(hindiLetter(0).empty());
    EXPECT_TRUE(hindiLetter(49).empty());
    const struct {
        int type;
        const char* picture;
    } backgrounds[] = {{0, "Letter_Tracing_BG.png"}, {1, "Letter_Tracing_BG.png"}, {2, "Identify_Color_BG.png"},
                       {3, "A_BG.png"}, {4, "tracing_three_line_bg.jpg"}, {5, "Letter_Tracing_BG.png"}};
    for (const auto& b : backgrounds) EXPECT_STREQ(tracingBackground(b.type), b.picture) << b.type;
}

// Every chain is a glyph record of the usual form: stroke starts rising from 1,
// at most the last dot, within the pool and the badges.
TEST(GlyphTables, EveryEntryIsWellFormed) {
    int digitDots = 0;
    std::vector<const GlyphEntry*> entries;
    for (int d = 0; d <= 9; ++d) {
        entries.push_back(digitGlyph(d));
        digitDots += digitGlyph(d)->lastDot() + 1;
    }
    EXPECT_EQ(digitDots, 437);
    for (int i = 1; i <= 52; ++i)
        if (latinGlyph(i)) entries.push_back(latinGlyph(i));
    for (int i = 1; i <= kHindiGlyphs; ++i)
        if (hindiGlyph(i)) entries.push_back(hindiGlyph(i));
    // 10 digits + 52 Latin + 48 Hindi = 110; the two loops above skip null entries, so a gap shows
    // up here.
    EXPECT_EQ(entries.size(), 110u);
    for (const GlyphEntry* e : entries) {
        SCOPED_TRACE(e->name);
        ASSERT_FALSE(e->strokeStarts.empty());
        EXPECT_EQ(e->strokeStarts[0], 1);
        // Equal neighbours are allowed: SMALL_I has 1, 17, 17, its dot being a stroke of one dot.
        for (size_t k = 1; k < e->strokeStarts.size(); ++k) EXPECT_LE(e->strokeStarts[k - 1], e->strokeStarts[k]);
        EXPECT_LE(e->strokeStarts.back(), e->lastDot());
        EXPECT_LT(e->lastDot(), 400);
        EXPECT_LE(e->badges.size(), 14u);
    }
    EXPECT_EQ(digitGlyph(-1), nullptr);
    EXPECT_EQ(digitGlyph(10), nullptr);
    EXPECT_NE(latinGlyph(1), nullptr);
    EXPECT_NE(hindiGlyph(34), nullptr);
}
