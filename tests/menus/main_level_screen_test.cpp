// The subject menu on the virtual clock: buttons and their entry walk, the
// clock, the parent-password gate, revision mode, logout and the back key.

#include "accounts/screens/Parent_Password.h"
#include "engine/input/input_harness.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item_image.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/host/recording_host.h"
#include "engine/testing/scene_query.h"
#include "menu_fixture.h"
#include "menus/menu_scenes.h"
#include "menus/MainLevelScreen.h"

using namespace engine;
using namespace menus_test;

namespace {

class MainMenu : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        registerMenuScenes();
        auto host = std::make_unique<RecordingHost>();
        m_host = host.get();
        HostActivity::setCurrent(std::move(host));
    }
    void TearDown() override {
        HostActivity::setCurrent(nullptr);
        MenuTest::TearDown();
    }

    // Runs a new menu and lets its first frame pass.
    MainLevelScreen* open() {
        Director* d = Director::getInstance();
        if (d->getRunningScene())
            d->replaceScene(MainLevelScreen::createScene());
        else
            d->runWithScene(MainLevelScreen::createScene());
        Harness::step();
        return menu();
    }
    static MainLevelScreen* menu() {
        Node* root = runningRoot();
        return root ? dynamic_cast<MainLevelScreen*>(findFirst(root, [](const Node* n) {
            return dynamic_cast<const MainLevelScreen*>(n) != nullptr;
        }))
                    : nullptr;
    }
    // World centre of a node.
    static Vec2 centre(const Node* n) {
        const Rect box = n->getWorldBoundingBox();
        return {box.getMidX(), box.getMidY()};
    }
    static size_t countPopups() {
        return findAll(runningRoot(), [](const Node* n) { return dynamic_cast<const Parent_Password*>(n) != nullptr; }).size();
    }

    // Calls of the host's exit dialog (the popup may ask the host for other things).
    size_t exitDialogCalls() const {
        size_t n = 0;
        for (const HostCall& call : m_host->calls()) n += call.method == "popup1" ? 1 : 0;
        return n;
    }

    RecordingHost* m_host = nullptr;
};

} // namespace

TEST_F(MainMenu, ButtonsAndTheirRestingPlaces) {
    struct Case {
        const char* name;
        const char* userType;
        bool revision;
        std::vector<int> ids;
        std::vector<Vec2> spots;
    } cases[] = {
        {"pupil", "student", false, {1, 2, 3, 4}, {{875, 410}, {660, 510}, {366, 468}, {150, 279}}},
        {"pupil in revision mode", "student", true, {1, 2, 3}, {{875, 410}, {512, 510}, {200, 410}}},
        {"teacher", "teacher", false, {1, 2, 3}, {{875, 410}, {512, 510}, {200, 410}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetMenus();
        registerMenuScenes();
        signIn("syllabus_basic.plist", "", c.userType);
        isRevision = c.revision;
        MainLevelScreen* m = open();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->buttonSubjectIds(), c.ids);
        EXPECT_EQ(totalLevel, static_cast<int>(c.ids.size()));
        // Before the walk every button waits below and left of the screen.
        for (Sprite* b : m->buttons()) EXPECT_EQ(b->getPosition(), Vec2(-150, 100));
        // One step every 0.5 s from the last spot towards spot 0: button 0 moves first.
        Harness::advanceTo(0.75);
        EXPECT_NE(m->buttons()[0]->getPosition(), Vec2(-150, 100));
        EXPECT_EQ(m->buttons()[1]->getPosition(), Vec2(-150, 100));
        // After n steps and a last half-second move, button i rests on spot i.
        Harness::advanceTo(0.5 * static_cast<double>(c.ids.size()) + 0.6);
        for (size_t i = 0; i < c.spots.size(); ++i) EXPECT_EQ(m->buttons()[i]->getPosition(), c.spots[i]) << i;
        EXPECT_TRUE(logContains("scheduleOnce"));
    }
}

TEST_F(MainMenu, NoButtonsNoAnimation) {
    // A teacher whose syllabus has no subject of any use: no buttons, nothing to animate.
    signIn("syllabus_basic.plist", "", "teacher");
    UserDefault::getInstance().setString(keys::FileName, "missing.plist");
    MainLevelScreen* m = open();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->buttons().empty());
    Harness::advance(8);
    EXPECT_FALSE(logContains("scheduleOnce"));
    EXPECT_EQ(Harness::runningSceneName(), "MainLevelScreen");
}

TEST_F(MainMenu, ClockTexts) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{3725, "62 : 05"}, {59, "00 : 59"}, {0, "00 : 00"}, {6000, "100 : 00"}};
    for (const auto& c : cases) EXPECT_EQ(MainLevelScreen::clockText(c.seconds), c.text);

    signIn("syllabus_basic.plist", "");
    parent_Timer = 3725;
    MainLevelScreen* m = open();
    EXPECT_EQ(m->clock()->getString(), "62 : 05");
    // The menu only shows the allowance; games spend it.
    parent_Timer = 59;
    Harness::advance(1.0);
    EXPECT_EQ(m->clock()->getString(), "00 : 59");
}

TEST_F(MainMenu, SubjectTapOpensTheChooser) {
    signIn("syllabus_basic.plist", "");
    parent_Timer = 600;
    MainLevelScreen* m = open();
    Harness::advanceTo(3.0);
    const Vec2 maths = centre(m->buttons()[1]);
    InputHarness::tap(maths);
    InputHarness::tap(centre(m->buttons()[0]), 1); // lost: dispatching is off
    Harness::step(2);
    EXPECT_EQ(subjectNo, 2);
    EXPECT_EQ(UserDefault::getInstance().getString(keys::SelectdedSubject), "Maths");
    Harness::advance(1.1);
    EXPECT_EQ(Harness::runningSceneName(), "TopicLevelScreen");
    EXPECT_EQ(subjectNo, 2);
}

TEST_F(MainMenu, UsedUpAllowanceGates) {
    // What a tap does while parent_Timer is below 1: the gated ones put up
    // the one password popup and stay; the revision back button and the back key pass.
    struct Case {
        const char* name;
        bool revision;
        int action; // 0 subject, 1 achievement, 2 logout, 3 revision back button, 4 back key
        int popups;
        const char* sceneAfter;
        bool revisionAfter;
    } cases[] = {
        {"subject", false, 0, 1, "MainLevelScreen", false},
        {"achievement", false, 1, 1, "MainLevelScreen", false},
        {"logout", false, 2, 1, "MainLevelScreen", false},
        {"revision back button", true, 3, 0, "MainLevelScreen", false},
        {"back key", false, 4, 0, "MainLevelScreen", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetMenus();
        registerMenuScenes();
        signIn("syllabus_basic.plist", "");
        parent_Timer = 0;
        isRevision = c.revision;
        MainLevelScreen* m = open();
        Harness::advanceTo(3.0);
        const size_t replaces = Director::getInstance()->replaceHistory().size();
        const size_t exitDialogs = exitDialogCalls();
        switch (c.action) {
        case 0: InputHarness::tap(centre(m->buttons()[0])); break;
        case 1: m->achivementAction(); break;
        case 2: m->logoutAction(); break;
        case 3: InputHarness::tap(centre(m->revisionBackButton())); break;
        case 4: InputHarness::backKey(); break;
        }
        Harness::advance(2.5);
        EXPECT_EQ(countPopups(), static_cast<size_t>(c.popups));
        EXPECT_EQ(Harness::runningSceneName(), c.sceneAfter);
        EXPECT_EQ(isRevision, c.revisionAfter);
        const bool replaced = Director::getInstance()->replaceHistory().size() > replaces;
        EXPECT_EQ(replaced, c.action == 3); // only the revision back button builds a new menu
        EXPECT_EQ(subjectNo, 0);
        EXPECT_EQ(exitDialogCalls() - exitDialogs, c.action == 4 ? 1u : 0u);
        if (c.action == 2) {
            EXPECT_GT(menu()->logoutConfirmation()->getPositionY(), 768); // stays parked
        }
    }
}

TEST_F(MainMenu, OnePasswordPopupAtATime) {
    signIn("syllabus_basic.plist", "");
    parent_Timer = 0;
    MainLevelScreen* m = open();
    Harness::advanceTo(3.0);
    InputHarness::tap(centre(m->buttons()[0]));
    Harness::advance(0.5);
    m->achivementAction();
    m->logoutAction();
    Harness::advance(0.5);
    ASSERT_EQ(countPopups(), 1u);
    // Closing moves the popup far away; the menu drops it within a second.
    Node* popup = m->passwordPopup();
    ASSERT_NE(popup, nullptr);
    popup->setPosition({5000, 5000});
    Harness::advance(1.1);
    EXPECT_EQ(countPopups(), 0u);
    EXPECT_EQ(m->passwordPopup(), nullptr);
    m->logoutAction();
    Harness::advance(0.5);
    EXPECT_EQ(countPopups(), 1u);
}

TEST_F(MainMenu, LogoutConfirmation) {
    struct Case {
        const char* userType;
        const char* scene;
    } cases[] = {{"student", "Login_Page"}, {"teacher", "TeacherLogin"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userType);
        resetMenus();
        registerMenuScenes();
        signIn("syllabus_basic.plist", "", c.userType);
        UserDefault::getInstance().setString(keys::classname_data, "senior KG");
        parent_Timer = 600;
        MainLevelScreen* m = open();
        Harness::advanceTo(3.0);
        m->logoutAction();
        Harness::advance(0.2);
        EXPECT_EQ(m->logoutConfirmation()->getPosition(), Vec2(512, 384));
        // Cancel, then Done within 2 s: nothing happens.
        InputHarness::tap(centre(m->logoutCancelButton()));
        Harness::advance(0.3);
        InputHarness::tap(centre(m->logoutDoneButton()));
        Harness::advance(1.0);
        EXPECT_EQ(Harness::runningSceneName(), "MainLevelScreen");
        EXPECT_EQ(m->logoutConfirmation()->getPosition(), Vec2(512, 1200));
        // Open it again; Done twice performs one logout.
        Harness::advance(1.5);
        m->logoutAction();
        Harness::advance(0.2);
        m->LogoutOkAction();
        m->LogoutOkAction();
        EXPECT_EQ(UserDefault::getInstance().getString(keys::classname_data), "");
        EXPECT_EQ(UserDefault::getInstance().getString(keys::UserId), kUserId);
        const size_t replaces = Director::getInstance()->replaceHistory().size();
        Harness::advance(1.0);
        EXPECT_EQ(Harness::runningSceneName(), c.scene);
        EXPECT_EQ(Director::getInstance()->replaceHistory().size(), replaces + 1);
    }
}

TEST_F(MainMenu, BackKeyAsksForTheExitDialogEachTime) {
    signIn("syllabus_basic.plist", "");
    open();
    for (int i = 0; i < 3; ++i) {
        InputHarness::backKey();
        Harness::step();
    }
    ASSERT_EQ(exitDialogCalls(), 3u);
    EXPECT_EQ(m_host->calls()[0].method, "popup1");
    EXPECT_EQ(m_host->calls()[0].signature, "()V");
    EXPECT_EQ(Harness::runningSceneName(), "MainLevelScreen");
}

TEST_F(MainMenu, ProfilePictureFallback) {
    signIn("syllabus_basic.plist", "");
    EXPECT_EQ(open()->profile()->getFileName(), "CommonProfilePic.png");
}
