/*
 * Checks the small rules behind starting the app, the overlay, the mascot's reactions and the
 * shared level tables, mostly by running a table of inputs against expected results. The rule
 * functions are tested on their arguments alone. The tests on the globals write to arrays that
 * outlive them, so they call resetSharedGlobals to start from known values or to leave them
 * behind.
 */
#include "core/state/checked_index.h"
#include "core/state/globals.h"
#include "core/state/mascot_reactions.h"
#include "core/state/overlay_rules.h"
#include "core/state/start_rules.h"

#include <gtest/gtest.h>

TEST(StartRules, ClassNameGivesTheGradeOnlyOnAnExactMatch) {
    struct Case { const char* name; std::optional<int> want; };
    // Neither case nor spaces are forgiven: "Senior KG" fails on its capital and "senior KG " on
    // the trailing space. No match gives no value instead of a default grade.
    const Case cases[] = {{"Nursery", 1}, {"junior KG", 2}, {"senior KG", 3}, {"Todd Care", 4},
                          {"Senior KG", std::nullopt}, {"senior KG ", std::nullopt}, {"", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(standardForClassName(c.name), c.want) << c.name;
}

TEST(StartRules, RemainingTimeTakesTheLeadingDigits) {
    struct Case { const char* text; int want; };
    // Reading stops at the first character that isn't a digit, so "600s" gives 600. Text without
    // leading digits counts as no time left.
    const Case cases[] = {{"125", 125}, {"", 0}, {"0", 0}, {"abc", 0}, {"600s", 600}};
    for (const Case& c : cases) EXPECT_EQ(remainingSecondsFromText(c.text), c.want) << c.text;
}

TEST(OverlayRules, FitLongerSide) {
    struct Case { engine::Size size; float w, h, want; };
    // Only the longer side is compared with its limit: 200 wide into 100 gives 0.5, and 80 high
    // into 60 gives 0.75. For 150 x 120 the width fits into 160, so the scale stays 1 although the
    // height exceeds 100. Small pictures are never enlarged, and an empty size gives 1.
    const Case cases[] = {
        {{200, 100}, 100, 100, 0.5f}, {{50, 80}, 100, 60, 0.75f}, {{150, 120}, 160, 100, 1.0f},
        {{0, 0}, 100, 100, 1.0f},     {{40, 40}, 100, 100, 1.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(fitLongerSide(c.size, c.w, c.h), c.want) << c.size.width;
}

TEST(OverlayRules, LevelTargetBySubject) {
    struct Case { int subject; LevelTarget want; };
    // The pickers repeat every three subjects, so 1 and 4 share one, as do 2 and 5, and 3 and 6.
    // Numbers outside 1 to 6 go to the topic chooser.
    const Case cases[] = {{1, LevelTarget::PickerA}, {4, LevelTarget::PickerA}, {2, LevelTarget::PickerB},
                          {5, LevelTarget::PickerB}, {3, LevelTarget::PickerC}, {6, LevelTarget::PickerC},
                          {0, LevelTarget::TopicChooser}, {7, LevelTarget::TopicChooser},
                          {-3, LevelTarget::TopicChooser}};
    for (const Case& c : cases) EXPECT_EQ(levelTargetFor(c.subject), c.want) << c.subject;
}

TEST(MascotReactions, DrawRangesMatchTheirTables) {
    struct Case { const ReactionTable* table; int first, last; const char* firstName; const char* lastName; float idle; };
    // animationFor takes the drawn number itself, not an index from 0. The sad table draws from 1
    // to 3, so 1 gives "Tap_01", 3 gives "Tap_03" and 4 gives nullptr.
    const Case cases[] = {
        {&kHappyReaction, 0, 2, "Clap", "Full_Happy", 3.0f}, {&kSadReaction, 1, 3, "Tap_01", "Tap_03", 3.0f},
        {&kClapReaction, 0, 1, "Clap", "Clap2", 4.0f},       {&kJumpReaction, 0, 0, "Jump", "Jump", 3.0f},
        {&kTapReaction, 0, 2, "Tap_01", "Idle_Slepp_Right", 3.0f},
        {&kMascotIdle, 0, 9, "Down", "Right_Up_Cross", 3.0f}, {&kBoxIdle, 0, 5, "Happy_EB", "Tap_4", 3.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.table->firstDraw, c.first);
        EXPECT_EQ(c.table->lastDraw(), c.last);
        EXPECT_STREQ(c.table->animationFor(c.first), c.firstName);
        EXPECT_STREQ(c.table->animationFor(c.last), c.lastName);
        EXPECT_EQ(c.table->animationFor(c.last + 1), nullptr);
        EXPECT_FLOAT_EQ(c.table->idleInterval, c.idle);
    }
}

TEST(Globals, StartValuesAndReset) {
    // The values are changed first, so that the checks below show the work of the reset and not
    // merely untouched start values.
    selectedLevel[3] = 9;
    worksheetid[499][499] = 4;
    classStringName = "Letter_Tracing";
    liveUpdate = false;
    totalLevel = 6;
    resetSharedGlobals();
    EXPECT_EQ(selectedLevel[3], 0);
    EXPECT_EQ(worksheetid[499][499], 0);
    EXPECT_EQ(classStringName, "BLANK");
    EXPECT_TRUE(liveUpdate);
    EXPECT_EQ(totalLevel, 1);
    EXPECT_EQ(level_complete, nullptr);
    EXPECT_STREQ(App_Activity_Class_Name, AppActivityClassName3);
}

TEST(Globals, WritesFromOutsideDataAreBoundsChecked) {
    resetSharedGlobals();
    struct Case { long long index; bool written; };
    // The last index is so large that cut down to 32 bits it would become 0 and look valid, so the
    // check has to be made on the full 64-bit value.
    const Case cases[] = {{0, true}, {499, true}, {500, false}, {-1, false}, {1LL << 40, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(putAt(selectedLevel, c.index, 7, "selectedLevel"), c.written) << c.index;
        EXPECT_EQ(putAt(worksheetid, c.index, 2, 5, "worksheetid"), c.written) << c.index;
        // This table has room for 300 names in a row. Indexes from 300 up are moved further out,
        // 499 to 799, so of the five just index 0 is written.
        EXPECT_EQ(putAt(SubTopicName, 2, c.index < 300 ? c.index : c.index + 300, std::string("x"), "SubTopicName"),
                  c.index >= 0 && c.index < 300) << c.index;
        // Reading outside the array gives 0 instead of touching memory beyond it.
        EXPECT_EQ(getAt(selectedLevel, c.index), c.written ? 7 : 0);
    }
    EXPECT_FALSE(putAt(Level_Open, 20, 1, "Level_Open"));
    EXPECT_FALSE(putAt(SubTopicId, 300, 0, 1, "SubTopicId"));
    EXPECT_EQ(worksheetid[499][2], 5);
}

TEST(SharedGlobals, AWorksheetSetFillsTheRowAsTheChooserDoes) {
    std::vector<int> many(600);
    for (size_t i = 0; i < many.size(); ++i) many[i] = static_cast<int>(i) + 1;
    const struct {
        std::vector<int> numbers;
        // Three slots of the row are taken by the count, the "Last Played" entry and the link.
        // With 500 slots that leaves 497 numbers, in slots 2 to 498, and the link in slot 499.
        int count, first, last, afterLast;
    } cases[] = {
        {{301, 302, 303}, 3, 301, 303, 0},
        {{}, 0, 0, 0, 0},
        {many, kSelectedLevelSize - 3, 1, kSelectedLevelSize - 3, 0}, // cut to the row's room
    };
    for (const auto& c : cases) {
        // Filled with 7 so that a slot the function fails to write shows up; the zeros expected
        // below can't be left over from earlier.
        selectedLevel.fill(7);
        setSelectedWorksheets(c.numbers);
        EXPECT_EQ(selectedLevel[0], c.count);
        EXPECT_EQ(selectedLevel[1], 0); // "Last Played"
        EXPECT_EQ(selectedLevel[2], c.first);
        // With no numbers, count + 1 is slot 1, which is "Last Played" and not a worksheet. The
        // link then sits in slot 2, where the first number would be.
        if (c.count > 0) {
            EXPECT_EQ(selectedLevel[c.count + 1], c.last);
        }
        EXPECT_EQ(selectedLevel[c.count + 2], c.afterLast); // the next-row link
    }
    resetSharedGlobals();
}
