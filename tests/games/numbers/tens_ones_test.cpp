// Tens and ones on the virtual clock: the check of a built number, what a
// press does, how the columns stack, and the take-away scene's start counts,
// rebuilds and refused numbers.

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"
#include "engine/visuals/particle_system.h"
#include "games/numbers/Tens_Ones_Units.h"
#include "games/numbers/Tens_Ones_Units_Sub.h"
#include "tests/games/numbers/number_game_test.h"
#include "tests/support/recorded_audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine;

namespace {

class TensOnesTest : public NumberGameTest {
protected:
    template <class T>
    static T* open(const char* cls, int number) {
        return openScene<T>(cls, {SceneArg::ofInt(number)});
    }
    // The demonstration is over 10.8 s after the scene starts.
    Tens_Ones_Units* build(int number) {
        Tens_Ones_Units* l = open<Tens_Ones_Units>("Tens_Ones_Units", number);
        if (l) Harness::advance(10.9);
        return l;
    }
    static void press(const Node* n) { InputHarness::tapNow(n->getPosition()); }
    // Presses and waits until the button is idle again.
    static void pressSettled(const Node* n) {
        press(n);
        Harness::advance(0.45);
    }
    static void add(TensOnesColumn& c, int n) {
        for (int i = 0; i < n; ++i) pressSettled(c.addButton);
    }
    static int taps() { return testing_support::playedEffectCount("Tap Button.ogg"); }
};

struct CheckCase {
    int number;
    int tens, ones; // what is built
    bool right;
};

} // namespace

TEST_F(TensOnesTest, CheckingABuiltNumber) {
    const CheckCase cases[] = {
        {1, 0, 1, true},   {1, 0, 2, false},  {1, 1, 0, false},  {9, 0, 9, true},   {9, 0, 8, false},
        {9, 9, 0, false},  {10, 1, 0, true},  {10, 1, 1, false}, {10, 0, 1, false}, {23, 2, 3, true},
        {23, 2, 4, false}, {23, 3, 2, false}, {40, 4, 0, true},  {40, 4, 1, false}, {40, 0, 4, false},
        {99, 9, 9, true},  {99, 9, 8, false},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " built as " + std::to_string(c.tens) + " tens and " +
                     std::to_string(c.ones) + " ones");
        Tens_Ones_Units* l = build(c.number);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->targetLabel->getString(), std::to_string(c.number));
        add(l->tens, c.tens);
        add(l->ones, c.ones);
        ASSERT_EQ(l->tens.count, c.tens);
        ASSERT_EQ(l->ones.count, c.ones);
        EXPECT_EQ(l->okButton->getOpacity(), c.tens + c.ones > 0 ? 255 : 254);
        press(l->okButton);
        EXPECT_EQ(l->okButton->getOpacity(), 254);
        Harness::advance(0.5); // the bottom blocks' pulses end 0.4 s after OK
        EXPECT_EQ(_errors, c.right ? 0 : 1);
        EXPECT_EQ(l->rightCount, c.right ? 1 : 0);
        EXPECT_EQ(l->tens.sparkles->isActive(), c.right && c.tens > 0);
        EXPECT_EQ(l->ones.sparkles->isActive(), c.right && c.ones > 0);
        EXPECT_EQ(l->tens.count, c.right && c.tens > 0 ? 100 : 0);
        EXPECT_EQ(l->ones.count, c.right && c.ones > 0 ? 100 : 0);
        EXPECT_TRUE(l->tens.blocks.empty());
        EXPECT_FLOAT_EQ(l->tens.removeButton->getScale(), 0);
        Harness::advance(2.0);
        EXPECT_EQ(l->okButton->getOpacity(), c.right ? 254 : 255); // re-armed 2 s after a wrong check
        Harness::advance(1.5);
        EXPECT_EQ(o_TensOnesStar->resultShown(), c.right);
    }
}

TEST_F(TensOnesTest, WhatAPressDoes) {
    Tens_Ones_Units* l = open<Tens_Ones_Units>("Tens_Ones_Units", 23);
    ASSERT_NE(l, nullptr);
    // During the demonstration nothing counts.
    Harness::advance(5);
    pressSettled(l->tens.addButton);
    pressSettled(l->okButton);
    EXPECT_EQ(l->tens.count, 0);
    EXPECT_EQ(l->targetLabel->getString(), "23");
    Harness::advance(6);
    EXPECT_EQ(l->hintLayer->getChildrenCount(), 0u);
    EXPECT_EQ(l->hintLayer->getPosition(), (Vec2{9999, 9999}));

    AudioEngine::getInstance().clearCalls();
    pressSettled(l->okButton); // OK before any block
    EXPECT_EQ(_errors, 0);

    pressSettled(l->ones.removeButton); // hidden while its column is empty
    EXPECT_EQ(taps(), 0);

    press(l->tens.addButton);
    press(l->tens.addButton); // still pressed in: busy
    EXPECT_EQ(l->tens.count, 1);
    EXPECT_EQ(taps(), 1);
    Harness::advance(0.45);
    add(l->tens, 8);
    EXPECT_EQ(l->tens.count, 9);
    pressSettled(l->tens.addButton); // a tenth press
    EXPECT_EQ(l->tens.count, 9);
    EXPECT_EQ(taps(), 9);

    // Taking them all away leaves OK armed; checking empty columns is wrong.
    for (int i = 0; i < 9; ++i) pressSettled(l->tens.removeButton);
    EXPECT_EQ(l->tens.count, 0);
    EXPECT_FLOAT_EQ(l->tens.removeButton->getScale(), 0);
    EXPECT_EQ(l->okButton->getOpacity(), 255);
    pressSettled(l->okButton);
    EXPECT_EQ(_errors, 1);
}

TEST_F(TensOnesTest, ColumnsStackAlternately) {
    Tens_Ones_Units* l = build(45);
    ASSERT_NE(l, nullptr);
    add(l->tens, 4);
    const float h = l->tens.blocks[0]->getContentSize().height;
    const int z[] = {100, 0, 100, 0};
    for (int k = 0; k < 4; ++k) {
        Sprite* b = l->tens.blocks[static_cast<size_t>(k)].get();
        EXPECT_EQ(b->getLocalZOrder(), z[k]) << k;
        EXPECT_EQ(b->getTag(), 100 + k);
        EXPECT_FLOAT_EQ(b->getPositionY(), 124 + (k + 1) * h) << k;
    }
    EXPECT_FLOAT_EQ(l->tens.removeButton->getPositionY(), 124 + 4 * h); // beside the top block
    // A block taken away comes to the front before it flies off.
    Sprite* top = l->tens.blocks.back().get();
    pressSettled(l->tens.removeButton);
    EXPECT_EQ(top->getLocalZOrder(), 100);
    EXPECT_EQ(l->tens.blocks.size(), 3u);

    Tens_Ones_Units_Sub* s = open<Tens_Ones_Units_Sub>("Tens_Ones_Units_Sub", 35);
    ASSERT_NE(s, nullptr);
    Harness::advance(3.5);
    for (size_t k = 0; k < s->tens.blocks.size(); ++k) {
        Sprite* b = s->tens.blocks[k].get();
        EXPECT_EQ(b->getLocalZOrder(), k % 2 ? 0 : 100) << k;
        EXPECT_FLOAT_EQ(b->getPositionY(), std::trunc(180 + static_cast<float>(k) * b->getContentSize().height)) << k;
    }
}

TEST_F(TensOnesTest, AfterARightAnswerNothingMoreIsJudged) {
    Tens_Ones_Units* l = build(40);
    ASSERT_NE(l, nullptr);
    add(l->tens, 4);
    press(l->okButton);
    Harness::advance(0.5);
    EXPECT_EQ(l->tens.count, 100); // locked
    add(l->ones, 1);               // the game has ended: no block, no error
    EXPECT_EQ(l->ones.count, 0);
    pressSettled(l->okButton);
    EXPECT_EQ(_errors, 0);
    add(l->tens, 4);
    press(l->okButton);
    Harness::advance(3.1); // the result screen 3.5 s after the one right answer
    ASSERT_NE(level_complete, nullptr);
    EXPECT_TRUE(o_TensOnesStar->resultShown());
    EXPECT_EQ(level_complete->starCount, 5);
    clearLoggedLines();
    o_TensOnesStar->call_level_complete(); // a later end call is ignored by the overlay
    EXPECT_TRUE(logContains("call_level_complete after the end began; ignored"));
}

TEST_F(TensOnesTest, TakeAwayStartCountsRebuildsAndRefusals) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        RandomSources::shared().reset(seed);
        Tens_Ones_Units_Sub* s = open<Tens_Ones_Units_Sub>("Tens_Ones_Units_Sub", 35);
        ASSERT_NE(s, nullptr);
        EXPECT_GE(s->startTensCount, 4);
        EXPECT_LE(s->startTensCount, 9);
        EXPECT_GE(s->startOnesCount, 6);
        EXPECT_LE(s->startOnesCount, 9);
        EXPECT_EQ(s->tens.count, s->startTensCount);
        EXPECT_EQ(s->ones.blocks.size(), static_cast<size_t>(s->startOnesCount));
        EXPECT_EQ(s->okButton->getOpacity(), 255);
    }

    // OK at once is wrong; the columns come back 2.5 s later from new counts,
    // and a second check while they are empty builds each column once.
    Tens_Ones_Units_Sub* s = open<Tens_Ones_Units_Sub>("Tens_Ones_Units_Sub", 35);
    ASSERT_NE(s, nullptr);
    press(s->okButton);
    EXPECT_EQ(_errors, 1);
    EXPECT_TRUE(s->tens.blocks.empty());
    Harness::advance(2.2); // OK is armed again, the columns not yet built
    EXPECT_EQ(s->okButton->getOpacity(), 255);
    press(s->okButton);
    EXPECT_EQ(_errors, 2);
    Harness::advance(0.5);
    EXPECT_TRUE(s->tens.blocks.empty()); // the first rebuild gave way to the second
    Harness::advance(2.1);
    EXPECT_EQ(s->tens.count, s->startTensCount);
    EXPECT_EQ(s->tens.blocks.size(), static_cast<size_t>(s->startTensCount));
    EXPECT_EQ(s->ones.blocks.size(), static_cast<size_t>(s->startOnesCount));
    int tensBlocksInScene = 0;
    for (Node* n : s->getChildren()) tensBlocksInScene += n->getTag() >= 100 && n->getTag() < 110;
    EXPECT_EQ(tensBlocksInScene, s->startTensCount);

    // The last block taken away hides its button.
    Harness::advance(3);
    while (s->ones.count > 0) pressSettled(s->ones.removeButton);
    EXPECT_FLOAT_EQ(s->ones.removeButton->getScale(), 0);
    pressSettled(s->ones.removeButton);
    EXPECT_EQ(s->ones.count, 0);
    // Down to 3 tens and 5 ones... with no ones left the check is wrong.
    while (s->tens.count > 3) pressSettled(s->tens.removeButton);
    pressSettled(s->okButton);
    EXPECT_EQ(_errors, 3);

    // Numbers with a digit of 9 have no start count above it.
    for (int number : {29, 90, 100, -1}) {
        clearLoggedLines();
        Tens_Ones_Units_Sub* r = open<Tens_Ones_Units_Sub>("Tens_Ones_Units_Sub", number);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->refused());
        EXPECT_TRUE(logContains("Tens_Ones_Units_Sub: no start count for " + std::to_string(number)));
        ASSERT_NE(o_TensOnesStarSub, nullptr);
        EXPECT_EQ(o_TensOnesStarSub->getParent(), r);
    }
}
