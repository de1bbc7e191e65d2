// The embedded worksheet catalogue: counts, shapes, draws, fades and spot rows.

#include "router/catalogue_data.h"
#include "router/scene_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace {

// Worksheet numbers of 1..5200 that open no scene, by block of 100; every other
// block holds 100 rows.
const std::map<int, std::vector<int>> kMissingByBlock = {
    {1, {99, 100}},
    {101, {106, 107, 111, 112}},
    {501, {556, 585, 598}},
    {601, {604}},
    {901, {913}},
    {1101, {1172, 1173}},
    {1601, {1615}},
    {2401, {2444}},
    {2601, {2603, 2604, 2653, 2654, 2675}},
    {3301, {3395}},
    {3401, {3404, 3412, 3429, 3434, 3440, 3454}},
    {3601, {3612}},
    {4001, {4012}},
};

// Parse errors are reported one by one without stopping, so a single run lists every bad line. The
// row count follows from the gaps: 5200 numbers less the 29 in kMissingByBlock gives 5171. Adding
// or removing a row means changing both the table and this number.
TEST(Catalogue, EmbeddedTextParsesWithoutErrors) {
    const ParsedCatalogue& cat = catalogue();
    for (const CatalogueError& e : cat.errors)
        ADD_FAILURE() << "catalogue.tsv line " << e.line << ": " << e.message;
    EXPECT_EQ(cat.rows.size(), 5171u);
}

TEST(Catalogue, RowsPerBlockOfHundred) {
    const ParsedCatalogue& cat = catalogue();
    // The last block starts at 5101 and ends at 5200, so the 52 blocks together look up every
    // number in the range exactly once.
    for (int first = 1; first <= 5101; first += 100) {
        SCOPED_TRACE(first);
        auto it = kMissingByBlock.find(first);
        // A block that the table does not list is expected to be complete, so its list of gaps is
        // empty.
        const std::vector<int> expectMissing = it == kMissingByBlock.end() ? std::vector<int>{} : it->second;
        std::vector<int> missing;
        int rows = 0;
        for (int n = first; n < first + 100; ++n) {
            if (findCatalogueRow(n))
                ++rows;
            else
                missing.push_back(n);
        }
        // The numbers are compared and not just counted, so a failure names the worksheet. They
        // are collected in ascending order, so the lists in kMissingByBlock have to be ascending
        // too. For block 101 the gaps are 106, 107, 111 and 112, which leaves 96 rows.
        EXPECT_EQ(missing, expectMissing);
        EXPECT_EQ(rows, 100 - static_cast<int>(expectMissing.size()));
    }
    // Nothing outside 1..5200.
    for (int n : {-5, 0, 5201, 10000})
        EXPECT_EQ(findCatalogueRow(n), nullptr) << n;
    // The two ends of the row list are the lowest and the highest worksheet number.
    EXPECT_EQ(cat.rows.front().worksheet, 1);
    EXPECT_EQ(cat.rows.back().worksheet, 5200);
}

TEST(Catalogue, EveryRowFitsItsSceneClass) {
    // This goes over rows that have already been parsed: a line can be well formed and still give
    // its scene class arguments that the class does not take. Each such row becomes its own
    // failure with its line number.
    for (const CatalogueError& e : checkCatalogueRows(catalogue().rows))
        ADD_FAILURE() << "catalogue.tsv line " << e.line << ": " << e.message;
}

TEST(Catalogue, LastBlockIsAllLetterTracing) {
    for (int n = 5101; n <= 5200; ++n) {
        const CatalogueRow* row = findCatalogueRow(n);
        // The row is dereferenced next, so a missing one has to end the test here and not merely
        // be noted.
        ASSERT_NE(row, nullptr) << n;
        EXPECT_EQ(row->sceneClass, "Letter_Tracing") << n;
    }
}

// One row whose arguments depend on a random number r. The expected arguments are written as
// describeArgs prints them, so a character argument appears as its code and its sign, as in 61
// ('=').
struct DrawCase {
    int worksheet;
    // Part of what a row specifies: the same range drawn from the other generator counts as a
    // mismatch.
    RandomDraw::Source source;
    // Both ends are included, and the range may start at 0, 1 or higher. The arguments need not
    // follow r one for one: worksheet 1312 has ten draws but goes from Game_5 to Game_16, and 3049
    // has five draws that go from 1 to 9. The table fixes the two ends only, not the values
    // between them.
    int low, high;          // range of r
    const char* atLow;      // arguments for r = low
    const char* atHigh;     // arguments for r = high
};

// Every random row, with the arguments at both ends of its draw.
const DrawCase kDraws[] = {
    {551, RandomDraw::EngineUniform, 1, 3, "\"Game_31\"", "\"Game_33\""},
    {1264, RandomDraw::EngineUniform, 1, 3, "1, 2", "3, 2"},
    {1269, RandomDraw::EngineUniform, 1, 5, "1, 2", "5, 2"},
    {1312, RandomDraw::EngineUniform, 1, 10, "\"Game_5\"", "\"Game_16\""},
    {1313, RandomDraw::EngineUniform, 1, 10, "1, 2", "10, 2"},
    {1352, RandomDraw::EngineUniform, 1, 5, "1, 15", "5, 15"},
    {1387, RandomDraw::EngineUniform, 1, 6, "\"Game_21\"", "\"Game_26\""},
    {1388, RandomDraw::EngineUniform, 1, 6, "5, 15", "10, 15"},
    {1933, RandomDraw::EngineUniform, 0, 25, "\"phonics_capital_later_A\"", "\"phonics_capital_later_Z\""},
    {1934, RandomDraw::Arc4Random, 0, 25, "1, \"A\", true", "1, \"Z\", true"},
    {1935, RandomDraw::EngineUniform, 0, 25, "\"phonics_capital_later_A\"", "\"phonics_capital_later_Z\""},
    {2524, RandomDraw::EngineUniform, 1, 10, "\"Game_2\"", "\"Game_15\""},
    {2530, RandomDraw::EngineUniform, 1, 5, "\"Game_16\"", "\"Game_20\""},
    {2537, RandomDraw::EngineUniform, 1, 6, "\"Game_20\"", "\"Game_25\""},
    {2538, RandomDraw::EngineUniform, 1, 10, "\"Game_16\"", "\"Game_25\""},
    {2539, RandomDraw::EngineUniform, 1, 10, "1, 15", "10, 15"},
    {2543, RandomDraw::EngineUniform, 1, 3, "1, 2", "3, 2"},
    {2545, RandomDraw::EngineUniform, 1, 5, "\"Game_2\"", "\"Game_5\""},
    {2546, RandomDraw::EngineUniform, 1, 5, "1, 2", "5, 2"},
    {2548, RandomDraw::EngineUniform, 6, 10, "\"Game_11\"", "\"Game_15\""},
    {2549, RandomDraw::EngineUniform, 1, 6, "5, 15", "10, 15"},
    {2553, RandomDraw::EngineUniform, 1, 10, "\"Game_2\"", "\"Game_15\""},
    {2554, RandomDraw::EngineUniform, 1, 10, "1, 2", "10, 2"},
    {2556, RandomDraw::EngineUniform, 1, 5, "\"Game_16\"", "\"Game_20\""},
    {2557, RandomDraw::EngineUniform, 1, 5, "1, 15", "5, 15"},
    {2561, RandomDraw::EngineUniform, 1, 10, "\"Game_16\"", "\"Game_25\""},
    {2562, RandomDraw::EngineUniform, 1, 10, "1, 15", "10, 15"},
    {2783, RandomDraw::EngineUniform, 0, 25, "\"phonics_capital_later_A\"", "\"phonics_capital_later_Z\""},
    {2784, RandomDraw::Arc4Random, 0, 25, "1, \"A\", true", "1, \"Z\", true"},
    {2785, RandomDraw::EngineUniform, 0, 25, "\"phonics_capital_later_A\"", "\"phonics_capital_later_Z\""},
    {2786, RandomDraw::EngineUniform, 0, 25, "\"phonics_small_later_A\"", "\"phonics_small_later_Z\""},
    {2787, RandomDraw::Arc4Random, 0, 25, "1, \"a\", true", "1, \"z\", true"},
    {2788, RandomDraw::EngineUniform, 0, 25, "\"phonics_small_later_A\"", "\"phonics_small_later_Z\""},
    {3049, RandomDraw::EngineUniform, 0, 4, "1", "9"},
    {3057, RandomDraw::EngineUniform, 1, 5, "1, 2", "5, 2"},
    {3066, RandomDraw::EngineUniform, 1, 5, "6, 2", "10, 2"},
    {3115, RandomDraw::EngineUniform, 1, 10, "1, 15", "10, 15"},
    {3178, RandomDraw::EngineUniform, 1, 10, "11, 15", "20, 15"},
    {3209, RandomDraw::Arc4Random, 0, 8, "1, 61 ('=')", "9, 61 ('=')"},
    {3646, RandomDraw::Arc4Random, 0, 9, "\"Number_31\"", "\"Number_40\""},
    {3647, RandomDraw::EngineUniform, 1, 10, "21, 15", "30, 15"},
    {3653, RandomDraw::EngineUniform, 1, 10, "\"COUNTING_21\"", "\"COUNTING_30\""},
    {3654, RandomDraw::Arc4Random, 0, 9, "\"Number_21\"", "\"Number_30\""},
    {3680, RandomDraw::EngineUniform, 1, 7, "\"COUNTING_41\"", "\"COUNTING_47\""},
    {3681, RandomDraw::Arc4Random, 0, 9, "\"41\", 5", "\"50\", 5"},
    {3685, RandomDraw::EngineUniform, 1, 5, "\"Game_17\"", "\"Game_21\""},
    {3686, RandomDraw::EngineUniform, 1, 5, "\"Game_13\"", "\"Game_17\""},
    {3693, RandomDraw::Arc4Random, 0, 4, "\"Game_21\"", "\"Game_25\""},
    {3694, RandomDraw::EngineUniform, 1, 5, "\"Game_22\"", "\"Game_26\""},
    {3949, RandomDraw::Arc4Random, 0, 10, "50, 61 ('=')", "60, 61 ('=')"},
    {4043, RandomDraw::Arc4Random, 0, 54, "1, 61 ('=')", "55, 61 ('=')"},
    {4044, RandomDraw::Arc4Random, 0, 89, "1", "90"},
    {4282, RandomDraw::Arc4Random, 0, 17, "\"Count_02\"", "\"Count_19\""},
    {4283, RandomDraw::Arc4Random, 0, 14, "1", "15"},
    {4284, RandomDraw::Arc4Random, 0, 19, "1", "20"},
    {4285, RandomDraw::Arc4Random, 0, 24, "1, 61 ('=')", "25, 61 ('=')"},
    {4459, RandomDraw::Arc4Random, 0, 39, "1, 61 ('=')", "40, 61 ('=')"},
    {4460, RandomDraw::Arc4Random, 0, 49, "1, 61 ('=')", "50, 61 ('=')"},
    {4484, RandomDraw::Arc4Random, 0, 7, "\"Count_02\"", "\"Count_09\""},
    {4485, RandomDraw::Arc4Random, 0, 9, "1", "10"},
    {4642, RandomDraw::Arc4Random, 0, 9, "21, 61 ('=')", "30, 61 ('=')"},
    {4643, RandomDraw::Arc4Random, 0, 9, "21", "30"},
    {4644, RandomDraw::Arc4Random, 0, 9, "31, 61 ('=')", "40, 61 ('=')"},
    {4645, RandomDraw::Arc4Random, 0, 9, "31", "40"},
    {4646, RandomDraw::Arc4Random, 0, 9, "41, 61 ('=')", "50, 61 ('=')"},
    {4647, RandomDraw::Arc4Random, 0, 9, "41", "50"},
    {4648, RandomDraw::Arc4Random, 0, 9, "51, 61 ('=')", "60, 61 ('=')"},
    {4649, RandomDraw::Arc4Random, 0, 9, "51", "60"},
    {4650, RandomDraw::Arc4Random, 0, 9, "61, 61 ('=')", "70, 61 ('=')"},
    {4651, RandomDraw::Arc4Random, 0, 9, "61", "70"},
    {4652, RandomDraw::Arc4Random, 0, 9, "71, 61 ('=')", "80, 61 ('=')"},
    {4653, RandomDraw::Arc4Random, 0, 9, "71", "80"},
    {4654, RandomDraw::Arc4Random, 0, 9, "81, 61 ('=')", "90, 61 ('=')"},
    {4655, RandomDraw::Arc4Random, 0, 9, "81", "90"},
    {4656, RandomDraw::Arc4Random, 0, 8, "91, 61 ('=')", "99, 61 ('=')"},
    {4657, RandomDraw::Arc4Random, 0, 8, "91", "99"},
};

TEST(Catalogue, RandomRowsAreExactlyTheListedOnes) {
    // The comparison works in both directions: a random row missing from kDraws fails, and so does
    // a listed worksheet that has become fixed. Since the next test walks kDraws, this is what
    // makes it cover every random row.
    std::set<int> expected;
    for (const DrawCase& d : kDraws)
        expected.insert(d.worksheet);
    std::set<int> got;
    int upTo3600 = 0, arc4UpTo3600 = 0;
    for (const CatalogueRow& row : catalogue().rows) {
        if (!row.random)
            continue;
        got.insert(row.worksheet);
        if (row.worksheet <= 3600) {
            ++upTo3600;
            // The comparison yields 0 or 1, so the sum counts the rows of that source. Up to
            // worksheet 3600 these are 1934, 2784, 2787 and 3209.
            arc4UpTo3600 += row.random->source == RandomDraw::Arc4Random;
        }
    }
    EXPECT_EQ(got, expected);
    // Of the 76 rows, 39 lie at or below worksheet 3600 and 37 above it. All three totals have to
    // change together with kDraws when a random row is added or removed in the lower part.
    EXPECT_EQ(got.size(), 76u);
    EXPECT_EQ(upTo3600, 39);
    EXPECT_EQ(arc4UpTo3600, 4);
}

TEST(Catalogue, RandomRowsResolveAtBothEndsOfTheirDraw) {
    for (const DrawCase& d : kDraws) {
        SCOPED_TRACE(d.worksheet);
        const CatalogueRow* row = findCatalogueRow(d.worksheet);
        ASSERT_NE(row, nullptr);
        // A row without a draw would make the following lines read an empty optional, so the test
        // stops here.
        ASSERT_TRUE(row->random.has_value());
        EXPECT_EQ(row->random->source, d.source);
        EXPECT_EQ(row->random->lowest(), d.low);
        EXPECT_EQ(row->random->highest(), d.high);
        // resolveArgs puts a given r into the row's arguments without drawing anything, which
        // makes both ends testable without any randomness.
        auto low = resolveArgs(*row, d.low);
        auto high = resolveArgs(*row, d.high);
        // Both results are dereferenced below, so neither may be empty.
        ASSERT_TRUE(low && high);
        EXPECT_EQ(describeArgs(*low), d.atLow);
        EXPECT_EQ(describeArgs(*high), d.atHigh);
        // The general check of the rows is repeated here on the resolved arguments, because these
        // are what the scene class finally receives.
        EXPECT_EQ(checkSceneArgs(row->sceneClass, *low), "");
        EXPECT_EQ(checkSceneArgs(row->sceneClass, *high), "");
        // Just outside the draw there is nothing.
        EXPECT_FALSE(resolveArgs(*row, d.low - 1));
        // Values outside the range give no arguments at all; they are not moved to the nearest
        // end. For worksheet 1264 with r from 1 to 3, both 0 and 4 are refused, and for a draw
        // that starts at 0 the lower probe is -1.
        EXPECT_FALSE(resolveArgs(*row, d.high + 1));
    }
}

TEST(Catalogue, OnlyTwoRowsFadeIn) {
    std::vector<int> fades;
    for (const CatalogueRow& row : catalogue().rows)
        if (row.fade)
            fades.push_back(row.worksheet);
    // The numbers are collected in catalogue order, so this list has to be in that order as well.
    // A third fading row fails here with its number.
    EXPECT_EQ(fades, (std::vector<int>{3479, 3600}));
    EXPECT_EQ(findCatalogueRow(3479)->sceneClass, "house_lock_jigso");
    EXPECT_EQ(describeArgs(findCatalogueRow(3479)->args), "80");
    EXPECT_EQ(findCatalogueRow(3600)->sceneClass, "road_jigso");
    EXPECT_EQ(describeArgs(findCatalogueRow(3600)->args), "33");
}

// One row with fixed arguments and no fade. Random and fading rows do not belong in the table,
// because the test requires both properties to be absent; they have tests of their own.
struct SpotCase {
    int worksheet;
    const char* sceneClass;
    // Written the way describeArgs prints arguments: text in quotes, arrays in square brackets,
    // numbers and truth values bare. The raw strings keep those quotes as part of the expected
    // text, so they must not be taken out as if they were only C++ delimiters.
    const char* args;
};

// Rows across all blocks, in the catalogue's own notation.
const SpotCase kSpots[] = {
    {1, "Flash_Card", R"("FC_EYE")"},
    {16, "FlipCards_Pattern_1", R"("ORGAN")"},
    {32, "pulka_bath_view", ""},
    {38, "New_Small_Big", R"(["Small_Big1"], 0, 1)"},
    {66, "New_Small_Big", R"(["Hoy_Cool"], 0, 1)"},
    {90, "Flash_Card", R"("FC_MUSIC_INSTUMENT")"},
    {101, "Flash_Card", R"("FC_WINTER")"},
    {183, "JumpAndCollect", R"(6, "Banana", false)"},
    {201, "pulka_bubble", R"("Papaya")"},
    {301, "odd_one_out_tv", R"(13, 1, 4)"},
    {401, "cloud_worksheet", R"("Later_H")"},
    {501, "bannyhole_worksheet", R"(2, 2)"},
    {550, "FlipCards_Pattern_1", R"("ORGAN")"},
    {557, "Bhel_Maker", ""},
    {601, "new_road_select_answer", R"("Game_34")"},
    {701, "Car_Reparing_Jigshow", R"("Game_13")"},
    {801, "cloud_worksheet", R"("carrot")"},
    {901, "flashcard_alphabet", R"("Boat")"},
    {1001, "Pylka_Boat", R"("Game_27")"},
    {1101, "bubble_worksheet", R"("phonics_capital_later_O")"},
    {1104, "JumpAndCollect", R"(1, "Q", true)"},
    {1107, "Tracing_Shape_1", "1"},
    {1131, "Tracing_Shape_16", "5"},
    {1174, "Letter_Tracing", R"("CAPITAL_L", 4)"},
    {1201, "Letter_Tracing", R"("CAPITAL_V", 4)"},
    {1301, "Flash_Card", R"("FC_NUMBER_HAND_10")"},
    {1401, "new_tijori_select_answer", R"("Game_39")"},
    {1501, "new_car_select_answer", R"("Game_13")"},
    {1601, "flashcard_alphabet", R"("float")"},
    {1701, "Flash_Card", R"("FC_CAPITAL_C")"},
    {1801, "Snail_TrainFill", R"("Game_15")"},
    {1901, "football_worksheet", R"(23, 5)"},
    {2001, "bubble_shankh_worksheet", R"("phonics_small_later_J")"},
    {2101, "bubble_shankh_worksheet", R"("phonics_small_later_Y")"},
    {2201, "Letter_Tracing", R"("CAPITAL_L", 4)"},
    {2301, "bubble_shankh_worksheet", R"("phonics_please")"},
    {2401, "cloud_worksheet", R"("phonics_run")"},
    {2501, "JigsawPuzzel", R"("Taxi")"},
    {2601, "new_road_select_answer", R"("Leg")"},
    {2701, "ColorFill", "7"},
    {2801, "Letter_Tracing", R"("CAPITAL_F", 4)"},
    {2861, "school_sentence", R"(["ARTICLE_A_1", "Game_10", "Game_6"], 0, 3)"},
    {2872, "SentenceMaking", R"(["Game_1", "Game_2", "Game_3", "Game_5"], 0, 4)"},
    {2901, "Flash_Card", R"("FC_HINDI_VOVEL_U")"},
    {3001, "Pylka_Boat", R"("Number_19")"},
    {3068, "Tijori_Tence_Once", R"(11, 61 ('='))"},
    {3101, "Tens_Ones_Units", "20"},
    {3201, "Letter_Tracing", R"("NUMBER_23", 1)"},
    {3301, "New_Small_Big", R"(["Odd_Even_2"], 0, 1)"},
    {3360, "New_Small_Big", R"(["0_1", "2_3", "4_5", "6_7", "8_9", "10_11"], 0, 6)"},
    {3401, "Magic_FillBlanks", R"("_IP_1", 1)"},
    {3422, "school_sentence", R"(["WORD_US_UT_1", "WORD_US_UT_1"], 0, 2)"},
    {3501, "school_sentence", R"(["THESE_1", "THOSE_1", "THESE_2"], 0, 3)"},
    {3601, "flashcard_alphabet", R"("raw")"},
    {3622, "Tijori_Tence_Once", R"(31, 61 ('='))"},
    {3679, "Car_Reparing_MatchPair", R"("NUMBER_41_TO_50_3")"},
    {3688, "SentenceMaking", R"(["WORD_NUMBER_16_17", "WORD_NUMBER_18_19", "WORD_NUMBER_16_20"], 0, 3)"},
    {3701, "football_worksheet", "10, 19"},
    {3801, "ballon_worksheet", "41, 15"},
    {3881, "CricketView", R"("71", 5)"},
    {3901, "ballon_worksheet", "66, 15"},
    {3970, "New_Small_Big", R"(["One_many"], 0, 1)"},
    {4001, "sorting_patten_pichkari", "60, 1, 1"},
    {4011, "Magic_FillBlanks", R"("_CK_3", 1)"},
    {4013, "blank_ex", "154, 1, 4"},
    {4018, "Magic_FillBlanks", R"("SH_1", 1)"},
    {4027, "SentenceMaking", R"(["WORD_MIX_3", "WORD_MIX_2", "WORD_MIX_3"], 0, 3)"},
    {4036, "Ascending_Descending", R"("Game_4", 1)"},
    {4074, "school_sentence", R"(["SUB_20_10", "SUB_24_11", "SUB_23_12", "SUB_25_11"], 0, 4)"},
    {4076, "SentenceMaking", R"(["SUB_17_12", "SUB_21_02", "SUB_13_10", "SUB_24_13"], 0, 4)"},
    {4100, "ballon_worksheet", "6, 18"},
    {4101, "Flash_Card", R"("FC_NUMBER_COUNT_49")"},
    {4201, "JigsawPuzzel", R"("Spinach")"},
    {4294, "TV_MissingNumber", R"("ASCENDING_1", 2)"},
    {4301, "Ascending_Descending", R"("Game_3", 1)"},
    {4315, "Letter_Tracing", R"("NUMBER_44", 1)"},
    {4401, "ColorFill", "234"},
    {4526, "bubble_worksheet", R"("number_27")"},
    {4527, "bubble_worksheet", R"("number_27")"},
    {4600, "bannyhole_worksheet", "33, 15"},
    {4601, "ballon_worksheet", "33, 15"},
    {4683, "JumpAndCollect", R"(4, "14", false)"},
    {4816, "ballon_worksheet", "36, 16"},
    {4937, "Run_And_Jump", R"("NUMBER_NAME_52", 5)"},
    {5001, "Snail_TrainFill", R"("NUMBER_NAME_73")"},
    {5085, "Letter_Tracing", R"("NUMBER_51", 3)"},
    {5086, "Letter_Tracing", R"("NUMBER_52", 1)"},
    {5101, "Letter_Tracing", R"("NUMBER_57", 1)"},
    {5199, "Letter_Tracing", R"("NUMBER_89", 3)"},
    {5200, "Letter_Tracing", R"("NUMBER_90", 1)"},
};

TEST(Catalogue, SpotRows) {
    for (const SpotCase& c : kSpots) {
        // The worksheet number is attached to each failure, since the checks below print only the
        // values that differ.
        SCOPED_TRACE(c.worksheet);
        const CatalogueRow* row = findCatalogueRow(c.worksheet);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->sceneClass, c.sceneClass);
        // A row that had gained a random draw would have arguments that still depend on r, so
        // comparing its plain args would prove little.
        EXPECT_FALSE(row->random.has_value());
        EXPECT_FALSE(row->fade);
        EXPECT_EQ(describeArgs(row->args), c.args);
    }
}

// The spot rows compare printed text only. Here the kind of the value counts as well, on three
// rows of that same table.
TEST(Catalogue, TypedValuesOfCharBoolAndArrayRows) {
    const CatalogueRow* tens = findCatalogueRow(3068);
    ASSERT_NE(tens, nullptr);
    // The character has to arrive as a character and not as the number 61, although its printed
    // form contains that number.
    EXPECT_EQ(tens->args[1], CatalogueArg::makeChar('='));
    const CatalogueRow* jump = findCatalogueRow(1104);
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->args[2], CatalogueArg::makeBool(true));
    const CatalogueRow* keys = findCatalogueRow(3360);
    ASSERT_NE(keys, nullptr);
    // The kind is asserted first, because texts is meaningful only for an array of texts.
    ASSERT_EQ(keys->args[0].kind, CatalogueArg::TextArray);
    EXPECT_EQ(keys->args[0].texts.size(), 6u);
    // The last argument equals the number of texts in the array, here six; 3422, 3501 and 4074
    // among the spot rows show the same pattern with 2, 3 and 4.
    EXPECT_EQ(keys->args[2], CatalogueArg::makeInt(6));
}

// Hindi keys are the exact UTF-8 bytes the content files use.
TEST(Catalogue, HindiKeysByteForByte) {
    const struct {
        int worksheet;
        // Position of the checked text within the row's arguments, counted from 0.
        size_t arg;
        // Given as escapes so that neither an editor nor the compiler's source encoding can alter
        // them. A hex escape in C++ takes in every hex digit that follows, so a digit or a letter
        // from a to f placed right after one would be swallowed; a colon or another backslash ends
        // it properly.
        const char* bytes;
    } cases[] = {
        {2889, 0, "\xE0\xA4\x85"},                                       // CricketView, a
        {2924, 0, "Hindi_\xE0\xA4\x8E"},                                 // short e U+090E, as written
        {2939, 0, "\xE0\xA4\x85\xE0\xA4\x82"},                           // a + anusvara
        {4418, 0, "HINDI_\xE0\xA4\x85\xE0\xA4\x82"},                     // a + anusvara U+0902
        {4419, 0, "HINDI_\xE0\xA4\x85:"},                                // a + ASCII colon
        {4427, 0, "FC_HINDI_\xE0\xA4\xA7"},                              // dha U+0927
        {4440, 0, "FC_HINDI_\xE0\xA4\xA7\xE0\xA4\xA7"},                  // dha twice
        {4501, 0, "HINDI_\xE0\xA4\xA6"},                                 // da
        {4517, 0, "HINDI_\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7"},         // ka virama ssa
        {4518, 0, "HINDI_\xE0\xA4\x9C\xE0\xA5\x8D\xE0\xA4\x9E"},         // ja virama nya
        {4699, 0, "Hindi_\xE0\xA4\x9B"},                                 // capital H
        {4700, 0, "hindi_\xE0\xA4\x9B"},                                 // small h
        {4701, 0, "\xE0\xA4\x9B"},                                       // Run_And_Jump, cha
        {4843, 0, "HINDI_\xE0\xA4\x85:"},
        {4909, 0, "HINDI_\xE0\xA4\xA4\xE0\xA5\x8D\xE0\xA4\xB0"},         // ta virama ra
        {4916, 0, "HINDI_\xE0\xA4\xB6\xE0\xA5\x8D\xE0\xA4\xB0"},         // sha virama ra
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.worksheet);
        const CatalogueRow* row = findCatalogueRow(c.worksheet);
        ASSERT_NE(row, nullptr);
        // Guards the index used in the next two lines; a row with too few arguments ends the test
        // instead of being read past its end.
        ASSERT_GT(row->args.size(), c.arg);
        EXPECT_EQ(row->args[c.arg].kind, CatalogueArg::Text);
        // The comparison is exact, with no folding of case or normalising of characters. The
        // prefixes Hindi_, hindi_ and HINDI_ are therefore three different keys, and a key ending
        // in an ASCII colon differs from one ending in the anusvara, however alike they look on
        // screen.
        EXPECT_EQ(row->args[c.arg].text, c.bytes);
    }
    // Printing passes the bytes through unchanged between the quotes and does not turn them into
    // escapes.
    EXPECT_EQ(describeArgs(findCatalogueRow(4911)->args), "\"HINDI_\xE0\xA4\xA4\xE0\xA5\x8D\xE0\xA4\xB0\", 3");
}

// router/scene_classes.txt lists the classes the catalogue opens, sorted; each has
// a shape, and the shape table holds no class that nothing opens.
TEST(Catalogue, SceneClassListMatchesTheRows) {
    // The set removes repeats, since many rows open the same class, and keeps the names in byte
    // order. That is the order the text file must follow: capitals come before small letters, so
    // Letter_Tracing stands ahead of ballon_worksheet.
    std::set<std::string> opened;
    for (const CatalogueRow& row : catalogue().rows)
        opened.insert(row.sceneClass);

    // The path is joined from two adjacent literals, so the build has to define ROUTER_SOURCE_DIR
    // as a quoted string.
    std::ifstream in(ROUTER_SOURCE_DIR "/scene_classes.txt");
    ASSERT_TRUE(in.good());
    std::vector<std::string> listed;
    // Each line is taken whole. A newline at the end of the file adds no entry, but a blank line
    // or a trailing space counts as a name, or as part of one, and fails the comparison.
    for (std::string line; std::getline(in, line);)
        listed.push_back(line);
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    // A sorted list may still hold the same name twice in a row, so repeats need their own check.
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size());
    // Comparing as vectors makes order count as well as content. The two checks before it only
    // make the cause of a mismatch easier to see.
    EXPECT_EQ(std::vector<std::string>(opened.begin(), opened.end()), listed);

    std::set<std::string> shaped;
    for (const SceneShape& s : sceneShapes())
        shaped.insert(std::string(s.sceneClass));
    EXPECT_EQ(shaped, opened);
    // Opening a new class therefore takes four changes: a row, a line in the list, a shape and
    // this count.
    EXPECT_EQ(opened.size(), 80u);
}

} // namespace
