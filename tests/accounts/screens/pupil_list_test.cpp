// The teacher's pupil list: the list from the teacher's login, a pupil signed in
// from it and synced, refusals, the back button, and logs without pupils' names.
#include "tests/accounts/screens/account_fixture.h"

#include "accounts/screens/Login_Page.h"
#include "accounts/screens/TeacherLogin.h"
#include "core/state/globals.h"
#include "engine/input/button.h"
#include "engine/input/text_field.h"
#include "engine/input/text_input.h"
#include "engine/input/widget.h"
#include "engine/services/plist/plist_file.h"

namespace account_tests {
namespace {

// Drives the teacher's list screen through its public methods against the fixture's account
// server. The teacher logs in through the real form first, because the list screen reads its file
// name from stored values that the login leaves behind. From there a test taps a pupil and follows
// the requests, cuts the server off, or goes back; the edge-case test skips the login and writes
// the list file and its stored name itself. Simulated time moves only when a test runs it, so
// checks placed right after a tap see the state before any reply.
class PupilListTest : public AccountServerTest {
protected:
    // The teacher's own login, through the form.
    TeacherLogin* teacherSignedIn() {
        open(Login_Page::createScene());
        Login_Page* form = screen<Login_Page>();
        for (auto [field, text] : {std::pair{form->userNameField(), "teacher"}, {form->passwordField(), "demo1234"}}) {
            field->openKeyboard();
            engine::TextInput::typeText(text);
            engine::TextInput::closeKeyboard();
        }
        form->LoginAction();
        runFor(6.0);
        // The login's own message boxes and log lines are dropped here, so later checks see what
        // the test caused. The requests are not cleared, which is why a test that compares them
        // has to note their count first.
        engine::MessageBoxes::clearRecord();
        engine::clearLoggedLines();
        // The result is null if the login did not end on the list, so callers assert it before
        // use.
        return screen<TeacherLogin>();
    }

    // Calls the handler directly with a press and a release, as a full tap would. An index past
    // the last button throws from at() instead of reading beyond the list.
    void tapPupil(TeacherLogin* list, int i) {
        engine::Button* b = list->pupilButtons().at(static_cast<size_t>(i));
        list->onButtonClick(b, static_cast<int>(engine::Widget::TouchEventType::BEGAN));
        list->onButtonClick(b, static_cast<int>(engine::Widget::TouchEventType::ENDED));
    }
};

TEST_F(PupilListTest, APupilFromTheListIsSignedInAndSynced) {
    TeacherLogin* list = teacherSignedIn();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->pupilCount(), 3);
    // Three rows in the 525-high view: centres 470, 360, 250.
    EXPECT_FLOAT_EQ(list->pupilButtons()[0]->getPositionY(), 470);
    // Rows are 110 apart, so row 2 sits at 470 - 2 * 110 = 250.
    EXPECT_FLOAT_EQ(list->pupilButtons()[2]->getPositionY(), 250);
    const size_t before = requests().size();

    tapPupil(list, 0);
    // Touch goes off within the tap itself, before any reply, so a second tap cannot start another
    // sign-in meanwhile.
    EXPECT_FALSE(touchIsOn());
    runFor(8.0);
    EXPECT_EQ(engine::Harness::runningSceneName(), "MainLevelScreen");
    EXPECT_EQ(kv().getString("Username"), "pupil");
    EXPECT_EQ(kv().getString("UserId"), "1001");
    EXPECT_EQ(kv().getString("userType"), "teacher") << "the list's sign-in keeps the teacher's type";
    EXPECT_EQ(kv().getString("UserIDname"), "teacher");
    EXPECT_EQ(studentName, "Asha");
    EXPECT_EQ(parent_Timer, 1800);
    EXPECT_TRUE(engine::readPlistDictionary(writable() + kv().getString("FileName")).contains("Subject"));
    // The server answers 404 for this pupil's progress, so the file found here is the empty one
    // that the chain writes in that case.
    EXPECT_TRUE(exists(writable() + "PlayedWorksheetDataAtSchool1001.plist"));
    EXPECT_TRUE(exists(writable() + "Sunny_Hill_School_logo.jpg"));
    EXPECT_TRUE(exists(writable() + "Asha_logo.jpg"));
    EXPECT_EQ(kv().getString("profilePicFile"), writable() + "Asha_logo.jpg");
    EXPECT_TRUE(hasBox("Nursery", "Lumakine"));
    const std::vector<std::string> all = requests();
    // Cuts off the teacher's own login requests, leaving those that the tap caused, in order.
    const std::vector<std::string> chain(all.begin() + static_cast<long>(before), all.end());
    const std::vector<std::string> want = {"GET studentlogin -> 200", "GET account file -> 200", "GET uploads -> 404",
                                           "GET pictures -> 200", "GET pictures -> 200"};
    EXPECT_EQ(chain, want);
    expectSecretFree({"Asha", "Rao", "Ravi", "Meera", kToken, "tobbleApp"});
}

TEST_F(PupilListTest, RefusedOrUnreachableSignInGivesTheListBack) {
    TeacherLogin* list = teacherSignedIn();
    ASSERT_NE(list, nullptr);
    // Stopped after the teacher's login, so that it is the pupil's sign-in that fails.
    stopServer();
    tapPupil(list, 1);
    runFor(1.0);
    EXPECT_TRUE(hasBox("Please Check Your Internet Connection", "Network Error"));
    EXPECT_TRUE(touchIsOn());
    // The same pointer shows that the list was kept and not built anew.
    EXPECT_EQ(screen<TeacherLogin>(), list);
    EXPECT_EQ(kv().getString("Username"), "teacher") << "nothing stored";
}

TEST_F(PupilListTest, BackForgetsTheClassNameAndOpensTheLoginFormASecondLater) {
    TeacherLogin* list = teacherSignedIn();
    ASSERT_NE(list, nullptr);
    kv().setString("classname_data", "Nursery");
    list->backAction();
    EXPECT_EQ(kv().getString("classname_data"), "");
    EXPECT_FALSE(touchIsOn());
    // The two waits bracket the one-second delay: at 0.9 s the list is still up, at 1.1 s the form
    // has replaced it.
    runFor(0.9);
    EXPECT_EQ(screen<TeacherLogin>(), list);
    runFor(0.2);
    EXPECT_NE(screen<Login_Page>(), nullptr);
    EXPECT_TRUE(touchIsOn());
}

TEST_F(PupilListTest, ListFileEdgeCases) {
    struct Case {
        const char* label;
        engine::Value list;  // null: no file
        const char* listName;
        // What pupilCount() reports, which may exceed the number of buttons: 355 pupils give 350
        // buttons.
        int count;
        size_t buttons;
    };
    engine::ValueVector many;
    for (int i = 0; i < TeacherLogin::kMaxPupils + 5; ++i) {
        engine::ValueMap pupil;
        // The name is stored as a number, not a string, so this case also covers a list with an
        // unexpected value type.
        pupil.set("User Name", engine::Value(i));
        many.push_back(engine::Value(pupil));
    }
    // In the second case a one-element file does exist under the bare name; a count of 1 would
    // mean that the folder part had been stripped instead of the name being refused. In the third,
    // a plain string among the pupils still counts and gets its button.
    const Case cases[] = {
        {"no file", engine::Value(), "pupils.plist", 0, 0},
        {"not bare", engine::Value(engine::ValueVector{engine::Value(engine::ValueMap{})}), "../pupils.plist", 0, 0},
        {"odd element", engine::Value(engine::ValueVector{engine::Value("x"), engine::Value(engine::ValueMap{})}),
         "pupils.plist", 2, 2},
        {"too many", engine::Value(many), "pupils.plist", TeacherLogin::kMaxPupils + 5,
         static_cast<size_t>(TeacherLogin::kMaxPupils)},
    };
    for (const Case& c : cases) {
        // A file left by the case before would otherwise be read by a case that writes none.
        std::filesystem::remove(writable() + "pupils.plist");
        if (!c.list.isNull()) {
            ASSERT_TRUE(engine::writePlist(c.list, writable() + "pupils.plist"));
        }
        kv().setString("StudentNameList", c.listName);
        // Clearing in each round means the log check after the loop sees the last case alone, so
        // "too many" has to stay last.
        engine::clearLoggedLines();
        open(TeacherLogin::createScene());
        TeacherLogin* list = screen<TeacherLogin>();
        ASSERT_NE(list, nullptr) << c.label;
        EXPECT_EQ(list->pupilCount(), c.count) << c.label;
        EXPECT_EQ(list->pupilButtons().size(), c.buttons) << c.label;
    }
    EXPECT_TRUE(engine::logContains("pupil list: 5 pupils beyond the first 350 are not shown"));
}

} // namespace
} // namespace account_tests
