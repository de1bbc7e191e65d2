// The contact form and the one-time password page against the local server:
// the checks before sending, success, fail, resend, and a code kept out of the log.
#include "tests/accounts/screens/account_fixture.h"

#include "accounts/screens/ContactInfo_Page.h"
#include "accounts/screens/Login_Page.h"
#include "accounts/screens/OTP_Info.h"
#include "accounts/screens/screen_support.h"
#include "core/state/globals.h"
#include "engine/input/edit_box.h"
#include "engine/input/menu_item_image.h"

namespace account_tests {
namespace {

// Fixture for the contact form and the code page. The tests fill the boxes, call the pages' action
// methods directly instead of tapping, advance the clock with runFor, and then read the recorded
// message boxes, the server's request list and the screen now showing. The globals emailid and
// mobileno link the two pages: an accepted send fills them, and a form opened later shows them
// again. Some tests skip the server and hand a status and body straight to onHttpRequestCompleted,
// so that replies can be tried one at a time.
class ContactTest : public AccountServerTest {
protected:
    void SetUp() override {
        AccountServerTest::SetUp();
        // These two are globals and outlive a test. Left filled, they would pre-fill the next
        // test's form with the last accepted address and number.
        emailid.clear();
        mobileno.clear();
        kv().setString("Username", "newpupil");
    }

    // Each call opens a new scene, so a page pointer from an earlier call no longer stands for
    // what is on screen.
    ContactInfo_Page* form() {
        open(ContactInfo_Page::createScene());
        return screen<ContactInfo_Page>();
    }

    // Half a second is enough for the request and its reply. The page may have been replaced by
    // then, so callers look the screen up again instead of going on with the pointer they passed
    // in.
    void send(ContactInfo_Page* page, const std::string& email, const std::string& mobile) {
        page->emailBox()->setText(email);
        page->mobileBox()->setText(mobile);
        page->LoginAction();
        runFor(0.5);
    }
};

// The rows pin the order as well as the texts. With both boxes empty only the email box is
// reported, and a filled but malformed email is reported before the number's length is looked at.
// "ab.c" lacks the @, "a@bc" lacks the dot, and 987654321 has nine digits instead of ten.
TEST_F(ContactTest, ChecksRunInOrderBeforeAnythingIsSent) {
    struct Case {
        const char* email;
        const char* mobile;
        const char* text;
        const char* title;
    } cases[] = {
        {"", "", "Plaese Enter Email-id", "Invalid Email-id !"},
        {"a@b.c", "", "Plaese Enter Mobile No", "Invalid Mobile No!"},
        {"ab.c", "9876543210", "Plaese Enter Valid Email-id", "Invalid Email-id!"},
        {"a@bc", "9876543210", "Plaese Enter Valid Email-id", "Invalid Email-id!"},
        {"a@b.c", "987654321", "Plaese Enter Valid Mobile No", "Invalid Mobile No!"},
    };
    for (const Case& c : cases) {
        // The record grows over the whole test, so it is emptied for each row. Otherwise the count
        // of one below would fail from the second row on.
        engine::MessageBoxes::clearRecord();
        send(form(), c.email, c.mobile);
        ASSERT_EQ(boxes().size(), 1u) << c.email << " / " << c.mobile;
        EXPECT_EQ(boxes()[0].message, c.text);
        EXPECT_EQ(boxes()[0].title, c.title);
        EXPECT_TRUE(touchIsOn());
    }
    // Nothing empties the request list inside the loop, so this one check covers all the rows.
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(ContactInfo_Page::trim("  a b  "), "a b");
    // A text of nothing but spaces comes back unchanged, not as an empty string, so code that
    // calls trim can't take "not empty" to mean "has content".
    EXPECT_EQ(ContactInfo_Page::trim("   "), "   ");
}

// Walks the whole path on one server: accepted contact, wrong code, right code, subject menu. The
// globals are checked as well, since the code page and a later form rely on them.
TEST_F(ContactTest, SuccessThenCodeOpensTheSubjectMenu) {
    send(form(), "ravi@example.org", "9876543210");
    EXPECT_TRUE(hasBox("Otp Generate", "Succeeded"));
    EXPECT_EQ(emailid, "ravi@example.org");
    EXPECT_EQ(mobileno, "9876543210");
    OTP_Info* page = screen<OTP_Info>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(touchIsOn());

    // A wrong code rebuilds the page with an empty box.
    page->codeBox()->setText("000111");
    page->OTPAction();
    // Read before any time runs: the press itself switches the button off, without waiting for the
    // reply.
    EXPECT_FALSE(page->okButton()->isEnabled());
    runFor(0.5);
    EXPECT_TRUE(hasBox("Wrong Otp", "Failed"));
    OTP_Info* fresh = screen<OTP_Info>();
    ASSERT_NE(fresh, nullptr);
    // The old page has been replaced, so its pointer is only compared here and the next steps go
    // through fresh.
    EXPECT_NE(fresh, page);
    EXPECT_EQ(fresh->codeBox()->getText(), "");

    fresh->codeBox()->setText("123456");
    fresh->OTPAction();
    runFor(0.5);
    EXPECT_TRUE(hasBox("Otp Verified", "Succeeded"));
    EXPECT_EQ(engine::Harness::runningSceneName(), "MainLevelScreen");
    // The wrong code counts as a secret just like the right one, together with the number, the
    // email and the token.
    expectSecretFree({"123456", "000111", "9876543210", "ravi@example.org", kToken});
}

TEST_F(ContactTest, ATakenNumberRebuildsTheFormWithTheLastGoodTexts) {
    send(form(), "ravi@example.org", "9876543210");
    ASSERT_NE(screen<OTP_Info>(), nullptr);
    ContactInfo_Page* again = form();
    send(again, "x@y.z", "9999999999");
    EXPECT_TRUE(hasBox("Number already exist", "Failed"));
    ContactInfo_Page* rebuilt = screen<ContactInfo_Page>();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, again);
    EXPECT_EQ(rebuilt->emailBox()->getText(), "ravi@example.org");
    EXPECT_EQ(rebuilt->mobileBox()->getText(), "9876543210");
    EXPECT_TRUE(touchIsOn());
}

TEST_F(ContactTest, ResendOpensThePrefilledFormAfterItsAnimation) {
    // No send comes before this, so the globals that the contact form is filled from are set by
    // hand.
    emailid = "ravi@example.org";
    mobileno = "9876543210";
    open(OTP_Info::createScene());
    OTP_Info* page = screen<OTP_Info>();
    ASSERT_NE(page, nullptr);
    page->OTP_ResendAction();
    // The two waits bracket the change of screen: after 0.15 s the code page is still up, and by
    // 0.25 s the form has taken over.
    runFor(0.15);
    EXPECT_EQ(screen<OTP_Info>(), page);
    runFor(0.1);
    ContactInfo_Page* contact = screen<ContactInfo_Page>();
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->emailBox()->getText(), "ravi@example.org");
    EXPECT_EQ(contact->mobileBox()->getText(), "9876543210");
}

// Neither an empty code nor a lost connection rebuilds the page, so the same pointer serves
// throughout. After the network error the typed code is still in its box and both buttons work,
// which lets the user simply press again.
TEST_F(ContactTest, EmptyCodeAndNoServer) {
    mobileno = "9876543210";
    open(OTP_Info::createScene());
    OTP_Info* page = screen<OTP_Info>();
    page->OTPAction();
    runFor(0.2);
    EXPECT_TRUE(hasBox("Plaese Enter OTP", "Invalid OTP!"));
    EXPECT_TRUE(page->okButton()->isEnabled());
    stopServer();
    page->codeBox()->setText("123456");
    page->OTPAction();
    runFor(0.5);
    EXPECT_TRUE(hasBox("Please Check Your Internet Connection", "Network Error"));
    EXPECT_EQ(page->codeBox()->getText(), "123456");
    EXPECT_TRUE(page->resendButton()->isEnabled());
}

// The status outranks the body: a 500 fails even when its message says "Success". The message is
// compared with its case, so "success" under a 200 is not accepted either.
TEST_F(ContactTest, RepliesTheFormCannotUseGiveItBack) {
    struct Case {
        long status;
        const char* body;
        const char* text;
        const char* title;
    } cases[] = {
        {500, "{\"message\":\"Success\"}", "Number already exist", "Failed"},
        {200, "{\"message\":\"success\"}", "Please try again", "Failed"},
        {200, "{}", "Please try again", "Failed"},
        {200, "not json", "Please try again", "Failed"},
    };
    for (const Case& c : cases) {
        engine::MessageBoxes::clearRecord();
        ContactInfo_Page* page = form();
        // LoginAction was not called, so the touch lock of a running request is set by hand.
        // Without it the touchIsOn check below would prove nothing.
        accounts::touchOff();
        page->onHttpRequestCompleted(c.status, c.body);
        ASSERT_EQ(boxes().size(), 1u) << c.body;
        EXPECT_EQ(boxes()[0].message, c.text) << c.body;
        EXPECT_EQ(boxes()[0].title, c.title);
        EXPECT_TRUE(touchIsOn());
        runFor(0.1);
        // The page stays for these replies, unlike the taken-number reply, which builds a new
        // form.
        EXPECT_EQ(screen<ContactInfo_Page>(), page);
    }
}

// Only the message "Fail" leaves the page. An object without a known message just gives the button
// back with no box, while "[1]", valid JSON but not an object, does bring a box.
TEST_F(ContactTest, CodeRepliesByStatusAndMessage) {
    struct Case {
        long status;
        const char* body;
        const char* text;  // "" for no box
        bool staysOnPage;
    } cases[] = {
        {500, "{\"message\":\"Success\"}", "Invalid otp", true},
        {200, "{\"message\":\"maybe\"}", "", true},
        {200, "{}", "", true},
        {200, "[1]", "Please try again", true},
        {200, "{\"message\":\"Fail\"}", "Wrong Otp", false},
    };
    for (const Case& c : cases) {
        engine::MessageBoxes::clearRecord();
        open(OTP_Info::createScene());
        OTP_Info* page = screen<OTP_Info>();
        page->codeBox()->setText("777");
        // Copies the state OTPAction leaves behind, so that the check after the reply shows the
        // handler switching the button on again.
        page->okButton()->setEnabled(false);
        page->onHttpRequestCompleted(c.status, c.body);
        // Read before the clock moves, while the page is still there even in the row that replaces
        // it.
        EXPECT_TRUE(page->okButton()->isEnabled()) << c.body;
        if (*c.text) {
            ASSERT_EQ(boxes().size(), 1u) << c.body;
            EXPECT_EQ(boxes()[0].message, c.text);
        } else {
            EXPECT_TRUE(boxes().empty()) << c.body;
        }
        runFor(0.1);
        EXPECT_EQ(screen<OTP_Info>() == page, c.staysOnPage) << c.body;
    }
}

// The class name is cleared at once, but the login form arrives only between 0.45 and 0.55 s
// later.
TEST_F(ContactTest, BackForgetsTheClassNameAndOpensTheLoginForm) {
    kv().setString("classname_data", "Nursery");
    ContactInfo_Page* page = form();
    page->LogoutOkAction();
    EXPECT_EQ(kv().getString("classname_data"), "");
    runFor(0.45);
    EXPECT_EQ(screen<ContactInfo_Page>(), page);
    runFor(0.1);
    EXPECT_NE(screen<Login_Page>(), nullptr);
}

} // namespace
} // namespace account_tests
