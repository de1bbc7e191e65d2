// Ascending and descending order: the type table played to its end, both
// arrangements, text and picture candies, drops (own target, another cap,
// beside, the wrong voice's draw), what cannot be picked, a second finger,
// a cancelled carry, refused content, and the shipped file for every routed pair.

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "engine/visuals/progress_timer.h"
#include "games/numbers/Ascending_Descending.h"
#include "games/numbers/common/content_reader.h"
#include "router/catalogue_data.h"
#include "tests/games/numbers/number_game_test.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <functional>
#include <set>

using namespace engine;
using namespace ordering;

namespace {

int effects(const std::string& file) {
    int n = 0;
    for (const AudioCall& c : AudioEngine::getInstance().calls())
        if (c.op == AudioCall::Op::PlayEffect && c.file == file) ++n;
    return n;
}

// Adds two things to the number game fixture: a way to open the scene with a key and a type, and a
// private content file that can stand in for the shipped one. Tests that never call writeEntry()
// play the shipped content.
class AscendingTest : public NumberGameTest {
protected:
    // The search paths belong to the one shared FileUtils, so the private folder has to leave them
    // here; otherwise a later test could find entry K where it expects the shipped entries.
    void TearDown() override {
        FileUtils::getInstance().setSearchPaths(shippedPaths);
        NumberGameTest::TearDown();
    }
    // The calls are cleared before the scene opens, so that effects() counts the voice played on
    // opening and nothing from an earlier case. A refused scene is returned as well: callers check
    // refused() themselves.
    static Ascending_Descending* open(const std::string& key, int type) {
        AudioEngine::getInstance().clearCalls();
        return openScene<Ascending_Descending>("Ascending_Descending", {SceneArg::ofText(key), SceneArg::ofInt(type)});
    }
    // Candy c carried from where it stands and let go at `at` (its sprite then stands at `at`).
    static void carry(Ascending_Descending* s, int c, Vec2 at) {
        const Vec2 from = s->candies[static_cast<size_t>(c)]->getPosition();
        InputHarness::pressNow(0, from);
        // The finger stays 50 below the wanted point because a carried candy is drawn 50 above it.
        // To let go at {133, 250} the finger lifts at {133, 200}.
        InputHarness::moveNow(0, at - Vec2{0, 50});
        InputHarness::liftNow(0, at - Vec2{0, 50});
    }
    // A content file of one entry "K" written to a private folder searched first.
    void writeEntry(const std::function<void(ValueMap& info)>& change) {
        // Six text candies, LABEL1 to LABEL6, all to be placed and all at full opacity: content
        // that opens without a refusal. `change` runs on the finished records, so a case spells
        // out just what differs.
        ValueMap info;
        for (int i = 1; i <= 6; ++i) {
            ValueMap r;
            r.set("ImageName", "LABEL" + std::to_string(i));
            r.set("Label", std::to_string(i));
            r.set("ImageSize", 60);
            r.set("ImageOpacity", 255);
            for (const char* k : {"Origine_PosX", "Origine_PosY", "Targat_PosX", "Targat_PosY"}) r.set(k, 0);
            r.set("PlacedOrnot", 0);
            info.set("Image" + std::to_string(i), Value(std::move(r)));
        }
        change(info);
        ValueMap entry;
        entry.set("ImageInfo", Value(std::move(info)));
        ValueMap root;
        root.set("K", Value(std::move(entry)));
        // A failed ASSERT leaves this function but not the test that called it.
        ASSERT_TRUE(writePlist(Value(std::move(root)), folder / "Ascending_Descending.plist"));
        // Built from the saved list each time, so repeated calls in a loop do not stack the
        // folder. The shipped paths stay behind it because pictures such as quiz_ball.png still
        // come from there.
        std::vector<std::string> paths = {folder.dir()};
        paths.insert(paths.end(), shippedPaths.begin(), shippedPaths.end());
        FileUtils::getInstance().setSearchPaths(paths);
    }
    // Hands out a reference into the map, so a set() on it changes the content to be written.
    // Records count from 1 and candies from 0: record 1 is candies[0]. The record must exist,
    // since the result of find() is used unchecked.
    static ValueMap& record(ValueMap& info, int n) { return info.find("Image" + std::to_string(n))->mapRef(); }

    testing_support::TempFolder folder{"lumakin-ascending"};
    // Taken when the fixture object is built, before a test can put the private folder in front.
    std::vector<std::string> shippedPaths = FileUtils::getInstance().getSearchPaths();
};

} // namespace

// The type, not the content alone, decides what is already in place: Game_1 opens with none placed
// for types 1 and 3 but with three for types 2 and 4. Type 7 shares its scene name with type 2.
TEST_F(AscendingTest, EachTypePlaysToItsEnd) {
    struct Case {
        int type;
        const char* key;
        const char* scene;
        const char* voice;
        bool left;
        int inPlace;
        int shown;
    } cases[] = {
        {1, "Game_1", "Ascending_Descending_1", "Decending_order.ogg", false, 0, 0},
        {2, "Game_1", "Ascending_Descending_2", "Decending_order.ogg", false, 3, 0},
        {3, "Game_1", "Ascending_Descending_3", "Ascending_Order.ogg", true, 0, 0},
        {4, "Game_1", "Ascending_Descending_4", "Ascending_Order.ogg", true, 3, 0},
        {5, "Game_3", "Ascending_Descending_5", "Decending_order.ogg", false, 2, 0},
        {6, "Game_3", "Ascending_Descending_6", "Ascending_Order.ogg", true, 2, 0},
        {7, "3_7_Missing", "Ascending_Descending_2", "Decending_order.ogg", false, 1, 1},
        {9, "Game_1", "", "Decending_order.ogg", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // gtest has run SetUp() once already; each case runs it again so that errors and placed
        // candies do not carry over.
        SetUp();
        Ascending_Descending* s = open(c.key, c.type);
        ASSERT_NE(s, nullptr);
        ASSERT_FALSE(s->refused());
        EXPECT_EQ(Harness::runningSceneName(), c.scene);
        EXPECT_EQ(effects(c.voice), 1);
        EXPECT_EQ(s->left, c.left);
        EXPECT_EQ(s->placedCount, c.inPlace);
        EXPECT_EQ(s->demonstrated, c.shown);
        // Candies cannot be picked while they rise, so the drops wait until that is over.
        Harness::advance(2.5);
        int drops = 0;
        for (int candy = 0; candy < kCandies; ++candy) {
            // Opacity 255 marks a candy that is still to be placed. For type 5 two candies are
            // skipped here and four are dropped, which brings placedCount to six.
            if (s->candies[static_cast<size_t>(candy)]->getOpacity() != 255) {
                EXPECT_GT(s->candies[static_cast<size_t>(candy)]->getScaleX(), 0); // grown at 1.9 s
                continue;
            }
            // Checked before each drop, the last one included: the end may be scheduled by the
            // sixth placed candy and no sooner.
            EXPECT_FALSE(sd_AscendingStar->isScheduled("start_screen"));
            carry(s, candy, s->targets[static_cast<size_t>(candy)]);
            ++drops;
            Harness::advance(0.3);
        }
        EXPECT_EQ(drops, kCandies - c.inPlace);
        EXPECT_EQ(s->placedCount, kCandies);
        EXPECT_TRUE(sd_AscendingStar->isScheduled("start_screen"));
        EXPECT_EQ(_errors, 0);
    }
}

// Caps and sticks count from the right in both arrangements, targets do not. For type 1 targets[0]
// at {133, 250} belongs to caps[5] at {131, 251}; for type 3 targets[0] belongs to caps[0]. The
// left-rising picture also sits 50 lower: its tallest cap is at 615 instead of 665, its shadow at
// 95 instead of 145.
TEST_F(AscendingTest, BothArrangements) {
    struct Case {
        int type;
        bool left;
        int heights[6];
        Vec2 rest0, rest5, target0, target5;
    } cases[] = {{1, false, {100, 70, 55, 40, 25, 10}, {905, 665}, {131, 251}, {133, 250}, {903, 660}},
                 {3, true, {10, 25, 40, 55, 70, 100}, {905, 201}, {131, 615}, {903, 200}, {133, 610}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Ascending_Descending* s = open("Game_2", c.type);
        Harness::advance(2.5);
        for (size_t k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(s->sticks[k]->getPercentage(), static_cast<float>(c.heights[k]));
        EXPECT_EQ(s->caps[0]->getPosition(), c.rest0);
        EXPECT_EQ(s->caps[5]->getPosition(), c.rest5);
        EXPECT_FLOAT_EQ(s->caps[5]->getScaleX(), 1);
        EXPECT_EQ(s->targets[0], c.target0);
        EXPECT_EQ(s->targets[5], c.target5);
        EXPECT_FLOAT_EQ(s->shadows[0]->getPositionY(), c.left ? 95 : 145);
    }
}

TEST_F(AscendingTest, CandiesArePicturesOrText) {
    // The marker counts only at the start of the name, and what follows it is the text: LABEL12
    // gives 12, while myLABEL.png is still a picture.
    EXPECT_FALSE(candyText("Apple.png"));
    EXPECT_EQ(candyText("LABEL12"), "12");
    EXPECT_EQ(candyText("LABEL"), "");
    EXPECT_FALSE(candyText("myLABEL.png"));

    // Only the first record becomes a picture, so one scene shows both kinds side by side.
    writeEntry([](ValueMap& info) {
        record(info, 1).set("ImageName", "quiz_ball.png");
        record(info, 1).set("ImageSize", 50);
    });
    Ascending_Descending* s = open("K", 1);
    ASSERT_FALSE(s->refused());
    const Size apple = Sprite::create("Apple2.png")->getContentSize();
    EXPECT_FLOAT_EQ(s->displayScale[1], 60 / std::max(apple.width, apple.height)); // the text candy's touch box
    // The sprite of a text candy still exists and gives it its size and position; only the label
    // is drawn.
    EXPECT_FALSE(s->candies[1]->isVisible());
    EXPECT_TRUE(s->labels[1]->isVisible());
    EXPECT_EQ(s->labels[1]->getString(), "2");
    EXPECT_TRUE(s->candies[0]->isVisible());
    EXPECT_FALSE(s->labels[0]->isVisible());
    const Size ball = s->candies[0]->getContentSize();
    // A picture is shrunk to ImageSize by its longer side but never enlarged: at size 50, one of
    // 100 by 80 gets 0.5 and one of 40 by 40 stays at 1.
    EXPECT_FLOAT_EQ(s->displayScale[0], std::min(1.0f, 50 / std::max(ball.width, ball.height)));
    // Each candy starts 200 below its slot, unscaled, at scale 0, and rises.
    const Vec2 slot = s->slots[static_cast<size_t>(s->slotOf[0])];
    EXPECT_EQ(s->candies[0]->getPosition(), Vec2(slot.x, slot.y - 200));
    Harness::advance(2);
    EXPECT_EQ(s->candies[0]->getPosition(), slot);
}

TEST_F(AscendingTest, DropsAreJudgedByTheCandysOwnTarget) {
    struct Case {
        const char* what;
        int draw;
        // Worked out on the opened scene, since targets and slots are not known when the table is
        // built. The lambdas capture nothing, which lets them convert to a plain function pointer.
        Vec2 (*at)(const Ascending_Descending*);
        bool right;
        bool voice;
    } cases[] = {
        {"its own target", 0, [](const Ascending_Descending* s) { return s->targets[2]; }, true, false},
        {"another candy's cap", 0, [](const Ascending_Descending* s) { return s->targets[4]; }, false, true},
        {"beside", 3, [](const Ascending_Descending* s) { return s->targets[2] + Vec2{150, 0}; }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Ascending_Descending* s = open("Game_1", 1);
        Harness::advance(2.5);
        // Queued after the opening, so that no draw made while the scene is set up can use it.
        RandomSources::shared().queueInts({c.draw});
        carry(s, 2, c.at(s));
        EXPECT_EQ(s->placedCount, c.right ? 1 : 0);
        // Letting go beside the cap counts as an error just as another candy's cap does; the two
        // cases differ only in the voice.
        EXPECT_EQ(_errors, c.right ? 0 : 1);
        EXPECT_EQ(s->candies[2]->getOpacity(), c.right ? 250 : 255);
        int wrongVoices = 0;
        for (const char* v : {"No.ogg", "ohono.ogg", "wrong_ans123.ogg"}) wrongVoices += effects(v);
        EXPECT_EQ(wrongVoices, c.voice ? 1 : 0);
        Harness::advance(0.3);
        // The slot is looked up through slotOf because a candy's slot need not have the candy's
        // own index.
        EXPECT_EQ(s->candies[2]->getPosition(), c.right ? s->targets[2] : s->slots[static_cast<size_t>(s->slotOf[2])]);
    }
}

TEST_F(AscendingTest, WhatCannotBePicked) {
    Ascending_Descending* s = open("Game_1", 1);
    // Still rising: not taken.
    const Vec2 rising = s->candies[0]->getPosition();
    InputHarness::pressNow(0, rising);
    EXPECT_FALSE(s->dragging);
    InputHarness::liftNow(0, rising);
    Harness::advance(2.5);
    // A second finger while carrying is ignored; the first finger's drop counts.
    InputHarness::pressNow(0, s->candies[0]->getPosition());
    EXPECT_TRUE(s->dragging);
    EXPECT_EQ(s->carried, 0);
    // Finger 1 presses right on a candy that could be picked, so only the carry already under way
    // keeps it from being taken.
    InputHarness::pressNow(1, s->candies[1]->getPosition());
    EXPECT_EQ(s->carried, 0);
    InputHarness::moveNow(1, {500, 500});
    InputHarness::liftNow(1, {500, 500});
    EXPECT_TRUE(s->dragging);
    InputHarness::moveNow(0, s->targets[0] - Vec2{0, 50});
    InputHarness::liftNow(0, s->targets[0] - Vec2{0, 50});
    EXPECT_EQ(s->placedCount, 1);
    // A placed candy cannot be taken again; a cancelled carry goes back, nothing counted.
    Harness::advance(0.3);
    InputHarness::pressNow(0, s->targets[0]);
    EXPECT_FALSE(s->dragging);
    InputHarness::liftNow(0, s->targets[0]);
    InputHarness::pressNow(0, s->candies[3]->getPosition());
    // Carried to its own target on purpose: a lift here would have placed it, so the unchanged
    // count shows that a cancel is not judged as a drop.
    InputHarness::moveNow(0, s->targets[3] - Vec2{0, 50});
    InputHarness::cancelNow(0, s->targets[3] - Vec2{0, 50});
    EXPECT_FALSE(s->dragging);
    Harness::advance(0.3);
    EXPECT_EQ(s->candies[3]->getPosition(), s->slots[static_cast<size_t>(s->slotOf[3])]);
    EXPECT_EQ(_errors, 0);
    EXPECT_EQ(s->placedCount, 1);
    InputHarness::tapNow({512, 700}); // the next tap is no drop
    EXPECT_EQ(_errors, 0);
}

// Each refusal is checked by its logged reason as well, so that a case cannot pass because the
// content failed for something else. Every candy in place is tried with type 5, as type 1 opens
// with none placed whatever the records say.
TEST_F(AscendingTest, UnplayableContentIsRefused) {
    struct Case {
        const char* what;
        int type;
        std::function<void(ValueMap&)> change;
        const char* logged;
    } cases[] = {
        {"five records", 1, [](ValueMap& info) { info.erase("Image6"); }, "5 records"},
        {"seven records", 1, [](ValueMap& info) { info.set("Image7", Value(record(info, 1))); }, "7 records"},
        {"a record without PlacedOrnot", 1, [](ValueMap& info) { record(info, 3).erase("PlacedOrnot"); },
         "Image3/PlacedOrnot"},
        {"every candy in place", 5,
         [](ValueMap& info) {
             for (int i = 1; i <= 6; ++i) record(info, i).set("PlacedOrnot", 1);
         },
         "nothing to place"},
        {"a candy to place that cannot be picked", 1, [](ValueMap& info) { record(info, 4).set("ImageOpacity", 200); },
         "\"ImageOpacity\" 200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        writeEntry(c.change);
        // Without this, a reason logged by an earlier case could satisfy the search.
        clearLoggedLines();
        Ascending_Descending* s = open("K", c.type);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->refused());
        EXPECT_TRUE(logContains(c.logged));
        EXPECT_NE(sd_AscendingStar, nullptr);
    }
    // A candy in place may have another opacity.
    SetUp();
    // Opacity matters only for a candy that has to be picked: 200 on one still to place is refused
    // above, 100 on one already in place is fine.
    writeEntry([](ValueMap& info) {
        record(info, 2).set("PlacedOrnot", 1);
        record(info, 2).set("ImageOpacity", 100);
    });
    EXPECT_FALSE(open("K", 5)->refused());
}

TEST_F(AscendingTest, TheShippedFilePlaysEveryRoutedPair) {
    // Read by its full path, past the search paths, and only once; each pair gets its own reader
    // over the same content.
    const Value root = readPlist(std::string(LUMAKIN_TEST_ASSETS) + "/Ascending_Descending.plist");
    std::set<std::pair<std::string, int>> pairs;
    int rows = 0;
    for (const CatalogueRow& row : catalogue().rows) {
        if (row.sceneClass != "Ascending_Descending") continue;
        ++rows;
        // Several rows may route to the same key and type, and the set keeps one of each: 84 rows
        // give 44 pairs.
        pairs.insert({row.args.at(0).text, row.args.at(1).value});
    }
    EXPECT_EQ(rows, 84);
    EXPECT_EQ(pairs.size(), 44u);
    std::set<std::string> keys;
    for (const auto& [key, type] : pairs) {
        SCOPED_TRACE(key + " " + std::to_string(type));
        keys.insert(key);
        number_kit::ContentReader reader("Ascending_Descending.plist", root);
        const std::optional<CandySet> set = readCandySet(reader, key);
        ASSERT_TRUE(set);
        // An empty answer means that the pair can be played; otherwise the text shown by the
        // failure is the reason.
        EXPECT_EQ(unplayable(type, *set), "");
        if (type == 5) {
            const std::array<bool, kCandies> placed = candiesInPlace(type, *set);
            // Type 5 must open with at least one candy placed. As a full set is refused, between
            // one and five are.
            EXPECT_NE(std::count(placed.begin(), placed.end(), true), 0);
        }
    }
    EXPECT_EQ(keys.size(), 25u);
    // Every routed key was read from the file, so equal counts mean that it holds no entry without
    // a route.
    EXPECT_EQ(root.size(), keys.size());
}
