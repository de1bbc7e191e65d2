// The achievement subject and sub-topic screens: what they show from the
// syllabus file, where their taps, back arrow and back key lead, and what a
// sub-topic tap hands to the certificate.
#include "tests/core/achievements/achievement_fixture.h"

#include "core/achievements/AchivementLevelScreen.h"
#include "core/certificate/AchivementScreen.h"
#include "core/achievements/AchivementSubjectScreen.h"
#include "engine/input/button.h"
#include "engine/input/scroll_view.h"
#include "engine/render/sprite.h"

using namespace engine;
using namespace achievements_test;

namespace {

// Searches the running scene for the first node that is a T and gives null when there is none. It
// looks at the scene on show at the time of the call, so it has to be called again after each
// scene change.
template <class T>
T* layerOf() {
    return dynamic_cast<T*>(findFirst(runningRoot(), [](const Node* n) { return dynamic_cast<const T*>(n) != nullptr; }));
}

// Turns either kind of icon into one comparable string: a sprite gives its file name, a label
// gives its text behind "text:". The prefix keeps an icon drawn as text from passing for a picture
// of the same name; another kind of node, or null, gives "?".
std::string pictureOf(const Node* node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return sprite->getFileName();
    if (const auto* label = dynamic_cast<const Label*>(node)) return "text:" + label->getString();
    return "?";
}

} // namespace

TEST_F(AchievementTest, TheSubjectScreenListsTheSyllabusSubjectsAndATapChoosesOne) {
    run(AchivementSubjectScreen::createScene());
    auto* screen = layerOf<AchivementSubjectScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(totalLevel, 3);
    EXPECT_EQ(screen->subjectNames, (std::vector<std::string>{"English", "Maths", "Hindi"}));
    EXPECT_EQ(screen->subjectList->getInnerContainerSize(), (Size{755, 840}));
    EXPECT_EQ(screen->titleLabel->getString(), "Achivement");
    EXPECT_EQ(screen->getPosition(), (Vec2{30, -30}));
    const char* figures[] = {"LevelCharacterAnim_6_0.png", "LevelCharacterAnim_4_0.png", "LevelCharacterAnim_5_0.png"};
    for (int p = 0; p < 3; ++p) {
        Button* button = screen->subjectButtons[static_cast<size_t>(p)];
        // Tags and heights both follow the row: p = 0, 1, 2 gives tags 2001, 2002, 2003 and y =
        // 220, 440, 660.
        EXPECT_EQ(button->getTag(), 2001 + p);
        EXPECT_EQ(button->getPosition(), (Vec2{375, 220.0f * static_cast<float>(p) + 220}));  // first is lowest
        EXPECT_EQ(screen->subjectFigures[static_cast<size_t>(p)]->getFileName(), figures[p]);
    }

    // After the glide to the top, a tap on Maths.
    Harness::advance(2.5);
    tapNode(screen->subjectButtons[1]);
    // The button index counts from zero and subjectNo from one, so the button at index 1 stores 2.
    EXPECT_EQ(subjectNo, 2);
    EXPECT_EQ(storedText(keys::SelectdedSubject), "Maths");
    EXPECT_FALSE(InputHarness::dispatchEnabled());
    // The tap helper has already run two frames of 1/60 s, so this checks at about 0.93 s and the
    // next advance at about 1.13 s. Together they pin the scene change to roughly one second after
    // the tap, with input switched off in between.
    Harness::advance(0.9);
    EXPECT_EQ(Harness::runningSceneName(), "AchivementSubjectScreen");
    Harness::advance(0.2);
    EXPECT_EQ(Harness::runningSceneName(), "AchivementLevelScreen");
}

TEST_F(AchievementTest, TheSubjectScreenLeavesForTheSubjectMenu) {
    struct Case {
        const char* way;
        double arrivesAfter;
    };
    // The arrow leaves after a delay of up to a second, the key at once. Two frames are enough for
    // the key, while the arrow must still show the old screen after those two frames.
    for (const Case& c : {Case{"arrow", 1.0}, Case{"key", 0.0}}) {
        run(AchivementSubjectScreen::createScene());
        auto* screen = layerOf<AchivementSubjectScreen>();
        if (std::string(c.way) == "arrow") screen->backAction();
        else InputHarness::backKey();
        Harness::step(2);
        if (c.arrivesAfter > 0) {
            EXPECT_EQ(Harness::runningSceneName(), "AchivementSubjectScreen") << c.way;
            Harness::advance(c.arrivesAfter);
        }
        EXPECT_EQ(Harness::runningSceneName(), "MainLevelScreen") << c.way;
        EXPECT_FALSE(InputHarness::dispatchEnabled()) << c.way;  // the menu switches it on again
    }
}

TEST_F(AchievementTest, WithoutASyllabusTheSubjectListIsEmpty) {
    // Has to be set before the scene is created, because the screen builds its list from the file
    // named here. No file of this name is copied into the writable folder.
    UserDefault::getInstance().setString(keys::FileName, "missing.plist");
    run(AchivementSubjectScreen::createScene());
    auto* screen = layerOf<AchivementSubjectScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->subjectCount, 0);
    EXPECT_TRUE(screen->subjectButtons.empty());
    EXPECT_EQ(screen->subjectList->getInnerContainerSize(), (Size{755, 525}));  // never below the view
}

// Starts each test on the sub-topic screen of English. The picture, subjectNo and the stored
// subject name stand in for what the subject screen's tap leaves behind, and are set first because
// the screen reads them while it is being built.
class SubTopicScreenTest : public AchievementTest {
protected:
    // Points into the scene that SetUp runs. The tests use it only until that scene is replaced
    // and look up later screens afresh.
    AchivementLevelScreen* screen = nullptr;
    void SetUp() override {
        AchievementTest::SetUp();
        // Twice as wide as the 75 unit icon box, so fitting the longer side gives 75 / 150 = 0.5,
        // the scale checked in the first test.
        paintPicture("Capital_icon.png", 150, 100, {0, 120, 0, 255});
        subjectNo = 1;
        UserDefault::getInstance().setString(keys::SelectdedSubject, "English");
        run(AchivementLevelScreen::createScene());
        screen = layerOf<AchivementLevelScreen>();
        ASSERT_NE(screen, nullptr);
    }
};

TEST_F(SubTopicScreenTest, ShowsTopicsAndSubTopicsByDisplayOrderAndGreysTheEmptyOne) {
    EXPECT_EQ(screen->titleLabel->getString(), "English");
    // Topic display orders 1 and 3: the second row stays empty.
    ASSERT_EQ(screen->topicCount, 2);
    // Two topics make two rows, 220 apart, and the display order picks the row. Order 1 fills
    // index 0; no topic has order 2, so index 1 keeps an empty label, the IconNEW.png picture and
    // no sub-topic buttons.
    EXPECT_EQ(screen->topicButtons[0]->getPosition(), (Vec2{100, 415}));
    EXPECT_EQ(screen->topicButtons[1]->getPosition(), (Vec2{100, 195}));
    // The second row has 2001 here, the tag that the subject screen gives to its first button, so
    // the two screens' tags must not be read by the same rule.
    EXPECT_EQ(screen->topicButtons[1]->getTag(), 2001);
    EXPECT_EQ(screen->topicLabels[0]->getString(), "Letters");
    EXPECT_EQ(screen->topicLabels[1]->getString(), "");
    EXPECT_EQ(pictureOf(screen->topicIcons[0]), "text:Letters_icon.png");  // no such file
    EXPECT_EQ(pictureOf(screen->topicIcons[1]), "IconNEW.png");
    EXPECT_TRUE(screen->subtopicButtons[1].empty());

    struct Row {
        const char* name;
        std::string icon;
        bool greyed;
    };
    const Row rows[] = {{"Capital Letters", "Capital_icon.png", false},
                        {"Small Letters", "text:Aa", false},
                        {"Soon", "IconNEW.png", true}};
    ASSERT_EQ(screen->subtopicButtons[0].size(), 3u);
    for (size_t s = 0; s < 3; ++s) {
        Button* button = screen->subtopicButtons[0][s];
        EXPECT_EQ(screen->subtopicLabels[0][s]->getString(), rows[s].name);
        EXPECT_EQ(pictureOf(screen->subtopicIcons[0][s]), rows[s].icon) << s;
        // The buttons stand 180 apart in one line: x = 90, 270, 450.
        EXPECT_EQ(button->getPosition(), (Vec2{90 + 180.0f * static_cast<float>(s), 90}));
        // The value is 0 on all three buttons of this row, so it cannot tell one sub-topic from
        // another.
        EXPECT_EQ(button->getUserDataInt(), 0);
        const Color3B expected = rows[s].greyed ? AchivementLevelScreen::kGreyed : Color3B::WHITE;
        // Button, label and icon must change colour together. The casts give the braced list one
        // element type, which the range-for needs.
        for (const Node* part : {static_cast<const Node*>(button), static_cast<const Node*>(screen->subtopicLabels[0][s]),
                                 static_cast<const Node*>(screen->subtopicIcons[0][s])})
            EXPECT_EQ(part->getColor(), expected) << rows[s].name;
    }
    // The picture icon is fitted into 75 x 75 by its longer side.
    EXPECT_FLOAT_EQ(screen->subtopicIcons[0][0]->getScaleX(), 0.5f);
    // Three sub-topics are wider than the strip, so it scrolls sideways.
    EXPECT_TRUE(screen->topicStrips[0]->canScroll(ScrollView::Direction::HORIZONTAL));
    EXPECT_FALSE(screen->topicStrips[1]->canScroll(ScrollView::Direction::HORIZONTAL));
}

TEST_F(SubTopicScreenTest, ATapHandsTheSetAndItsNamesToTheCertificate) {
    played({{19, 3}});
    selectedLevel.fill(0);
    selectedLevel[3] = 777;  // a next-row link from before
    Harness::advance(3.6);   // the list has glided to its top
    tapNode(screen->subtopicButtons[0][1]);
    EXPECT_FALSE(InputHarness::dispatchEnabled());
    EXPECT_EQ(selectedLevel[0], 1);
    EXPECT_EQ(selectedLevel[1], 7);  // "Last Played"
    EXPECT_EQ(selectedLevel[2], 19);
    // A set of one number fills slots 0 to 2 only. The slot after it must survive the tap, since
    // that is where the link to the next row is kept.
    EXPECT_EQ(selectedLevel[3], 777);
    EXPECT_EQ(storedText(keys::SelectedTopic), "Letters");
    EXPECT_EQ(storedText(keys::SelectedSubtopic), "Small Letters");

    isforAchivement = true;  // the subject menu's achievement button set it
    Harness::advance(0.9);
    EXPECT_EQ(Harness::runningSceneName(), "AchivementLevelScreen");
    Harness::advance(0.2);
    auto* certificate = layerOf<AchivementScreen>();
    ASSERT_NE(certificate, nullptr);
    EXPECT_EQ(certificate->topicLabel->getString(), "\"Letters - Small Letters\"");
    // 3 of 5 is 60 %, above the 50 % limit of "B" and not above the 70 % needed to pass "B+".
    EXPECT_EQ(certificate->grade(), "B+");  // 3 of 5 stars
    EXPECT_EQ(certificate->certificateSprite->getPosition(), (Vec2{512, 384}));
}

TEST_F(SubTopicScreenTest, AGreyedSubTopicStillOpensTheCertificateAndATopicTapDoesNothing) {
    Harness::advance(3.6);
    // Counted before the tap and compared 1.5 s later, longer than the one-second delay of a
    // sub-topic tap, so a late scene change would show as well.
    const size_t swaps = Director::getInstance()->replaceHistory().size();
    tapNode(screen->topicButtons[0]);
    Harness::advance(1.5);
    EXPECT_TRUE(InputHarness::dispatchEnabled());
    EXPECT_EQ(Director::getInstance()->replaceHistory().size(), swaps);

    // A value other than zero in every slot shows which ones the tap writes: the first two become
    // 0, and slot 2 keeps its 5 because an empty sub-topic has no worksheet to copy.
    selectedLevel.fill(5);
    tapNode(screen->subtopicButtons[0][2]);
    EXPECT_EQ(selectedLevel[0], 0);
    EXPECT_EQ(selectedLevel[1], 0);
    EXPECT_EQ(selectedLevel[2], 5);
    EXPECT_EQ(storedText(keys::SelectedSubtopic), "Soon");
    Harness::advance(1.1);
    auto* certificate = layerOf<AchivementScreen>();
    ASSERT_NE(certificate, nullptr);
    EXPECT_TRUE(certificate->allPlayed);  // nothing to play
    EXPECT_EQ(certificate->grade(), "C");
}

TEST_F(SubTopicScreenTest, TheBackKeyAndTheBackArrowReturnToTheSubjectScreen) {
    InputHarness::backKey();
    Harness::step(2);
    EXPECT_EQ(Harness::runningSceneName(), "AchivementSubjectScreen");

    run(AchivementLevelScreen::createScene());
    // The key press above has replaced the scene that SetUp ran, so the layer is looked up again
    // instead of using the stored pointer. Unlike the key, the arrow takes about a second to
    // leave.
    layerOf<AchivementLevelScreen>()->backAction();
    Harness::advance(0.9);
    EXPECT_EQ(Harness::runningSceneName(), "AchivementLevelScreen");
    Harness::advance(0.2);
    EXPECT_EQ(Harness::runningSceneName(), "AchivementSubjectScreen");
}
