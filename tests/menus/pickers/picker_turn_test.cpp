// Page turns of every theme: the arrows at the ends of the range, the moment
// touch comes back, and tiles home again with the next page's numbers.

#include "tests/menus/pickers/picker_fixture.h"

#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/testing/harness.h"

using namespace engine;

namespace {

// What a test needs to open one picker with a chosen number of pages; openWith reads both fields.
struct Theme {
    const char* picker;
    bool storedLimit; // the older pickers count from the stored limit
};

const Theme kThemes[] = {{"Level_Screen_A", false}, {"Level_Screen_B", false}, {"Level_Screen_C", false},
                         {"Level_Screen_D", true}, {"Level_Screen_E", true}};

} // namespace

class PickerTurnTest : public PickerTest {
protected:
    // A set (or a stored limit) of `count` positions, all open.
    PickerFrame* openWith(const Theme& t, int count) {
        // The set, the records and, for the older pickers, the limit must all be in place before
        // open. Every position gets a record so that no tile is locked and brightness depends on
        // the page alone.
        useSet(count);
        std::vector<int> all;
        for (int p = 1; p <= count; ++p) all.push_back(p);
        if (!all.empty()) play(all);
        if (t.storedLimit) storeLimit(count);
        return open(t.picker);
    }
};

TEST_F(PickerTurnTest, ArrowsStopAtTheFirstAndLastPage) {
    for (const Theme& t : kThemes) {
        SCOPED_TRACE(t.picker);
        SetUp();
        // This first picker is opened only to learn its tiles per page, from which the size of the
        // real set follows. The second open then replaces it with one built for that set.
        const int per = open(t.picker)->tilesPerPage();
        PickerFrame* picker = openWith(t, per + 1); // two pages, one tile on the second
        ASSERT_NE(picker, nullptr);
        ASSERT_EQ(picker->which_Limit_Level, 2);
        EXPECT_EQ(picker->prevArrow()->getOpacity(), PickerFrame::kDimmed);
        EXPECT_EQ(picker->nextArrow()->getOpacity(), 255);

        turn(picker, false); // the dimmed arrow does nothing
        EXPECT_EQ(picker->which_Common_Level, 1);
        // No running action on the first tile shows that the tap did not even start the animation
        // of a turn.
        EXPECT_EQ(picker->tile(0)->getNumberOfRunningActions(), 0u);

        turn(picker, true);
        EXPECT_EQ(picker->which_Common_Level, 2);
        EXPECT_EQ(picker->nextArrow()->getOpacity(), PickerFrame::kDimmed);
        EXPECT_EQ(picker->prevArrow()->getOpacity(), 255);
        // With twelve tiles the set has 13 positions: the second page has tile 13 bright and
        // eleven empty ones, still numbered up to 24.
        EXPECT_EQ(brightPositions(picker), std::vector<int>{per + 1});
        EXPECT_EQ(picker->label(0)->getString(), std::to_string(per + 1));
        EXPECT_EQ(picker->label(per - 1)->getString(), std::to_string(2 * per));
        // After a turn the marker of an empty tile is dimmed in all five themes, whereas
        // Level_Screen_B and Level_Screen_C leave it at full opacity when they first open.
        EXPECT_EQ(picker->marker(per - 1)->getOpacity(), PickerFrame::kEmptyTile);
        EXPECT_TRUE(InputHarness::dispatchEnabled());

        turn(picker, true); // nothing past the last page
        EXPECT_EQ(picker->which_Common_Level, 2);

        // The way back has to undo the dimming of the short page, on the markers as well as on the
        // tiles.
        turn(picker, false); // back: every tile bright again
        EXPECT_EQ(picker->which_Common_Level, 1);
        EXPECT_EQ(brightPositions(picker).size(), static_cast<size_t>(per));
        EXPECT_EQ(picker->marker(per - 1)->getOpacity(), 255);
        EXPECT_EQ(picker->prevArrow()->getOpacity(), PickerFrame::kDimmed);
        EXPECT_EQ(picker->nextArrow()->getOpacity(), 255);
        for (int s = 0; s < per; ++s) {
            SCOPED_TRACE(s);
            const Sprite* tile = picker->tile(s);
            // Whatever path the theme's animation takes, each tile has to end exactly at home, at
            // full size, visible and with nothing left running, or small errors would add up over
            // several turns.
            EXPECT_EQ(tile->getPosition(), picker->homeOf(s));
            EXPECT_FLOAT_EQ(tile->getScaleX(), 1);
            EXPECT_FLOAT_EQ(tile->getScaleY(), 1);
            EXPECT_TRUE(tile->isVisible());
            EXPECT_EQ(tile->getNumberOfRunningActions(), 0u);
        }
        TearDown();
    }
}

TEST_F(PickerTurnTest, TouchComesBackAtTheThemesMoment) {
    const struct {
        const char* picker;
        bool storedLimit;
        // The last page matters because some themes give touch back sooner there: Level_Screen_C
        // needs 4.2 seconds going on to page 2 of 3, but 2.6 to page 2 of 2.
        int pages;     // of the set; 2 means the turn reaches the last page
        bool forward;  // from page 2 when false
        double back;   // seconds after the tap
    } cases[] = {
        {"Level_Screen_A", false, 3, true, 1.7}, {"Level_Screen_A", false, 2, true, 1.5},
        {"Level_Screen_A", false, 3, false, 1.5}, {"Level_Screen_B", false, 3, true, 1.7},
        {"Level_Screen_C", false, 3, true, 4.2},  {"Level_Screen_C", false, 2, true, 2.6},
        {"Level_Screen_C", false, 3, false, 1.7}, {"Level_Screen_D", true, 3, true, 9.7},
        {"Level_Screen_D", true, 2, true, 2.6},   {"Level_Screen_D", true, 3, false, 1.7},
        {"Level_Screen_E", true, 3, true, 4.6},   {"Level_Screen_E", true, 3, false, 2.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.picker) + (c.forward ? " forward" : " back") + " of " + std::to_string(c.pages));
        SetUp();
        const int per = open(c.picker)->tilesPerPage();
        // All pages are full, so empty tiles play no part in the timing.
        PickerFrame* picker = openWith({c.picker, c.storedLimit}, per * c.pages);
        ASSERT_NE(picker, nullptr);
        if (!c.forward) turn(picker, true);
        // The time is read before the tap, and the checks below go to absolute times from it, so
        // steps taken inside tapOn do not shift them.
        const double tapped = Harness::now();
        tapOn(c.forward ? picker->nextArrow() : picker->prevArrow());
        // Touch must still be off 0.05 seconds before the listed moment and on 0.05 after it: for
        // 1.7 that means off at 1.65 and on at 1.75.
        Harness::advanceTo(tapped + c.back - 0.05);
        EXPECT_FALSE(InputHarness::dispatchEnabled());
        Harness::advanceTo(tapped + c.back + 0.05);
        EXPECT_TRUE(InputHarness::dispatchEnabled());
        Harness::advance(10);
        EXPECT_EQ(picker->which_Common_Level, c.forward ? 2 : 1);
        TearDown();
    }
}

TEST_F(PickerTurnTest, NumbersChangeWhileEveryTileIsAway) {
    const struct {
        const char* picker;
        bool storedLimit;
        double change; // seconds after the tap
    } cases[] = {{"Level_Screen_A", false, 1.0}, {"Level_Screen_B", false, 1.0}, {"Level_Screen_C", false, 2.1},
                 {"Level_Screen_D", true, 2.1},  {"Level_Screen_E", true, 2.1}};
    for (const auto& c : cases) {
        for (bool forward : {true, false}) {
            SCOPED_TRACE(std::string(c.picker) + (forward ? " forward" : " back"));
            SetUp();
            const int per = open(c.picker)->tilesPerPage();
            // Three pages leave a page on either side of page 2, so a turn back starts from a page
            // that is neither first nor last.
            PickerFrame* picker = openWith({c.picker, c.storedLimit}, per * 3);
            ASSERT_NE(picker, nullptr);
            if (!forward) turn(picker, true);
            const int page = picker->which_Common_Level;
            const double tapped = Harness::now();
            tapOn(forward ? picker->nextArrow() : picker->prevArrow());
            Harness::advanceTo(tapped + c.change - 0.05);
            // The page number must change inside a window of 0.1 seconds: for 2.1 it is still the
            // old one at 2.05 and the new one at 2.15.
            EXPECT_EQ(picker->which_Common_Level, page);
            Harness::advanceTo(tapped + c.change + 0.05);
            EXPECT_EQ(picker->which_Common_Level, forward ? page + 1 : page - 1);
            for (int s = 0; s < per; ++s) {
                const Sprite* tile = picker->tile(s);
                // Themes clear their tiles in different ways, so any one sign is enough: hidden,
                // shrunk below nine tenths on either axis, or moved from home. A tile with none of
                // them would be seen switching its number in place.
                const bool away = !tile->isVisible() || tile->getScaleY() < 0.9f || tile->getScaleX() < 0.9f ||
                                  tile->getPosition() != picker->homeOf(s);
                EXPECT_TRUE(away) << "slot " << s << " shows the new number at home";
            }
            TearDown();
        }
    }
}
