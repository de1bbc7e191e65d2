// Ways out of a picker: the back key and the return button to the sub-topic
// chooser; a chosen tile on the older pickers.

#include "tests/menus/pickers/picker_fixture.h"

#include "core/state/globals.h"
#include "engine/input/input_harness.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/scene/director.h"
#include "engine/testing/harness.h"
#include "router/ReplaceLevelScreen.h"

using namespace engine;

TEST_F(PickerTest, BackKeyLeadsToTheChooserExceptOnTheOlderPickers) {
    const struct {
        const char* picker;
        const char* after;
    } cases[] = {{"Level_Screen_A", "TopicLevelScreen"}, {"Level_Screen_B", "TopicLevelScreen"},
                 {"Level_Screen_C", "TopicLevelScreen"}, {"Level_Screen_D", "Level_Screen_D"},
                 {"Level_Screen_E", "Level_Screen_E"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picker);
        SetUp();
        useSet(4);
        storeLimit(4);
        ASSERT_NE(open(c.picker), nullptr);
        InputHarness::backKey();
        Harness::step(2);
        EXPECT_EQ(Harness::runningSceneName(), c.after);
        TearDown();
    }
}

TEST_F(PickerTest, ReturnButtonBouncesThenLeadsToTheChooser) {
    for (const char* name : {"Level_Screen_A", "Level_Screen_E"}) {
        SCOPED_TRACE(name);
        SetUp();
        useSet(4);
        PickerFrame* picker = open(name);
        ASSERT_NE(picker, nullptr);
        tapOn(picker->returnButton());
        EXPECT_FALSE(InputHarness::dispatchEnabled());
        EXPECT_EQ(effectCount("Tap Button.ogg"), 1);
        Harness::advance(1.3);
        EXPECT_EQ(Harness::runningSceneName(), name);
        Harness::advance(0.2);
        EXPECT_EQ(Harness::runningSceneName(), "TopicLevelScreen");
        TearDown();
    }
}

// A press meant for one of them lands on that one: the return button stands clear of the
// back arrow on every picker, and of the next-page arrow.
TEST_F(PickerTest, TheReturnButtonStandsClearOfTheArrows) {
    for (const char* name : {"Level_Screen_A", "Level_Screen_B", "Level_Screen_C", "Level_Screen_D", "Level_Screen_E"}) {
        SCOPED_TRACE(name);
        SetUp();
        useSet(30);
        PickerFrame* picker = open(name);
        ASSERT_NE(picker, nullptr);
        const Rect back = picker->returnButton()->getBoundingBox();
        EXPECT_FALSE(back.intersectsRect(picker->prevArrow()->getBoundingBox()));
        EXPECT_FALSE(back.intersectsRect(picker->nextArrow()->getBoundingBox()));
        TearDown();
    }
}

TEST_F(PickerTest, OlderPickersOpenTheWorksheetOfAChosenTile) {
    for (const char* name : {"Level_Screen_D", "Level_Screen_E"}) {
        SCOPED_TRACE(name);
        SetUp();
        useSet(3);
        storeLimit(30); // no progress file: the stored limit alone opens tiles
        PickerFrame* picker = open(name);
        ASSERT_NE(picker, nullptr);
        tapOn(picker->tile(2));
        EXPECT_EQ(whichLevel, 3);
        EXPECT_FALSE(InputHarness::dispatchEnabled());
        Harness::advance(0.5);
        EXPECT_EQ(Harness::runningSceneName(), "ReplaceLevelScreen");
        EXPECT_EQ(worksheetId, kFirstWorksheet + 2);
        TearDown();
    }
}

TEST_F(PickerTest, OlderPickersTakeTouchBackAfterATilePastTheSet) {
    useSet(3);
    storeLimit(9);
    PickerFrame* picker = open("Level_Screen_D");
    ASSERT_NE(picker, nullptr);
    tapOn(picker->tile(5)); // position 6: bright by the limit, no worksheet in the set
    EXPECT_EQ(whichLevel, 6);
    Harness::advance(0.5);
    EXPECT_EQ(Harness::runningSceneName(), "Level_Screen_D");
    EXPECT_TRUE(InputHarness::dispatchEnabled());
    EXPECT_EQ(picker->tile(5)->getScaleX(), 1.0f);
    tapOn(picker->tile(0)); // and the picker still works
    Harness::advance(0.5);
    EXPECT_EQ(Harness::runningSceneName(), "ReplaceLevelScreen");
    EXPECT_EQ(worksheetId, kFirstWorksheet);
}

TEST_F(PickerTest, TheRoutersBackKeyLeadsToTheSubjectsPicker) {
    const struct {
        int subject;
        const char* picker;
    } cases[] = {{1, "Level_Screen_A"}, {2, "Level_Screen_B"}, {3, "Level_Screen_C"}, {6, "Level_Screen_C"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picker);
        SetUp();
        useSet(4);
        subjectNo = c.subject;
        Director::getInstance()->replaceScene(ReplaceLevelScreen::createScene(99)); // a number without a game
        Harness::advance(1);
        InputHarness::backKey();
        Harness::step(2);
        ASSERT_EQ(Harness::runningSceneName(), c.picker);
        Scene* scene = Director::getInstance()->getRunningScene();
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        EXPECT_NE(dynamic_cast<PickerFrame*>(scene->getChildren().front()), nullptr); // the picker, not a stand-in
        TearDown();
    }
}
