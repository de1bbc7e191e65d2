// The fish-tank cards: the timeline of taps, the overlap, text cards' font
// size and the idle motions' delays.

#include "games/cards_play/flashcard_alphabet.h"
#include "tests/games/cards_play/cards_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"

using namespace engine;

namespace {

// Opens the fish-tank cards on a small table of picture and text pairs and checks, along one long
// timeline, when cards appear, when a tap plays a sound and which card answers. SetUp installs the
// table before a tank is opened, and the tests reach the cards by index 0 and 1 or as children of
// the popup tagged 10 and 20.
constexpr const char* kFile = "flashcard.plist";

// Type 1 is a picture file and 0 a text, for which `name` holds the words; another number, such as
// the 7 in SetUp, makes a card that is left out.
Value card(int type, const std::string& name, float scale, const std::string& sound) {
    ValueMap m;
    m.set("whichtype", type);
    m.set("ImageName", name);
    m.set("scale", scale);
    m.set("Imagesound", sound);
    return m;
}

Value pair(Value first, Value second) {
    ValueMap m;
    m.set("Image1", std::move(first));
    m.set("Image2", std::move(second));
    return m;
}

} // namespace

class FishTankTest : public CardsSceneTest {
protected:
    void SetUp() override {
        CardsSceneTest::SetUp();
        ValueMap file;
        file.set("Ostrich", pair(card(1, "flash_Ostrich.png", 1, "ostrich.ogg"), card(0, "Ostrich", 70, "word.ogg")));
        file.set("Capital_H", pair(card(0, "H h", 150, "h.ogg"), card(1, "flash_Hat.png", 1, "hat.ogg")));
        file.set("OneCard", pair(card(1, "flash_Ostrich.png", 1, "one.ogg"), card(7, "x", 1, "never.ogg")));
        useContent(kFile, file);
    }
    flashcard_alphabet* openTank(const std::string& key) {
        return tank = openAs<flashcard_alphabet>("flashcard_alphabet", {SceneArg::ofText(key)});
    }
    flashcard_alphabet* tank = nullptr;
};

TEST_F(FishTankTest, TapsPlayACardsSoundThenRestForTwoSeconds) {
    ASSERT_NE(openTank("Ostrich"), nullptr);
    EXPECT_EQ(Harness::runningSceneName(), "flashcard_alphabet");
    EXPECT_TRUE(isInfinite);
    EXPECT_EQ(flashcard_star->mascotFigure->getScaleX(), 0);
    // The counts add up over one tank: the tap at 16 s plays, 17 s falls into the rest, and 18.5 s
    // comes 2.5 s after the accepted tap and plays again.
    const struct {
        double at;
        int sounds;
    } taps[] = {{10, 0}, {16, 1}, {17, 1}, {18.5, 2}};
    for (const auto& t : taps) {
        SCOPED_TRACE(t.at);
        Harness::advanceTo(t.at);
        tapAt({290, 369});
        EXPECT_EQ(played("ostrich.ogg"), t.sounds);
    }
    EXPECT_EQ(played("word.ogg"), 0);
    Harness::advance(2.1);
    tapAt({736, 389});
    EXPECT_EQ(played("word.ogg"), 1);
}

TEST_F(FishTankTest, CardsComeInOnTheirTimelineAndKeepTheirDelays) {
    // Fixes the random sequence so that the drawn delays repeat from run to run.
    RandomSources::shared().reset(3);
    ASSERT_NE(openTank("Capital_H"), nullptr);
    Label* text = tank->cardLabels[0];
    Sprite* picture = tank->cardPictures[1];
    EXPECT_EQ(text->getTag(), 10);
    EXPECT_EQ(picture->getTag(), 20);
    EXPECT_FLOAT_EQ(text->getFontSize(), 150) << "a text card's scale is its font size";
    EXPECT_FLOAT_EQ(text->getScaleX(), 1);
    EXPECT_GE(tank->hopDelay, 2);
    EXPECT_LE(tank->hopDelay, 4);
    EXPECT_GE(tank->flipDelay, 2);
    EXPECT_LE(tank->flipDelay, 4);
    const int hop = tank->hopDelay, flip = tank->flipDelay;

    // Card two comes in first, at about 14 s, while card one is still hidden.
    Harness::advanceTo(13.9);
    EXPECT_FALSE(picture->isVisible());
    Harness::advanceTo(14.1);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FALSE(text->isVisible());
    Harness::advanceTo(16.2);
    EXPECT_TRUE(text->isVisible());
    EXPECT_NEAR(tank->popup->getScaleX(), 1, 1e-4);
    // Long after the motions began the delays must be unchanged, so they are drawn once and not
    // anew for each repeat.
    Harness::advanceTo(60);
    EXPECT_EQ(tank->hopDelay, hop);
    EXPECT_EQ(tank->flipDelay, flip);
    EXPECT_GT(text->getNumberOfRunningActions(), 0u);
    EXPECT_GT(picture->getNumberOfRunningActions(), 0u);
}

TEST_F(FishTankTest, OverlapPlaysCardOneAndBadCardsAreLeftOut) {
    ASSERT_NE(openTank("Ostrich"), nullptr);
    Harness::advanceTo(17);
    // Puts card two on card one, so the tap lies on both and must be answered by the first alone.
    tank->popup->getChildByTag(20)->setPosition(tank->popup->getChildByTag(10)->getPosition());
    tapAt(tank->popup->getChildByTag(10)->getPosition());
    EXPECT_EQ(played("ostrich.ogg"), 1);
    EXPECT_EQ(played("word.ogg"), 0);

    for (const char* key : {"OneCard", "Missing"}) {
        SCOPED_TRACE(key);
        ASSERT_NE(openTank(key), nullptr);
        Harness::advance(17);
        // The place of the absent card is tapped first: if it took the tap, the rest that follows
        // would silence the tap on card one.
        tapAt({736, 389});
        tapAt({290, 369});
        EXPECT_EQ(played("never.ogg"), 0);
        EXPECT_EQ(tank->popup->getChildByTag(20), nullptr);
    }
    EXPECT_EQ(played("one.ogg"), 1);
    EXPECT_TRUE(logged("content: flashcard.plist OneCard: Image2 whichtype is not 0 or 1, the card is left out"));
    EXPECT_TRUE(logged("content: flashcard.plist Missing: no entry"));
}
