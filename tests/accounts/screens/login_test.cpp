// The login form against the local account server: accepted logins and where
// they lead, refusals, broken and hostile replies, the password's keeping, and
// typing into the fields.
#include "tests/accounts/screens/account_fixture.h"

#include "accounts/screens/ContactInfo_Page.h"
#include "accounts/screens/Login_Page.h"
#include "accounts/screens/Out_Of_Date.h"
#include "accounts/screens/TeacherLogin.h"
#include "core/state/globals.h"
#include "engine/input/input_harness.h"
#include "engine/input/menu_item_image.h"
#include "engine/input/text_field.h"
#include "engine/input/text_input.h"
#include "engine/render/sprite.h"
#include "engine/services/plist/plist_file.h"

#include <climits>
#include <fstream>

namespace account_tests {
namespace {

using engine::TextInput;

// The places a login can end, as told by LoginTest::where(). The fixture types a name and password
// into the real form, presses login and runs the clock long enough for the reply and the downloads
// that follow. The parameterised test then compares the landing place, the first message box and
// the stored keys with a table of accounts, while the single tests look closer at synced files,
// the order of requests, the password's storage and the form's own behaviour. What a login stores
// stays for the rest of the test, so a form opened later is filled from it.
enum class Lands { SubjectMenu, PupilList, ContactForm, OutOfDate, LoginForm };

struct LoginCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* label;
    const char* user;
    const char* password;
    Lands lands;
    const char* boxMessage;  // the first box, "" for none
    const char* boxTitle;
    bool stored;             // the account keys were written
};

// Serves both TEST_P and TEST_F. GetParam may be called only from the TEST_P body, because a
// TEST_F test has no parameter and googletest aborts on the call.
class LoginTest : public AccountServerTest, public ::testing::WithParamInterface<LoginCase> {
protected:
    Login_Page* openForm() {
        open(Login_Page::createScene());
        return screen<Login_Page>();
    }

    // Types into a field as a user would: open its keyboard, type, close it.
    static void typeInto(engine::TextField* field, const std::string& text) {
        field->openKeyboard();
        TextInput::typeText(text);
        TextInput::closeKeyboard();
    }

    // Runs one login from a new form to its end. Touch must be off right after the press, since
    // the request is then on its way. The ASSERT leaves only this helper, so a test goes on after
    // it and must check for itself where it landed.
    void login(const char* user, const char* password) {
        Login_Page* form = openForm();
        ASSERT_NE(form, nullptr);
        typeInto(form->userNameField(), user);
        typeInto(form->passwordField(), password);
        form->LoginAction();
        EXPECT_FALSE(touchIsOn());
        // Long enough for the login reply, the account file, the progress file and the picture,
        // which are fetched one after another.
        runFor(6.0);
    }

    // LoginForm is the fallback and not a check of its own: a screen that isn't listed here also
    // reads as LoginForm. A new destination therefore needs its own line, or its test would
    // mistake it for a refused login.
    Lands where() const {
        if (engine::Harness::runningSceneName() == "MainLevelScreen") return Lands::SubjectMenu;
        if (screen<TeacherLogin>()) return Lands::PupilList;
        if (screen<ContactInfo_Page>()) return Lands::ContactForm;
        if (screen<Out_Of_Date>()) return Lands::OutOfDate;
        return Lands::LoginForm;
    }
};

TEST_P(LoginTest, ReplyDecidesWhereTheUserLands) {
    const LoginCase& c = GetParam();
    login(c.user, c.password);
    EXPECT_EQ(where(), c.lands);
    // Only the first box is compared, because an accepted login may show more, such as the class
    // name box after a pupil's sync.
    if (*c.boxMessage) {
        ASSERT_FALSE(boxes().empty());
        EXPECT_EQ(boxes().front().message, c.boxMessage);
        EXPECT_EQ(boxes().front().title, c.boxTitle);
    } else {
        EXPECT_TRUE(boxes().empty());
    }
    // Both keys must agree with the table, so an account written by halves fails here.
    EXPECT_EQ(!kv().getString("UserIDname").empty(), c.stored);
    EXPECT_EQ(!kv().getString("UserId").empty(), c.stored);
    if (!c.stored) {
        EXPECT_TRUE(touchIsOn()) << "a refused login gives the form back";
    }
    EXPECT_FALSE(kv().hasKey("UserPassword")) << "never in the plain store";
    // The password of each row is checked as well as the token, and so are the parts of the
    // request's path.
    expectSecretFree({c.password, kToken, "tobbleApp", "/login/"});
}

// The stored flag doesn't follow from the landing place. In file_scheme_download the login itself
// is accepted and the keys are written, then the download fails and the user is back at the form.
// The two hostile rows also come with an unusable reply, but are turned down before anything is
// stored. The status_500 row gives the form back without any box.
INSTANTIATE_TEST_SUITE_P(
    Replies, LoginTest,
    ::testing::Values(
        LoginCase{"pupil", "pupil", "demo1234", Lands::SubjectMenu, "Login successfully.", "Success", true},
        LoginCase{"teacher", "teacher", "demo1234", Lands::PupilList, "Login successfully.", "Success", true},
        LoginCase{"first_login", "newpupil", "demo1234", Lands::ContactForm, "Login successfully.", "Success", true},
        LoginCase{"outdated", "update", "demo1234", Lands::OutOfDate, "Login successfully.", "Success", true},
        LoginCase{"slash_in_password", "spaced", "a/b c%", Lands::SubjectMenu, "Login successfully.", "Success", true},
        LoginCase{"refused", "pupil", "wrong999", Lands::LoginForm, "Invalid username and password", "Failed", false},
        LoginCase{"status_500", "srv500", "demo1234", Lands::LoginForm, "", "", false},
        LoginCase{"not_json", "garbled", "demo1234", Lands::LoginForm, "Please try again", "Failed", false},
        LoginCase{"hostile_user_id", "badid", "demo1234", Lands::LoginForm, "Please try again", "Failed", false},
        LoginCase{"hostile_file_url", "badfile", "demo1234", Lands::LoginForm, "Please try again", "Failed", false},
        LoginCase{"file_scheme_download", "fileurl", "demo1234", Lands::LoginForm, "Login successfully.", "Success",
                  true}),
    [](const auto& info) { return std::string(info.param.label); });

// Each account gets a reply that names a file the app keeps for itself. A download let through
// would put the syllabus text there, so the test compares each file with that text after the
// login.
TEST_F(LoginTest, AReplyNamingTheAppsOwnFileReplacesNothing) {
    const auto text = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string syllabus = text(std::string(LUMAKIN_ACCOUNT_SERVER_DATA) + "/syllabus_nursery.plist");
    // The helper returns an empty string for a missing file. With an empty syllabus the comparison
    // below would pass whatever had been written.
    ASSERT_FALSE(syllabus.empty());
    const std::pair<const char*, const char*> accounts[] = {
        {"ownini", "settings.ini"},           {"ownstore", "UserDefault.sqlite"},
        {"ownwal", "UserDefault.sqlite-wal"}, {"owncred", "credentials.plist"},
        {"ownplays", "PlayedWorksheetDataOfUser1001.plist"}, {"owntemp", ".settings.ini.Xa1b2C"},
        {"ownasset", "TopicIconList.plist"},
    };
    for (const auto& [user, file] : accounts) {
        SCOPED_TRACE(user);
        const std::string path = writable() + file;
        // A file the app has already made is left alone. The others are created, so that there is
        // something to overwrite.
        if (!exists(path)) std::ofstream(path) << "the app's own " << file << "\n";
        login(user, "demo1234");
        EXPECT_EQ(where(), Lands::LoginForm);
        EXPECT_TRUE(hasBox("Please try again", "Failed"));
        EXPECT_NE(text(path), syllabus);
        // The refusal comes before the reply's file name is stored, so later code can't pick it up
        // from the store.
        EXPECT_FALSE(kv().hasKey("FileName"));
    }
}

TEST_F(LoginTest, PupilLoginStoresTheAccountAndSyncsItsFiles) {
    login("pupil", "demo1234");
    ASSERT_EQ(where(), Lands::SubjectMenu);
    EXPECT_EQ(kv().getString("UserIDname"), "pupil");
    EXPECT_EQ(kv().getString("UserId"), "1001");
    EXPECT_EQ(kv().getString("classname_data"), "Nursery");
    EXPECT_EQ(parent_Timer, 1800);
    // The allowance is kept twice, in the global and in the store, and both must start from the
    // same 1800.
    EXPECT_EQ(kv().getInt("RemainTimeLimit"), 1800);
    EXPECT_EQ(Which_Standard, 1);
    EXPECT_EQ(studentName, "Asha");
    EXPECT_EQ(engine::CredentialStore::getInstance().read("UserPassword"), "demo1234");
    const std::string syllabus = writable() + kv().getString("FileName");
    ASSERT_TRUE(exists(syllabus));
    EXPECT_TRUE(engine::readPlistDictionary(syllabus).contains("Subject"));
    // No progress file before: nothing uploaded, the server has none, an empty one is written.
    const std::string progress = writable() + "PlayedWorksheetDataOfUser1001.plist";
    ASSERT_TRUE(exists(progress));
    EXPECT_TRUE(engine::readPlistDictionary(progress).empty());
    EXPECT_TRUE(exists(writable() + "ProfilePicOfUser1001.jpg"));
    EXPECT_TRUE(hasBox("Nursery", "Lumakine"));
    const std::vector<std::string> want = {"GET login -> 200", "GET account file -> 200", "GET uploads -> 404",
                                           "GET pictures -> 200"};
    // The whole list is compared, so an extra, missing or reordered request fails. The 404 is the
    // expected answer for a pupil with no progress on the server and does not stop the picture
    // from being fetched.
    EXPECT_EQ(requests(), want);
}

TEST_F(LoginTest, ALocalProgressFileIsUploadedThenFetchedBack) {
    const std::string progress = writable() + "PlayedWorksheetDataOfUser1001.plist";
    engine::ValueMap record;
    record.set("ID", engine::Value(5101));
    record.set("TotalPlayed", engine::Value(1));
    engine::ValueMap root;
    root.set("Worksheet5101", engine::Value(record));
    // The file must exist before the login, as its presence is what adds the POST to the sequence.
    ASSERT_TRUE(engine::writePlist(engine::Value(root), progress));

    login("pupil", "demo1234");
    ASSERT_EQ(where(), Lands::SubjectMenu);
    EXPECT_TRUE(exists(uploads() + "/PlayedWorksheetDataOfUser1001.plist")) << "the server holds the upload";
    EXPECT_TRUE(engine::readPlistDictionary(progress).contains("Worksheet5101"));
    // The upload has to come before the fetch. The other way round, the server's older state would
    // come down first and could replace the record that was only held locally.
    const std::vector<std::string> want = {"GET login -> 200", "GET account file -> 200",
                                           "POST uploads/movefile.php -> 200", "GET uploads -> 200",
                                           "GET pictures -> 200"};
    EXPECT_EQ(requests(), want);
}

// The login reply is good and its keys are written before the download is tried, so the failure
// leaves the stored account in place and only the screen starts over.
TEST_F(LoginTest, AnAccountFileOutsideHttpFailsAsADownloadErrorAndBringsAFreshForm) {
    login("fileurl", "demo1234");
    EXPECT_TRUE(hasBox("Download error please try again.", "Error"));
    EXPECT_TRUE(engine::logContains("Ohh Error 1............."));
    ASSERT_NE(screen<Login_Page>(), nullptr);
    EXPECT_TRUE(touchIsOn()) << "the fresh form takes input";
    EXPECT_FALSE(exists(writable() + "syllabus_nursery.plist"));
    EXPECT_EQ(kv().getString("classname_data"), "Nursery") << "the stored keys stay";
    const std::vector<std::string> want = {"GET login -> 200"};
    EXPECT_EQ(requests(), want) << "nothing fetched from a file: address";
}

TEST_F(LoginTest, TeacherLoginKeepsThePupilListAndForgetsTheClassName) {
    login("teacher", "demo1234");
    ASSERT_EQ(where(), Lands::PupilList);
    // For a teacher the downloaded account file is the list of pupils, so both keys hold the same
    // file name.
    EXPECT_EQ(kv().getString("StudentNameList"), kv().getString("FileName"));
    EXPECT_FALSE(kv().hasKey("firstlogin"));
    EXPECT_EQ(kv().getString("classname_data"), "");
    EXPECT_TRUE(exists(writable() + "PlayedWorksheetDataAtSchool2001.plist"));
    // The landing check above has already found this screen, so the pointer can't be null here.
    EXPECT_EQ(screen<TeacherLogin>()->pupilCount(), 3);
}

TEST_F(LoginTest, NoServerShowsTheNetworkErrorAndGivesTheFormBack) {
    stopServer();
    login("pupil", "demo1234");
    EXPECT_EQ(where(), Lands::LoginForm);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(hasBox("Please Check Your Internet Connection", "Network Error"));
    EXPECT_TRUE(touchIsOn());
    // The server's own address is kept out of the log along with the password and the token.
    expectSecretFree({"demo1234", kToken, "127.0.0.1"});
}

TEST_F(LoginTest, AnInsecureServerAddressIsRefusedAtTheFormAndOnUse) {
    // Changed after SetUp but before the form opens. The user sees the same box as with a dead
    // connection, and only the log tells that the address was refused.
    engine::Settings::set("server_url", "http://accounts.example.org/");
    login("pupil", "demo1234");
    EXPECT_TRUE(engine::logContains("account server: base address refused"));
    EXPECT_TRUE(hasBox("Please Check Your Internet Connection", "Network Error"));
    EXPECT_TRUE(requests().empty());
}

// One filled field is not enough: the name is typed and the password left empty, and the form must
// answer without sending anything.
TEST_F(LoginTest, EmptyFieldsAreRefusedBeforeAnythingIsSent) {
    Login_Page* form = openForm();
    typeInto(form->userNameField(), "pupil");
    form->LoginAction();
    runFor(0.5);
    EXPECT_TRUE(hasBox("Plaese Enter Username and password", "Invalid Username and password!"));
    EXPECT_TRUE(touchIsOn());
    EXPECT_TRUE(requests().empty());
}

TEST_F(LoginTest, TypingThroughTapsAndTheRememberTick) {
    Login_Page* form = openForm();
    ASSERT_NE(form, nullptr);
    // The tick flips on a lift over it, and nowhere else.
    engine::InputHarness::tap({502, 275});
    engine::Harness::step(1);
    EXPECT_TRUE(form->rememberTicked());
    engine::InputHarness::tap({100, 100});
    engine::Harness::step(1);
    EXPECT_TRUE(form->rememberTicked());

    // The form has not moved yet, so the field's own position can serve as the tap point.
    engine::InputHarness::tap(form->userNameField()->getPosition());
    engine::Harness::step(1);
    ASSERT_TRUE(TextInput::isKeyboardOpen());
    TextInput::typeText("pupil");
    engine::InputHarness::tap(form->passwordField()->getPosition());
    // Ten frames instead of one, to let the form finish moving up before its height is read.
    engine::Harness::step(10);
    EXPECT_FLOAT_EQ(form->getPositionY(), 120) << "the form moves up while the password keyboard is open";
    TextInput::typeText("demo1234");
    EXPECT_EQ(form->passwordField()->getDisplayedText(), "********");
    // The button where it shows now, on the raised form.
    engine::InputHarness::tap(form->loginButton()->getParent()->convertToWorldSpace(form->loginButton()->getPosition()));
    runFor(6.0);
    EXPECT_EQ(where(), Lands::SubjectMenu);
    EXPECT_TRUE(kv().getBool("SetUserPassword"));

    // The next form comes pre-filled, the password from the credential store.
    open(Login_Page::createScene());
    Login_Page* next = screen<Login_Page>();
    EXPECT_EQ(next->userNameField()->getString(), "pupil");
    EXPECT_EQ(next->passwordField()->getString(), "demo1234");
    EXPECT_TRUE(next->rememberTicked());
}

TEST_F(LoginTest, APasswordFromAnEarlierInstallMovesToTheCredentialStore) {
    kv().setString("UserPassword", "demo1234");
    // The tick must be set as well. Without it, opening the form drops the password instead of
    // moving it, as the next test shows.
    kv().setBool("SetUserPassword", true);
    kv().setString("UserIDname", "pupil");
    kv().flush();
    Login_Page* form = openForm();
    EXPECT_EQ(form->passwordField()->getString(), "demo1234");
    EXPECT_FALSE(kv().hasKey("UserPassword"));
    EXPECT_EQ(engine::CredentialStore::getInstance().read("UserPassword"), "demo1234");
}

// The login stores the password even without the tick, and the silent sign-in on the way home
// reads it from there. It is removed only when the login form opens again, while the user name
// stays.
TEST_F(LoginTest, AnUnrememberedPasswordIsGoneWhenTheFormComesBack) {
    login("pupil", "demo1234");
    ASSERT_EQ(engine::CredentialStore::getInstance().read("UserPassword"), "demo1234");
    EXPECT_FALSE(kv().getBool("SetUserPassword"));
    Login_Page* form = openForm();
    EXPECT_EQ(form->userNameField()->getString(), "pupil");
    EXPECT_EQ(form->passwordField()->getString(), "");
    EXPECT_FALSE(engine::CredentialStore::getInstance().contains("UserPassword"));
}

// The limit is capped at the largest int, not wrapped into a negative or small time, and the login
// still goes through.
TEST_F(LoginTest, AHugeTimeLimitSaturates) {
    login("evilschool", "demo1234");
    EXPECT_EQ(where(), Lands::SubjectMenu);
    EXPECT_EQ(parent_Timer, INT_MAX);
}

} // namespace
} // namespace account_tests
