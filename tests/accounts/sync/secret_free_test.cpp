// Requests that fail with an error text holding their whole address (as a raw
// transport error would): no log or output line holds the password, the code,
// the token or the address.
#include "accounts/screens/Login_Page.h"
#include "tests/support/temp_folder.h"
#include "accounts/screens/OTP_Info.h"
#include "accounts/screens/Parent_Password.h"
#include "accounts/screens/TopicLoadingScreen.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/base/settings.h"
#include "engine/input/edit_box.h"
#include "engine/input/message_box.h"
#include "engine/input/text_field.h"
#include "engine/input/text_input.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/net/http_client.h"
#include "engine/services/services_reset.h"
#include "engine/services/store/credential_store.h"
#include "engine/services/store/user_default.h"
#include "engine/testing/harness.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Looks for secrets in the log when requests fail in the most talkative way. A transport that puts
// the whole address and body into its error text replaces the usual one, and the test then takes
// four screens through a failing request one after another. The log is cleared once, in the
// set-up, and searched once, at the end, so a line written by any of the screens in between is
// caught.
constexpr char kToken[] = "qwertyuio987654321098765432109876543210";

// Fails every transfer at once, with the address in its error text.
class EchoingFailure : public engine::Transport {
public:
    // Reports the failure before start() returns, so callers get their answer within the call.
    // Code that logs errorText as it stands would put the address and the form data into the log,
    // which is what the final search finds.
    void start(engine::TransferJob job, Progress, Done done) override {
        engine::TransferResult result;
        result.status = -1;
        result.failure = engine::TransferFailure::NoConnection;
        result.errorText = "could not reach " + job.url + " with " + job.body;
        done(std::move(result));
    }
    // There is nothing to wait for, as start() has already finished its job.
    void waitIdle() override {}
};

class SecretFreeLogs : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Harness::resetAll();
        ASSERT_TRUE(m_folder.made());
        m_dir = m_folder.dir();
        engine::resetServices({m_dir + "/", false, true, 1});
        // Installed after the services are reset and before the first screen runs, so that the
        // screens' requests go through it.
        engine::HttpClient::getInstance()->setTransport(std::make_shared<EchoingFailure>());
        engine::Settings::clear();
        engine::Settings::set("server_url", "http://127.0.0.1:8765/");
        // Gives the token a known value that the final check can search for.
        engine::Settings::set("client_token", kToken);
        engine::clearLoggedLines();
    }
    void TearDown() override {
        engine::Harness::resetAll();
        engine::HttpClient::destroyInstance();
        engine::MainQueue::clear();
        engine::Settings::clear();
        engine::resetServices();
    }

    // The first scene has to be run, as there is none to replace; later ones replace the one
    // before. The single step lets the change happen, so that callers can fetch the new screen
    // from the director straight away.
    static void run(engine::Scene* scene, double seconds) {
        engine::Director* d = engine::Director::getInstance();
        if (d->getRunningScene()) d->replaceScene(scene);
        else d->runWithScene(scene);
        engine::Harness::step(1);
    }
    static void wait(double seconds) { engine::Harness::advanceTo(engine::Harness::now() + seconds); }

    static void expectNoneOf(const std::vector<std::string>& secrets) {
        // With an empty log the loops below would compare nothing and the test would pass without
        // proof.
        ASSERT_FALSE(engine::loggedLines().empty());
        for (const engine::LogLine& line : engine::loggedLines())
            for (const std::string& s : secrets) EXPECT_EQ(line.text.find(s), std::string::npos) << line.text;
    }

private:
    testing_support::TempFolder m_folder{"account-secret-test"};
    std::string m_dir;
};

TEST_F(SecretFreeLogs, LoginCodeParentPasswordAndSilentLogin) {
    // The login form, typed.
    run(Login_Page::createScene(), 0);
    auto* form = dynamic_cast<Login_Page*>(engine::Director::getInstance()->getRunningScene()->getChildren().at(0));
    ASSERT_NE(form, nullptr);
    form->userNameField()->openKeyboard();
    engine::TextInput::typeText("pupil");
    // Opening the second field moves the typing there, so the first keyboard needs no closing of
    // its own.
    form->passwordField()->openKeyboard();
    // The slash would be escaped in an address. The final check therefore searches for the part
    // before it, which reads the same escaped or not.
    engine::TextInput::typeText("s3cret/pw");
    engine::TextInput::closeKeyboard();
    form->LoginAction();
    wait(0.5);
    // Shows that the failure did reach the screen, so the error path that might log it was taken.
    EXPECT_EQ(engine::MessageBoxes::record().back(),
              (engine::MessageBoxRecord{"Please Check Your Internet Connection", "Network Error"}));

    // The one-time code.
    mobileno = "9876543210";
    run(OTP_Info::createScene(), 0);
    auto* code = dynamic_cast<OTP_Info*>(engine::Director::getInstance()->getRunningScene()->getChildren().at(0));
    ASSERT_NE(code, nullptr);
    code->codeBox()->setText("424242");
    code->OTPAction();
    wait(0.5);

    // The parent password, and the silent re-login with a stored password.
    engine::UserDefault::getInstance().setString("UserId", "1001");
    run(Parent_Password::createScene(), 0);
    auto* popup = dynamic_cast<Parent_Password*>(engine::Director::getInstance()->getRunningScene()->getChildren().at(0));
    ASSERT_NE(popup, nullptr);
    popup->passwordField()->openKeyboard();
    engine::TextInput::typeText("p4rentpw");
    engine::TextInput::closeKeyboard();
    popup->ok_method();
    wait(0.5);
    engine::UserDefault::getInstance().setString("UserIDname", "pupil");
    // The password comes from the credential store here, not from a field, so it is a fourth
    // secret with a path of its own.
    engine::CredentialStore::getInstance().store("UserPassword", "st0redpw");
    run(TopicLoadingScreen::createScene(), 0);
    wait(2.0);
    // A failed silent login still lets the user in.
    EXPECT_EQ(engine::Harness::runningSceneName(), "MainLevelScreen");

    // Besides the typed and stored secrets, this looks for the server address and for the opening
    // words of the error text. The latter catch a line that copies the raw error even if the
    // values in it were masked.
    expectNoneOf({"s3cret", "424242", "p4rentpw", "st0redpw", kToken, "9876543210", "127.0.0.1:8765", "could not reach"});
}

} // namespace
