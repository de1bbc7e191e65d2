// Comparing with signs: the sign between two counts, the tile numbers, the
// picture grid, what a drop does and how long input stays off.

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"
#include "games/numbers/Less_Then_Greater_Then.h"
#include "tests/games/numbers/number_game_test.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>

using namespace engine;

namespace {

// Drives the comparing scene by touch and checks the number, layout and content rules beneath it.
// A play has two stages: tiles with the two counts go onto the count panels, and once two are
// placed the signs come up and the right one ends the play. tile and sign find an item by what it
// carries, and carry lets it go at a point that under places below a panel's centre. A dropped
// tile switches input off for 0.3 s, so a test has to advance the clock past that before the next
// carry.
class CompareTest : public NumberGameTest {
protected:
    static Less_Then_Greater_Then* open(const std::string& key) {
        return openScene<Less_Then_Greater_Then>("Less_Then_Greater_Then", {SceneArg::ofText(key)});
    }
    // The tile that carries `number`, or the sign showing `text`.
    static Sprite* tile(Less_Then_Greater_Then* l, int number, int skip = 0) {
        // skip falls only on a match, since && stops at a number that differs. With counts 6 and
        // 6, skip 0 gives the first tile and skip 1 the second; a skip beyond the last match gives
        // null.
        for (int i = 0; i < Less_Then_Greater_Then::kTiles; ++i)
            if (l->tileNumbers[static_cast<size_t>(i)] == number && skip-- == 0) return l->tiles[static_cast<size_t>(i)];
        return nullptr;
    }
    static Sprite* sign(Less_Then_Greater_Then* l, const std::string& text) {
        for (int i = 0; i < Less_Then_Greater_Then::kSigns; ++i)
            if (l->signLabels[static_cast<size_t>(i)]->getString() == text) return l->signs[static_cast<size_t>(i)];
        return nullptr;
    }
    // Carries an item from where it stands and lets go at `at` (a drop point
    // below the target's centre: the label hangs above the finger).
    static void carry(const Node* item, Vec2 at) {
        InputHarness::pressNow(1, item->getPosition());
        InputHarness::moveNow(1, at);
        InputHarness::liftNow(1, at);
    }
    static Vec2 under(const Node* target, float dy = 20) { return target->getPosition() - Vec2{0, dy}; }
};

} // namespace

TEST_F(CompareTest, TheSignBetweenTwoCounts) {
    struct Case {
        const char* key;
        const char* sign;
    };
    const Case cases[] = {{"7_4", ">"}, {"5_9", "<"}, {"4_4", "="}, {"17_20", "<"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Less_Then_Greater_Then* l = open(c.key);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->answerLabel->getString(), c.sign);
        EXPECT_EQ(l->answerLabel->getTag(), 101);
        EXPECT_FALSE(l->answerLabel->isVisible());
        // The tag marks the right sign: for 7_4 the ">" carries 101 while "<" and "=" carry 100.
        for (int k = 0; k < 3; ++k) {
            Label* s = l->signLabels[static_cast<size_t>(k)];
            EXPECT_EQ(s->getTag(), s->getString() == c.sign ? 101 : 100) << s->getString();
        }
    }
}

TEST_F(CompareTest, TileNumbersOverManySeeds) {
    // The pairs cover two different counts, equal counts, the upper edge 20, and a 25 that a draw
    // from 1 to 20 cannot hit.
    for (const auto& [left, right] : std::vector<std::pair<int, int>>{{14, 3}, {6, 6}, {17, 20}, {25, 1}}) {
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            RandomSources::shared().reset(seed);
            std::array<int, 4> n{};
            // The raw draws may repeat each other or equal a count, for instance two 6s;
            // Duplication_Chk has to leave four distinct numbers that avoid both counts.
            for (int& v : n) v = static_cast<int>(RandomSources::shared().arc4random() % 20) + 1;
            Duplication_Chk(n, left, right, [] { return RandomSources::shared().arc4random(); });
            const std::set<int> all(n.begin(), n.end());
            EXPECT_EQ(all.size(), 4u) << seed;
            for (int v : n) {
                EXPECT_NE(v, left);
                EXPECT_NE(v, right);
                EXPECT_GE(v, 1);
                EXPECT_LE(v, 20);
            }
        }
    }
    // In the scene: both counts and two distractors, one tile per slot.
    Less_Then_Greater_Then* l = open("14_3");
    ASSERT_NE(l, nullptr);
    // The counts take the first two tile indices, left then right. Where the tiles stand is held
    // apart from that in slotOrder, whose first four entries must be a permutation of 0 to 3.
    EXPECT_EQ(l->tileNumbers[0], 14);
    EXPECT_EQ(l->tileNumbers[1], 3);
    const std::set<int> slots(l->slotOrder.begin(), l->slotOrder.begin() + 4);
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(l->tileLabels[static_cast<size_t>(i)]->getTag(), l->tileNumbers[static_cast<size_t>(i)]);
}

TEST_F(CompareTest, PictureGrid) {
    struct Case {
        int perRow;
        std::vector<Vec2> places;
    };
    // Seven pictures start at (10, 100) with steps of 10, and the rows run downwards. With two per
    // row the third picture opens the row at y 90. With one per row the second picture still
    // stands beside the first, and single pictures follow from y 90 on.
    const Case cases[] = {
        {1, {{10, 100}, {20, 100}, {10, 90}, {10, 80}, {10, 70}, {10, 60}, {10, 50}}},
        {2, {{10, 100}, {20, 100}, {10, 90}, {20, 90}, {10, 80}, {20, 80}, {10, 70}}},
        {5, {{10, 100}, {20, 100}, {30, 100}, {40, 100}, {50, 100}, {10, 90}, {20, 90}}},
        {0, {{10, 100}, {20, 100}, {10, 90}, {10, 80}, {10, 70}, {10, 60}, {10, 50}}}, // read as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perRow);
        clearLoggedLines();
        const PictureGroup g{7, "x.png", 50, 10, 100, 10, 10, c.perRow};
        EXPECT_EQ(pictureGrid(g), c.places);
        // Checks both ways: the line must appear for 0 and be absent for 1, 2 and 5, which is why
        // the log is cleared for each case.
        EXPECT_EQ(logContains("pictures per row read as 1"), c.perRow < 1);
    }
    clearLoggedLines();
    // A count above 99 is cut rather than refused, and a count of 0 gives an empty grid.
    EXPECT_EQ(pictureGrid({150, "x.png", 50, 0, 0, 1, 1, 10}).size(), 99u);
    EXPECT_TRUE(logContains("150 pictures of x.png, the first 99 shown"));
    EXPECT_TRUE(pictureGrid({0, "x.png", 50, 0, 0, 1, 1, 10}).empty());
}

TEST_F(CompareTest, WhatADropDoes) {
    Less_Then_Greater_Then* l = open("14_3");
    ASSERT_NE(l, nullptr);
    Harness::advance(2.5); // the tiles have arrived
    Sprite* left = l->countPanels[0];
    Sprite* right = l->countPanels[1];

    struct Step {
        const char* what;
        int number;
        Node* onto;
        float below; // how far below the target's centre the finger lets go
        bool accepted;
    };
    // The order matters: the 14 tile is refused twice before the same tile is accepted, so a
    // refusal has to leave it usable. Let go 150 below the centre it misses the panel; at 20 and
    // at 5 it lands.
    const Step steps[] = {
        {"the right count's tile on the left panel", 3, left, 20, false},
        {"a tile on the sign panel", 14, l->signPanel, 20, false},
        {"let go far below the panel", 14, left, 150, false},
        {"the left count, just below the panel's centre", 14, left, 20, true},
        {"the right count on the right panel", 3, right, 5, true},
    };
    int placed = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Sprite* t = tile(l, s.number);
        ASSERT_NE(t, nullptr);
        carry(t, under(s.onto, s.below));
        // Adds 1 for an accepted drop and 0 otherwise, so placedCount must stand still after a
        // refusal.
        placed += s.accepted;
        EXPECT_EQ(l->placedCount, placed);
        // 250 marks a placed tile, while a refused one keeps 255. Input goes off in either case,
        // and the 0.35 s below outlasts the 0.3 s pause.
        EXPECT_EQ(t->getOpacity(), s.accepted ? 250 : 255);
        EXPECT_FALSE(InputHarness::dispatchEnabled());
        Harness::advance(0.35);
        EXPECT_TRUE(InputHarness::dispatchEnabled());
        EXPECT_EQ(l->dragLabel->getOpacity(), 0);
    }
    EXPECT_TRUE(l->countLabels[0]->isVisible());
    EXPECT_TRUE(l->countLabels[1]->isVisible());
    // Three tile drops were refused and the count is still 0: wrong drops are no errors in this
    // game. The same holds for the wrong sign below, as the last check shows.
    EXPECT_EQ(_errors, 0);

    // The signs come; a wrong sign returns, the right one ends the play.
    Harness::advance(0.5);
    carry(sign(l, "<"), under(l->signPanel));
    EXPECT_FALSE(l->answerLabel->isVisible());
    Harness::advance(0.35);
    carry(sign(l, ">"), under(l->signPanel));
    EXPECT_TRUE(l->answerLabel->isVisible());
    EXPECT_EQ(sign(l, ">")->getOpacity(), 250);
    EXPECT_TRUE(InputHarness::dispatchEnabled()); // the overlay's end hand-over switched it on
    Harness::advance(4);
    EXPECT_TRUE(Star_Less_geater->resultShown());
    EXPECT_EQ(_errors, 0);
}

TEST_F(CompareTest, EqualCountsOnOnePanel) {
    Less_Then_Greater_Then* l = open("6_6");
    ASSERT_NE(l, nullptr);
    Harness::advance(2.5);
    carry(tile(l, 6, 0), under(l->countPanels[0]));
    Harness::advance(0.35);
    carry(tile(l, 6, 1), under(l->countPanels[0])); // the same panel takes the second 6
    // Both tiles count towards the two placements although the second panel received none, so that
    // panel's label stays hidden.
    EXPECT_EQ(l->placedCount, 2);
    EXPECT_FALSE(l->countLabels[1]->isVisible());
    EXPECT_EQ(l->answerLabel->getString(), "=");
}

TEST_F(CompareTest, InputTimeline) {
    Less_Then_Greater_Then* l = open("7_4");
    ASSERT_NE(l, nullptr);
    Harness::advance(2.5);
    carry(tile(l, 7), under(l->countPanels[0]));
    // Input is off for 0.3 s after a drop: the overlay and the back key too.
    EXPECT_FALSE(InputHarness::dispatchEnabled());
    // The checks at 0.25 s and 0.35 s after the drop stand on either side of the 0.3 s pause.
    Harness::advance(0.25);
    EXPECT_FALSE(InputHarness::dispatchEnabled());
    Harness::advance(0.1);
    EXPECT_TRUE(InputHarness::dispatchEnabled());
    carry(tile(l, 4), under(l->countPanels[1]));
    const double second = Harness::now();
    Harness::advanceTo(second + 0.35);
    // DoneAns: the 0.3 s timer switches input on; each arriving sign does it again.
    EXPECT_TRUE(InputHarness::dispatchEnabled());
    // All four tiles read 250 here, the two distractors included, though only two were carried.
    // Once both counts are down, the opacity no longer tells which tiles were placed.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(l->tiles[static_cast<size_t>(i)]->getOpacity(), 250);
    Harness::advanceTo(second + 0.75);
    EXPECT_TRUE(l->signs[0]->getPositionY() > 0); // the signs are up
    EXPECT_TRUE(InputHarness::dispatchEnabled());
}

TEST_F(CompareTest, CancelledCarryReturns) {
    Less_Then_Greater_Then* l = open("7_4");
    ASSERT_NE(l, nullptr);
    Harness::advance(2.5);
    Sprite* t = tile(l, 7);
    InputHarness::pressNow(1, t->getPosition());
    InputHarness::moveNow(1, under(l->countPanels[0]));
    // The cancel comes over the very panel that would accept this tile, so it shows that a cancel
    // is not taken for a drop.
    InputHarness::cancelNow(1, under(l->countPanels[0]));
    EXPECT_FALSE(l->dragging);
    EXPECT_EQ(l->placedCount, 0);
    Harness::advance(0.4);
    // Index 0 is the left count's tile, here the 7. Its label is back at full opacity, and the
    // next carry places the tile as if the first had never begun.
    EXPECT_EQ(l->tileLabels[0]->getOpacity(), 255);
    carry(t, under(l->countPanels[0]));
    EXPECT_EQ(l->placedCount, 1);
}

TEST_F(CompareTest, MissingContentIsRefused) {
    clearLoggedLines();
    // A missing key still yields a layer, with the star object attached to it; refused() and the
    // two log lines carry the news.
    Less_Then_Greater_Then* l = open("99_1");
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->refused());
    EXPECT_TRUE(logContains("content: Less_Then_Greater_Then.plist 99_1: missing"));
    EXPECT_TRUE(logContains("Less_Greater: no groups for \"99_1\""));
    ASSERT_NE(Star_Less_geater, nullptr);
    EXPECT_EQ(Star_Less_geater->getParent(), l);
}

TEST(CompareContent, TheTenKeys) {
    const Value root = readPlist(std::string(LUMAKIN_TEST_ASSETS) + "/Less_Then_Greater_Then.plist");
    ASSERT_TRUE(root.isMap());
    // Ten entries, together with the ten keys found below, mean that the file holds no other key.
    EXPECT_EQ(root.size(), 10u);
    for (const char* key : {"7_4", "5_9", "4_4", "6_10", "16_10", "5_5", "2_12", "14_3", "6_6", "17_20"}) {
        SCOPED_TRACE(key);
        clearLoggedLines();
        const std::optional<CompareGroups> g = readCompareGroups(std::string(LUMAKIN_TEST_ASSETS) + "/Less_Then_Greater_Then.plist", key);
        ASSERT_TRUE(g.has_value());
        const std::string k = key;
        // The key spells the counts: 14_3 needs 14 pictures on the left and 3 on the right.
        EXPECT_EQ(std::to_string(g->left.count) + "_" + std::to_string(g->right.count), k);
        for (const PictureGroup* side : {&g->left, &g->right}) {
            // Every picture stays on its board.
            for (Vec2 p : pictureGrid(*side)) {
                // A place is a picture's centre, so half the size gives its edges. At size 50 a
                // centre at y 350 would fail, since its lower edge lies exactly on 325.
                EXPECT_GT(p.y - side->size / 2.0, 325); // above the count panel
                EXPECT_LT(p.y + side->size / 2.0, 650);
            }
        }
    }
}
