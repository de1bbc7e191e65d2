// Dress-up and snack making: the garment cycles and the girl's dress rule on
// the figures' slots, when input comes on, the praise coin; the snack's order
// of items, its piece counters, its timeline and a cancelled touch.

#include "games/cards_play/Bhel_Maker.h"
#include "games/cards_play/DressUp.h"
#include "tests/games/cards_play/cards_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"

using namespace engine;

// Drives the dress-up and snack scenes through simulated time and touches, then reads slot alphas,
// opacities, counters and sounds back from the scene objects. Both fixtures keep the scene opened
// last in a member and their helpers read through it, so a test has to open its scene before it
// presses, drags or asks what is lit. Many waits sit just before or just after a moment in a
// scene's timeline, so changing an animation's length means changing these times too.
class DressUpTest : public CardsSceneTest {
protected:
    DressUp* openDress(const char* key) { return d = openAs<DressUp>("DressUp", {SceneArg::ofText(key)}); }
    // Gives -1 when the figure has no value for the slot, so a misspelt slot passes neither as
    // hidden (0) nor as shown (1).
    [[nodiscard]] float alpha(const std::string& slot) const { return d->figure->getSlotAlpha(slot).value_or(-1); }
    // Taps button `k` (1-based) and lets its press run out.
    void press(int k) {
        tapAt(centreOf(d->buttons[static_cast<size_t>(k - 1)]));
        // The wait has to outlast the button's press, because a tap 0.2 s after another is
        // ignored.
        Harness::advance(0.45);
    }
    // The variants of `pattern` 1..`to` that are shown.
    [[nodiscard]] std::vector<int> shown(const char* pattern, int to) const {
        std::vector<int> v;
        // A partly faded variant does not count. The numbers come out in rising order, so a test
        // can compare them with a literal list.
        for (int n = 1; n <= to; ++n)
            if (alpha(format(pattern, n)) == 1) v.push_back(n);
        return v;
    }
    DressUp* d = nullptr;
};

TEST_F(DressUpTest, TheBoysShirtRunsThroughFiveVariants) {
    ASSERT_NE(openDress("Boy"), nullptr);
    ASSERT_NE(d->figure, nullptr);
    EXPECT_EQ(Harness::runningSceneName(), "DressUp");
    EXPECT_TRUE(isInfinite);
    EXPECT_EQ(d->buttonCount, 4);
    EXPECT_FLOAT_EQ(d->figure->getScaleX(), 0.8f);
    EXPECT_TRUE(shown("T-Shirt/T_shirt_%d", 6).empty());
    Harness::advanceTo(2.1);
    for (int expected : {1, 2, 3, 4, 5, 1}) {
        SCOPED_TRACE(expected);
        press(1);
        EXPECT_EQ(shown("T-Shirt/T_shirt_%d", 6), std::vector<int>{expected});
        for (const char* slot : {"Hand_L_lower_Arm", "Hand_R_Lower_Arm", "T_Shirt"}) EXPECT_EQ(alpha(slot), 0) << slot;
        EXPECT_EQ(d->sparkle->getPosition(), (Vec2{499, 341}));
        EXPECT_TRUE(d->sparkle->isActive());
    }
    press(4);
    EXPECT_EQ(shown("Shose/Shose_%d", 6), std::vector<int>{1});
    EXPECT_EQ(alpha("Lag_R_01"), 0);
}

TEST_F(DressUpTest, TheGirlsDressTakesAwayTopAndTrousers) {
    ASSERT_NE(openDress("Girl"), nullptr);
    ASSERT_NE(d->figure, nullptr);
    EXPECT_EQ(d->buttonCount, 7);
    Harness::advanceTo(2.7);
    constexpr const char* kDress = "Dressup/Full_Dress/Dress_%d";
    constexpr const char* kTop = "Dressup/T_shirt/T_shirt_%d";
    constexpr const char* kPants = "Dressup/Pant/Pant_%d";
    // The rows build on one another. An index names the variant that comes next: the first press
    // shows trousers 1 and moves their index to 2, so the top pressed after the dress brings back
    // trousers 2 - 1 = 1. The next press shows trousers 2 and restores top 1 in the same way.
    const struct {
        const char* what;
        int button;
        std::vector<int> dress, top, pants;
        float skirt, dressSlot;
    } steps[] = {
        {"trousers: no top chosen, the default top", 2, {}, {}, {1}, 0, 1},
        {"a dress takes top and trousers away", 1, {1}, {}, {}, 0, 0},
        {"a top brings back the trousers before the index", 4, {}, {1}, {1}, 0, 0},
        {"trousers bring back the top before its index", 2, {}, {1}, {2}, 0, 0},
        {"dress 2", 1, {2}, {}, {}, 0, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        press(s.button);
        EXPECT_EQ(shown(kDress, 5), s.dress);
        EXPECT_EQ(shown(kTop, 5), s.top);
        EXPECT_EQ(shown(kPants, 5), s.pants);
        EXPECT_EQ(alpha("Skute"), s.skirt);
        EXPECT_EQ(alpha("Dress"), s.dressSlot);
    }
    EXPECT_EQ(alpha("Dressup/Full_Dress/Dress_2_L"), 1);
    EXPECT_EQ(alpha("Dressup/Full_Dress/Dress_2_R"), 1);
    EXPECT_EQ(alpha("Dressup/Full_Dress/Dress_5_L"), 0);

    for (int k = 0; k < 4; ++k) press(4); // tops 2 .. 5: the index is back at 1
    EXPECT_EQ(shown(kTop, 5), std::vector<int>{5});
    // The trousers go by the top's index, not by the top being worn: with the index wrapped to 1
    // there is no variant before it, so top 5 gives way to top 1.
    press(2);
    EXPECT_EQ(shown(kTop, 5), std::vector<int>{1}) << "index 1 restores top 1";
    EXPECT_EQ(alpha("Dressup/Full_Dress/Dress_2_L"), 0);

    for (int button : {3, 5, 6}) {
        SCOPED_TRACE(button);
        for (int k = 0; k < 6; ++k) press(button);
        const char* pattern = button == 3   ? "Dressup/blusher/blusher_%d"
                              : button == 5 ? "Dressup/Ring/Ring_%d"
                                            : "Dressup/Glass/Glass_%d";
        EXPECT_EQ(shown(pattern, 6), std::vector<int>{6});
    }
}

TEST_F(DressUpTest, TouchesComeOnOnceTheButtonsAreIn) {
    // The times bracket the moment input comes on: between 1.9 and 2.1 s for the boy with four
    // buttons, between 2.5 and 2.7 s for the girl with seven.
    const struct {
        const char* key;
        double at;
        bool done; // tap Done, else button 1
        bool works;
    } cases[] = {
        {"Boy", 1.9, false, false},  {"Boy", 2.1, false, true},  {"Boy", 1.9, true, false},  {"Boy", 2.1, true, true},
        {"Girl", 2.5, false, false}, {"Girl", 2.7, false, true}, {"Girl", 2.5, true, false}, {"Girl", 2.7, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.at) + (c.done ? " Done" : " button"));
        ASSERT_NE(openDress(c.key), nullptr);
        // The target counts from the current time, so a case does not depend on how far earlier
        // ones have moved the clock. It stops one frame of 1/60 s early.
        Harness::advanceTo(Harness::now() + c.at - 1.0 / 60);
        tapAt(c.done ? centreOf(o_DressUp->doneItem) : centreOf(d->buttons[0]));
        if (c.done) {
            Harness::advance(4);
            EXPECT_EQ(o_DressUp && o_DressUp->resultShown(), c.works);
        } else {
            // The index starts at 1 and names the next shirt, so one accepted tap leaves 2.
            EXPECT_EQ(d->garmentIndex[0], c.works ? 2 : 1);
        }
    }
    ASSERT_NE(openDress("Boy"), nullptr);
    Harness::advance(2.1);
    tapAt(centreOf(d->buttons[0]));
    Harness::advance(0.2);
    tapAt(centreOf(d->buttons[0]));
    EXPECT_EQ(d->garmentIndex[0], 2) << "a tap during the press does nothing";
}

TEST_F(DressUpTest, AboutHalfTheTapsPraise) {
    const struct {
        uint32_t coin;
        const char* last;
    } cases[] = {{0, "Well_Done.ogg"}, {1, "Tap Button.ogg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coin);
        ASSERT_NE(openDress("Boy"), nullptr);
        Harness::advance(2.1);
        // Queued after the scene is open, so its set-up cannot use the values up. A raw 0 brings
        // praise, which is then the last sound; a raw 1 leaves the button's own sound last.
        RandomSources::shared().queueRaw32({c.coin});
        RandomSources::shared().queueInts({3});
        tapAt(centreOf(d->buttons[1]));
        EXPECT_EQ(lastPlayed(), c.last);
    }
}

// Items are numbered from 1 through item(n), while bowlLayers counts from 0, so item n fills layer
// n - 1.
class SnackTest : public CardsSceneTest {
protected:
    Bhel_Maker* openSnack() { return m = openAs<Bhel_Maker>("Bhel_Maker", {}); }
    // Picks item n up and moves it onto the drop zone.
    void dragIn(int n) {
        // The centre is read before the press because the item then follows the finger. From (700,
        // 400) the stop on the way is (602, 347).
        const Vec2 from = centreOf(m->item(n));
        InputHarness::pressNow(0, from);
        InputHarness::moveNow(0, {(from.x + 504) / 2, (from.y + 294) / 2});
        InputHarness::moveNow(0, {504, 294});
        InputHarness::liftNow(0, {504, 294});
    }
    // The number of the one item at full opacity, 0 when there is none and -1 when there are
    // several. Resting items stand at 250, so the comparison with 255 must stay exact.
    [[nodiscard]] int lit() const {
        int n = 0;
        for (int k = 1; k <= Bhel_Maker::kItems; ++k)
            if (m->item(k)->getOpacity() == 255) n = n ? -1 : k;
        return n;
    }
    Bhel_Maker* m = nullptr;
};

TEST_F(SnackTest, ItemsTakeTheirTurnsAndTheSpoonEndsTheSheet) {
    ASSERT_NE(openSnack(), nullptr);
    EXPECT_EQ(Harness::runningSceneName(), "Bhel_Maker");
    EXPECT_EQ(BhelStar->getLocalZOrder(), 50);
    Harness::advanceTo(7.9);
    EXPECT_FALSE(InputHarness::dispatchEnabled());
    // Tapped with input off and looked at again after 8.1 s: the result must still be hidden then,
    // so the tap is dropped and not kept for later.
    tapAt(centreOf(BhelStar->doneItem));
    EXPECT_TRUE(BhelStar->doneMenu->isEnabled()) << "Done is dead while the mascot walks in";
    dragIn(1);
    EXPECT_FALSE(m->isHolding);
    Harness::advanceTo(8.1);
    EXPECT_TRUE(InputHarness::dispatchEnabled());
    EXPECT_FALSE(BhelStar->resultShown());

    // A lift outside the bowl: home in 0.2 s, still pickable, touches off meanwhile.
    InputHarness::pressNow(0, centreOf(m->tomatoDish));
    EXPECT_TRUE(m->isHolding);
    EXPECT_FALSE(m->hintHand->isVisible());
    InputHarness::moveNow(0, {700, 500});
    InputHarness::liftNow(0, {700, 500});
    EXPECT_FALSE(InputHarness::dispatchEnabled());
    Harness::advance(0.25);
    EXPECT_TRUE(InputHarness::dispatchEnabled());
    EXPECT_EQ(m->tomatoDish->getPosition(), (Vec2{755, 158}));
    EXPECT_EQ(lit(), 1);

    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        for (int other : {n + 1, n + 2})
            if (other <= Bhel_Maker::kItems) {
                // Items after the current one must refuse to be picked up; the lift ends the touch
                // so that dragIn can use finger 0 again.
                InputHarness::pressNow(0, centreOf(m->item(other)));
                EXPECT_FALSE(m->isHolding) << "item " << other << " is not lit";
                InputHarness::liftNow(0, {0, 0});
            }
        dragIn(n);
        EXPECT_FALSE(InputHarness::dispatchEnabled());
        if (n == 1) {
            Harness::advance(0.55);
            EXPECT_EQ(m->tomatoDish->getPosition(), (Vec2{330, 312}));
            EXPECT_FLOAT_EQ(m->tomatoDish->getRotation(), 30);
        }
        // Steps one at a time to stop right when the next item lights up, with a limit of 300 so
        // that a stuck item fails the test instead of hanging it.
        for (int k = 0; k < 300 && lit() != n + 1; ++k) Harness::step(1);
        EXPECT_EQ(lit(), n + 1);
        EXPECT_EQ(m->item(n)->getOpacity(), 250);
        Harness::advance(0.55);
        EXPECT_TRUE(InputHarness::dispatchEnabled());
        EXPECT_EQ(m->bowlLayers[static_cast<size_t>(n - 1)]->getOpacity(), 255);
    }
    EXPECT_EQ(m->tomatoOnDish->getOpacity(), 0);

    dragIn(Bhel_Maker::kSpoon);
    EXPECT_EQ(m->heldItem, Bhel_Maker::kSpoon);
    const double reached = Harness::now();
    // Mixing gives input back between 7.85 and 7.95 s after the drop, and stage 6 is already
    // reached on the early side.
    Harness::advanceTo(reached + 7.85);
    EXPECT_EQ(m->mixStage, 6);
    EXPECT_FALSE(m->mixPicture->getTexture() == nullptr);
    EXPECT_FALSE(InputHarness::dispatchEnabled());
    Harness::advanceTo(reached + 7.95);
    EXPECT_TRUE(InputHarness::dispatchEnabled());
    for (int k = 1; k <= Bhel_Maker::kItems; ++k) EXPECT_EQ(m->item(k)->getOpacity(), 250) << k;
    Harness::advance(3.6);
    EXPECT_TRUE(BhelStar->resultShown());
    EXPECT_EQ(_errors, 0);
}

TEST_F(SnackTest, CountersFinishAnItemOnItsFiftiethPiece) {
    // A piece moves the opacities by 5: after 49 the layer is at 245 and the food at 255 - 245 =
    // 10. The fiftieth step alone would give 250 and 5, so the last piece has to end on 255 and 0
    // outright. The bag has no food picture to check, hence -1.
    const struct {
        const char* what;
        bool dish; // the tomato dish, else the puffed rice bag
        int pieces;
        int food, layer;
    } cases[] = {
        {"dish, piece 1", true, 1, 250, 5},    {"dish, piece 49", true, 49, 10, 245},
        {"dish, piece 50", true, 50, 0, 255},  {"bag, piece 49", false, 49, -1, 245},
        {"bag, piece 50", false, 50, -1, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(openSnack(), nullptr);
        for (int k = 0; k < c.pieces; ++k) c.dish ? m->Tometo_Opacity() : m->PuffRice_Opacity();
        if (c.dish) {
            EXPECT_EQ(m->tomatoOnDish->getOpacity(), c.food);
        }
        EXPECT_EQ(m->bowlLayers[c.dish ? 0 : 2]->getOpacity(), c.layer);
        EXPECT_EQ(m->item(c.dish ? 2 : 4)->getOpacity(), c.pieces == 50 ? 255 : 250) << "the 50th lights the next item";
    }
}

TEST_F(SnackTest, ACancelledTouchSendsTheItemHome) {
    ASSERT_NE(openSnack(), nullptr);
    Harness::advanceTo(8.1);
    // Read before the press, since holding the item raises it to 10.
    const int z = m->tomatoDish->getLocalZOrder();
    InputHarness::pressNow(0, centreOf(m->tomatoDish));
    EXPECT_EQ(m->tomatoDish->getLocalZOrder(), 10);
    InputHarness::moveNow(0, {650, 450});
    InputHarness::cancelNow(0, {650, 450});
    EXPECT_FALSE(m->isHolding);
    Harness::advance(0.25);
    EXPECT_EQ(m->tomatoDish->getPosition(), (Vec2{755, 158}));
    EXPECT_EQ(m->tomatoDish->getLocalZOrder(), z) << "home, drawn as before it was held";
    InputHarness::pressNow(0, centreOf(m->tomatoDish));
    EXPECT_TRUE(m->isHolding) << "a later touch picks it up again";
}
