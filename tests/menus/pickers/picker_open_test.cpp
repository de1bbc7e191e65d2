// Which tiles a picker shows and opens: numbers by position, dimmed empty
// tiles, the unlocked count from the progress file, the locked message.

#include "tests/menus/pickers/picker_fixture.h"

#include "core/state/globals.h"
#include "engine/input/input_harness.h"
#include "engine/input/message_box.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/store/user_default.h"
#include "engine/testing/harness.h"
#include "menus/pickers/picker_scenes.h"
#include "router/ReplaceLevelScreen.h"

#include <algorithm>

using namespace engine;

namespace {

// Both ends are included, and from above to gives an empty list: range(1, 0) is what a set of no
// worksheets turns into further down.
std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

} // namespace

// A tile opens when its position lies in the set and is not above totalPlayed. With records for 1
// and 3, totalPlayed is 2, so tile 3 stays locked although it has a record of its own. With all 13
// of 13 played it is 14, one past the set, so code that uses it as a position must also check the
// set's size.
TEST_F(PickerTest, OpenTilesFollowTheFirstWorksheetWithoutARecord) {
    const struct {
        const char* picker;
        int setSize;
        std::vector<int> played; // positions with a record
        int page;
        int totalPlayed;
        // Bright means that the set has a worksheet there, locked or not: a set of 20 on the
        // second page of eight tiles gives 9 to 16, though only 9 and 10 open.
        std::vector<int> bright;  // positions of the page's bright tiles
        std::vector<int> open;    // of those, the ones that open
    } cases[] = {
        {"Level_Screen_A", 24, range(1, 13), 1, 14, range(1, 12), range(1, 12)},
        {"Level_Screen_A", 24, range(1, 13), 2, 14, range(13, 24), {13, 14}},
        {"Level_Screen_A", 24, {1, 2}, 2, 3, range(13, 24), {}},
        {"Level_Screen_A", 12, {1, 3}, 1, 2, range(1, 12), {1, 2}},
        {"Level_Screen_A", 13, range(1, 13), 2, 14, {13}, {13}},
        {"Level_Screen_A", 5, {}, 1, 1, range(1, 5), {1}},
        {"Level_Screen_B", 20, range(1, 9), 2, 10, range(9, 16), {9, 10}},
        {"Level_Screen_B", 9, {}, 2, 1, {9}, {}},
        {"Level_Screen_C", 11, range(1, 11), 2, 12, {11}, {11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.picker) + " set " + std::to_string(c.setSize) + " page " + std::to_string(c.page));
        // The framework has already run SetUp once before the body. It is called again here so
        // that each case starts from a fresh fixture rather than from the set and records of the
        // case before.
        SetUp();
        useSet(c.setSize);
        if (!c.played.empty()) play(c.played);
        PickerFrame* picker = open(c.picker);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->totalPlayed, c.totalPlayed);
        for (int p = 1; p < c.page; ++p) turn(picker, true);
        ASSERT_EQ(picker->which_Common_Level, c.page);

        const int per = picker->tilesPerPage();
        std::vector<std::string> numbers;
        // Every slot has a number, also those past the end of the set: a set of 5 still shows 1 to
        // 12. Page 2 of twelve tiles starts at (2 - 1) * 12 + 0 + 1 = 13.
        for (int s = 0; s < per; ++s) numbers.push_back(std::to_string((c.page - 1) * per + s + 1));
        EXPECT_EQ(labels(picker), numbers); // by position, not by worksheet number
        EXPECT_EQ(brightPositions(picker), c.bright);

        // Every bright tile that does not open says why, and nothing else happens.
        for (int s = 0; s < per; ++s) {
            const int p = picker->positionOf(s);
            if (std::find(c.bright.begin(), c.bright.end(), p) == c.bright.end()) continue;
            if (std::find(c.open.begin(), c.open.end(), p) != c.open.end()) continue;
            // Both records are emptied before each tap, so the counts below belong to this tile
            // alone.
            MessageBoxes::clearRecord();
            AudioEngine::getInstance().clearCalls();
            tapOn(picker->tile(s));
            ASSERT_EQ(MessageBoxes::record().size(), 1u) << "position " << p;
            EXPECT_EQ(MessageBoxes::record()[0], (MessageBoxRecord{"First complete prior worksheet.", "Alert!"}));
            EXPECT_EQ(effectCount("Tap Button.ogg"), 0);
            EXPECT_EQ(picker->tile(s)->getNumberOfRunningActions(), 0u);
            EXPECT_TRUE(InputHarness::dispatchEnabled());
        }
        // An open tile changes the scene in under half a second, so a full second would reveal a
        // locked tile that had started the change late.
        Harness::advance(1);
        EXPECT_EQ(Harness::runningSceneName(), c.picker);

        // The last open tile of the page opens the router with its worksheet.
        if (c.open.empty()) continue;
        // The highest open position is the edge of the unlocked range. For 13 and 14 on a page of
        // twelve, 14 is tapped, which is slot (14 - 1) % 12 = 1.
        const int p = c.open.back();
        MessageBoxes::clearRecord();
        AudioEngine::getInstance().clearCalls();
        tapOn(picker->tile((p - 1) % per));
        EXPECT_TRUE(MessageBoxes::record().empty());
        EXPECT_EQ(whichLevel, p);
        EXPECT_FALSE(InputHarness::dispatchEnabled());
        EXPECT_EQ(effectCount("Tap Button.ogg"), 1);
        // The two steps bracket the scene change: not yet at 0.35 seconds, done by 0.45.
        Harness::advance(0.35);
        EXPECT_EQ(Harness::runningSceneName(), c.picker); // the tile's bounce first
        Harness::advance(0.1);
        EXPECT_EQ(Harness::runningSceneName(), "ReplaceLevelScreen");
        // whichLevel holds the position in the set, worksheetId the worksheet's own number:
        // position 14 gives kFirstWorksheet + 13.
        EXPECT_EQ(worksheetId, kFirstWorksheet + p - 1);
        TearDown();
    }
}

TEST_F(PickerTest, EmptyTilesAreDimmedAndTakeNoTap) {
    const struct {
        const char* picker;
        int setSize;
        bool markerDimmed; // the camp-fire picker dims the marker of an empty tile too
    } cases[] = {{"Level_Screen_A", 0, true}, {"Level_Screen_B", 3, false}, {"Level_Screen_C", 7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picker);
        SetUp();
        useSet(c.setSize);
        play(range(1, c.setSize)); // all played: only emptiness keeps a tile shut
        PickerFrame* picker = open(c.picker);
        ASSERT_NE(picker, nullptr);
        // A set of no worksheets still counts as one page, so the page number stays valid and both
        // arrows are dimmed.
        EXPECT_EQ(picker->which_Limit_Level, 1);
        EXPECT_EQ(picker->nextArrow()->getOpacity(), PickerFrame::kDimmed);
        EXPECT_EQ(picker->prevArrow()->getOpacity(), PickerFrame::kDimmed);
        EXPECT_EQ(brightPositions(picker), range(1, c.setSize));
        // The sets of 0, 3 and 7 are all smaller than one page (12, 8 and 10 tiles), which leaves
        // the last slot empty in each picker.
        const int s = picker->tilesPerPage() - 1; // an empty tile
        EXPECT_EQ(picker->tile(s)->getOpacity(), PickerFrame::kEmptyTile);
        EXPECT_EQ(picker->label(s)->getOpacity(), PickerFrame::kEmptyTile);
        EXPECT_EQ(picker->label(s)->getString(), std::to_string(s + 1)); // keeps its number
        // The marker is hidden in all three pickers, so only its opacity tells them apart.
        EXPECT_EQ(picker->marker(s)->getOpacity(), c.markerDimmed ? PickerFrame::kEmptyTile : 255);
        EXPECT_FALSE(picker->marker(s)->isVisible());
        AudioEngine::getInstance().clearCalls();
        tapOn(picker->tile(s));
        Harness::advance(1);
        EXPECT_TRUE(MessageBoxes::record().empty());
        EXPECT_EQ(effectCount("Tap Button.ogg"), 0);
        EXPECT_TRUE(InputHarness::dispatchEnabled());
        EXPECT_EQ(Harness::runningSceneName(), c.picker);
        TearDown();
    }
}

TEST_F(PickerTest, AMissingOrBrokenProgressFileOpensOnlyTheFirstWorksheet) {
    useSet(6);
    EXPECT_EQ(open("Level_Screen_A")->totalPlayed, 1);
    // A user id that cannot name a file reads as no records.
    UserDefault::getInstance().setString("UserId", "../u7");
    EXPECT_EQ(open("Level_Screen_B")->totalPlayed, 1);
}

// These pickers take their range from the stored limit and not from the records. The page count is
// the limit divided by the tiles per page, rounded up, and at least 1: limit 20 with nine tiles
// gives 3 pages, the last showing 19 and 20. Zero and negative limits give one page without bright
// tiles. The largest int gives the page count of 1073741824 positions.
TEST_F(PickerTest, OlderPickersDimAboveTheStoredLimit) {
    const struct {
        const char* picker;
        int limit;
        int page;
        int pages;
        std::vector<int> bright;
    } cases[] = {
        {"Level_Screen_D", 5, 1, 1, range(1, 5)},   {"Level_Screen_D", 20, 3, 3, {19, 20}},
        {"Level_Screen_D", 0, 1, 1, {}},            {"Level_Screen_D", -4, 1, 1, {}},
        {"Level_Screen_E", 10, 1, 1, range(1, 10)}, {"Level_Screen_E", 2147483647, 1, 1073741824 / 10 + 1, range(1, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.picker) + " limit " + std::to_string(c.limit));
        SetUp();
        useSet(3); // the set's size is only logged
        play({1});
        storeLimit(c.limit);
        PickerFrame* picker = open(c.picker);
        ASSERT_NE(picker, nullptr);
        // Position 1 has a record, yet the count stays 0, because these pickers do not derive it
        // from the progress file.
        EXPECT_EQ(picker->totalPlayed, 0);
        EXPECT_EQ(picker->which_Limit_Level, c.pages);
        for (int p = 1; p < c.page; ++p) turn(picker, true);
        EXPECT_EQ(brightPositions(picker), c.bright);
        // Comparing two truth values checks both directions: dimmed on the last page, and not
        // dimmed on an earlier one.
        EXPECT_EQ(picker->nextArrow()->getOpacity() == PickerFrame::kDimmed, c.page == c.pages);
        TearDown();
    }
}

TEST_F(PickerTest, ASessionsWorksheetSetIsThePickersSet) {
    setSelectedWorksheets({301, 302, 303}); // the script command "worksheets 301 302 303"
    PickerFrame* picker = open("Level_Screen_C");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->MaximumLevelLimit, 3);
    // Element 0 holds the count and the numbers start at element 2, so the third of three
    // worksheets is in element 4.
    EXPECT_EQ(selectedLevel[0], 3);
    EXPECT_EQ(selectedLevel[4], 303);
}
