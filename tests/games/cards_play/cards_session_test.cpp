// Flash-card worksheets opened through the router with the shipped content:
// the colour sheet left with Done as free play, the three-card sheet played
// through, and the fish tank's cards tapped once they are in.

#include "games/cards_play/Flash_Card.h"
#include "games/cards_play/flashcard_alphabet.h"
#include "tests/games/cards_play/cards_fixture.h"
#include "tests/support/script_backend.h"

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/testing/harness.h"
#include "engine/testing/scene_query.h"
#include "games/cards_play/cards_play_scenes.h"
#include "router/catalogue_data.h"
#include "router/router_scenes.h"

using namespace engine;

class CardsSessionTest : public CardsSceneTest {
protected:
    void SetUp() override {
        CardsSceneTest::SetUp();
        registerRouterScenes();
        registerCardsPlayScenes();
    }
    // Opens a worksheet by number with the script command a session would use. A failed command is
    // reported without stopping, and a layer of another class gives null, so callers assert on the
    // result.
    template <class L>
    L* openWorksheet(int worksheet) {
        std::string error;
        EXPECT_TRUE(backend.openScene({"ReplaceLevelScreen", std::to_string(worksheet)}, error)) << error;
        // Gives the router half a second of virtual time to put the worksheet's scene in place
        // before it is looked up.
        Harness::advance(0.5);
        Scene* scene = Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<L*>(scene->getChildren().front()) : nullptr;
    }
    testing_support::ScriptBackend backend;
};

TEST_F(CardsSessionTest, ColourSheetIsLeftWithDoneAsFreePlay) {
    auto* sheet = openWorksheet<Flash_Card>(619);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->objectPictures[0]->getColor(), (Color3B{142, 4, 249}));
    tapAt(centreOf(sheet->objectPictures[0]));
    // Pictures and sounds share an index, so tapping picture 0 must play sound 0.
    EXPECT_EQ(lastPlayed(), sheet->objectSounds[0]);
    Harness::advance(1);
    tapAt(centreOf(o_FC_Star->doneItem));
    // The result screen comes some time after the tap on Done; the pointer below is checked once
    // these four seconds have run.
    Harness::advance(4);
    ASSERT_NE(level_complete, nullptr);
    EXPECT_TRUE(o_FC_Star->resultShown());
    EXPECT_EQ(worksheetId, 619);
    EXPECT_FALSE(isInfinite) << "the result screen took the play as free play";
}

TEST_F(CardsSessionTest, ThreeCardSheetRunsThrough) {
    auto* sheet = openWorksheet<Flash_Card>(3480);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->isAction);
    for (int card = 0; card < 3; ++card) {
        // Taps the stored position, as a picture that is scaled to nothing has no box to aim at.
        tapAt(sheet->objectPositions[static_cast<size_t>(card)]);
        Harness::advance(1.5);
        // Turns the scale into 1 for shown and 0 for hidden. The picture just tapped must be
        // hidden after cards 0 and 1 but still shown after card 2.
        EXPECT_FLOAT_EQ(sheet->objectPictures[static_cast<size_t>(card)]->getScaleX() > 0 ? 1 : 0,
                        card == 2 ? 1 : 0);
    }
    EXPECT_EQ(sheet->actionTapCount, 3);
}

// A text card ("Wet") is a text: no fish-tank worksheet reports a missing picture.
TEST_F(CardsSessionTest, FishTankWorksheetsMissNoPicture) {
    int opened = 0;
    for (const CatalogueRow& row : catalogue().rows) {
        if (row.sceneClass != "flashcard_alphabet") continue;
        // Cleared for each worksheet, so a missing picture is blamed on the right one.
        clearLoggedLines();
        ASSERT_NE(openWorksheet<flashcard_alphabet>(row.worksheet), nullptr) << row.worksheet;
        EXPECT_FALSE(logged("picture not found")) << row.worksheet;
        ++opened;
    }
    // Proves that the loop ran. These are worksheets, so the number is higher than the 112
    // distinct keys of the content test.
    EXPECT_EQ(opened, 116);
}

TEST_F(CardsSessionTest, FishTankCardsAreInByFifteenSeconds) {
    auto* tank = openWorksheet<flashcard_alphabet>(936);
    ASSERT_NE(tank, nullptr);
    // A point on the clock, not a further wait: the half second spent in openWorksheet is part of
    // it.
    Harness::advanceTo(16.5);
    for (int c = 0; c < 2; ++c) {
        Node* card = tank->popup->getChildByTag(flashcard_alphabet::kCardTags[c]);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->isVisible());
    }
    // This point lies on the second card, hence sound index 1 below.
    tapAt({736, 389});
    EXPECT_EQ(lastPlayed(), tank->cardSounds[1]);
}
