// The loading yard on the virtual clock: the category marks and their cycle, a
// full car's turn, which car takes an item, picks under the belt-end covers and
// over overlapping items, the refusal's input rest, the loads' places, the end,
// the table's rows and the faults: a game number outside the table, the belt's
// capacity and a cancelled touch.

#include "tests/games/sorting/sorting_fixture.h"

#include "games/sorting/common/vehicle_games.h"
#include "games/sorting/sorting_pattern_2.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/testing/harness.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Runs the yard on the virtual clock and keeps the scene opened last in yard, which the helpers
// read. Cars and categories are numbered from 1 while the yard's arrays start at 0, hence the k -
// 1 in the tests. Items move with the clock, so the helpers ask for positions at the moment of
// use, and item pointers belong to the scene that was open when they were taken.
class LoadingYardTest : public SortingSceneTest {
protected:
    void SetUp() override {
        SortingSceneTest::SetUp();
        // The names have to match the pictures' names to the letter, the space before the dot
        // included. The cover size decides where an item can be picked, so it is fixed before a
        // yard opens.
        for (const char* cover : {"corvel_back_part .png", "corvel_frant-part.png"})
            PictureSizes::setOverride(cover, {130, 140});
        PictureSizes::setDefaultSize({400, 400});
    }
    sorting_pattern_2* open(int number) {
        yard = run<sorting_pattern_2>(sorting_pattern_2::createScene(number));
        return yard;
    }
    // The centre of car k's drop box on screen.
    static Vec2 boxOf(int k) {
        const Rect r = sorting_pattern_2::dropBox(k);
        return {r.getMidX(), r.getMidY()};
    }
    // The newest belt item whose category is k, on screen.
    [[nodiscard]] int newestOf(int k) const {
        for (int n = yard->panelItemCount; n >= 1; --n) {
            const Sprite* item = yard->beltItem(n);
            // Takes only items that ride: visible, with a running action, and between x 150 and
            // 880, away from the covers at the belt's ends. The category is read from the opacity.
            // Item numbers start at 1, so 0 can stand for none.
            if (item && item->isVisible() && item->getNumberOfRunningActions() > 0 && item->getPositionX() > 150 &&
                item->getPositionX() < 880 && sorting::categoryOfMark(item->getOpacity()) == k)
                return n;
        }
        return 0;
    }
    // Drags item n to car k's box whether it belongs there or not; the refusal test passes a pair
    // that does not match.
    void load(int n, int k) { dragNow(yard->beltItem(n)->getPosition(), boxOf(k)); }

    sorting_pattern_2* yard = nullptr;
};

} // namespace

TEST(LoadingYardTable, RowsAndMarks) {
    // The integer division gives three items one mark: 1 to 3 get 255, 4 to 6 get 254, and 10 to
    // 12 get 252. The category is therefore 256 minus the mark.
    for (int index = 1; index <= 12; ++index)
        EXPECT_EQ(sorting::categoryMark(index), 255 - (index - 1) / 3) << index;
    const sorting::YardGame* g8 = sorting::yardGame(8);
    ASSERT_NE(g8, nullptr);
    EXPECT_EQ(g8->cars, 2);
    EXPECT_EQ(g8->labelKind, sorting::LabelKind::Text);
    EXPECT_STREQ(g8->categories[0].name, "Big");
    // Items 2 and 5 lie in categories 1 and 2 with the same picture and different scales, so a
    // picture's name cannot tell the category; the mark has to.
    EXPECT_STREQ(g8->item(2).picture, g8->item(5).picture) << "one picture in both categories";
    EXPECT_FLOAT_EQ(g8->item(2).scale, 0.3f);
    EXPECT_FLOAT_EQ(g8->item(5).scale, 0.16f);
    const sorting::YardGame* g31 = sorting::yardGame(31);
    EXPECT_STREQ(g31->item(1).picture, "float_image_1.png");
    EXPECT_STREQ(g31->item(2).picture, "float_image_1.png");
    EXPECT_FLOAT_EQ(g31->labelScale, 0.25f);
    EXPECT_FLOAT_EQ(g31->item(4).scale, 0.4f);
    EXPECT_FLOAT_EQ(g31->item(5).scale, 0.3f);
    const sorting::YardGame* g20 = sorting::yardGame(20);
    EXPECT_FLOAT_EQ(g20->item(4).scale, 0.3f);
    EXPECT_FLOAT_EQ(g20->item(5).scale, 0.5f) << "\"Train_Obj_1.png\" (0.5)";
    EXPECT_STREQ(g20->item(5).picture, "Train_Obj_1.png");
    EXPECT_STREQ(sorting::yardGame(30)->categories[0].name, "Compass Box");
    // These names are compared exactly, odd spellings and the space before the dot included, so
    // tidying them in the table fails here.
    EXPECT_STREQ(sorting::yardGame(17)->item(3).picture, "Leopard .png");
    EXPECT_STREQ(sorting::yardGame(24)->item(5).picture, "French Fries.png");
    EXPECT_STREQ(sorting::yardGame(24)->item(6).picture, "salt wefars.png");
    // A number on either side of the table gives null and not a neighbouring row, so a caller has
    // to check before using the result.
    EXPECT_EQ(sorting::yardGame(0), nullptr);
    EXPECT_EQ(sorting::yardGame(33), nullptr);
    int opened = 0;
    for (int n = 1; n <= sorting::kYardGames; ++n) opened += sorting::yardGame(n)->opened ? 1 : 0;
    EXPECT_EQ(opened, 24);
}

TEST_F(LoadingYardTest, CategoriesCycleAndAFullCarsTurnRepeats) {
    // Item n gets category (n - 1) % cars + 1. With the three cars of game 4 the fourth item is 3
    // % 3 + 1 = 1 again.
    struct Case {
        int game;
        std::vector<int> categories;
    } cases[] = {{8, {1, 2, 1, 2, 1}}, {4, {1, 2, 3, 1, 2}}, {1, {1, 2, 3, 4, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        ASSERT_NE(open(c.game), nullptr);
        Harness::advance(2.45);
        EXPECT_EQ(yard->panelItemCount, 0);
        Harness::advance(0.1);
        EXPECT_EQ(yard->panelItemCount, 1) << "the first item at 2.5 s";
        // Each check falls 0.05 s after an item is due. Five items end at 12.55 s, when the first
        // has ridden 10.05 of its 10.5 s and can still be looked up; a sixth would come at 15 s,
        // after the first is gone.
        for (size_t i = 1; i < c.categories.size(); ++i) Harness::advance(2.5);
        ASSERT_EQ(yard->panelItemCount, static_cast<int>(c.categories.size()));
        for (size_t i = 0; i < c.categories.size(); ++i) {
            const Sprite* item = yard->beltItem(static_cast<int>(i) + 1);
            EXPECT_EQ(sorting::categoryOfMark(item->getOpacity()), c.categories[i]) << i;
            EXPECT_EQ(item->getTag(), static_cast<int>(i) + 1);
            EXPECT_EQ(item->getLocalZOrder(), 9);
        }
    }
    // Game 8 with car 2 full: its turn repeats the item before.
    ASSERT_NE(open(8), nullptr);
    // Index 1 is car 2. Item 2, due at 5 s, would be its turn; with the car full, the item repeats
    // the name of item 1 and its mark 255.
    yard->loadCounts[1] = sorting_pattern_2::kFull;
    Harness::advance(5.05);
    ASSERT_EQ(yard->panelItemCount, 2);
    EXPECT_EQ(yard->beltItem(2)->getName(), yard->beltItem(1)->getName());
    EXPECT_EQ(yard->beltItem(2)->getOpacity(), 255);
}

TEST_F(LoadingYardTest, TheBeltCarriesAnItemAcrossIn10Point5Seconds) {
    ASSERT_NE(open(8), nullptr);
    Harness::advance(2.55);
    const Sprite* item = yard->beltItem(1);
    // The belt runs 1536 units from x = -200 to 1336. The item is 0.05 s old here, so it has moved
    // about 7.3 units, to -192.7.
    EXPECT_NEAR(item->getPositionX(), -200 + 1536 * 0.05 / 10.5, 6);
    EXPECT_FLOAT_EQ(item->getPositionY(), 80);
    // Now 10.45 s into the ride, at about x = 1328.7. The next 0.1 s passes the end at 10.5 s, and
    // the item leaves both the belt's list and the scene.
    Harness::advance(10.4);
    EXPECT_GT(item->getPositionX(), 1300);
    Harness::advance(0.1);
    EXPECT_EQ(yard->beltItem(1), nullptr) << "removed where the belt ends, off the screen";
    EXPECT_EQ(yard->getChildByTag(1), nullptr);
}

TEST_F(LoadingYardTest, WhichCarTakesAnItem) {
    ASSERT_NE(open(1), nullptr);
    struct Case {
        int mark;
        int car;    // whose box the item lies on
        int loads;  // the car's load count
        bool overlap;
        int taken;  // the car that takes it, 0 none
    } cases[] = {{255, 1, 1, true, 1},  {255, 1, 3, true, 1}, {255, 1, 4, true, 0}, {254, 1, 1, true, 0},
                 {254, 2, 2, true, 2},  {253, 3, 1, true, 3}, {252, 4, 1, true, 4}, {255, 1, 1, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mark) + " on car " + std::to_string(c.car));
        // A car still takes an item with its count at 3 and refuses at 4. Starting every car at 1
        // makes the count under test the only one that can cause a refusal.
        yard->loadCounts.fill(1);
        yard->loadCounts[static_cast<size_t>(c.car - 1)] = c.loads;
        // The sprite is not put on the belt: carFor judges whatever item it is handed by where it
        // lies and by its mark.
        Sprite* item = Sprite::create("Apple.png");
        item->setScale(0.25f);
        item->setOpacity(static_cast<uint8_t>(c.mark));
        item->setPosition(c.overlap ? boxOf(c.car) : Vec2{512, 700});
        EXPECT_EQ(yard->carFor(item), c.taken);
    }
    ASSERT_NE(open(8), nullptr);
    // Cars 3 and 4 exist in a game with two cars but stay at their start places. Marks 253 and 252
    // would suit them, and an item lying right on their boxes is still refused.
    for (int k : {3, 4}) {
        Sprite* item = Sprite::create("Apple.png");
        item->setOpacity(static_cast<uint8_t>(256 - k));
        item->setPosition(boxOf(k));
        EXPECT_EQ(yard->carFor(item), 0) << "with two cars car " << k << " takes nothing";
        EXPECT_EQ(yard->cars[static_cast<size_t>(k - 1)]->getPosition(), sorting_pattern_2::startPlace(k));
    }
}

TEST_F(LoadingYardTest, PicksUnderCoversAndOnOverlappingItems) {
    ASSERT_NE(open(8), nullptr);
    // Item 1 came at 2.5 s, so it has ridden 1.7 s: -200 + 1536 * 1.7 / 10.5 is about 49.
    Harness::advance(4.2);
    ASSERT_NEAR(yard->beltItem(1)->getPositionX(), 50, 5) << "under the left covers";
    InputHarness::pressNow(0, yard->beltItem(1)->getPosition());
    EXPECT_FALSE(yard->dragging) << "the item still lies under the left cover";
    InputHarness::liftNow(0, yard->beltItem(1)->getPosition());
    EXPECT_EQ(yard->beltItem(1)->getNumberOfRunningActions(), 1u) << "it rides on";
    EXPECT_EQ(_errors, 0);
    // This brings the clock to 7.55 s. Item 1 is then near x = 539, clear of the covers, and item
    // 3 has just been made, which the last check on the belt needs.
    Harness::advance(3.35);
    // Items 1 and 2 overlap when item 2 is put on item 1.
    Sprite* one = yard->beltItem(1);
    Sprite* two = yard->beltItem(2);
    two->stopAllActions();
    two->setPosition(one->getPosition());
    InputHarness::pressNow(0, one->getPosition());
    EXPECT_TRUE(yard->dragging);
    EXPECT_EQ(yard->draggedTag, 1) << "the oldest is dragged";
    EXPECT_EQ(one->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(one->getLocalZOrder(), 100);
    EXPECT_EQ(two->getLocalZOrder(), 100) << "every item hit leaves the belt";
    // Item 3 was not under the finger, so its ride goes on: a press stops the items it hits and
    // not the whole belt.
    EXPECT_EQ(yard->beltItem(3)->getNumberOfRunningActions(), 1u);
    InputHarness::cancelNow(0, one->getPosition());
}

TEST_F(LoadingYardTest, LoadsRefusalsAndTheEnd) {
    ASSERT_NE(open(8), nullptr);
    // Items came at 2.5, 5 and 7.5 s. Item 2, the only one of category 2, has ridden 3.5 s to x =
    // 312, within the range newestOf accepts.
    Harness::advance(8.5);
    // A refusal: the listener rests for 0.8 s while Done works.
    int n = newestOf(2);
    ASSERT_GT(n, 0);
    const Vec2 at = yard->beltItem(n)->getPosition();
    load(n, 1);
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(wrongCount(), 1);
    EXPECT_FALSE(yard->listener->isEnabled());
    EXPECT_TRUE(InputHarness::dispatchEnabled());
    Harness::advance(0.75);
    EXPECT_FALSE(yard->listener->isEnabled());
    Harness::advance(0.1);
    EXPECT_TRUE(yard->listener->isEnabled());
    EXPECT_EQ(yard->beltItem(n), nullptr) << "it fell off the screen and is gone";
    EXPECT_EQ(yard->getChildByTag(n), nullptr);
    (void)at;

    int loaded = 0;
    // At most 200 half-second steps: if items stop coming, the loop ends and the check on
    // loadedTotal fails instead of the test hanging.
    for (int t = 0; t < 200 && loaded < 6; ++t) {
        Harness::advance(0.5);
        for (int k : {1, 2}) {
            if (yard->loadCounts[static_cast<size_t>(k - 1)] == sorting_pattern_2::kFull) continue;
            if (const int m = newestOf(k)) {
                load(m, k);
                ++loaded;
                // Leaves before the 0.3 s wait, so the times below count from the last load
                // itself: 0.7 s is too early for the cars to leave, 1.05 s is enough.
                if (loaded == 6) break;
                Harness::advance(0.3);
            }
        }
    }
    ASSERT_EQ(yard->loadedTotal, 6);
    const std::vector<Sprite*>& car1 = yard->loads[0];
    ASSERT_EQ(car1.size(), 3u);
    Harness::advance(0.7);
    EXPECT_EQ(car1[0]->getPosition(), (Vec2{216, 198}));
    EXPECT_EQ(car1[1]->getPosition(), (Vec2{261, 203}));
    EXPECT_EQ(car1[2]->getPosition(), (Vec2{240, 188}));
    EXPECT_EQ(car1[0]->getLocalZOrder(), -1);
    EXPECT_FALSE(yard->leaving);
    Harness::advance(0.35);
    EXPECT_TRUE(yard->leaving) << "1 s after the last load";
    // In the 12 s that follow, a belt still working would make at least four more items at one
    // every 2.5 s, so an unchanged count shows that it stopped.
    const int made = yard->panelItemCount;
    Harness::advance(12);
    // The door would close 10 s after the cars leave, under the result screen that
    // came 3.5 s after: the game is held there, and no sound of it plays.
    EXPECT_EQ(effectCount("door close.ogg"), 0);
    EXPECT_EQ(yard->panelItemCount, made) << "no more belt items";
    EXPECT_TRUE(sorting_pattern_2_star && sorting_pattern_2_star->resultShown());
    // The one error is the refusal at the start; none of the six right loads added to it.
    EXPECT_EQ(_errors, 1);
}

TEST_F(LoadingYardTest, TheFaults) {
    // A game number outside the table: the yard without cars or items.
    ASSERT_NE(open(33), nullptr);
    EXPECT_TRUE(logged("sorting_pattern_2: no game 33, the yard stays empty"));
    // Long enough for two items, due at 2.5 and 5 s in a working yard.
    Harness::advance(6);
    EXPECT_EQ(yard->panelItemCount, 0);
    EXPECT_EQ(yard->cars[0], nullptr);

    // The belt's capacity.
    ASSERT_NE(open(8), nullptr);
    // The count is set directly, as filling the belt at 2.5 s an item would take hours of game
    // time. The 5.1 s cover two turns, yet the line may be logged only once.
    yard->panelItemCount = sorting_pattern_2::kBeltCapacity;
    Harness::advance(5.1);
    EXPECT_EQ(yard->panelItemCount, sorting_pattern_2::kBeltCapacity);
    int lines = 0;
    for (const LogLine& l : loggedLines()) lines += l.text == "sorting_pattern_2: 4999 belt items, no more are made";
    EXPECT_EQ(lines, 1);

    // A cancelled touch: the item falls off, no wrong answer.
    ASSERT_NE(open(8), nullptr);
    // Item 1 has ridden 4.5 s and item 2 has ridden 2 s, so newestOf(1) finds item 1 near x = 458,
    // in the open part of the belt.
    Harness::advance(7);
    const int n = newestOf(1);
    ASSERT_GT(n, 0);
    InputHarness::pressNow(0, yard->beltItem(n)->getPosition());
    EXPECT_TRUE(yard->dragging);
    InputHarness::cancelNow(0, {500, 300});
    EXPECT_FALSE(yard->dragging);
    Harness::advance(0.5);
    EXPECT_LT(yard->beltItem(n)->getPositionY(), 0) << "falling";
    Harness::advance(0.5);
    EXPECT_EQ(yard->beltItem(n), nullptr) << "fallen off the screen";
    EXPECT_EQ(_errors, 0);
    EXPECT_EQ(wrongCount(), 0);
    EXPECT_TRUE(yard->listener->isEnabled());
}
