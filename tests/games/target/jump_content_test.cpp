// The stone-jump game's content: what a key names per type, the voices, the
// text sizes, and the fruit file's entries, checked and ordered.

#include "games/target/JumpAndCollect_content.h"
#include "games/target/common/hindi_letters.h"

#include "engine/base/log.h"
#include "engine/render/text_length.h"
#include "engine/services/plist/plist_file.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

// Every row runs one type and key through jumpContent. In type 1 the letter's case changes the
// text and the kind but not the index: "b" gives 1 and kind 2, "H" gives 7 and kind 1. In type 5
// capitals and small letters name different words, the small ones starting at 26: "m" is 26 + 12 =
// 38. In type 2 the target may exceed highestIndex, as 13 and 100 do against 9.
TEST(JumpContent, KeysNameTheirTargets) {
    const struct {
        int type;
        const char* key;
        int target;
        const char* text;  // on the target stones and the flag
        const char* voice; // of the target ("" where the table holds none)
        const char* phonic;
        int kind;
        int highest;
    } rows[] = {
        {1, "b", 1, "b", "Latter_B.ogg", "Latter_B_phonic.ogg", 2, 25},
        {1, "H", 7, "H", "Latter_H.ogg", "Latter_H_phonic.ogg", 1, 25},
        {2, "13", 13, "13", "", "", 3, 9}, // a number stone speaks its own text
        {2, "7", 7, "7", "7.ogg", "", 3, 9},
        {2, "100", 100, "100", "", "", 3, 9},
        {3, "6", 6, "6", "papurle.ogg", "", 0, 7},
        {3, "7", 7, "7", "braun.ogg", "", 0, 7},
        {4, "7", 7, "\u090F", "hindi_vovel_8.ogg", "", 0, 47},
        {4, "5", 5, "\u090A\u0902", "hindi_vovel_6.ogg", "", 0, 47},
        {4, "9", 9, "\u0913", "hindi_vovel_10.ogg", "", 0, 47},
        {4, "12", 12, "\u0905:", "", "", 0, 47},
        {4, "46", 46, "\u091C\u094D\u091E", "hindi_sound_34.ogg", "", 0, 47},
        {4, "47", 47, "\u091E", "hindi_sound_35.ogg", "", 0, 47},
        {5, "B", 1, "I", "i.ogg", "", 0, 51},
        {5, "N", 13, "on", "on.ogg", "", 0, 51},
        {5, "W", 22, "no", "No.ogg", "", 0, 51},
        {5, "m", 38, "until", "until.ogg", "", 0, 51},
        {5, "t", 45, "welcome", "welcome.ogg", "", 0, 51},
        {5, "z", 51, "was", "was.ogg", "", 0, 51},
        {6, "Banana", 0, "Banana", "", "", 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " " << r.key);
        const JumpContent c = jumpContent(r.type, r.key);
        // ASSERT leaves the whole test at the first row that fails its check, so the later rows
        // are not tried; the EXPECTs below let a row report every field that differs.
        ASSERT_TRUE(c.check.ok) << c.check.problem;
        EXPECT_EQ(c.targetIndex, r.target);
        EXPECT_EQ(c.targetText, r.text);
        EXPECT_EQ(c.voice(c.targetIndex), r.voice);
        EXPECT_EQ(c.phonicVoice(c.targetIndex), r.phonic);
        EXPECT_EQ(c.itemKind, r.kind);
        EXPECT_EQ(c.highestIndex, r.highest);
    }
}

TEST(JumpContent, TablesHoldEveryItem) {
    const JumpContent small = jumpContent(1, "a");
    EXPECT_EQ(small.itemText(25), "z");
    EXPECT_EQ(small.voice(25), "Latter_Z.ogg"); // small letters speak the capital's file
    // The item table does not depend on the key: opened with "3", index 0 still gives "0" and its
    // voice.
    EXPECT_EQ(jumpContent(2, "3").itemText(0), "0");
    EXPECT_EQ(jumpContent(2, "3").voice(0), "0.ogg");
    const JumpContent colours = jumpContent(3, "4");
    EXPECT_EQ(colours.colour(4), (Color3B{255, 127, 0}));
    EXPECT_EQ(colours.colour(7), (Color3B{51, 0, 0}));
    EXPECT_EQ(colours.itemText(4), ""); // colours show no text

    // The Hindi letters: one, two or three code points, each text once.
    const JumpContent hindi = jumpContent(4, "0");
    // The set drops repeats, so its size at the end equals the number of items only if no two
    // letters share a text.
    std::set<std::string> texts;
    for (int i = 0; i <= hindi.highestIndex; ++i) {
        // Counted in code points and not in bytes, since each Devanagari letter takes three bytes
        // in UTF-8.
        const size_t n = codePointCount(hindi.itemText(i));
        EXPECT_TRUE(n >= 1 && n <= 3) << i;
        texts.insert(hindi.itemText(i));
        // Index 12 is the one Hindi item without a voice; a second silent item, or a voice for 12,
        // fails here.
        EXPECT_EQ(hindi.voice(i).empty(), i == 12) << i;
    }
    EXPECT_EQ(texts.size(), 48u);
    EXPECT_EQ(codePointCount(hindi.itemText(44)), 3u);

    const JumpContent words = jumpContent(5, "a");
    // Index 28 is the word for small "c" (26 + 2), and 22 below is the one for capital "W": one
    // table holds both halves, whichever case opened it.
    EXPECT_EQ(words.itemText(28), "From");
    EXPECT_EQ(words.voice(28), "From.ogg");
    EXPECT_EQ(words.itemText(22), "no");
}

// A lookup outside its table gives an empty voice, or white for a colour. The indexes sit on the
// edges: 10 is the first after the digits, 26 the first after the letters, 52 the first after the
// words. The number 13 is tried with 13 as the target itself, which therefore has no table voice.
TEST(JumpContent, VoicesOutsideTheTablesAreSilent) {
    for (int i : {-1, 10, 13, 100}) EXPECT_EQ(jumpContent(2, "13").voice(i), "") << i;
    EXPECT_EQ(jumpContent(1, "A").phonicVoice(26), "");
    EXPECT_EQ(jumpContent(5, "A").voice(52), "");
    EXPECT_EQ(jumpContent(3, "1").colour(-1), Color3B::WHITE);
}

// Three kinds of failure have their own wording: a type outside 1 to 6, a key that cannot be read
// as the type's letter or number, and a key that reads well but lies outside the table. "-1"
// belongs to the last kind: it is read as a number and then refused by range, like "8" where the
// highest colour is 7.
TEST(JumpContent, KeysAndTypesThatNameNothingAreLogged) {
    const struct {
        int type;
        const char* key;
        const char* logged;
    } rows[] = {
        {0, "A", "bad content type 0 in JumpAndCollect"},
        {7, "A", "bad content type 7 in JumpAndCollect"},
        {1, "7", "bad content key \"7\" in JumpAndCollect: no letter"},
        {1, "", "bad content key \"\" in JumpAndCollect: no letter"},
        {2, "x", "bad content key \"x\" in JumpAndCollect: no number"},
        {3, "8", "bad content key \"8\" in JumpAndCollect: names no item"},
        {4, "48", "bad content key \"48\" in JumpAndCollect: names no item"},
        {4, "-1", "bad content key \"-1\" in JumpAndCollect: names no item"},
        {5, "9", "bad content key \"9\" in JumpAndCollect: no letter"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " " << r.key);
        // Emptied for every row, so that a match below can come only from this row's jumpContent
        // call, which does the logging.
        clearLoggedLines();
        EXPECT_FALSE(jumpContent(r.type, r.key).check.ok);
        EXPECT_TRUE(logContains(r.logged));
    }
}

// Six characters keep the full size and seven do not: "sixchr" is 75, "welcome" is 50 on the start
// stone and 40 on the others. The eight-character row has 50 for both, so the two sizes must be
// checked apart. The Hindi text is three code points but nine bytes and stays at 75.
TEST(JumpContent, LongTextsAreSmaller) {
    const struct {
        const char* text;
        float start, stone;
    } rows[] = {{"b", 75, 75}, {"until", 75, 75}, {"sixchr", 75, 75}, {"welcome", 50, 40}, {"eightchr", 50, 50},
                {"\u091C\u094D\u091E", 75, 75}};
    for (const auto& r : rows) {
        EXPECT_EQ(jumpStartTextSize(r.text), r.start) << r.text;
        EXPECT_EQ(jumpStoneTextSize(r.text), r.stone) << r.text;
    }
}

namespace {

// The hint K.png stands once in each line, at a different place: first, third, then second. The
// tests below edit this text by exact match, line breaks included, so a change to its layout must
// be carried into their `from` strings.
const char* const kEntry = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>Kiwi</key><dict>
  <key>Hint</key><string>K.png</string>
  <key>StonLine1</key><dict><key>Image1</key><string>K.png</string><key>Image2</key><string>a.png</string></dict>
  <key>StonLine2</key><dict><key>Image1</key><string>b.png</string><key>Image2</key><string>c.png</string><key>Image3</key><string>K.png</string></dict>
  <key>StonLine3</key><dict><key>Image1</key><string>d.png</string><key>Image2</key><string>K.png</string></dict>
</dict></dict></plist>)";

// The fixture with `from` replaced by `to`.
ValueMap entryWith(const std::string& from, const std::string& to) {
    std::string text = kEntry;
    // Only the first match is replaced. An empty `from` keeps the fixture whole; one that is not
    // found makes std::string::replace throw, so a stale search string cannot pass unnoticed.
    if (!from.empty()) text.replace(text.find(from), from.size(), to);
    return parsePlist(text).asMap();
}

} // namespace

TEST(JumpFruit, RowsAreReadInFileOrderOrTurnedByTheLowestBit) {
    const FruitRead read = readFruitEntry(entryWith("", ""), "Kiwi", "fixture");
    ASSERT_TRUE(read.check.ok) << read.check.problem;
    EXPECT_EQ(read.entry.hint, "K.png");
    using Rows = std::array<std::vector<std::string>, 3>;
    EXPECT_EQ(fruitStoneOrder(read.entry, false), (Rows{{{"K.png", "a.png"}, {"b.png", "c.png", "K.png"}, {"d.png", "K.png"}}}));
    // The turn moves the first picture to the end and is not a reversal. Only the line of three
    // can show it: b, c, K becomes c, K, b, where a reversal would give K, c, b.
    EXPECT_EQ(fruitStoneOrder(read.entry, true), (Rows{{{"a.png", "K.png"}, {"c.png", "K.png", "b.png"}, {"K.png", "d.png"}}}));
}

TEST(JumpFruit, BadEntriesAreLogged) {
    const struct {
        const char* from;
        const char* to;
        const char* key;
        const char* why;
    } rows[] = {
        {"", "", "Plum", "no entry"},
        {"<key>Hint</key>", "<key>Hunt</key>", "Kiwi", "no \"Hint\" picture"},
        {"<key>StonLine2</key>", "<key>StoneLine2</key>", "Kiwi", "no \"StonLine2\" dictionary"},
        {"<key>Image3</key><string>K.png</string>", "", "Kiwi", "\"StonLine2\" has no picture \"Image3\""},
        {"<key>Image2</key><string>K.png</string></dict>\n</dict>", "<key>Image2</key><string>e.png</string></dict>\n</dict>",
         "Kiwi", "\"StonLine3\" does not hold the hint exactly once"},
        {"<string>a.png</string>", "<string>K.png</string>", "Kiwi", "\"StonLine1\" does not hold the hint exactly once"},
        {"<string>d.png</string>", "<integer>4</integer>", "Kiwi", "\"StonLine3\" has no picture \"Image1\""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        clearLoggedLines();
        const FruitRead read = readFruitEntry(entryWith(r.from, r.to), r.key, "fixture");
        EXPECT_FALSE(read.check.ok);
        // The expected line is put together from the key and the source name "fixture" passed to
        // readFruitEntry, so it also checks that both reach the log.
        EXPECT_TRUE(logContains(std::string("bad content ") + r.key + " in fixture: " + r.why));
    }
}

// Without a map and a source name, readFruitEntry finds the content itself. EXPECT lets all three
// keys report their problem in one run.
TEST(JumpFruit, TheShippedEntriesPass) {
    for (const char* key : {"Banana", "Grapes", "Orange"}) {
        const FruitRead read = readFruitEntry(key);
        EXPECT_TRUE(read.check.ok) << key << ": " << read.check.problem;
    }
}
