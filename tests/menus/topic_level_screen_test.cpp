// The sub-topic chooser: rows by display order, the tap that fills
// selectedLevel and opens the picker, revision filtering and the way back.

#include "engine/input/button.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/input_harness.h"
#include "engine/input/message_box.h"
#include "engine/input/scroll_view.h"
#include "engine/render/label.h"
#include "engine/scene/director.h"
#include "engine/testing/scene_query.h"
#include "menu_fixture.h"
#include "menus/menu_scenes.h"
#include "menus/TopicLevelScreen.h"

#include <algorithm>

using namespace engine;
using namespace menus_test;

namespace {

// Opens the chooser for one subject and reads its rows back from the buttons. The menu scenes are
// registered after the base SetUp, so that a tap or the back button can lead to a real scene.
class Chooser : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        registerMenuScenes();
    }
    TopicLevelScreen* open(int subject, bool revision = false) {
        // Both globals are set before the scene is created, and the step lets the director make
        // the replacement. The result is null when there is no running root or it holds no
        // chooser, so callers check it before use where a failure is likely.
        subjectNo = subject;
        isRevision = revision;
        Director::getInstance()->replaceScene(TopicLevelScreen::createScene());
        Harness::step();
        Node* root = runningRoot();
        return root ? dynamic_cast<TopicLevelScreen*>(findFirst(root, [](const Node* n) {
            return dynamic_cast<const TopicLevelScreen*>(n) != nullptr;
        }))
                    : nullptr;
    }
    static std::string nameOf(Button* b) {
        // A button's caption is the child that carries the button's own tag; without one the name
        // reads "?", which matches no expected row.
        auto* label = dynamic_cast<Label*>(b->getChildByTag(b->getTag()));
        return label ? label->getString() : "?";
    }
    // Shown sub-topic names per shown topic, top row first.
    static std::vector<std::string> shownRows(TopicLevelScreen* c) {
        std::vector<std::pair<float, std::string>> rows;
        for (size_t t = 0; t < c->topicButtons().size(); ++t) {
            // A filtered button stays in the vectors with a horizontal scale of 0, so the size of
            // a vector says nothing about what is shown.
            if (c->topicButtons()[t]->getScaleX() == 0) continue;
            std::string names;
            for (Button* b : c->subtopicButtons()[t])
                if (b->getScaleX() != 0) names += (names.empty() ? "" : ",") + nameOf(b);
            rows.push_back({c->topicButtons()[t]->getPositionY(), names});
        }
        // Y grows upwards, so the largest value is the top row. Names within a row keep the order
        // of the button vector.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(r.second);
        return out;
    }
    // Searches hidden buttons too, returns the first with that name, and null when there is none.
    static Button* button(TopicLevelScreen* c, const std::string& name) {
        for (const auto& strip : c->subtopicButtons())
            for (Button* b : strip)
                if (nameOf(b) == name) return b;
        return nullptr;
    }
};

} // namespace

TEST_F(Chooser, RowsFollowDisplayOrder) {
    signIn("syllabus_basic.plist", "");
    TopicLevelScreen* c = open(1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(shownRows(c), (std::vector<std::string>{"Lines", "Small,Capital"}));
    // Two rows: inner height 440 < 525, so the rows start at the list's top.
    EXPECT_EQ(c->topicButtons()[0]->getPositionY(), 525 - 110);
    // Each row is 220 high with its centre at half of that, so the centres lie 110 and 330 below
    // the top edge.
    EXPECT_EQ(c->topicButtons()[1]->getPositionY(), 525 - 330);
    // Columns are 180 wide: the centres are at 90 and 270, and a row of three columns is 540 wide.
    EXPECT_EQ(button(c, "Small")->getPosition(), Vec2(90, 90));
    EXPECT_EQ(button(c, "Capital")->getPosition(), Vec2(270, 90));
    // The action tag links a sub-topic to the tag of the next one in its row; 0 marks the last.
    EXPECT_EQ(button(c, "Small")->getActionTag(), button(c, "Capital")->getTag());
    EXPECT_EQ(button(c, "Capital")->getActionTag(), 0);

    // Three rows fill an inner height of 660, taller than the list: centres at 550, 330, 110.
    signIn("syllabus_revision.plist", "");
    TopicLevelScreen* three = open(1);
    ASSERT_EQ(three->topicButtons().size(), 3u);
    EXPECT_EQ(three->topicList()->getInnerContainerSize().height, 660);
    EXPECT_EQ(three->topicButtons()[0]->getPositionY(), 550);
    EXPECT_EQ(three->topicButtons()[1]->getPositionY(), 330);
    EXPECT_EQ(three->topicButtons()[2]->getPositionY(), 110);
    EXPECT_EQ(three->topicRowViews()[0]->getInnerContainerSize().width, 540);
}

TEST_F(Chooser, SubTopicTapFillsSelectedLevelAndOpensThePicker) {
    struct Case {
        int subject;
        const char* subtopic;
        // Element 0 is the count n, the worksheet numbers fill elements 2 to n + 1, and element n
        // + 2 follows them. For Small, n is 3, the numbers are in 2 to 4, and element 5 is 1
        // because Capital comes after it; Capital ends its row and has 0.
        std::vector<int> selected; // elements 0 .. n + 2
        const char* topic;
        const char* picker;
    } cases[] = {
        {1, "Small", {3, 0, 201, 202, 203, 1}, "Letters", "Level_Screen_A"},
        {1, "Capital", {2, 7, 101, 102, 0}, "Letters", "Level_Screen_A"},
        {2, "Count", {2, 0, 401, 402, 0}, "Numbers", "Level_Screen_B"},
        {3, "Animals", {1, 0, 501, 0}, "World", "Level_Screen_C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subtopic);
        resetMenus();
        registerMenuScenes();
        signIn("syllabus_basic.plist", "");
        TopicLevelScreen* chooser = open(c.subject);
        Harness::advanceTo(6.0); // the list has scrolled to its top
        Button* b = button(chooser, c.subtopic);
        ASSERT_NE(b, nullptr);
        // The buttons sit inside scrolling lists, so their own position is not a screen position;
        // the tap needs the world box, taken after the scrolling has ended.
        const Rect box = b->getWorldBoundingBox();
        InputHarness::tap({box.getMidX(), box.getMidY()});
        Harness::step(2);
        EXPECT_EQ(std::vector<int>(selectedLevel.begin(), selectedLevel.begin() + static_cast<long>(c.selected.size())),
                  c.selected);
        EXPECT_EQ(UserDefault::getInstance().getString(keys::SelectedTopic), c.topic);
        EXPECT_EQ(UserDefault::getInstance().getString(keys::SelectedSubtopic), c.subtopic);
        // The selection is already stored while the chooser is still running; the picker replaces
        // it only within the next 1.1 seconds.
        EXPECT_EQ(Harness::runningSceneName(), "TopicLevelScreen");
        Harness::advance(1.1);
        EXPECT_EQ(Harness::runningSceneName(), c.picker);
    }
}

TEST_F(Chooser, SecondTapIsIgnoredOnceLeaving) {
    signIn("syllabus_basic.plist", "");
    TopicLevelScreen* c = open(1);
    Harness::advanceTo(6.0);
    // The handler is called directly, which bypasses the dispatcher. What ignores the second tap
    // must therefore be the screen's own leaving state.
    c->onButtonClick(button(c, "Capital"), Widget::TouchEventType::ENDED);
    // Dispatching was switched on again meanwhile (the 5-second Touch_Enable): still ignored.
    EventDispatcher::getInstance()->setEnabled(true);
    c->onButtonClick(button(c, "Small"), Widget::TouchEventType::ENDED);
    // 101 is Capital's first worksheet; had the tap on Small been accepted, this would be 201.
    EXPECT_EQ(selectedLevel[2], 101);
    EXPECT_EQ(UserDefault::getInstance().getString(keys::SelectedSubtopic), "Capital");
    const size_t replaces = Director::getInstance()->replaceHistory().size();
    Harness::advance(2.0);
    // Exactly one more replacement: the first tap still leads on, and the second has not queued
    // another.
    EXPECT_EQ(Director::getInstance()->replaceHistory().size(), replaces + 1);
}

TEST_F(Chooser, TapsThatChooseNothing) {
    signIn("syllabus_revision.plist", "");
    TopicLevelScreen* c = open(1);
    Harness::advanceTo(6.0);
    MessageBoxes::clearRecord();
    // A topic button does nothing; a sub-topic without worksheets asks to wait.
    c->onButtonClick(c->topicButtons()[0], Widget::TouchEventType::ENDED);
    c->onButtonClick(button(c, "Empty"), Widget::TouchEventType::ENDED);
    // Only the end of a touch chooses. Sixty has worksheets, so acting on BEGAN would fill
    // selectedLevel and start leaving, which the last two checks would show.
    c->onButtonClick(button(c, "Sixty"), Widget::TouchEventType::BEGAN);
    ASSERT_EQ(MessageBoxes::record().size(), 1u);
    EXPECT_EQ(MessageBoxes::record()[0], (MessageBoxRecord{"Please wait for syllabus to complete.", "Empty"}));
    EXPECT_FALSE(c->isLeaving());
    EXPECT_EQ(selectedLevel[0], 0);
}

TEST_F(Chooser, RevisionModeOffersWhatNeedsRevision) {
    struct Case {
        const char* progress;
        std::vector<std::string> rows;
        bool message;
    } cases[] = {
        // 59 % and 60 % need revision, 61 % does not; a topic with nothing to revise goes.
        {"progress_revision.plist", {"Fifty nine,Sixty", "No stars,Empty"}, false},
        // Nothing played: only the empty sub-topic counts as played.
        {"", {"Empty"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        // Each case starts from reset menus, so the scenes have to be registered again, and
        // sign-in comes before the chooser is built from the syllabus and progress.
        resetMenus();
        registerMenuScenes();
        MessageBoxes::clearRecord();
        signIn("syllabus_revision.plist", c.progress);
        UserDefault::getInstance().setString(keys::SelectdedSubject, "English");
        TopicLevelScreen* chooser = open(1, true);
        EXPECT_EQ(shownRows(chooser), c.rows);
        EXPECT_EQ(MessageBoxes::record().empty(), !c.message);
    }
    // No sub-topic to revise at all: the message, and an empty list.
    resetMenus();
    registerMenuScenes();
    MessageBoxes::clearRecord();
    signIn("syllabus_basic.plist", "");
    TopicLevelScreen* chooser = open(1, true);
    // The screen still opens with no rows at all, so the emptiness must not stop it from being
    // built.
    EXPECT_TRUE(shownRows(chooser).empty());
    ASSERT_EQ(MessageBoxes::record().size(), 1u);
    EXPECT_EQ(MessageBoxes::record()[0],
              (MessageBoxRecord{"Please play all worksheet once", "No syllabus available for revision"}));
}

TEST_F(Chooser, BackButtonKeepsRevisionMode) {
    signIn("syllabus_basic.plist", "");
    TopicLevelScreen* c = open(1, true);
    c->backAction();
    // The second call must not disturb the change of scene that the first has begun.
    c->backAction();
    Harness::advance(1.1);
    EXPECT_EQ(Harness::runningSceneName(), "TopicLoadingScreen");
    // This has to be checked before the next open, which sets isRevision back to false.
    EXPECT_TRUE(isRevision);
    // The device's back key does nothing here.
    TopicLevelScreen* again = open(1);
    ASSERT_NE(again, nullptr);
    InputHarness::backKey();
    // Longer than the 1.1 seconds the screen's own back button needs, so a delayed change of scene
    // would show.
    Harness::advance(1.5);
    EXPECT_EQ(Harness::runningSceneName(), "TopicLevelScreen");
}
