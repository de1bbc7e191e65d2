// The shadow match on fixture content (100 x 100 pictures, 120 x 120 text boxes):
// the drop judge, the pick lock, the counted wrong drops, the two shuffles, the
// layout scale, the landscape's rows, the mascot's poses, cancel and bad content.

#include "tests/games/puzzles/puzzle_fixture.h"

#include "games/puzzles/shadow/MatchTheShedow.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/testing/harness.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// One puzzle item: where its panel card and its shadow stand, and the image entry for each. A
// `shade` such as LABEL7 makes a text item that shows "7"; kWords uses that form, while kPictures
// names picture files.
struct FixtureItem {
    Vec2 slot, shadow;
    std::string panel, shade;
};

std::string pairOf(float a, float b) {
    return "<array><real>" + std::to_string(a) + "</real><real>" + std::to_string(b) + "</real></array>";
}
std::string nameOf(const std::string& n, float scale) {
    return "<array><string>" + n + "</string><real>" + std::to_string(scale) + "</real></array>";
}

// Builds the plist entry for one key. Item keys start at iteam1 while the tests index from 0, so
// items[0] becomes iteam1 in the dictionaries, and that shared name ties an item's places and
// images together. Passing false leaves out the ShedowImgName dictionary, which makes the content
// invalid.
std::string entry(const std::string& key, const std::vector<FixtureItem>& items, bool withShadowNames = true) {
    std::string panel, shadow, names, shades;
    for (size_t k = 0; k < items.size(); ++k) {
        const std::string item = "<key>iteam" + std::to_string(k + 1) + "</key>";
        panel += item + pairOf(items[k].slot.x, items[k].slot.y);
        shadow += item + pairOf(items[k].shadow.x, items[k].shadow.y);
        names += item + nameOf(items[k].panel, 0.5f);
        shades += item + nameOf(items[k].shade, 1.0f);
    }
    return "<key>" + key + "</key><dict><key>GameConfig</key><dict><key>PanelObj</key><dict>" + panel +
           "</dict><key>ShedowObj</key><dict>" + shadow + "</dict></dict><key>ImageData</key><dict>"
           "<key>MainImgName</key><dict>" + names + "</dict>" +
           (withShadowNames ? "<key>ShedowImgName</key><dict>" + shades + "</dict>" : "") + "</dict></dict>";
}

const std::vector<FixtureItem> kPictures = {
    {{200, 67}, {200, 400}, "a.png", "a.png"},
    {{500, 67}, {500, 400}, "b.png", "b.png"},
    {{800, 67}, {800, 400}, "c.png", "c.png"},
};
const std::vector<FixtureItem> kWords = {
    {{200, 67}, {200, 400}, "Apple2.png", "LABEL7"},
    {{500, 67}, {500, 400}, "Apple2.png", "LABEL8"},
};

class ShadowTest : public PuzzleSceneTest {
protected:
    void SetUp() override {
        PuzzleSceneTest::SetUp();
        for (const char* p : {"a.png", "b.png", "c.png"}) PictureSizes::setOverride(p, {100, 100});
        PictureSizes::setOverride("Apple2.png", {120, 120});
        std::vector<FixtureItem> many(51, kPictures[0]);
        writeContent("MatchShedow.plist", entry("Pics", kPictures) + entry("Words", kWords) + entry("Many", many) +
                                              entry("NoShadows", kPictures, false));
    }

    // The scene with item i in panel slot i and on shadow place i, unless `draws`
    // says otherwise (text colours first, then both shuffles).
    MatchTheShedow* open(const char* key, std::vector<uint32_t> draws = {}) {
        // Without explicit draws the queue holds n zeros for the colours, then 0..n-1 twice, so
        // neither shuffle meets a taken place. Pics queues 0 0 0, 0 1 2, 0 1 2; Words queues 0 0,
        // 0 1, 0 1. A key other than Words is taken to have three items.
        if (draws.empty()) {
            const std::string k = key;
            const uint32_t n = k == "Words" ? 2 : 3;
            for (int pass = 0; pass < 3; ++pass)
                for (uint32_t i = 0; i < n; ++i) draws.push_back(pass == 0 ? 0 : i);
        }
        // The draws have to be queued before the scene is created and run, because that is what
        // consumes them.
        RandomSources::shared().queueRaw32(draws);
        layer = run<MatchTheShedow>(MatchTheShedow::createScene(key));
        return layer;
    }

    // The index is the item's, not the slot's: after a shuffle panel(1) may stand in slot 2. Valid
    // only after a successful open.
    Sprite* panel(int i) const { return layer->panelPictures[static_cast<size_t>(i)]; }
    Sprite* shadow(int i) const { return layer->shadowPictures[static_cast<size_t>(i)]; }
    void dropAt(int i, Vec2 at) { InputHarness::dragNow({panel(i)->getPosition(), at}); }

    MatchTheShedow* layer = nullptr;
};

} // namespace

TEST_F(ShadowTest, DropJudge) {
    struct Case {
        const char* what;
        const char* key;
        Vec2 drop; // where item 0's centre is let go
        bool moved;
        bool right;
    };
    // Item 0's shadow is centred on (200, 400). Its 100 x 100 box spans 150..250 by 350..450,
    // borders included, so (250, 350) matches and x = 250.5 misses. The 120 x 120 box of a text
    // item spans 140..260 by 340..460, so (260, 340) matches and x = 260.5 misses.
    const Case cases[] = {
        {"centre inside the shadow's box", "Pics", {230, 420}, true, true},
        {"centre on its border", "Pics", {250, 350}, true, true},
        {"centre just outside", "Pics", {250.5f, 400}, true, false},
        {"on another item's shadow", "Pics", {500, 400}, true, false},
        {"a tap without a move", "Pics", {200, 67}, false, false},
        {"a text card by its hidden 120 x 120 box", "Words", {260, 340}, true, true},
        {"just outside that box", "Words", {260.5f, 400}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open(c.key), nullptr);
        AudioEngine::getInstance().clearCalls();
        InputHarness::pressNow(0, panel(0)->getPosition());
        // Skipping the move leaves a press and a lift on the slot itself. That still goes through
        // the judge and counts as a wrong drop, since (200, 67) is outside the shadow.
        if (c.moved) InputHarness::moveNow(0, c.drop);
        InputHarness::liftNow(0, c.drop);
        EXPECT_EQ(layer->matched, c.right ? 1 : 0);
        EXPECT_EQ(_errors, 0) << "counted 0.1 s later";
        Harness::advance(0.12);
        EXPECT_EQ(_errors, c.right ? 0 : 1);
        EXPECT_EQ(praiseCount(), c.right ? 1 : 0);
        EXPECT_EQ(wrongCount(), c.right ? 0 : 1);
        EXPECT_EQ(effectCount("Tap Button.ogg"), 1);
        EXPECT_EQ(effectCount("save_sfx.ogg"), 1);
        Harness::advance(1.2);
        if (c.right) {
            EXPECT_EQ(panel(0)->getPosition(), shadow(0)->getPosition());
            // For pictures the shadow must be gone after a match, either hidden or fully
            // transparent; one of the two is enough to make the expression false. Text items are
            // exempt through the key comparison.
            EXPECT_FALSE(shadow(0)->isVisible() && shadow(0)->getOpacity() > 0 && std::string(c.key) == "Pics");
            EXPECT_EQ(panel(0)->getLocalZOrder(), 6);
        } else {
            EXPECT_EQ(panel(0)->getPosition(), (Vec2{200, 67})) << "back in its slot";
            EXPECT_EQ(panel(0)->getLocalZOrder(), 4) << "under the shadows";
        }
    }
}

// Follows the lock through the card's opacity: 255 at rest, 254 from the drop until the card is
// home again.
TEST_F(ShadowTest, PickLock) {
    ASSERT_NE(open("Pics"), nullptr);
    EXPECT_EQ(panel(1)->getOpacity(), 255);
    dropAt(1, {300, 250}); // wrong
    const double dropped = Harness::now();
    EXPECT_EQ(panel(1)->getOpacity(), 254);
    // The two times bracket the flight home: locked at 1.05 s, free at 1.15 s after the drop. The
    // press aims at the card's current position, so a refusal comes from the lock and not from
    // missing the card.
    Harness::advanceTo(dropped + 1.05);
    InputHarness::pressNow(0, panel(1)->getPosition());
    EXPECT_FALSE(layer->dragging) << "still flying back";
    InputHarness::liftNow(0, panel(1)->getPosition());
    Harness::advanceTo(dropped + 1.15);
    EXPECT_EQ(panel(1)->getOpacity(), 255);

    // While one item is dragged, a touch elsewhere picks nothing.
    InputHarness::pressNow(0, panel(2)->getPosition());
    // Card 1 is home and back at 255 here, so it is the running drag of card 2 that refuses this
    // second touch.
    InputHarness::pressNow(1, panel(1)->getPosition());
    EXPECT_EQ(layer->dragged, 2);
    InputHarness::moveNow(0, shadow(2)->getPosition());
    InputHarness::liftNow(0, shadow(2)->getPosition());
    EXPECT_EQ(layer->matched, 1);
    Harness::advance(2);
    InputHarness::pressNow(0, panel(2)->getPosition());
    EXPECT_FALSE(layer->dragging) << "a matched item is never picked again";
}

TEST_F(ShadowTest, WrongDropsWithinOneTenthCountEach) {
    ASSERT_NE(open("Pics"), nullptr);
    // The point (300, 250) lies outside the three shadow boxes, which start at y = 350, so all
    // three drops are wrong. The clock is not advanced between them, which puts them inside the
    // same 0.1 s.
    for (int i = 0; i < 3; ++i) dropAt(i, {300, 250});
    EXPECT_EQ(_errors, 0);
    Harness::advance(0.12);
    EXPECT_EQ(_errors, 3);
    EXPECT_EQ(wrongCount(), 1) << "one voice for the three";
}

TEST_F(ShadowTest, ACancelledDragFliesBackWithoutACount) {
    ASSERT_NE(open("Pics"), nullptr);
    InputHarness::pressNow(0, panel(0)->getPosition());
    // The card is over its own shadow when the touch is cancelled, where a lift would have
    // matched. This shows that a cancel bypasses the judge.
    InputHarness::moveNow(0, shadow(0)->getPosition());
    InputHarness::cancelNow(0, shadow(0)->getPosition());
    EXPECT_FALSE(layer->dragging);
    Harness::advance(1.2);
    EXPECT_EQ(panel(0)->getPosition(), (Vec2{200, 67}));
    EXPECT_EQ(panel(0)->getOpacity(), 255);
    EXPECT_EQ(_errors, 0);
    EXPECT_EQ(wrongCount() + praiseCount(), 0);
    EXPECT_EQ(layer->matched, 0);
}

TEST_F(ShadowTest, TwoShufflesRedrawUntilAFreePlace) {
    // Colours 0, 0, 0; panels: 0, then 0 again (taken) and 2, then 1; shadows: 1, 2, 2 (taken) and 0.
    ASSERT_NE(open("Pics", {0, 0, 0, 0, 0, 2, 1, 1, 2, 2, 0}), nullptr);
    // Items 0, 1, 2 end in slots 0, 2, 1 and on shadow places 1, 2, 0. The text node shares its
    // picture's slot, hence the same position for panelTexts[1].
    EXPECT_EQ(panel(0)->getPosition(), (Vec2{200, 67}));
    EXPECT_EQ(panel(1)->getPosition(), (Vec2{800, 67}));
    EXPECT_EQ(panel(2)->getPosition(), (Vec2{500, 67}));
    EXPECT_EQ(layer->panelTexts[1]->getPosition(), (Vec2{800, 67}));
    EXPECT_EQ(shadow(0)->getPosition(), (Vec2{500, 400}));
    EXPECT_EQ(shadow(1)->getPosition(), (Vec2{800, 400}));
    EXPECT_EQ(shadow(2)->getPosition(), (Vec2{200, 400}));
    EXPECT_TRUE(logged("MainObject 1 ==> 2 "));
    EXPECT_TRUE(logged("ShedowObject 2 ==> 0 "));

    // At 2048 x 1536 the places and the scales follow the layout scale.
    Director::getInstance()->overrideWinSize({2048, 1536});
    ASSERT_NE(open("Pics"), nullptr);
    // The layout scale is 2 at this size: slot (500, 67) becomes (1000, 134), shadow (800, 400)
    // becomes (1600, 800), and the item scales 0.5 and 1.0 become 1.0 and 2.0.
    EXPECT_EQ(panel(1)->getPosition(), (Vec2{1000, 134}));
    EXPECT_EQ(shadow(2)->getPosition(), (Vec2{1600, 800}));
    EXPECT_FLOAT_EQ(panel(1)->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(shadow(2)->getScaleY(), 2.0f);
    Director::getInstance()->overrideWinSize({0, 0});
}

TEST_F(ShadowTest, TheLandscape) {
    ASSERT_NE(open("Pics"), nullptr);
    const std::vector<Node*>& rows = layer->scenery.rows;
    // The fixed indices below depend on this count and on the order of the rows, so inserting a
    // row early in the list shifts the river, fish, stick and frame.
    ASSERT_EQ(rows.size(), 21u);
    Sprite* river = dynamic_cast<Sprite*>(rows[1]);
    ASSERT_NE(river, nullptr);
    EXPECT_EQ(river->getFileName(), "MS_River.png");
    EXPECT_EQ(river->getAnchorPoint(), (Vec2{0.5f, 1.0f}));
    EXPECT_EQ(river->getPosition(), (Vec2{512, 768}));
    Sprite* rightStick = dynamic_cast<Sprite*>(rows[12]);
    ASSERT_NE(rightStick, nullptr);
    EXPECT_EQ(rightStick->getAnchorPoint(), (Vec2{0.7f, 0}));
    EXPECT_TRUE(rightStick->isFlippedX());
    Sprite* leaf = layer->scenery.rightLeaves.at(0);
    EXPECT_EQ(leaf->getPosition(), (Vec2{rightStick->getContentSize().width - 87, 212}));
    EXPECT_FLOAT_EQ(leaf->getAnchorPoint().x, 0.99f);
    EXPECT_TRUE(leaf->isFlippedX());
    EXPECT_EQ(layer->scenery.rightLeaves.at(6)->getLocalZOrder(), 1);
    EXPECT_LT(rows[14]->getScaleX(), 0) << "the framed picture is mirrored";
    EXPECT_EQ(MatchTheShedowStar->getLocalZOrder(), 50000);
    EXPECT_EQ(MatchTheShedowStar->cornerMascot->getScaleX(), 0);

    // The fish's tenth frame is named as the pattern gives it; the river swells to 1.1 in 8 s.
    Sprite* fish = dynamic_cast<Sprite*>(rows[7]);
    Harness::advanceTo(1.9);
    EXPECT_EQ(fish->getFileName(), "Blue_Fish_Ani_010.png");
    Harness::advanceTo(8.0);
    EXPECT_NEAR(river->getScaleX(), 1.1f, 0.01f);

    // The mascot changes pose every 3 s from 3 s on, drawn on the engine's source.
    ASSERT_NE(open("Pics"), nullptr);
    Figure* mascot = layer->scenery.mascot;
    const double start = Harness::now();
    Harness::advanceTo(start + 2.95);
    EXPECT_EQ(mascot->getCurrentAnimationName(0), "Idle");
    // The overlay's idle timer draws from the same source just before: take the last 0..9 draw.
    auto poseDrawn = [] {
        // Draws from other sources or with other ranges are skipped, and a later 0..9 draw
        // replaces an earlier one. The starting text survives when no such draw was made, which
        // the check at 5.95 s relies on.
        std::string pose = "no draw";
        for (const RandomDraw& d : RandomSources::shared().draws())
            if (d.source == RandomSource::Int && d.low == 0 && d.high == 9)
                pose = puzzles::mascotPoses()[static_cast<size_t>(d.value)];
        return pose;
    };
    RandomSources::shared().clearDraws();
    Harness::advanceTo(start + 3.05);
    EXPECT_EQ(mascot->getCurrentAnimationName(0), poseDrawn());
    RandomSources::shared().clearDraws();
    Harness::advanceTo(start + 5.95);
    EXPECT_EQ(poseDrawn(), "no draw");
    Harness::advanceTo(start + 6.05);
    EXPECT_EQ(mascot->getCurrentAnimationName(0), poseDrawn());
}

TEST_F(ShadowTest, TheLastMatchEndsTheWorksheet) {
    ASSERT_NE(open("Words"), nullptr);
    EXPECT_EQ(layer->panelTexts[0]->getString(), "7");
    EXPECT_TRUE(layer->panelTexts[0]->isVisible());
    // The hidden panel picture still carries the position of a text card, so the drags below aim
    // at it although the player sees the text.
    EXPECT_FALSE(panel(0)->isVisible());
    EXPECT_EQ(layer->shadowTexts[1]->getOpacity(), 150);
    dropAt(0, shadow(0)->getPosition());
    dropAt(1, shadow(1)->getPosition());
    EXPECT_EQ(MatchTheShedowStar->getLocalZOrder(), 5000);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
    // 3.4 s and 3.6 s after the last match bracket the moment when the result screen appears.
    Harness::advance(3.4);
    EXPECT_FALSE(MatchTheShedowStar->resultShown());
    Harness::advance(0.2);
    EXPECT_TRUE(MatchTheShedowStar->resultShown());
}

TEST_F(ShadowTest, BadContentKeepsTheLandscapeWithoutItems) {
    struct Case {
        const char* key;
        const char* what;
    };
    for (const Case& c : {Case{"Many", "51 items, more than 50"}, Case{"NoShadows", "ImageData/ShedowImgName missing"},
                          Case{"Missing", "no entry for the key"}}) {
        SCOPED_TRACE(c.key);
        clearLoggedLines();
        // One explicit draw keeps open from queueing its default order. Rejected content must
        // still give a scene, not null.
        ASSERT_NE(open(c.key, {0}), nullptr);
        EXPECT_TRUE(logged("content error: MatchShedow.plist " + std::string(c.key) + ": " + c.what));
        EXPECT_FALSE(layer->hasPuzzle());
        EXPECT_EQ(layer->scenery.rows.size(), 21u);
        // This is longer than the 3.6 s by which a finished worksheet shows its result, so a
        // puzzle without items must not pass for a completed one.
        Harness::advance(5);
        EXPECT_FALSE(MatchTheShedowStar->resultShown());
    }
}

TEST_F(ShadowTest, TheKeyIsCopied) {
    std::string key = "Pics";
    MatchTheShedow::createScene(key.c_str());
    // createScene was given a pointer into `key`, whose text is replaced here. Had the scene kept
    // just that pointer, the stored name could no longer be relied on to read Pics.
    key = "Other";
    EXPECT_EQ(matchShedowKeyName, "Pics");
}
