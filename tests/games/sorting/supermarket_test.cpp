// The supermarket on fixture content: the shelf slots, the keys' tags and sign
// words, judging a release over the basket's halves (through the layers' own
// spaces, at both basket scales and another window size), the aisles in the order
// 1, 3, 2 with the shelves scrolling, the input rules, a cancelled touch and
// entries that are not three aisles of six.

#include "tests/games/sorting/sorting_fixture.h"

#include "games/sorting/Sorting_SuperMarket.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/label.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/testing/harness.h"

#include <string>
#include <vector>

using namespace engine;
using namespace supermarket;

namespace {

// Builds one plist entry as text, an array of aisles that hold picture names. Each aisle repeats
// the same names p1.png, p2.png and so on, so a name's place can be read off its file name. With
// the defaults it gives three aisles of six; other counts give an entry of the wrong shape.
std::string aislesEntry(const std::string& key, int aisles = 3, int names = 6) {
    std::string s = "<key>" + key + "</key><array>";
    for (int a = 0; a < aisles; ++a) {
        s += "<array>";
        for (int j = 0; j < names; ++j) s += "<string>p" + std::to_string(j + 1) + ".png</string>";
        s += "</array>";
    }
    return s + "</array>";
}

// A node's position is in its parent's space, so the parent does the conversion. The node must
// have a parent.
Vec2 worldOf(const Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }

class SuperMarketTest : public SortingSceneTest {
protected:
    // The picture sizes and the plist have to be in place before open() builds a scene. Game_11 is
    // written with two aisles of five names on purpose, for the test of malformed entries.
    void SetUp() override {
        SortingSceneTest::SetUp();
        PictureSizes::setOverride("SuperMarket_dummy_basket.png", {210, 150});
        PictureSizes::setOverride("pelko_Marketing_popoup.png", {440, 200});
        writeContent("sortingSuperMarket.plist", aislesEntry("Game_4") + aislesEntry("Game_9") +
                                                     aislesEntry("Readiness_School") + aislesEntry("Game_11", 2, 5));
    }
    // The window size is put back here and not at the end of the test that changes it, because a
    // failed ASSERT leaves a test body early while TearDown still runs.
    void TearDown() override {
        Director::getInstance()->overrideWinSize({0, 0});
        SortingSceneTest::TearDown();
    }

    // Runs a fresh scene and stores it in game, so item pointers taken before a call belong to the
    // previous scene. With ready set, the clock moves 7.6 s on, past the moment when items can be
    // picked; without it the scene is seen as just built. The result can be null, so the tests
    // assert it first.
    Sorting_SuperMarket* open(const char* key, bool ready = true) {
        game = run<Sorting_SuperMarket>(Sorting_SuperMarket::createScene(key));
        if (game && ready) Harness::advance(7.6);
        return game;
    }
    // A point near item k's top: the shelves' rows overlap only at the items' feet.
    [[nodiscard]] Vec2 itemAt(int k) const {
        const Sprite* item = game->items[static_cast<size_t>(k)];
        const Rect box = item->getBoundingBox();
        // The box is in the space of the item's parent, so the result follows a scrolled shelf
        // layer, and also the basket layer once the item has moved there.
        return item->getParent()->convertToWorldSpace({box.getMidX(), box.getMaxY() - 10});
    }
    // The world point that puts the ghost's bottom centre at `inBasket`.
    [[nodiscard]] Vec2 basketPoint(Vec2 inBasket) const { return game->basketLayer->convertToWorldSpace(inBasket); }
    // Half 0 is the left one and 1 the right. The point goes through the zone's own parent, so it
    // stays right when the basket is scaled.
    [[nodiscard]] Vec2 halfAt(int h) const { return worldOf(game->dropZones[static_cast<size_t>(h)]); }
    // The first item on the shelves of the running aisle with `tag`.
    [[nodiscard]] int itemWithTag(int tag) const {
        const int first = game->firstItemOfAisle();
        // A collected item has opacity 254, so the test for exactly 255 skips it although it looks
        // almost the same. That is how repeated calls work through the items of one tag.
        for (int k = first; k < first + kItemsPerAisle; ++k)
            if (game->items[static_cast<size_t>(k)]->getTag() == tag && game->items[static_cast<size_t>(k)]->getOpacity() == 255)
                return k;
        // No item with this tag is left on the running aisle. The result is then no index for
        // itemAt, which casts it to size_t.
        return -1;
    }
    // The finger goes down near the item's top and is lifted at a world point; the ghost hangs by
    // its bottom centre from that point, and the release is judged there.
    void put(int k, Vec2 to) { dragNow(itemAt(k), to); }

    Sorting_SuperMarket* game = nullptr;
};

} // namespace

// An aisle has 18 items and is 1024 wide. Item 26 is 18 + 8, so it takes the place of item 8 moved
// right by 1024; item 45 is 36 + 9 and lies two widths along.
TEST(SuperMarketRules, Slots) {
    struct Case {
        int k, aisle, depth;
        Vec2 item;
        int z;
        // The side of the square the picture is fitted into. It shrinks with depth, 140, 100 and
        // 75, while the z order falls from 45 to 40 to 35, so the deeper items are drawn behind.
        float box;
    } cases[] = {{0, 0, 0, {85, 505}, 45, 140},      {4, 0, 1, {161, 360}, 40, 100},
                 {8, 0, 2, {186, 222}, 35, 75},      {17, 0, 2, {839, 222}, 35, 75},
                 {26, 1, 2, {186 + 1024, 222}, 35, 75}, {45, 2, 0, {940 + 2048, 572 - 70}, 45, 140}};
    for (const Case& c : cases) {
        const Slot s = slotAt(c.k);
        EXPECT_EQ(s.aisle, c.aisle) << c.k;
        EXPECT_EQ(s.depth, c.depth) << c.k;
        EXPECT_EQ(s.item, c.item) << c.k;
        EXPECT_EQ(s.z, c.z) << c.k;
        EXPECT_FLOAT_EQ(s.box, c.box) << c.k;
    }
}

// There are two kinds of key. In a pair key one name has tag 100, one has 50 and four have 200;
// the latter are not needed, so an aisle takes 2 names x 3 copies = 6. In the other kind three
// names have 50 and three have 100, so 6 x 3 = 18 are needed.
TEST(SuperMarketRules, Keys) {
    struct Case {
        const char* key;
        std::vector<int> tags;
        int needed;
        const char* left;
        const char* right;
        float size;
        Color3B leftColour, rightColour;
    } cases[] = {
        {"Game_4", {100, 50, 200, 200, 200, 200}, 6, "Red", "Yellow", 50, {255, 0, 0}, {255, 255, 0}},
        {"Game_11", {100, 50, 200, 200, 200, 200}, 6, "BLUE", "GREEN", 50, {0, 0, 255}, {0, 255, 0}},
        {"Game_12", {100, 50, 200, 200, 200, 200}, 6, "ORANGE", "PURPLE", 40, {255, 127, 0}, {128, 0, 128}},
        {"Readiness_School", {100, 50, 200, 200, 200, 200}, 6, nullptr, nullptr, 0, {}, {}},
        {"Game_8", {50, 50, 50, 100, 100, 100}, 18, "Seeded", "Seedless", 40, {255, 255, 0}, {255, 255, 0}},
        {"Game_9", {50, 50, 50, 100, 100, 100}, 18, "Fruit", "Vegitable", 40, {255, 255, 0}, {255, 255, 0}},
        {"Game_10", {50, 50, 50, 100, 100, 100}, 18, "Bird", "Animal", 40, {255, 255, 0}, {255, 255, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        for (int j = 0; j < 6; ++j) EXPECT_EQ(nameTag(c.key, j), c.tags[static_cast<size_t>(j)]) << j;
        EXPECT_EQ(neededPerAisle(c.key), c.needed);
        const SignWords w = signWordsFor(c.key);
        EXPECT_EQ(w.words, c.left != nullptr);
        // A null left word marks a key that shows pictures, so the zero size and empty colours of
        // its row are not compared.
        if (!c.left) continue;
        EXPECT_STREQ(w.left.text, c.left);
        EXPECT_STREQ(w.right.text, c.right);
        EXPECT_FLOAT_EQ(w.left.size, c.size);
        EXPECT_EQ(w.left.colour, c.leftColour);
        EXPECT_EQ(w.right.colour, c.rightColour);
    }
}

TEST_F(SuperMarketTest, TheSignAndTheShelves) {
    ASSERT_NE(open("Game_4", false), nullptr);
    EXPECT_EQ(Harness::runningSceneName(), "Sorting_SuperMarket");
    EXPECT_EQ(game->itemCount, kItems);
    for (int k = 0; k < kItems; ++k) {
        const Sprite* item = game->items[static_cast<size_t>(k)];
        EXPECT_EQ(item->getOpacity(), 255);
        // Copies of one name stand next to each other in the numbering. Item 26 is number 8 in its
        // aisle, and 8 / 3 = 2 gives the third name.
        EXPECT_EQ(item->getTag(), nameTag("Game_4", (k % kItemsPerAisle) / kCopies)) << k;
    }
    // An assertion that stops the test, since the next line indexes the labels.
    ASSERT_EQ(game->signLabels.size(), 2u);
    EXPECT_EQ(game->signLabels[0]->getString(), "Red");
    EXPECT_FALSE(game->targets[0]->isVisible()) << "a word key hides the pictures";
    EXPECT_EQ(game->targets[0]->getTag(), kLeftTag);
    EXPECT_EQ(game->targets[1]->getTag(), kRightTag);
    EXPECT_NE(game->firstTarget, game->secondTarget);

    ASSERT_NE(open("Readiness_School", false), nullptr);
    EXPECT_TRUE(game->signLabels.empty());
    EXPECT_TRUE(game->targets[0]->isVisible());
    // Without words the sign shows the first two names of the aisle, p1 on the left and p2 on the
    // right.
    EXPECT_EQ(game->targets[0]->getFileName(), "p1.png");
    EXPECT_EQ(game->targets[1]->getFileName(), "p2.png");
    EXPECT_FLOAT_EQ(game->targets[0]->getScaleX(), 0.6f) << "200 fitted into 120";
}

TEST_F(SuperMarketTest, InputWaitsForTheSignWhileDoneWorks) {
    ASSERT_NE(open("Game_4", false), nullptr);
    Harness::advance(7.3);
    EXPECT_TRUE(InputHarness::dispatchEnabled()) << "the overlay's Done works";
    InputHarness::pressNow(0, itemAt(itemWithTag(kLeftTag)));
    EXPECT_FALSE(game->dragging);
    // Ends the ignored touch, so that the second press with the same touch id starts anew.
    InputHarness::liftNow(0, {0, 0});
    // This brings the clock to 7.6 s, the same time that open() waits for when the scene has to be
    // ready.
    Harness::advance(0.3);
    InputHarness::pressNow(0, itemAt(itemWithTag(kLeftTag)));
    EXPECT_TRUE(game->dragging);
}

TEST_F(SuperMarketTest, JudgingARelease) {
    struct Case {
        const char* what;
        int tag;
        int where; // 0 the left half, 1 the right half, 2 touching the left half's edge, -1 outside
        bool right;
    } cases[] = {{"left thing, left half", kLeftTag, 0, true},   {"left thing, right half", kLeftTag, 1, false},
                 {"right thing, right half", kRightTag, 1, true}, {"right thing, left half", kRightTag, 0, false},
                 {"a distractor, left half", kNoHalfTag, 0, false}, {"a distractor, right half", kNoHalfTag, 1, false},
                 {"left thing at the edge", kLeftTag, 2, true},    {"left thing outside", kLeftTag, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, so collectedCount starts from 0. The error and wrong counts
        // are compared as differences, because they can carry over from the earlier cases.
        ASSERT_NE(open("Game_4"), nullptr);
        const int k = itemWithTag(c.tag);
        const Sprite* item = game->items[static_cast<size_t>(k)];
        const Vec2 home = item->getPosition();
        const float scale = item->getScaleX();
        const int z = item->getLocalZOrder();
        const int errors = _errors, wrongs = wrongCount();
        Vec2 to{512, 700};
        if (c.where == 0 || c.where == 1) to = halfAt(c.where);
        if (c.where == 2) {
            // The ghost (150 wide, its bottom centre at the finger) ends where the left half begins.
            const Rect zone = game->dropZones[0]->getBoundingBox();
            // The ghost is the 200 wide picture at 0.75, so half of it is 75. With its centre 75
            // left of the zone its right edge just meets the zone, and the extra 0.01 makes them
            // overlap. The finger itself is well outside, which proves that the ghost's box is
            // judged and not the finger.
            const float half = game->items[static_cast<size_t>(k)]->getContentSize().width * 0.75f / 2;
            to = basketPoint({zone.getMinX() - half + 0.01f, zone.getMidY()});
        }
        put(k, to);
        EXPECT_EQ(game->collectedCount, c.right ? 1 : 0);
        // A release outside the basket counts as an error too, just like one over the wrong half.
        EXPECT_EQ(_errors, errors + (c.right ? 0 : 1));
        // The far point where the ghost is parked when nothing is dragged.
        EXPECT_EQ(game->dragGhost->getPosition(), (Vec2{55555, 5555}));
        EXPECT_FALSE(game->dragging);
        if (c.right) {
            EXPECT_EQ(item->getParent(), game->basketLayer) << "the item moved into the basket";
            EXPECT_EQ(item->getOpacity(), 254);
            // Gives the item time to shrink; 200 x 0.4 is the 80 checked below.
            Harness::advance(0.5);
            EXPECT_FLOAT_EQ(item->getScaleX(), 0.4f) << "fitted into 80 x 80";
            InputHarness::tapNow(itemAt(k));
            EXPECT_FALSE(game->dragging) << "a collected item cannot be picked again";
        } else {
            EXPECT_EQ(item->getPosition(), home);
            EXPECT_FLOAT_EQ(item->getScaleX(), scale);
            EXPECT_EQ(item->getLocalZOrder(), z);
            EXPECT_EQ(wrongCount(), wrongs + 1);
            InputHarness::pressNow(0, itemAt(k));
            EXPECT_TRUE(game->dragging) << "an item sent back can be picked again";
            // Ends the press made just above, so that no touch stays down when the next case opens
            // its scene.
            InputHarness::cancelNow(0, itemAt(k));
        }
    }
}

TEST_F(SuperMarketTest, TheBasketsSpaceAtBothScalesAndAnotherWindowSize) {
    for (const Size window : {Size{1024, 768}, Size{1280, 720}}) {
        // Set before open(), so that the scene is built for this window size.
        Director::getInstance()->overrideWinSize(window);
        for (bool small : {true, false}) {
            SCOPED_TRACE(std::to_string(window.width) + (small ? " at 0.5" : " at the mean scale"));
            ASSERT_NE(open("Game_4"), nullptr);
            if (small) {
                // Actions are stopped first, as a running one could overwrite the scale set on the
                // next line.
                game->basketLayer->stopAllActions();
                game->basketLayer->setScale(0.5f);
            }
            const int k = itemWithTag(kRightTag);
            InputHarness::pressNow(0, itemAt(k));
            InputHarness::moveNow(0, halfAt(1));
            // The ghost and the drop zones share the basket's space. With the finger on the zone's
            // world point both positions must agree at whatever scale the basket has; a conversion
            // that ignored the scale would show up here.
            const Vec2 ghost = game->dragGhost->getPosition();
            const Vec2 zone = game->dropZones[1]->getPosition();
            EXPECT_NEAR(ghost.x, zone.x, 0.01);
            EXPECT_NEAR(ghost.y, zone.y, 0.01);
            const Vec2 item = game->items[static_cast<size_t>(k)]->getPosition();
            // The dragged item stays in the shelf layer, so the same finger point is converted
            // through that layer instead.
            const Vec2 expected = game->frontLayer->convertToNodeSpace(halfAt(1));
            EXPECT_NEAR(item.x, expected.x, 0.01);
            InputHarness::liftNow(0, halfAt(1));
            EXPECT_EQ(game->collectedCount, 1);
        }
    }
}

TEST_F(SuperMarketTest, AislesInTheOrderOneThreeTwo) {
    ASSERT_NE(open("Game_9"), nullptr);
    // Game_9 has no distractors, so all 18 items go into the basket, the right ones first. The
    // search is repeated for each drop because a collected item no longer matches. A failed ASSERT
    // leaves just this lambda, not the test.
    auto clearAisle = [&] {
        for (int n = 0; n < kItemsPerAisle; ++n) {
            const int k = itemWithTag(kRightTag) >= 0 ? itemWithTag(kRightTag) : itemWithTag(kLeftTag);
            ASSERT_GE(k, 0);
            put(k, halfAt(game->items[static_cast<size_t>(k)]->getTag() == kLeftTag ? 0 : 1));
        }
    };
    clearAisle();
    // The stage is the index of the aisle, so 2 means the third: its first item is 2 x 18 = 36 and
    // its scroll is 2 x -1024 = -2048. Stage 1 follows, and 4 stands for the finished game.
    EXPECT_EQ(game->stage, 2);
    EXPECT_EQ(game->collectedCount, 0);
    EXPECT_EQ(game->targets[0], nullptr) << "the pictures are gone";
    // Item 40 belongs to the aisle that comes next, 36 + 4.
    InputHarness::tapNow(itemAt(40));
    EXPECT_FALSE(game->dragging) << "no touch until the new sign";
    Harness::advance(4.4);
    EXPECT_FALSE(game->touchListener->isEnabled());
    Harness::advance(0.2);
    EXPECT_TRUE(game->touchListener->isEnabled()) << "input back 4.5 s after the last drop";
    // Touches are accepted again while the shelves are still moving.
    EXPECT_GT(game->frontLayer->getPositionX(), -2048);
    Harness::advance(2.0);
    EXPECT_FLOAT_EQ(game->frontLayer->getPositionX(), -2048);
    EXPECT_FLOAT_EQ(game->backLayer->getPositionX(), -2048);
    EXPECT_EQ(game->firstItemOfAisle(), 36);
    clearAisle();
    EXPECT_EQ(game->stage, 1);
    Harness::advance(7);
    EXPECT_FLOAT_EQ(game->frontLayer->getPositionX(), -1024);
    clearAisle();
    EXPECT_EQ(game->stage, 4);
    Harness::advance(4);
    EXPECT_TRUE(o_sortingSuperMarket && o_sortingSuperMarket->resultShown());
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1) << "one completion";
    EXPECT_EQ(_errors, 0);

    ASSERT_NE(open("Game_4"), nullptr);
    // Three left and three right things make the six that are needed; twelve distractors stay on
    // the shelves.
    for (int n = 0; n < 6; ++n) {
        const int k = itemWithTag(n < 3 ? kLeftTag : kRightTag);
        put(k, halfAt(n < 3 ? 0 : 1));
    }
    EXPECT_EQ(game->stage, 2) << "a pair aisle ends after six with the distractors left";
}

TEST_F(SuperMarketTest, ACancelledTouchPutsTheItemHome) {
    ASSERT_NE(open("Game_4"), nullptr);
    const int k = itemWithTag(kLeftTag);
    const Sprite* item = game->items[static_cast<size_t>(k)];
    const Vec2 home = item->getPosition();
    const float scale = item->getScaleX();
    InputHarness::pressNow(0, itemAt(k));
    InputHarness::moveNow(0, {500, 500});
    // Higher than 45, the highest z order among the slots tested, so the dragged item is in front
    // of the shelves.
    EXPECT_EQ(item->getLocalZOrder(), 50);
    InputHarness::cancelNow(0, {500, 500});
    EXPECT_FALSE(game->dragging);
    EXPECT_EQ(item->getPosition(), home);
    EXPECT_FLOAT_EQ(item->getScaleX(), scale);
    EXPECT_EQ(item->getLocalZOrder(), game->itemHomeZOrders[static_cast<size_t>(k)]);
    EXPECT_EQ(game->dragGhost->getPosition(), (Vec2{55555, 5555}));
    // The lift comes after the cancel, and over the right half of the basket for this item, yet it
    // must not be judged: neither count may change.
    InputHarness::liftNow(0, halfAt(0));
    EXPECT_EQ(_errors, 0);
    EXPECT_EQ(wrongCount(), 0);
}

TEST_F(SuperMarketTest, AnEntryThatIsNotThreeAislesOfSix) {
    ASSERT_NE(open("Game_11", false), nullptr);
    EXPECT_TRUE(logged("sortingSuperMarket.plist \"Game_11\": 2 aisles, 3 are read"));
    EXPECT_TRUE(logged("sortingSuperMarket.plist \"Game_11\": aisle 1 has 5 names, 6 are read"));
    // Six is the need of a pair key, two names with three copies. The missing third aisle holds
    // none of them, but the scene is still built.
    EXPECT_TRUE(logged("sortingSuperMarket.plist \"Game_11\": aisle 3 holds 0 of the 6 items it needs"));
    // The last of the 3 x 18 items. The array keeps its full length for a short entry, with an
    // item that has no picture.
    EXPECT_EQ(game->items[53]->getFileName(), "") << "an empty item";
    ASSERT_NE(open("Missing", false), nullptr);
    EXPECT_TRUE(logged("sortingSuperMarket.plist: no entry \"Missing\""));
}
