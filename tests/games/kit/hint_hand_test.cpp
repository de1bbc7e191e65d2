/*
 * Creates a hint hand under the fixture's game layer, starts one of its motions and reads the
 * sprite's position, opacity and z after moving the virtual clock. The sprite comes from create()
 * and is kept by the tests as a raw pointer, while the HintHand goes on steering it. Starting
 * another motion or stopping ends the one before, so the tests also check that the old motion no
 * longer moves the sprite.
 */
#include "games/kit/hint_hand.h"

#include "tests/games/kit/kit_fixture.h"

#include "engine/render/sprite.h"

#include <vector>

using namespace engine;

namespace {

using HintHandTest = KitTest;

TEST_F(HintHandTest, TheUsualLookAndItsVariants) {
    kit::HintHand hand;
    EXPECT_FALSE(hand.exists());
    hand.blink(); // no hand yet: nothing happens
    Sprite* s = hand.create(game, {200, 300});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getParent(), game);
    EXPECT_EQ(s->getAnchorPoint(), (Vec2{0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(s->getRotation(), -50);
    EXPECT_EQ(s->getLocalZOrder(), 500);
    EXPECT_EQ(s->getPosition(), (Vec2{200, 300}));
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->getOpacity(), 255);

    kit::HintHandLook look;
    look.anchor = {0, 1};
    look.z = 50;
    look.visible = false;
    look.opacity = 0;
    Sprite* again = hand.create(game, {10, 20}, look);
    EXPECT_EQ(s->getParent(), nullptr); // the first hand went
    EXPECT_EQ(again->getAnchorPoint(), (Vec2{0, 1}));
    EXPECT_EQ(again->getLocalZOrder(), 50);
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(again->getOpacity(), 0);
}

TEST_F(HintHandTest, TheTourAndTheBlinkOverTime) {
    kit::HintHand hand;
    Sprite* s = hand.create(game, {0, 0});
    // Phase ends in seconds: 0.2, 0.4, 1.4, 1.6 and 2.6, then it starts over. At 1.3 the hand is
    // 0.9 of the way there, x 280; at 2.55 it is 0.95 of the way back, x 110. The sample at 3.5
    // lies in the second round.
    hand.tour({100, 100}, {300, 100}); // wait 0.2, fade in 0.2, there 1.0, fade out 0.2, back 1.0
    struct Sample {
        double at;
        float x;
        int opacity;
    };
    // Away from the phase edges: the engine starts each step on a frame.
    const std::vector<Sample> tour = {{0.1, 100, 255}, {0.9, 200, 255}, {1.3, 280, 255},
                                      {2.1, 200, 0},   {2.55, 110, 0},  {3.5, 200, 255}};
    const double start = Harness::now();
    for (const Sample& p : tour) {
        SCOPED_TRACE(p.at);
        Harness::advanceTo(start + p.at);
        // The hand covers 200 in one second, so 12 allows for 0.06 s of frame rounding.
        EXPECT_NEAR(s->getPosition().x, p.x, 12);
        EXPECT_NEAR(s->getOpacity(), p.opacity, 8);
    }

    hand.blink(); // replaces the tour: fade out 1.5, wait 0.5, fade in 1.5
    const float x = s->getPosition().x;
    const double b = Harness::now();
    const std::vector<Sample> blink = {{0.75, x, 128}, {1.8, x, 0}, {3.0, x, 170}, {4.25, x, 128}};
    for (const Sample& p : blink) {
        SCOPED_TRACE(p.at);
        Harness::advanceTo(b + p.at);
        EXPECT_FLOAT_EQ(s->getPosition().x, p.x);
        EXPECT_NEAR(s->getOpacity(), p.opacity, 12);
    }
}

TEST_F(HintHandTest, StoppingLeavesItBehindOrOutOfSight) {
    kit::HintHand hand;
    Sprite* s = hand.create(game, {0, 0});
    hand.tour({100, 100}, {300, 100});
    Harness::advance(0.9);
    hand.sendBehind();
    const Vec2 stoppedAt = s->getPosition();
    Harness::advance(1.0);
    EXPECT_EQ(s->getPosition(), stoppedAt);
    EXPECT_EQ(s->getLocalZOrder(), -1000);

    hand.tour({100, 100}, {300, 100});
    // The tour is still running here, so the later check shows that it no longer pulls the hand
    // back.
    hand.park();
    Harness::advance(1.0);
    EXPECT_EQ(s->getPosition(), (Vec2{44444, 55655}));
}

} // namespace
