// Every worksheet that opens the letter tracing passes a key the scene
// understands and a background type 1 .. 4; every "NUMBER_" worksheet has its
// glyph; every letter worksheet names a letter, "HINDI_श्र" (4914 .. 4916) too.

#include "router/catalogue_data.h"
#include "tracing/letters/glyph_table.h"
#include "tracing/letters/letter_keys.h"

#include <gtest/gtest.h>

#include <vector>

TEST(LetterTracingCatalogue, EveryRowNamesACharacter) {
    int rows = 0, numbers = 0;
    std::vector<int> namesNone;
    for (const CatalogueRow& row : catalogue().rows) {
        if (row.sceneClass != "Letter_Tracing") continue;
        ++rows;
        ASSERT_EQ(row.args.size(), 2u) << row.worksheet;
        const LetterKey key = parseLetterKey(row.args[0].text);
        EXPECT_GE(row.args[1].value, 1) << row.worksheet;
        EXPECT_LE(row.args[1].value, 4) << row.worksheet;
        EXPECT_NE(key.glyphKind, 0) << row.worksheet;
        if (!key.namesCharacter()) namesNone.push_back(row.worksheet);
        if (key.glyphKind == 3 && key.namesCharacter()) {
            ++numbers;
            EXPECT_NE(digitGlyph(key.character % 10), nullptr);
        }
    }
    EXPECT_EQ(rows, 649);
    EXPECT_EQ(numbers, 219);
    EXPECT_EQ(namesNone, std::vector<int>{});
    for (int n = 5101; n <= 5200; ++n) {
        const CatalogueRow* row = findCatalogueRow(n);
        ASSERT_NE(row, nullptr) << n;
        EXPECT_EQ(parseLetterKey(row->args[0].text).glyphKind, 3) << n;
    }
}
