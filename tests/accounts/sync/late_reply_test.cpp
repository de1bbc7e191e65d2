// Replies that arrive after their screen was released are dropped: nothing is
// shown, stored or opened, and nothing crashes.
#include "accounts/screens/ContactInfo_Page.h"
#include "tests/support/temp_folder.h"
#include "accounts/screens/Login_Page.h"
#include "accounts/screens/OTP_Info.h"
#include "accounts/screens/Parent_Password.h"
#include "accounts/screens/TeacherLogin.h"
#include "accounts/screens/TopicLoadingScreen.h"
#include "core/state/globals.h"
#include "engine/base/main_queue.h"
#include "engine/base/settings.h"
#include "engine/input/edit_box.h"
#include "engine/input/message_box.h"
#include "engine/input/text_field.h"
#include "engine/input/text_input.h"
#include "engine/input/widget.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/net/fake_transport.h"
#include "engine/services/net/http_client.h"
#include "engine/services/services_reset.h"
#include "engine/services/store/credential_store.h"
#include "engine/services/store/user_default.h"
#include "engine/testing/harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// Checks that a screen which is gone by the time its reply arrives has no effect any more. Each
// case builds one account screen, starts its request, swaps in an empty scene and only then lets
// the fake transport answer. The answer is this full, successful login reply, with a time limit,
// picture addresses and a file address, so that a screen still listening would have something to
// store, show or download. The checks then look for those traces in the running scene, the message
// boxes, the transfer count and the stored values.
constexpr char kAccepted[] =
    R"({"status":"1","Android":"1.0","message":"Success","data":{"firstname":"A","timeLimit":"30","classId":"1",)"
    R"("SchoolName":"S","profilePic":"http://127.0.0.1:8765/p","SchoolLogo":"http://127.0.0.1:8765/l",)"
    R"("userType":"student","firstlogin":"no","username":"pupil","lastname":"B","userId":"1001",)"
    R"("className":"Nursery","mid_term":"x"},"fileDetail":{"url":"http://127.0.0.1:8765/tobbleApp/ffffffffffff/s.plist",)"
    R"("AnimationFileDetail":"x"}})";

// One screen under test. The build function makes its scene, and send gets the scene's first
// child, which is the screen's own layer, so it can cast it and press the button.
struct LateCase {
    const char* label;
    std::function<engine::Scene*()> build;
    // Starts the screen's request once it runs.
    std::function<void(engine::Node* layer)> send;
};

class LateReplyTest : public ::testing::TestWithParam<LateCase> {
protected:
    void SetUp() override {
        engine::Harness::resetAll();
        ASSERT_TRUE(m_folder.made());
        m_dir = m_folder.dir();
        // With these options the client's shared transport is the fake one; the test asserts that
        // with a cast before it relies on it.
        engine::resetServices({m_dir + "/", true, true, 1});
        engine::Settings::clear();
        engine::Settings::set("server_url", "http://127.0.0.1:8765/");
        engine::KeyValueStore& kv = engine::UserDefault::getInstance();
        // Stands in for an earlier login, since several screens start from stored values instead
        // of typed ones. Without them a screen may send nothing, and the count of one request
        // would fail.
        kv.setString("UserIDname", "pupil");
        kv.setString("UserId", "1001");
        kv.setString("StudentNameList", "pupils.plist");
        engine::CredentialStore::getInstance().store("UserPassword", "demo1234");
        mobileno = "9876543210";
        // This global outlives a test, so it is set to zero here; the check at the end can then
        // tell that the reply's time limit was not taken over.
        parent_Timer = 0;
    }
    // Screens are released first, while the client they use still exists. The queue is cleared
    // after the client is gone, so that nothing it posted runs in the next test.
    void TearDown() override {
        engine::Harness::resetAll();
        engine::HttpClient::destroyInstance();
        engine::MainQueue::clear();
        engine::Settings::clear();
        engine::resetServices();
    }
    testing_support::TempFolder m_folder{"account-late-test"};
    std::string m_dir;
};

TEST_P(LateReplyTest, AReplyForAReleasedScreenIsDropped) {
    const LateCase& c = GetParam();
    // The shared pointer keeps the transport reachable for the late answer, whatever happens to
    // the screen.
    auto fake = std::dynamic_pointer_cast<engine::FakeTransport>(engine::HttpClient::getInstance()->sharedTransport());
    ASSERT_TRUE(fake);
    engine::Director* d = engine::Director::getInstance();
    d->runWithScene(c.build());
    // One step lets the scene start before its layer is fetched and used.
    engine::Harness::step(1);
    c.send(d->getRunningScene()->getChildren().at(0));
    // Simulated time, long enough for screens that send after a short delay, such as the silent
    // login, which nobody has to press.
    engine::Harness::advanceTo(engine::Harness::now() + 0.6);
    ASSERT_EQ(fake->count(), 1u) << "the request went out";
    // Boxes shown while sending do not count; the record must be empty from here on.
    engine::MessageBoxes::clearRecord();

    engine::Scene* other = engine::Scene::create();
    other->setName("Elsewhere");
    d->replaceScene(other);
    // The steps let the swap take effect and the old screen go before the reply comes. Replying
    // earlier would test a live screen instead.
    engine::Harness::step(2);
    fake->reply(0, 200, kAccepted);
    // Three more seconds give any delayed follow-up, such as a timed scene change, the chance to
    // show itself.
    engine::Harness::advanceTo(engine::Harness::now() + 3.0);

    EXPECT_EQ(engine::Harness::runningSceneName(), "Elsewhere");
    EXPECT_TRUE(engine::MessageBoxes::record().empty());
    EXPECT_EQ(fake->count(), 1u) << "no download was started";
    EXPECT_EQ(parent_Timer, 0);
    EXPECT_EQ(engine::UserDefault::getInstance().getString("FileUrl"), "");
}

// Types through the open keyboard, as a user does, and closes it so that the text is complete
// before the button is pressed.
void typeInto(engine::TextField* field, const char* text) {
    field->openKeyboard();
    engine::TextInput::typeText(text);
    engine::TextInput::closeKeyboard();
}

// Runs the test once per screen, named by its label. The labels go into test names, so they must
// be unique and use only letters, digits and underscores. The silent login has an empty send,
// because that screen starts its request by itself.
INSTANTIATE_TEST_SUITE_P(
    Screens, LateReplyTest,
    ::testing::Values(
        LateCase{"login_form", [] { return Login_Page::createScene(); },
                 [](engine::Node* n) {
                     // Only the password is typed; the user name field stays as the form set it
                     // up.
                     auto* form = dynamic_cast<Login_Page*>(n);
                     typeInto(form->passwordField(), "demo1234");
                     form->LoginAction();
                 }},
        LateCase{"contact_form", [] { return ContactInfo_Page::createScene(); },
                 [](engine::Node* n) {
                     auto* page = dynamic_cast<ContactInfo_Page*>(n);
                     page->emailBox()->setText("a@b.c");
                     page->mobileBox()->setText("9876543210");
                     page->LoginAction();
                 }},
        LateCase{"code_page", [] { return OTP_Info::createScene(); },
                 [](engine::Node* n) {
                     auto* page = dynamic_cast<OTP_Info*>(n);
                     page->codeBox()->setText("123456");
                     page->OTPAction();
                 }},
        LateCase{"parent_password", [] { return Parent_Password::createScene(); },
                 [](engine::Node* n) {
                     auto* popup = dynamic_cast<Parent_Password*>(n);
                     typeInto(popup->passwordField(), "parent12");
                     popup->ok_method();
                 }},
        LateCase{"silent_login", [] { return TopicLoadingScreen::createScene(); }, [](engine::Node*) {}},
        LateCase{"pupil_list", [] { return TeacherLogin::createScene(); },
                 [](engine::Node* n) { dynamic_cast<TeacherLogin*>(n)->Send_Request(); }}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
