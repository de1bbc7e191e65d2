// The catalogue reader and the shape check on small texts.

#include "router/catalogue_data.h"
#include "router/scene_shapes.h"

#include <gtest/gtest.h>

namespace {

// One line of catalogue text and what the reader must make of it. The args are compared in printed
// form, which also shows the kind: text is quoted, a char prints as its code and character (61 as
// 61 ('=')), a key list stands in brackets. An argument still waiting for its draw prints as an
// empty value, so I:r+4 gives 0 and ?T gives "".
struct GoodCase {
    const char* line;
    int worksheet;
    const char* sceneClass;
    const char* args; // describeArgs of the row's args (placeholders included)
    bool random;
    bool fade;
};

TEST(CatalogueParse, ReadsEveryFieldKind) {
    const GoodCase cases[] = {
        {"1\tFlash_Card\tT:FC_EYE", 1, "Flash_Card", "\"FC_EYE\"", false, false},
        {"32\tpulka_bath_view", 32, "pulka_bath_view", "", false, false},
        {"3\tballon_worksheet\tI:1\tI:17", 3, "ballon_worksheet", "1, 17", false, false},
        {"183\tJumpAndCollect\tI:6\tT:Banana\tB:false", 183, "JumpAndCollect", "6, \"Banana\", false", false,
         false},
        {"3068\tTijori_Tence_Once\tI:11\tC:61", 3068, "Tijori_Tence_Once", "11, 61 ('=')", false, false},
        {"3422\tschool_sentence\tA:WORD_US_UT_1|WORD_US_UT_1\tI:0\tI:2", 3422, "school_sentence",
         "[\"WORD_US_UT_1\", \"WORD_US_UT_1\"], 0, 2", false, false},
        {"3479\thouse_lock_jigso\tI:80\tfade:0.1", 3479, "house_lock_jigso", "80", false, true},
        {"1388\tballon_worksheet\tI:r+4\tI:15\trandom:engine:1..6", 1388, "ballon_worksheet", "0, 15", true,
         false},
        {"551\tNew_House_QusAns\t?T\trandom:engine:1..3\tpick:Game_31|Game_32|Game_33", 551, "New_House_QusAns",
         "\"\"", true, false},
        {"4427\tFlash_Card\tT:FC_HINDI_\xE0\xA4\xA7\r", 4427, "Flash_Card", "\"FC_HINDI_\xE0\xA4\xA7\"", false,
         false},
        {"7\tX\tT:a b;c,d\"e", 7, "X", "\"a b;c,d\"e\"", false, false},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.line);
        ParsedCatalogue p = parseCatalogue(c.line);
        // The streamed message is evaluated only when the assertion fails, so errors[0] is never
        // touched on an empty list.
        ASSERT_TRUE(p.errors.empty()) << p.errors[0].message;
        // An ASSERT leaves the whole test, which keeps rows[0] below from being read when no row
        // came back.
        ASSERT_EQ(p.rows.size(), 1u);
        const CatalogueRow& row = p.rows[0];
        EXPECT_EQ(row.worksheet, c.worksheet);
        EXPECT_EQ(row.sceneClass, c.sceneClass);
        EXPECT_EQ(describeArgs(row.args), c.args);
        // Only the presence of a draw is compared here; its source, range and slot are checked in
        // the resolve test.
        EXPECT_EQ(row.random.has_value(), c.random);
        EXPECT_EQ(row.fade, c.fade);
        EXPECT_EQ(row.line, 1);
    }
}

TEST(CatalogueParse, SkipsCommentsAndBlankLinesAndCountsLines) {
    ParsedCatalogue p = parseCatalogue("# header\n\n5\tA\tI:1\n# note\n9\tB\n");
    ASSERT_TRUE(p.errors.empty());
    ASSERT_EQ(p.rows.size(), 2u);
    EXPECT_EQ(p.rows[0].line, 3);
    EXPECT_EQ(p.rows[1].worksheet, 9);
    EXPECT_EQ(p.rows[1].line, 5);
}

struct BadCase {
    const char* text;
    int line;
    const char* message; // a part of the message
};

TEST(CatalogueParse, ReportsBadLinesWithTheirNumbers) {
    const BadCase cases[] = {
        {"x\tFlash_Card\tT:A", 1, "bad worksheet number"},
        {"0\tFlash_Card", 1, "bad worksheet number"},
        {"5201\tFlash_Card", 1, "bad worksheet number"},
        {"12", 1, "expected a worksheet number"},
        {"12\tBad Class", 1, "bad scene class"},
        {"12\tA\tI:1x", 1, "not an int"},
        {"12\tA\tI:99999999999", 1, "not an int"},
        {"12\tA\tC:200", 1, "char code"},
        {"12\tA\tB:yes", 1, "true or false"},
        {"12\tA\tA:a||b", 1, "empty key"},
        {"12\tA\tQ:1", 1, "unknown field"},
        {"12\tA\tT:x\t", 1, "unknown field"},
        {"12\tA\tfade:0.2", 1, "bad fade"},
        {"12\tA\tfade:0.1\tI:3", 1, "argument after"},
        {"12\tA\tI:r", 1, "without random"},
        {"12\tA\tI:2\trandom:engine:1..3", 1, "exactly one drawn argument"},
        {"12\tA\tI:r\tI:r\trandom:engine:1..3", 1, "exactly one drawn argument"},
        {"12\tA\tI:r\trandom:engine:3..1", 1, "bad engine range"},
        {"12\tA\tI:r\trandom:arc4random%0", 1, "bad arc4random modulus"},
        {"12\tA\tI:r\trandom:dice", 1, "unknown random source"},
        {"12\tA\tI:r*2\trandom:engine:1..3", 1, "bad formula"},
        {"12\tA\tI:r\trandom:engine:1..3\tpick:1|2|3", 1, "no pick list"},
        {"12\tA\t?T\trandom:engine:1..3", 1, "placeholder without pick"},
        {"12\tA\t?T\trandom:engine:1..3\tpick:a|b", 1, "2 values for 3 draws"},
        {"12\tA\t?I\trandom:arc4random%2\tpick:1|x", 1, "not an int"},
        {"12\tA\tpick:a", 1, "pick must follow random"},
        {"12\tA\tI:r+1\trandom:engine:1..2147483647", 1, "int range"},
        {"# c\n10\tA\n10\tB", 3, "repeated or out of order"},
        {"10\tA\n\n9\tB", 3, "repeated or out of order"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.text);
        ParsedCatalogue p = parseCatalogue(c.text);
        ASSERT_EQ(p.errors.size(), 1u);
        EXPECT_EQ(p.errors[0].line, c.line);
        // Only a fragment is searched for, so the wording around it may change without breaking
        // the case.
        EXPECT_NE(p.errors[0].message.find(c.message), std::string::npos) << p.errors[0].message;
    }
}

// The middle line has a bad int and is dropped alone, so worksheet 3 moves up to index 1 in the
// rows.
TEST(CatalogueParse, ABadLineDoesNotStopTheRest) {
    ParsedCatalogue p = parseCatalogue("1\tA\tI:1\n2\tB\tI:z\n3\tC\tI:3\n");
    ASSERT_EQ(p.errors.size(), 1u);
    EXPECT_EQ(p.errors[0].line, 2);
    ASSERT_EQ(p.rows.size(), 2u);
    EXPECT_EQ(p.rows[1].worksheet, 3);
}

// The drawn number r goes through the formula or the pick list. With I:r+4 over 1..6, r = 1 gives
// 5 and r = 6 gives 10, while 0 and 7 lie just outside and give no arguments. The pick list is
// indexed from the lowest draw, so r = 0 gives A and r = 2 gives C. A row without a draw accepts
// any r, here 12345.
TEST(CatalogueResolve, FillsTheDrawnArgumentAndRefusesOtherDraws) {
    ParsedCatalogue p = parseCatalogue("20\tJigsawPuzzel\tT:Game_8\n"
                                       "1388\tballon_worksheet\tI:r+4\tI:15\trandom:engine:1..6\n"
                                       "1934\tJumpAndCollect\tI:1\t?T\tB:true\trandom:arc4random%3\tpick:A|B|C\n");
    ASSERT_TRUE(p.errors.empty()) << p.errors[0].message;
    struct Case {
        int row, r;
        const char* args; // nullptr: no arguments for this r
    } cases[] = {
        {0, 12345, "\"Game_8\""},
        {1, 1, "5, 15"},
        {1, 6, "10, 15"},
        {1, 0, nullptr},
        {1, 7, nullptr},
        {2, 0, "1, \"A\", true"},
        {2, 2, "1, \"C\", true"},
        {2, -1, nullptr},
        {2, 3, nullptr},
    };
    for (const Case& c : cases) {
        // Row and draw are folded into one number for the failure trace: row 1 with r = 6 shows as
        // 1006.
        SCOPED_TRACE(c.row * 1000 + c.r);
        auto args = resolveArgs(p.rows[c.row], c.r);
        if (!c.args) {
            EXPECT_FALSE(args.has_value());
            // Skips the checks below, which dereference the result.
            continue;
        }
        ASSERT_TRUE(args.has_value());
        EXPECT_EQ(describeArgs(*args), c.args);
    }
    const RandomDraw& d = *p.rows[2].random;
    EXPECT_EQ(d.source, RandomDraw::Arc4Random);
    EXPECT_EQ(d.lowest(), 0);
    // A modulus of 3 draws 0 to 2, so the highest value is one less than the modulus.
    EXPECT_EQ(d.highest(), 2);
    // The slot counts arguments from 0: I:1 is slot 0 and the ?T placeholder slot 1.
    EXPECT_EQ(d.slot, 1);
}

// These lines all parse; what is tested is whether their arguments suit the named class. Messages
// count arguments from 1. Rows with a draw are checked with the drawn values filled in, which is
// why the last case names r = 1 in its message.
TEST(SceneShapes, CheckRejectsRowsThatDoNotFitTheirClass) {
    struct Case {
        const char* line;
        const char* message; // empty: fits
    } cases[] = {
        {"1\tFlash_Card\tT:FC_EYE", ""},
        {"1\tFlash_Card\tI:1", "takes text"},
        {"1\tFlash_Card", "takes 1 arguments"},
        {"1\tNo_Such_Scene\tT:x", "unknown scene class"},
        {"1\tTijori_Tence_Once\tI:11\tI:61", "takes char"},
        {"1\tJumpAndCollect\tI:1\tT:A\tI:1", "takes bool"},
        {"1\tNew_Small_Big\tA:a|b\tI:0\tI:2", ""},
        {"1\tNew_Small_Big\tA:a|b\tI:0\tI:3", "key count 3 for 2 keys"},
        {"1\tSentenceMaking\tA:a\tI:1\tI:1", "start index"},
        {"1\tschool_sentence\tA:k|k|k|k|k|k|k|k|k|k|k|k|k|k|k|k|k|k|k|k|k\tI:0\tI:21", "room for 20"},
        {"1\tballon_worksheet\tI:r\tI:2\trandom:engine:1..3", ""},
        {"1\tFlash_Card\t?T\trandom:engine:1..2\tpick:a|b", ""},
        {"1\tballon_worksheet\t?T\tI:2\trandom:engine:1..2\tpick:a|b", "r = 1: argument 1 is text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ParsedCatalogue p = parseCatalogue(c.line);
        ASSERT_TRUE(p.errors.empty()) << p.errors[0].message;
        std::string why = checkCatalogueRow(p.rows.at(0));
        // The fitting case needs its own branch, because searching for an empty string succeeds in
        // any message and would hide a wrong refusal.
        if (*c.message == '\0')
            EXPECT_EQ(why, "");
        else
            EXPECT_NE(why.find(c.message), std::string::npos) << why;
    }
}

} // namespace
