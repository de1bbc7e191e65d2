// Two-children sorting and concept sorting on the virtual clock: the display
// rules, rows of the games' table, judging a release over the popups, the hint
// and the rest after a right drop, the single end, a game number outside the
// table, and in concept sorting the two small targets, the one completion of
// drops that come close together and cancelled touches.

#include "tests/games/sorting/sorting_fixture.h"

#include "games/sorting/common/two_children_games.h"
#include "games/sorting/concept_sorting.h"
#include "games/sorting/sorting_pattern_1.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/figure.h"
#include "engine/testing/harness.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// The position is in the parent's space, so the node must have a parent to convert through.
Vec2 worldOf(const Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }

class TwoChildrenTest : public SortingSceneTest {
protected:
    // The sizes have to be known before a scene is built, since judging works on the boxes they
    // give. Six boy pictures and five girl pictures make the eleven things of concept sorting.
    void SetUp() override {
        SortingSceneTest::SetUp();
        PictureSizes::setDefaultSize({200, 200});
        PictureSizes::setOverride("corvel_popup.png", {260, 200});
        for (int k = 1; k <= 6; ++k) PictureSizes::setOverride("Concept_Boy_Obj_" + std::to_string(k) + ".png", {110, 110});
        for (int k = 1; k <= 5; ++k) PictureSizes::setOverride("Concept_Girl_Obj_" + std::to_string(k) + ".png", {110, 110});
    }
    // Runs a new scene and lets 1.1 s pass, so that the popups' boxes have their full size when a
    // drop is judged. Times in the tests below start from there: one more second is 2.1 s after
    // the build.
    sorting_pattern_1* open(int number) {
        stall = run<sorting_pattern_1>(sorting_pattern_1::createScene(number));
        if (stall) Harness::advance(1.1); // the popups have grown
        return stall;
    }
    // Drags item i (1..10) to `to` (the item rides 40 above the finger).
    void drop(int i, Vec2 to) { dragNow(worldOf(stall->item(i)), {to.x, to.y - 40}); }
    // Takes the middle of the box, which does not depend on the anchor. The point is in the space
    // of the popup's parent and is used as a world point without conversion, so it holds while
    // that parent is neither moved nor scaled.
    [[nodiscard]] Vec2 popupOf(bool boy) const {
        const Rect r = (boy ? stall->boyPopup : stall->girlPopup)->getBoundingBox();
        return {r.getMidX(), r.getMidY()};
    }

    sorting_pattern_1* stall = nullptr;
};

} // namespace

// The items array counts from 0, while itemCaption counts items from 1, as the scene's item()
// does. Games 1 to 28 exist and a number on either side gives null, so callers must check for it.
TEST(TwoChildrenTable, Rows) {
    const sorting::TwoChildrenGame* g4 = sorting::twoChildrenGame(4);
    ASSERT_NE(g4, nullptr);
    EXPECT_STREQ(g4->items[0].picture, "Alphabate_Capital_2.png");
    EXPECT_EQ(sorting::itemLayout(g4->layout)[0], (Vec2{259.42f, 250.22f}));
    EXPECT_FLOAT_EQ(g4->items[0].scaleX, 0.18f);
    const sorting::TwoChildrenGame* g9 = sorting::twoChildrenGame(9);
    // An item can be scaled differently in x and y: items[5] is 0.2 wide and 0.18 high.
    EXPECT_FLOAT_EQ(g9->items[6].scaleX, 0.6f);
    EXPECT_FLOAT_EQ(g9->items[5].scaleY, 0.18f);
    EXPECT_FLOAT_EQ(g9->items[5].scaleX, 0.2f);
    EXPECT_FLOAT_EQ(g9->items[7].scaleY, 0.18f);
    const sorting::TwoChildrenGame* g22 = sorting::twoChildrenGame(22);
    EXPECT_FLOAT_EQ(g22->boyPictureScale, 0.15f);
    EXPECT_FLOAT_EQ(g22->girlPictureScale, 0.3f);
    // Labels are compared character by character, so the spelling, the line break and the leading
    // spaces are part of the expected text.
    EXPECT_STREQ(sorting::twoChildrenGame(14)->boyLabel, "Uncooked\nVegatables");
    EXPECT_STREQ(sorting::twoChildrenGame(14)->girlLabel, "  Cooked\nVegatables");
    EXPECT_STREQ(sorting::twoChildrenGame(28)->boyLabel, "Uncooked\n   Food");
    EXPECT_STREQ(sorting::itemCaption(7, 1), "He");
    EXPECT_STREQ(sorting::itemCaption(9, 10), "Women");
    // A game without captions gives an empty string, not null.
    EXPECT_STREQ(sorting::itemCaption(10, 1), "");
    EXPECT_EQ(sorting::twoChildrenGame(0), nullptr);
    EXPECT_EQ(sorting::twoChildrenGame(29), nullptr);
}

TEST_F(TwoChildrenTest, DisplayRules) {
    ASSERT_NE(open(5), nullptr);
    for (int i = 1; i <= 10; ++i) {
        // The numbers are those of item(), from 1; the other five pictures of game 5 keep their
        // direction.
        const bool mirrored = i == 2 || i == 6 || i == 8 || i == 9 || i == 10;
        EXPECT_EQ(stall->item(i)->isFlippedX(), mirrored) << i;
    }
    // A child's sign has a picture alone here, a word alone in game 4, and both in games 6 and 10.
    // In game 6 the picture stands 30 above the word; in game 10 they share one position.
    ASSERT_NE(open(1), nullptr);
    EXPECT_FALSE(stall->boyGroupLabel->isVisible());
    EXPECT_TRUE(stall->boyGroupPicture->isVisible());
    EXPECT_EQ(stall->boyGroupPicture->getFileName(), "Identify_Color_Splesh_1.png");
    ASSERT_NE(open(4), nullptr);
    EXPECT_FALSE(stall->girlGroupPicture->isVisible());
    EXPECT_TRUE(stall->girlGroupLabel->isVisible());
    EXPECT_EQ(stall->girlGroupLabel->getString(), "Vowel");
    ASSERT_NE(open(6), nullptr);
    EXPECT_EQ(stall->boyGroupLabel->getPosition(), (Vec2{130, 100}));
    EXPECT_EQ(stall->boyGroupPicture->getPosition(), (Vec2{130, 130}));
    ASSERT_NE(open(10), nullptr);
    EXPECT_TRUE(stall->boyGroupLabel->isVisible());
    EXPECT_TRUE(stall->boyGroupPicture->isVisible());
    EXPECT_EQ(stall->boyGroupLabel->getPosition(), stall->boyGroupPicture->getPosition());
    EXPECT_FALSE(stall->caption(1)->isVisible());

    // Game 7: the words are dragged and judged by their hidden sprites' boxes.
    ASSERT_NE(open(7), nullptr);
    EXPECT_FALSE(stall->item(1)->isVisible());
    EXPECT_TRUE(stall->caption(1)->isVisible());
    EXPECT_EQ(stall->caption(1)->getString(), "He");
    // The drag starts at the hidden sprite's position, so an invisible item must still be picked,
    // and its caption takes the faded look of a placed one.
    drop(1, popupOf(true));
    EXPECT_EQ(stall->placedCount, 1);
    EXPECT_EQ(stall->caption(1)->getOpacity(), 254);
}

// Items 1 to 5 belong to the boy and 6 to 10 to the girl. A wrong popup and a miss both cost an
// error and play a voice; what differs is that a miss leaves both children idle, while a wrong
// drop makes the child that got it sad.
TEST_F(TwoChildrenTest, Judging) {
    struct Case {
        const char* what;
        int item;
        int where; // 0 the boy's popup, 1 the girl's, 2 over both, -1 nowhere, -2 a tap
        const char* verdict; // "right", "wrong", "miss"
        const char* boyPlays;
        const char* girlPlays;
    } cases[] = {{"boy item, boy popup", 1, 0, "right", "Tap_07", "Idle"},
                 {"boy item, girl popup", 2, 1, "wrong", "Idle", "Sad"},
                 {"girl item, girl popup", 6, 1, "right", "Idle", "Tap_07"},
                 {"girl item, boy popup", 7, 0, "wrong", "Sad", "Idle"},
                 {"girl item over both", 8, 2, "wrong", "Sad", "Idle"},
                 {"boy item nowhere", 3, -1, "miss", "Idle", "Idle"},
                 {"a tap", 4, -2, "miss", "Idle", "Idle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open(1), nullptr);
        const int errors = _errors, praises = praiseCount();
        // The voice can be one of three clips, so their counts are added up and the sum must rise
        // by one whichever was played.
        const int oops = effectCount("girl-oops-try-again.ogg") + effectCount("ohono.ogg") +
                         effectCount("wrong_ans123.ogg");
        const Vec2 home = stall->homeOf(c.item);
        // A tap presses and lifts at the item's own place. It is judged as a release over no popup
        // and counts as an error.
        if (c.where == -2) {
            InputHarness::tapNow(worldOf(stall->item(c.item)));
        } else if (c.where == 2) {
            // Stretch the girl's popup over the boy's so that one release touches both.
            stall->girlPopup->setPosition(stall->boyPopup->getPosition());
            drop(c.item, popupOf(true));
        } else {
            drop(c.item, c.where == -1 ? Vec2{512, 400} : popupOf(c.where == 0));
        }
        const std::string verdict = c.verdict;
        EXPECT_EQ(stall->placedCount, verdict == "right" ? 1 : 0);
        EXPECT_EQ(_errors, errors + (verdict == "right" ? 0 : 1));
        const int oopsNow = effectCount("girl-oops-try-again.ogg") + effectCount("ohono.ogg") +
                            effectCount("wrong_ans123.ogg");
        EXPECT_EQ(oopsNow, oops + (verdict == "right" ? 0 : 1));
        EXPECT_EQ(praiseCount(), praises + (verdict == "right" ? 1 : 0));
        EXPECT_EQ(stall->boyFigure->getCurrentAnimationName(0), c.boyPlays);
        EXPECT_EQ(stall->girlFigure->getCurrentAnimationName(0), c.girlPlays);
        if (verdict != "right") {
            EXPECT_EQ(stall->item(c.item)->getPosition(), home);
            // The z order of an item at rest; a dragged one has 100.
            EXPECT_EQ(stall->item(c.item)->getLocalZOrder(), 7);
            EXPECT_TRUE(stall->touchListener->isEnabled());
        } else {
            EXPECT_FALSE(stall->touchListener->isEnabled()) << "no pick in the 2 s after a right drop";
            // 1.9 s falls just short of the 2 s rest, and the next 0.2 s goes past it, which pins
            // the time from both sides.
            Harness::advance(1.9);
            EXPECT_FALSE(stall->touchListener->isEnabled());
            Harness::advance(0.2);
            EXPECT_TRUE(stall->touchListener->isEnabled());
            // A placed item is moved far off the screen, so it cannot be picked again.
            EXPECT_GT(stall->item(c.item)->getPositionX(), 1e5f) << "far away";
        }
    }
}

TEST_F(TwoChildrenTest, TheHintTheEndAndACancel) {
    ASSERT_NE(open(1), nullptr);
    // 1.1 s after the build there is no hand yet; the next second reaches 2.1 s and passes the
    // moment it appears.
    EXPECT_EQ(stall->hintHand, nullptr);
    Harness::advance(1.0);
    ASSERT_NE(stall->hintHand, nullptr) << "2 s after the build";
    InputHarness::pressNow(0, worldOf(stall->item(3)));
    // The first press puts the hand behind the whole scene.
    EXPECT_EQ(stall->hintHand->getLocalZOrder(), -1000);
    EXPECT_EQ(stall->item(3)->getLocalZOrder(), 100);
    InputHarness::moveNow(0, {500, 400});
    InputHarness::cancelNow(0, {500, 400});
    // Items are numbered from 1, so 0 means that nothing is dragged. Unlike a tap, a cancelled
    // touch adds no error.
    EXPECT_EQ(stall->draggedIndex, 0);
    EXPECT_EQ(stall->item(3)->getPosition(), stall->homeOf(3));
    EXPECT_EQ(stall->item(3)->getLocalZOrder(), 7);
    EXPECT_EQ(_errors, 0);

    for (int i = 1; i <= 10; ++i) {
        drop(i, popupOf(i <= 5));
        EXPECT_EQ(stall->placedCount, i);
        // After the first nine drops the wait outlasts the 2 s rest, as the next item could not be
        // picked before. After the tenth it stops at 1.9 s, so that the state just before the end
        // can be checked.
        Harness::advance(i < 10 ? 2.1 : 1.9);
    }
    EXPECT_FALSE(sorting_pattern_1_star->resultShown());
    EXPECT_EQ(stall->placedCount, 10);
    Harness::advance(0.2);
    // Twelve is not a number of items: the count jumps from 10 to 12 when the end runs, which
    // tells the finished state from ten placed items.
    EXPECT_EQ(stall->placedCount, 12) << "the end 2 s after the tenth";
    EXPECT_EQ(stall->boyFigure->getCurrentAnimationName(0), "Tap_07");
    EXPECT_EQ(stall->girlFigure->getCurrentAnimationName(0), "Tap_07");
    Harness::advance(4);
    EXPECT_TRUE(sorting_pattern_1_star->resultShown());
    EXPECT_FALSE(stall->touchListener->isEnabled());
}

TEST_F(TwoChildrenTest, AGameOutsideTheTable) {
    // One past the last row. The scene must open without a game, and a tap on the empty stall must
    // count nothing.
    ASSERT_NE(open(29), nullptr);
    EXPECT_TRUE(logged("sorting_pattern_1: no game 29, the stall stays empty"));
    EXPECT_EQ(stall->item(1), nullptr);
    InputHarness::tapNow({500, 200});
    Harness::advance(3);
    EXPECT_EQ(_errors, 0);
    EXPECT_NE(sorting_pattern_1_star, nullptr) << "Done leaves";
}

// The five cases share one scene, so its state adds up: boy thing 1 and girl thing 3 are placed
// when the loop ends, and the list below leaves them out.
TEST_F(TwoChildrenTest, ConceptSorting) {
    concept_sorting* game = run<concept_sorting>(concept_sorting::createScene());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Harness::runningSceneName(), "concept_sorting");
    EXPECT_FALSE(star_concept_sorting->doneMenu->isVisible());
    struct Case {
        const char* what;
        bool boys;
        int thing;
        int where; // 0 its own target, 1 the other's, 2 its child's body outside the square, 3 nowhere
        bool placed;
        bool wrongVoice;
    } cases[] = {{"own target", true, 1, 0, true, false},
                 {"other target", true, 2, 1, false, true},
                 {"body outside the square", false, 1, 2, false, false},
                 {"nowhere", false, 2, 3, false, false},
                 {"girl thing, own target", false, 3, 0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int placed = game->placedCount, wrongs = effectCount("ohono.ogg") + effectCount("wrong_ans123.ogg") +
                                                          effectCount("No.ogg");
        const Rect own = c.boys ? concept_sorting::boyTarget() : concept_sorting::girlTarget();
        const Rect other = c.boys ? concept_sorting::girlTarget() : concept_sorting::boyTarget();
        Vec2 to{512, 700};
        if (c.where == 0) to = {own.getMidX(), own.getMidY()};
        if (c.where == 1) to = {other.getMidX(), other.getMidY()};
        // 200 to the left of the target's middle and 200 above it: over the child's body but
        // outside the square. It is neither placed nor answered with a wrong voice.
        if (c.where == 2) to = {own.getMidX() - 200, own.getMidY() + 200};
        Sprite* thing = c.boys ? game->boyObjects[static_cast<size_t>(c.thing - 1)]
                               : game->girlObjects[static_cast<size_t>(c.thing - 1)];
        const Vec2 home = thing->getPosition();
        // Here a thing rides 30 above the finger, not 40 as in the stall.
        dragNow(home, {to.x, to.y - 30});
        EXPECT_EQ(game->placedCount, placed + (c.placed ? 1 : 0));
        const int wrongsNow = effectCount("ohono.ogg") + effectCount("wrong_ans123.ogg") + effectCount("No.ogg");
        EXPECT_EQ(wrongsNow, wrongs + (c.wrongVoice ? 1 : 0));
        // Long enough for both outcomes, the slide home and the shrinking to nothing of a placed
        // thing.
        Harness::advance(0.7);
        if (!c.placed) {
            EXPECT_EQ(thing->getPosition(), home) << "slid home";
        } else {
            EXPECT_FLOAT_EQ(thing->getScaleX(), 0);
        }
        EXPECT_EQ(_errors, 0) << "never counted";
    }
    // The rest, the last two 0.5 s apart: one thank-you, one completion.
    std::vector<std::pair<bool, int>> rest;
    // Boy things 2 to 6 and girl things 1, 2, 4 and 5 are nine; with the two placed above they
    // make eleven.
    for (int k = 2; k <= 6; ++k) rest.emplace_back(true, k);
    for (int k : {1, 2, 4, 5}) rest.emplace_back(false, k);
    for (size_t n = 0; n < rest.size(); ++n) {
        const auto [boys, k] = rest[n];
        Sprite* thing =
            boys ? game->boyObjects[static_cast<size_t>(k - 1)] : game->girlObjects[static_cast<size_t>(k - 1)];
        const Rect own = boys ? concept_sorting::boyTarget() : concept_sorting::girlTarget();
        dragNow(thing->getPosition(), {own.getMidX(), own.getMidY() - 30});
        // The short wait lets the last drop come soon after the one before it, and the longer one
        // gives the completion time to run. A completion started by both drops would show as a
        // count of 2.
        Harness::advance(n + 1 < rest.size() ? 0.5 : 1.2);
    }
    EXPECT_EQ(game->placedCount, 11);
    EXPECT_EQ(effectCount("Thank_You.ogg"), 1);
    EXPECT_EQ(game->completions, 1);
    Harness::advance(4);
    EXPECT_TRUE(star_concept_sorting->resultShown());

    // A new scene, since all things of the first one are placed.
    game = run<concept_sorting>(concept_sorting::createScene());
    Sprite* thing = game->boyObjects[3];
    const Vec2 home = thing->getPosition();
    InputHarness::pressNow(0, home);
    InputHarness::moveNow(0, {500, 300});
    InputHarness::cancelNow(0, {500, 300});
    // The cancelled thing slides back, so its position is checked after the slide and not at once.
    Harness::advance(0.4);
    EXPECT_EQ(thing->getPosition(), home);
    // Numbered from 1 like the stall's items, so 0 means no boy thing is held.
    EXPECT_EQ(game->draggedBoyObject, 0);
}
