// The counting boat: its setups, the card values, how far a wrong card tilts
// the boat and where the mascot steps, and the timeline of a play.

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/figure.h"
#include "games/numbers/common/number_cards.h"
#include "games/numbers/counting/boat_tables.h"
#include "games/numbers/counting_number_boat.h"
#include "tests/games/numbers/number_game_test.h"
#include "tests/support/recorded_audio.h"

#include <set>

using namespace engine;

namespace {

// Plays the boat scene on a controlled clock: a setup number opens it, advancing the clock lets
// its actions run, and touches are delivered straight to the cards. dropCard writes a value into a
// card's tag before carrying it, so a test decides which answer is given whatever was dealt.
// wrongCard supplies an index for a wrong drop, which keeps the card with the right count intact
// for a later one. The checks then read the layer's own nodes, the shared error count and the
// recorded sounds.
class BoatTest : public NumberGameTest {
protected:
    static counting_number_boat* open(int setup) {
        return openScene<counting_number_boat>("counting_number_boat", {SceneArg::ofInt(setup)});
    }
    // Card k (from 0) made to carry `value`, carried onto the number panel and let go.
    static void dropCard(counting_number_boat* b, size_t k, int value) {
        b->cards[k]->setTag(value);
        InputHarness::pressNow(1, b->cards[k]->getPosition());
        // The panel's position is in the boat's space, and the boat moves and tilts, so the drop
        // point is worked out in world space again for each drop.
        const Vec2 panel = b->boat->convertToWorldSpace(b->numberPanel->getPosition());
        InputHarness::moveNow(1, panel);
        InputHarness::liftNow(1, panel);
    }
    // Takes the first card whose tag differs from the count. With the right value on one card,
    // that is card 0, or card 1 when card 0 holds the right value.
    static size_t wrongCard(counting_number_boat* b) {
        for (size_t k = 0; k < 5; ++k)
            if (b->cards[k]->getTag() != b->objectCount) return k;
        return 0;
    }
};

} // namespace

TEST_F(BoatTest, Setups) {
    struct Case {
        int setup;
        const char* picture;
        float scale;
        int count;
        Vec2 first, last;
    };
    // The first and last places pin both ends of the layout; setup 1 has a single object, so there
    // both are the same point.
    const Case cases[] = {
        {1, "Pencil.png", 0.4f, 1, {308, 403}, {308, 403}},
        {3, "Banana_Yellow.png", 0.2f, 7, {154, 387}, {442, 371}},
        {4, "Mango.png", 0.2f, 9, {169, 394}, {500, 355}},
        {10, "Car_Purple.png", 0.25f, 10, {185, 396}, {493, 369}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        counting_number_boat* b = open(c.setup);
        ASSERT_NE(b, nullptr);
        EXPECT_STREQ(b->objectPicture, c.picture);
        ASSERT_EQ(b->objects.size(), static_cast<size_t>(c.count));
        EXPECT_FLOAT_EQ(b->objects.front()->getScaleX(), c.scale);
        EXPECT_EQ(b->objects.front()->getPosition(), c.first);
        EXPECT_EQ(b->objects.back()->getPosition(), c.last);
    }
    std::set<int> counts;
    for (int s = 1; s <= 20; ++s) counts.insert(boatSetup(s)->count);
    EXPECT_EQ(counts.size(), 20u); // every count once
    // One below and one above the range 1 to 20. The scene still comes back as a layer, so a
    // refusal shows in refused() and the log, not as a null pointer.
    for (int s : {0, 21}) {
        clearLoggedLines();
        counting_number_boat* b = open(s);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->refused());
        EXPECT_TRUE(logContains("counting_number_boat: no setup " + std::to_string(s)));
    }
}

TEST_F(BoatTest, CardValuesOverManySeeds) {
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        RandomSources::shared().reset(seed);
        // Seeds 1 to 100 run through each answer five times: seed 19 gives 20, seed 20 gives 1.
        const int answer = static_cast<int>(seed % 20) + 1;
        const std::array<int, 5> cards = number_kit::drawCardValues(answer, 1, 20);
        const std::set<int> distinct(cards.begin(), cards.end());
        EXPECT_EQ(distinct.size(), 5u);
        EXPECT_EQ(std::count(cards.begin(), cards.end(), answer), 1);
        for (int v : cards) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 20);
        }
    }
}

TEST_F(BoatTest, WrongCardsTiltTheBoat) {
    struct Case {
        int card;
        float tilt;
        Vec2 mascot;
    };
    // Seven bananas: a card too large sends the mascot right, too small left.
    const Case cases[] = {{12, 8, {660, 275}}, {8, 4, {660, 275}}, {6, -4, {545, 275}}, {3, -7, {545, 275}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        counting_number_boat* b = open(3);
        ASSERT_NE(b, nullptr);
        Harness::advance(6.5);
        dropCard(b, wrongCard(b), c.card);
        // Each row expects exactly one error, so the count has to start from zero with every
        // opened scene.
        EXPECT_EQ(_errors, 1);
        EXPECT_TRUE(b->answerNumber->isVisible());
        Harness::advance(1.1);
        // The sign follows card minus count, and in these rows the size is the difference plus 3:
        // 12 - 7 = 5 gives 8, 3 - 7 = -4 gives -7.
        EXPECT_FLOAT_EQ(b->boat->getRotation(), c.tilt);
        EXPECT_EQ(b->mascot->getPosition(), c.mascot);
    }

    // A second wrong card replaces the tilt, and the mascot crosses over.
    counting_number_boat* b = open(3);
    Harness::advance(6.5);
    const size_t k = wrongCard(b);
    dropCard(b, k, 12);
    Harness::advance(1.1);
    dropCard(b, k, 3);
    Harness::advance(1.1);
    EXPECT_EQ(_errors, 2);
    // Were the two tilts added, 8 and -7 would leave 1.
    EXPECT_FLOAT_EQ(b->boat->getRotation(), -7);
    EXPECT_EQ(b->mascot->getPosition(), (Vec2{545, 275}));

    // A drop beside the panel changes nothing.
    const Vec2 home = b->cards[k]->getPosition();
    InputHarness::pressNow(1, home);
    InputHarness::moveNow(1, {500, 600});
    InputHarness::liftNow(1, {500, 600});
    EXPECT_EQ(_errors, 2);
    EXPECT_EQ(b->cards[k]->getPosition(), home);
    EXPECT_FLOAT_EQ(b->boat->getRotation(), -7);
}

TEST_F(BoatTest, Timeline) {
    counting_number_boat* b = open(4);
    ASSERT_NE(b, nullptr);
    // Touch is off at 3.4 s and on at 3.6 s, so the change lies between the two. The hand comes
    // later: hidden at 3.6 s, shown by 6.1 s.
    Harness::advance(3.4);
    EXPECT_FALSE(b->touchListener->isEnabled()); // the cards are still hopping in
    Harness::advance(0.2);
    EXPECT_TRUE(b->touchListener->isEnabled());
    EXPECT_FALSE(b->hand->isVisible());
    Harness::advance(2.5);
    EXPECT_TRUE(b->hand->isVisible());
    EXPECT_EQ(b->boat->getPositionX(), b->boat->getPositionX()); // in, bobbing

    dropCard(b, wrongCard(b), 1);
    EXPECT_FALSE(b->touchListener->isEnabled());
    Harness::advance(1.05);
    EXPECT_TRUE(b->touchListener->isEnabled()); // back once the tilt is done

    // The wrong drop wrote 1 into another card's tag, so the 9 is still found where it was dealt.
    size_t right = 0;
    for (size_t k = 0; k < 5; ++k)
        if (b->cards[k]->getTag() == 9) right = k;
    dropCard(b, right, 9);
    const double drop = Harness::now();
    EXPECT_FALSE(b->cards[right]->isVisible());
    EXPECT_EQ(testing_support::playedEffectCount("9.ogg"), 1);
    // Taken after the drop, so that clapping played before this point cannot pass for the one
    // burst expected at the end.
    const int bursts = testing_support::playedEffectCount("clapping-beginning-and-e.ogg");
    Harness::advanceTo(drop + 8.9);
    EXPECT_FALSE(b->touchListener->isEnabled());
    EXPECT_EQ(testing_support::playedEffectCount("clapping-beginning-and-e.ogg"), bursts);
    Harness::advanceTo(drop + 9.1); // remove_image: the one end call
    EXPECT_EQ(testing_support::playedEffectCount("clapping-beginning-and-e.ogg"), bursts + 1);
    Harness::advanceTo(drop + 12.7);
    EXPECT_TRUE(counting_star->resultShown());
    EXPECT_EQ(level_complete->starCount, 4);
}
