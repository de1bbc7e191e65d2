// The see-saw: how far a card tilts the beam, how the mascot reacts, a wrong
// card riding the beam until the next drop, the drop zone, the pictures.

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/input_harness.h"
#include "engine/render/sprite.h"
#include "engine/services/plist/plist_file.h"
#include "engine/skeleton/figure.h"
#include "games/numbers/Seashow_Balance.h"
#include "games/numbers/common/number_cards.h"
#include "games/numbers/counting/seesaw_tables.h"
#include "tests/games/numbers/number_game_test.h"

#include <set>

using namespace engine;

namespace {

class SeesawTest : public NumberGameTest {
protected:
    static Seashow_Balance* open(const std::string& key) {
        return openScene<Seashow_Balance>("Seashow_Balance", {SceneArg::ofText(key)});
    }
    // Where a card touches the plate's drop zone on the screen.
    static Vec2 plate(Seashow_Balance* s) {
        return s->beam->convertToWorldSpace(s->numberPlate->getPosition()) - Vec2{0, 10};
    }
    // Card k made to carry `value`, carried onto `to` and let go.
    static void drop(Seashow_Balance* s, size_t k, int value, Vec2 to) {
        s->cardFaces[k]->setTag(value);
        InputHarness::pressNow(1, s->cardFaces[k]->getPosition());
        InputHarness::moveNow(1, to);
        InputHarness::liftNow(1, to);
    }
    static size_t cardOf(Seashow_Balance* s, int value) {
        for (size_t k = 0; k < 5; ++k)
            if (s->cardValues[k] == value) return k;
        return 0;
    }
};

} // namespace

TEST_F(SeesawTest, TheBeamTiltsByTheError) {
    struct Case {
        const char* key;
        int card;
        float tilt;
    };
    const Case cases[] = {{"Count_05", 3, -4}, {"Count_05", 8, 5}, {"Count_05", 5, 0}, {"Count_12", 10, -4}, {"Count_12", 15, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " card " + std::to_string(c.card));
        Seashow_Balance* s = open(c.key);
        ASSERT_NE(s, nullptr);
        Harness::advance(3.5);
        EXPECT_FLOAT_EQ(s->beam->getRotation(), -14); // the opening tilt
        ASSERT_TRUE(s->touchListener->isEnabled());
        const size_t k = c.card == s->target ? cardOf(s, c.card) : (cardOf(s, s->target) + 1) % 5;
        drop(s, k, c.card, plate(s));
        EXPECT_FALSE(s->touchListener->isEnabled());
        Harness::advance(1.6);
        EXPECT_FLOAT_EQ(s->beam->getRotation(), c.tilt);
        EXPECT_EQ(s->beam->getTag(), c.card == s->target ? 1000 : -1);
        EXPECT_EQ(_errors, c.card == s->target ? 0 : 1);
        EXPECT_EQ(s->cardFaces[k]->getParent(), s->beam); // on the plate, tilting with the beam
        EXPECT_TRUE(s->touchListener->isEnabled());
    }
}

TEST_F(SeesawTest, TheMascotReactsToTheSideOfTheError) {
    struct Case {
        int first, second; // two wrong cards on N = 5
        float mascotX;     // after both
    };
    // The beam starts at -14: a card above N sends the mascot right (+300);
    // then, with the beam tilted the other way, a card below N sends it back.
    const Case cases[] = {{8, 3, 462 - 90}, {3, 8, 462 - 90 + 300}, {8, 9, 462 - 90 + 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        Seashow_Balance* s = open("Count_05");
        Harness::advance(3.6);
        const size_t a = (cardOf(s, 5) + 1) % 5, b = (cardOf(s, 5) + 2) % 5;
        drop(s, a, c.first, plate(s));
        Harness::advance(1.8);
        drop(s, b, c.second, plate(s));
        Harness::advance(1.8);
        EXPECT_EQ(_errors, 2);
        EXPECT_NEAR(s->mascot->getPositionX(), c.mascotX, 0.01);
        // The first card went back to its panel at the second drop.
        EXPECT_EQ(s->cardFaces[a]->getParent(), s);
        EXPECT_EQ(s->cardFaces[a]->getPosition(), s->cardPanels[a]->getPosition());
        EXPECT_EQ(s->cardFaces[b]->getParent(), s->beam);
    }
}

TEST_F(SeesawTest, TheDropZoneFollowsThePlate) {
    Seashow_Balance* s = open("Count_05");
    Harness::advance(3.6);
    const size_t k = (cardOf(s, 5) + 1) % 5;
    const Vec2 home = s->cardFaces[k]->getPosition();
    drop(s, k, 8, plate(s) + Vec2{0, 300}); // well above the plate: no answer
    EXPECT_EQ(s->cardFaces[k]->getPosition(), home);
    EXPECT_EQ(_errors, 0);
    drop(s, k, 8, plate(s)); // where the tilted plate stands now
    EXPECT_EQ(_errors, 1);
}

TEST_F(SeesawTest, PicturesAndCards) {
    Seashow_Balance* s = open("Count_11");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->pictures.size(), 11u);
    EXPECT_TRUE(s->pictureSet == 19 || s->pictureSet == 20);
    for (Sprite* p : s->pictures) {
        EXPECT_FLOAT_EQ(p->getScaleX(), 0.4f);
        EXPECT_FLOAT_EQ(p->getPositionY(), 98); // one row
    }
    for (const auto& [n, low, high] : std::vector<std::tuple<int, int, int>>{{3, 1, 9}, {9, 1, 9}, {10, 10, 20}, {20, 10, 20}})
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            RandomSources::shared().reset(seed);
            const std::array<int, 5> cards = number_kit::drawCardValues(n, low, high);
            EXPECT_EQ(std::set<int>(cards.begin(), cards.end()).size(), 5u);
            EXPECT_EQ(std::count(cards.begin(), cards.end(), n), 1);
            for (int v : cards) EXPECT_TRUE(v == n || (v >= low && v <= high)) << v;
        }
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(seesawPicturePlaces(n).size(), static_cast<size_t>(n)) << n;
    for (const char* key : {"Count_00", "Count_21", "Count_5", "Twenty"}) {
        clearLoggedLines();
        Seashow_Balance* r = open(key);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->refused());
        EXPECT_TRUE(logContains(std::string("Seashow_Balance: no count set for \"") + key + "\""));
    }
}

TEST(SeesawContent, EveryCountHasItsPictureAndCardFaces) {
    const Value root = readPlist(std::string(LUMAKIN_TEST_ASSETS) + "/seaShow.plist");
    ASSERT_TRUE(root.isMap());
    for (int n = 1; n <= 20; ++n) {
        char key[16];
        std::snprintf(key, sizeof key, n < 10 ? "Count_0%d" : "Count_%d", n);
        ASSERT_NE(root.find(key), nullptr) << key;
        EXPECT_GE(root.at(key).size(), 1u) << key;
        EXPECT_EQ(seesawCount(key), n);
    }
    EXPECT_GE(root.at("Numbers").size(), 20u);
}
