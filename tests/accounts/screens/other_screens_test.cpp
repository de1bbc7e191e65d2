// The parent password popup, the forced-update screen and the silent re-login on
// the way home, against the local account server.
#include "tests/accounts/screens/account_fixture.h"

#include "accounts/screens/Out_Of_Date.h"
#include "accounts/screens/Parent_Password.h"
#include "accounts/screens/TopicLoadingScreen.h"
#include "core/state/globals.h"
#include "engine/input/event_listener_keyboard.h"
#include "engine/input/input_harness.h"
#include "engine/input/menu_item_image.h"
#include "engine/input/text_field.h"
#include "engine/input/text_input.h"
#include "engine/render/label.h"
#include "engine/services/plist/plist_file.h"

namespace account_tests {
namespace {

// Fixture for the parent password popup, which sits on a plain scene named like the subject menu.
// The popup takes the account from the store, sends the typed password to the server and, when it
// is accepted, refills parent_Timer from the stored time limit. It is moved far off screen instead
// of being removed, so a reply that comes after closing still finds it. The tests press its
// buttons by calling the methods directly and tell from the timer and the popup's position what
// the reply did.
class ParentPasswordTest : public AccountServerTest {
protected:
    // A popup on a stand-in for the subject menu, with the account of `userId`.
    Parent_Password* popupFor(const char* userId, const char* timeLimit = "30") {
        kv().setString("UserId", userId);
        kv().setString("TimeLimit", timeLimit);
        kv().flush();
        // Starts with no time left, so that a later 1800 can only come from an accepted password.
        parent_Timer = 0;
        engine::Scene* menu = engine::Scene::create();
        menu->setName("MainLevelScreen");
        open(menu);
        Parent_Password* popup = Parent_Password::create();
        menu->addChild(popup, 100);
        engine::Harness::step(1);
        return popup;
    }

    static void typePassword(Parent_Password* popup, const std::string& text) {
        popup->passwordField()->openKeyboard();
        engine::TextInput::typeText(text);
        engine::TextInput::closeKeyboard();
    }
};

TEST_F(ParentPasswordTest, AcceptedRefillsTheAllowanceAndKeepsItAcrossARestart) {
    engine::UserDefault::reopen();  // the store on disk, as the app has it
    Parent_Password* popup = popupFor("1001");
    typePassword(popup, "parent12");
    popup->ok_method();
    EXPECT_FALSE(popup->okButton()->isEnabled());
    runFor(1.0);
    // The stored limit of "30" is in minutes and the timer in seconds: 30 * 60 = 1800.
    EXPECT_EQ(parent_Timer, 1800);
    EXPECT_TRUE(hasBox("Login successfully.", "Success"));
    EXPECT_EQ(popup->getPosition(), (engine::Vec2{10000, 10000}));
    engine::UserDefault::reopen();  // unflushed values are gone now
    EXPECT_EQ(kv().getInt("RemainTimeLimit"), 1800);
    expectSecretFree({"parent12", kToken});
}

// Three presses on one popup, none of which may add time. The box record is not emptied between
// them, so each step looks for its own text.
TEST_F(ParentPasswordTest, RefusedEmptyOrUnreachable) {
    Parent_Password* popup = popupFor("1001");
    popup->ok_method();
    EXPECT_TRUE(hasBox("Please Enter Username and password", "Invalid Username and password!"));
    EXPECT_TRUE(requests().empty());

    typePassword(popup, "wrongpass");
    popup->ok_method();
    runFor(1.5);
    EXPECT_TRUE(hasBox("Invalid username and password", "Failed"));
    EXPECT_TRUE(popup->okButton()->isEnabled());
    EXPECT_EQ(parent_Timer, 0);

    stopServer();
    // Nothing is typed again: the refused text is still in the field, so the press gets past the
    // empty check and reaches the missing server.
    popup->ok_method();
    runFor(1.5);
    EXPECT_TRUE(hasBox("Please Check Your Internet Connection", "Network Error"));
    EXPECT_TRUE(popup->okButton()->isEnabled());
    EXPECT_EQ(parent_Timer, 0);
}

// The password is right, but the reply for this account calls for a newer app. That wins over the
// refill, so the timer stays at 0 and the wanted version is kept in the store.
TEST_F(ParentPasswordTest, AnOutdatedAppGoesToTheUpdateScreenWithoutTime) {
    Parent_Password* popup = popupFor("3001");
    typePassword(popup, "parent12");
    popup->ok_method();
    runFor(1.0);
    EXPECT_NE(screen<Out_Of_Date>(), nullptr);
    EXPECT_EQ(parent_Timer, 0);
    EXPECT_FLOAT_EQ(kv().getFloat("TargetVersionCode"), 99.0f);
}

TEST_F(ParentPasswordTest, CloseParksThePopupAndALateAcceptanceStillCounts) {
    Parent_Password* popup = popupFor("1001");
    typePassword(popup, "parent12");
    popup->ok_method();
    popup->close_method();
    // Closing parks the popup at a different place than acceptance does, so the second position
    // check below shows that the late reply was really handled.
    EXPECT_EQ(popup->getPosition(), (engine::Vec2{1000000, 1000000}));
    runFor(1.0);
    EXPECT_EQ(parent_Timer, 1800);
    EXPECT_EQ(popup->getPosition(), (engine::Vec2{10000, 10000}));
}

// Fourteen letters are typed and the field keeps the first twelve. The second press comes before
// any time has passed and must not send a second check.
TEST_F(ParentPasswordTest, TwelveCharactersAtMostAndOneCheckPerPress) {
    Parent_Password* popup = popupFor("1001");
    typePassword(popup, "abcdefghijklmn");
    EXPECT_EQ(popup->passwordField()->getString(), "abcdefghijkl");
    popup->ok_method();
    popup->ok_method();  // during the press animation
    runFor(1.5);
    size_t checks = 0;
    // rfind with position 0 matches only at the start of the line, and each match adds one to the
    // count.
    for (const std::string& line : requests()) checks += line.rfind("GET chkParentPassword", 0) == 0;
    EXPECT_EQ(checks, 1u);
}

using OutOfDateTest = AccountServerTest;

TEST_F(OutOfDateTest, OneStoreOpeningPerBurstOfTapsAndTheExitDialogOnBack) {
    kv().setString("classname_data", "Nursery");
    open(Out_Of_Date::createScene());
    Out_Of_Date* page = screen<Out_Of_Date>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(kv().getString("classname_data"), "");
    EXPECT_TRUE(touchIsOn());
    page->downloadAction();
    runFor(0.3);
    page->downloadAction();
    // The second press comes at 0.3 s and restarts the wait. At 0.75 s nothing has opened yet, and
    // by 0.85 s there is exactly one address, so the first press never opens one of its own.
    runFor(0.45);
    EXPECT_TRUE(host().openedUrls().empty());
    runFor(0.1);
    ASSERT_EQ(host().openedUrls().size(), 1u);
    EXPECT_EQ(host().openedUrls()[0], "https://store.example/lumakin");

    engine::InputHarness::backKey();
    engine::InputHarness::backKey(1);
    engine::Harness::step(3);
    size_t popups = 0;
    for (const auto& call : host().calls()) popups += call.method == "popup1";
    // Back presses are not merged the way the download taps are: two presses, two dialogs.
    EXPECT_EQ(popups, 2u);
}

TEST_F(OutOfDateTest, NoStoreAddressOpensNothing) {
    engine::Settings::set("store_url", "");
    open(Out_Of_Date::createScene());
    screen<Out_Of_Date>()->downloadAction();
    // Longer than the delay seen in the test above, so an opening that was merely late would still
    // be caught.
    runFor(1.0);
    EXPECT_TRUE(host().openedUrls().empty());
}

// One way the silent sign-in can go. The user always ends in the subject menu, so the rows differ
// only in the log line, the time of leaving and whether the server was asked.
struct HomeCase {
    const char* label;
    const char* user;
    const char* password;
    bool serverUp;
    const char* fileUrl;  // "" keeps the one of the real syllabus
    const char* logLine;
    double leavesAfter;   // seconds after the request went out (0.5 s after the start)
    bool requestSent;
};

class HomeTest : public AccountServerTest, public ::testing::WithParamInterface<HomeCase> {};

// Each row is held to a window of 0.2 s. With leavesAfter at 0.5 the loading screen must still be
// up at 0.9 s and gone by 1.1 s; with 1.0 the limits are 1.4 and 1.6 s.
TEST_P(HomeTest, EveryBranchEndsInTheSubjectMenu) {
    const HomeCase& c = GetParam();
    kv().setString("UserIDname", c.user);
    // A row without a password stores none at all, which is the case the sign-in has to skip.
    if (*c.password) engine::CredentialStore::getInstance().store("UserPassword", c.password);
    kv().setString("FileName", "syllabus_nursery.plist");
    kv().setString("FileUrl", *c.fileUrl ? std::string(c.fileUrl)
                                           : server->origin() + "tobbleApp/ffffffffffffffff/syllabus_nursery.plist");
    kv().setString("TimeLimit", "45");
    parent_Timer = 77;
    // Comes after the file address is built, because that needs the running server's origin.
    if (!c.serverUp) stopServer();

    open(TopicLoadingScreen::createScene());
    TopicLoadingScreen* loading = screen<TopicLoadingScreen>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->loadingLabel()->getString(), "Loading...");
    runFor(0.5 + c.leavesAfter - 0.1);
    EXPECT_EQ(screen<TopicLoadingScreen>(), loading) << "still loading";
    runFor(0.2);
    EXPECT_EQ(engine::Harness::runningSceneName(), "MainLevelScreen");
    EXPECT_TRUE(engine::logContains(c.logLine)) << c.logLine;
    EXPECT_TRUE(boxes().empty());
    // The stored limit of "45" must not be applied: a silent sign-in leaves the remaining time as
    // it was, so going home can't be used to refill it.
    EXPECT_EQ(parent_Timer, 77);
    EXPECT_EQ(kv().getString("UserIDname"), c.user);
    // With the server stopped its request list says nothing about what was tried, so the flag is
    // checked only while it is up.
    if (c.serverUp) {
        EXPECT_EQ(!requests().empty(), c.requestSent);
    }
    expectSecretFree({"demo1234", kToken, "tobbleApp"});
}

// Once a login is accepted the screen leaves after 0.5 s, whether or not the download works. The
// refused, unreachable and skipped rows take 1.0 s. The two skipped rows also show that a missing
// name or password is noticed before a request is made.
INSTANTIATE_TEST_SUITE_P(
    Branches, HomeTest,
    ::testing::Values(
        HomeCase{"accepted", "pupil", "demo1234", true, "", "Ohh Downloading Completed onFileTaskSuccess...........",
                 0.5, true},
        HomeCase{"download_fails", "pupil", "demo1234", true, "file:///etc/passwd", "Ohh Error.............", 0.5,
                 true},
        HomeCase{"refused", "pupil", "nothisone", true, "", "Invalid username and password", 1.0, true},
        HomeCase{"status_500", "srv500", "demo1234", true, "", "Failed", 1.0, true},
        HomeCase{"no_server", "pupil", "demo1234", false, "", "Please Check Your Internet Connection", 1.0, true},
        HomeCase{"no_password", "pupil", "", true, "", "silent sign-in skipped", 1.0, false},
        HomeCase{"no_user", "", "demo1234", true, "", "silent sign-in skipped", 1.0, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AccountServerTest, LoadingDotsCountUpEverySecond) {
    // With no user name the silent sign-in is skipped, so no request plays into the label.
    kv().setString("UserIDname", "");
    open(TopicLoadingScreen::createScene());
    TopicLoadingScreen* loading = screen<TopicLoadingScreen>();
    const char* const want[] = {"Loading", "Loading.", "Loading.."};
    for (const char* text : want) {
        // Called by hand without running the clock, one call for each second's step. The label
        // starts at "Loading...", so the first call wraps it round to no dots, and the next ones
        // add one each.
        loading->setLoadingStatus();
        EXPECT_EQ(loading->loadingLabel()->getString(), text);
    }
}

} // namespace
} // namespace account_tests
