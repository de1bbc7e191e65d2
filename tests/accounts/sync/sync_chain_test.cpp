// The sync chain on a scripted network: the order of its transfers, what each
// answer leads to, the progress file after a failed upload, downloads that must
// not replace files, names from the server, and the routing at its end.
#include "accounts/sync/sync_chain.h"
#include "tests/support/temp_folder.h"
#include "accounts/sync/sync_flags.h"
#include "accounts/sync/sync_route.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/base/settings.h"
#include "engine/input/message_box.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/net/fake_transport.h"
#include "engine/services/net/http_client.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/services_reset.h"
#include "engine/services/store/user_default.h"
#include "engine/testing/harness.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace accounts {
namespace {

// Runs the sync chain against a fake transport that the tests answer by hand, one transfer at a
// time. The chain fetches the account file, uploads the local progress file if there is one,
// fetches the server's copy, then the pictures, and ends by opening the next screen. Its timers
// sit on a host layer in a running scene, and its results come back through three hooks that the
// fixture counts. Transfers are numbered from zero in the order they start and the numbers run on
// within a test, so loops work with an offset. The last test checks the routing function alone,
// without any of this.
constexpr char kBase[] = "http://127.0.0.1:8765/";
constexpr char kFileUrl[] = "http://127.0.0.1:8765/tobbleApp/ffffffffffffffff/syllabus.plist";
// A dictionary with one entry is enough to be accepted as a syllabus; an empty one is refused, as
// a later test shows.
constexpr char kSyllabus[] =
    "<plist version=\"1.0\"><dict><key>Subject</key><dict/></dict></plist>";
// The local copy holds worksheet 7 and the server's copy worksheet 9, so reading the file back
// tells which of them won.
constexpr char kPlayed[] =
    "<plist version=\"1.0\"><dict><key>Worksheet7</key><dict><key>ID</key><integer>7</integer></dict></dict></plist>";
constexpr char kServerCopy[] =
    "<plist version=\"1.0\"><dict><key>Worksheet9</key><dict><key>ID</key><integer>9</integer></dict></dict></plist>";

class SyncChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Harness::resetAll();
        ASSERT_TRUE(m_folder.made());
        m_dir = m_folder.dir();
        engine::resetServices({m_dir + "/", true, true, 1});
        fake = std::dynamic_pointer_cast<engine::FakeTransport>(engine::HttpClient::getInstance()->sharedTransport());
        ASSERT_TRUE(fake);
        engine::Settings::clear();
        engine::Settings::set("server_url", kBase);
        engine::KeyValueStore& kv = engine::UserDefault::getInstance();
        // The values a login would have stored. The chain takes its addresses, file names and user
        // id from here, so tests change them before they call start().
        kv.setString("FileUrl", kFileUrl);
        kv.setString("FileName", "syllabus.plist");
        kv.setString("userType", "student");
        kv.setString("UserId", "1001");
        kv.setString("profilePic", "http://127.0.0.1:8765/tobbleApp/pictures/profile_1001");
        kv.setString("SchoolLogo", "http://127.0.0.1:8765/tobbleApp/pictures/school_logo");
        kv.setString("SchoolName", "Sunny Hill School");
        studentName = "Asha";
        engine::MessageBoxes::clearRecord();
        engine::clearLoggedLines();

        engine::Scene* scene = engine::Scene::create();
        // The chain's timers run on this layer, so it must be in the running scene for the waits
        // to pass.
        host = engine::Layer::create();
        scene->addChild(host);
        engine::Director::getInstance()->runWithScene(scene);
        engine::Harness::step(1);
    }

    void TearDown() override {
        // Transfers left open keep their downloaders: end them for a released screen.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        engine::Harness::step(2);
        // Goes after the screen and before the open transfers are ended, so that their reports
        // find neither.
        chain.reset();
        for (size_t i = 0; i < fake->count(); ++i) fake->noConnection(i);
        engine::Harness::step(2);
        engine::Harness::resetAll();
        // The client goes once its transfers have ended, and the queue is emptied after it, so no
        // report is left for the next test.
        engine::HttpClient::destroyInstance();
        engine::MainQueue::clear();
        engine::Settings::clear();
        engine::resetServices();
    }

    // Replaces any earlier chain and steps once, so that the account file's transfer, if its
    // address is allowed, has started when this returns. The counters are not reset.
    void start(const SyncVariant& variant, AccountFileKind kind = AccountFileKind::Syllabus) {
        host->unscheduleAllCallbacks();  // an earlier chain's timers must not outlive it
        chain = std::make_unique<SyncChain>(
            host, variant,
            SyncChain::Hooks{[this] { ++refills; }, [this] { ++opened; }, [this] { ++freshScreens; }});
        chain->startAccountFile(kind);
        engine::Harness::step(1);
    }

    // Answers transfer `i` and lets its report arrive.
    void answer(size_t i, long status, const std::string& body = "") {
        // A failed assertion leaves this helper but not the calling test, which goes on with its
        // next line.
        ASSERT_LT(i, fake->count());
        fake->reply(i, status, body);
        engine::Harness::step(2);
    }

    void runFor(double seconds) { engine::Harness::advanceTo(engine::Harness::now() + seconds); }

    [[nodiscard]] std::string path(const std::string& name) const { return m_dir + "/" + name; }
    [[nodiscard]] std::string progressPath() const { return path("PlayedWorksheetDataOfUser1001.plist"); }
    [[nodiscard]] static std::string read(const std::string& p) {
        return engine::FileUtils::getInstance().getStringFromFile(p);
    }
    [[nodiscard]] static bool endsWith(const std::string& s, const std::string& tail) {
        // The size check must come first: for a text of 1 and a tail of 3 characters the
        // subtraction would wrap to a huge offset, and compare would throw.
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }

    std::shared_ptr<engine::FakeTransport> fake;
    // Owned by the scene, so it is not to be used once the scene has been replaced.
    engine::Layer* host = nullptr;
    std::unique_ptr<SyncChain> chain;
    // Hook calls since the test began, over all chains it started; a loop that needs a count per
    // case has to reset it.
    int refills = 0;
    int opened = 0;
    int freshScreens = 0;

private:
    testing_support::TempFolder m_folder{"account-sync-test"};
    std::string m_dir;
};

TEST_F(SyncChainTest, AccountFileUploadDownloadPictureThenRoute) {
    // The file must exist before the chain starts, because its presence decides between an upload
    // and a plain wait.
    ASSERT_TRUE(engine::FileUtils::getInstance().writeStringToFile(kPlayed, progressPath()));
    start(kLoginFormSync);
    ASSERT_EQ(fake->count(), 1u);
    EXPECT_EQ(fake->job(0).url, kFileUrl);
    answer(0, 200, kSyllabus);
    EXPECT_EQ(read(path("syllabus.plist")), kSyllabus);

    ASSERT_EQ(fake->count(), 2u) << "the upload follows at once";
    const engine::TransferJob& upload = fake->job(1);
    EXPECT_TRUE(upload.post);
    EXPECT_EQ(upload.url, std::string(kBase) + "tobbleApp/uploads/movefile.php");
    EXPECT_NE(upload.body.find("filename=\"PlayedWorksheetDataOfUser1001.plist\""), std::string::npos);
    EXPECT_NE(upload.body.find(kPlayed), std::string::npos);
    answer(1, 200, "ok");
    EXPECT_TRUE(engine::logContains("OK "));

    // The checks at 1.9 and 2.1 seconds bracket the wait of two seconds between the upload's
    // answer and the next download.
    runFor(1.9);
    EXPECT_EQ(fake->count(), 2u) << "two seconds after the upload's answer";
    runFor(0.2);
    ASSERT_EQ(fake->count(), 3u);
    EXPECT_EQ(fake->job(2).url, std::string(kBase) + "tobbleApp/uploads/PlayedWorksheetDataOfUser1001.plist");
    // The refill hook has been called once by the time the download of the progress file starts.
    EXPECT_EQ(refills, 1);
    answer(2, 200, kServerCopy);
    // After a successful upload the server's copy replaces the local file.
    EXPECT_EQ(read(progressPath()), kServerCopy);

    ASSERT_EQ(fake->count(), 4u);
    EXPECT_EQ(fake->job(3).url, "http://127.0.0.1:8765/tobbleApp/pictures/profile_1001");
    // The picture's name is built from the user id, 1001, and not from the address it comes from.
    EXPECT_EQ(chain->downloadPath(), path("ProfilePicOfUser1001.jpg"));
    // The next screen waits for the picture's answer and does not open while it is still loading.
    EXPECT_EQ(opened, 0);
    answer(3, 200, "picture bytes");
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(iscomplete);
    EXPECT_FALSE(iserror);
}

TEST_F(SyncChainTest, AFailedUploadKeepsTheLocalProgressFile) {
    // Holds progress that exists nowhere else once the upload fails, so overwriting it would lose
    // the pupil's work.
    ASSERT_TRUE(engine::FileUtils::getInstance().writeStringToFile(kPlayed, progressPath()));
    start(kLoginFormSync);
    answer(0, 200, kSyllabus);
    answer(1, 500, "");
    EXPECT_TRUE(engine::logContains("failed "));
    runFor(2.1);
    // No download of the server's older copy: the next transfer is the picture.
    ASSERT_EQ(fake->count(), 3u);
    EXPECT_EQ(fake->job(2).url, "http://127.0.0.1:8765/tobbleApp/pictures/profile_1001");
    EXPECT_EQ(read(progressPath()), kPlayed);
    answer(2, 404);
    // A picture that cannot be fetched does not hold the user up: the screen opens all the same
    // and the failure shows in iserror.
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(iserror);
}

TEST_F(SyncChainTest, NoLocalFileWaitsThenWritesAnEmptyOneWhenTheServerHasNone) {
    struct Case {
        const SyncVariant* variant;
        // Seconds between the account file's answer and the progress download when there is
        // nothing to upload. It differs by variant, and so does the name of the progress file.
        double wait;
        const char* progressName;
    } cases[] = {{&kLoginFormSync, 1.0, "PlayedWorksheetDataOfUser1001.plist"},
                 {&kPupilListSync, 2.0, "PlayedWorksheetDataAtSchool1001.plist"}};
    for (const Case& c : cases) {
        // With a file in place the chain would upload it first, and the counts below would be off
        // by one.
        std::filesystem::remove(path(c.progressName));
        // Transfers of the case before stay in the list. The first case uses numbers 0 to 2, so
        // the second starts at 3.
        const size_t first = fake->count();
        start(*c.variant);
        answer(first, 200, kSyllabus);
        runFor(c.wait - 0.1);
        EXPECT_EQ(fake->count(), first + 1) << "no upload, only the wait";
        runFor(0.2);
        ASSERT_EQ(fake->count(), first + 2);
        EXPECT_TRUE(endsWith(fake->job(first + 1).url, std::string("uploads/") + c.progressName));
        // A 404 here means that the server has no progress for this user yet. The chain then
        // writes an empty file and goes on, without treating it as an error.
        answer(first + 1, 404);
        EXPECT_TRUE(engine::readPlistDictionary(path(c.progressName)).empty());
        EXPECT_TRUE(std::filesystem::exists(path(c.progressName)));
        EXPECT_EQ(fake->count(), first + 3) << "on to the pictures";
    }
}

TEST_F(SyncChainTest, AnAccountFileThatIsNotWhatItShouldBeReplacesNothing) {
    struct Case {
        // Decides what a valid file is: a syllabus must be a dictionary with something in it, a
        // pupil list must be an array. An empty array is a valid list, while an empty dictionary
        // is no syllabus.
        AccountFileKind kind;
        long status;
        const char* body;
        // Ends the transfer partway through the body, so that status 200 alone does not make the
        // file count as complete.
        bool cut;
        bool kept;
    } cases[] = {
        {AccountFileKind::Syllabus, 200, kSyllabus, false, true},
        {AccountFileKind::Syllabus, 200, "<html>oops</html>", false, false},
        {AccountFileKind::Syllabus, 200, "<plist version=\"1.0\"><array/></plist>", false, false},
        {AccountFileKind::Syllabus, 200, "<plist version=\"1.0\"><dict/></plist>", false, false},
        {AccountFileKind::PupilList, 200, "<plist version=\"1.0\"><array/></plist>", false, true},
        {AccountFileKind::PupilList, 200, kSyllabus, false, false},
        {AccountFileKind::Syllabus, 404, kSyllabus, false, false},
        {AccountFileKind::Syllabus, 200, kSyllabus, true, false},
    };
    for (const Case& c : cases) {
        // Both kinds are written under the stored file name, so this marker serves every case:
        // anything other than "old" means that the file was replaced.
        engine::FileUtils::getInstance().writeStringToFile("old", path("syllabus.plist"));
        engine::MessageBoxes::clearRecord();
        freshScreens = 0;
        const size_t i = fake->count();
        start(kLoginFormSync, c.kind);
        if (c.cut) {
            fake->cutShort(i, "<plist");
            engine::Harness::step(2);
        } else {
            answer(i, c.status, c.body);
        }
        EXPECT_EQ(read(path("syllabus.plist")) != "old", c.kept) << c.body;
        // A refused file leads to one fresh screen together with one error box; an accepted one
        // leads to neither.
        EXPECT_EQ(freshScreens, c.kept ? 0 : 1) << c.body;
        if (!c.kept) {
            ASSERT_EQ(engine::MessageBoxes::record().size(), 1u);
            EXPECT_EQ(engine::MessageBoxes::record()[0],
                      (engine::MessageBoxRecord{"Download error please try again.", "Error"}));
        }
    }
}

// The server address rule holds for the account file's address and every redirect
// on the way to it; allow_insecure lifts it for plain http, never for a downgrade.
TEST_F(SyncChainTest, AFileAddressOrRedirectTheAddressRuleRefusesEndsInTheDownloadError) {
    struct Case {
        const char* what;
        // The stored address that the chain starts from. Without the setting, plain http passes
        // for the local machine alone.
        const char* fileUrl;
        const char* redirect;  // where the first reply points; nullptr: none
        bool allowInsecure;
        bool kept;
    } cases[] = {
        {"plain http elsewhere", "http://files.example.org/tobbleApp/ff/syllabus.plist", nullptr, false, false},
        {"plain http elsewhere, allowed", "http://files.example.org/tobbleApp/ff/syllabus.plist", nullptr, true, true},
        {"https", "https://files.example.org/tobbleApp/ff/syllabus.plist", nullptr, false, true},
        {"loopback to loopback", kFileUrl, "http://localhost:8766/syllabus.plist", false, true},
        {"loopback to plain http elsewhere", kFileUrl, "http://files.example.org/syllabus.plist", false, false},
        {"https to https", "https://a.example.org/s.plist", "https://b.example.org/s.plist", false, true},
        {"https to plain http", "https://a.example.org/s.plist", "http://b.example.org/s.plist", true, false},
        {"https to loopback http", "https://a.example.org/s.plist", "http://127.0.0.1:8765/s.plist", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Settings last from case to case, so the value is written each time, the "0" included.
        engine::Settings::set("allow_insecure", c.allowInsecure ? "1" : "0");
        engine::UserDefault::getInstance().setString("FileUrl", c.fileUrl);
        engine::FileUtils::getInstance().writeStringToFile("old", path("syllabus.plist"));
        engine::MessageBoxes::clearRecord();
        const size_t first = fake->count();
        start(kLoginFormSync);
        // A refused first address starts no transfer, so there is nothing to redirect. The two
        // loopback cases and the three https redirects do get this far.
        if (c.redirect && fake->count() > first) {
            fake->redirect(first, 302, c.redirect);
            engine::Harness::step(2);
        }
        // Answers the newest transfer, be it the first one or the one an allowed redirect led to.
        // After a refusal nothing is waiting, and the file must stay "old".
        if (fake->count() > first && fake->unanswered() > 0) answer(fake->count() - 1, 200, kSyllabus);
        EXPECT_EQ(read(path("syllabus.plist")) != "old", c.kept);
        if (!c.kept) {
            ASSERT_EQ(engine::MessageBoxes::record().size(), 1u);
            EXPECT_EQ(engine::MessageBoxes::record()[0],
                      (engine::MessageBoxRecord{"Download error please try again.", "Error"}));
        }
        // Neither the stored addresses nor the redirect targets may appear in the log, whether
        // they were accepted or not.
        EXPECT_FALSE(engine::logContains("example.org"));
        // Besides ending them cleanly, this keeps unanswered() at zero for the next case, whose
        // check would otherwise count leftovers.
        for (size_t i = first; i < fake->count(); ++i) fake->noConnection(i);  // the chain's later transfers
        engine::Harness::step(2);
    }
}

TEST_F(SyncChainTest, PupilListPicturesTakeSafeNamesAndNoFileScheme) {
    engine::KeyValueStore& kv = engine::UserDefault::getInstance();
    kv.setString("userType", "teacher");
    // Slashes and spaces turn into underscores and dots stay, so the name cannot lead out of the
    // folder. The last slash and the suffix's own underscore together give the double one before
    // "logo.jpg".
    kv.setString("SchoolName", "../../etc/Evil School/");
    // A local file address must not be copied in as if it were a picture.
    kv.setString("profilePic", "file:///etc/passwd");
    studentName = "../../Evil";
    start(kPupilListSync);
    answer(0, 200, kSyllabus);
    // There is no local progress file, so the pupil list's wait of two seconds passes before
    // transfer 1 asks for the server's copy.
    runFor(2.1);
    answer(1, 200, kServerCopy);
    // Set once the progress file is settled, before any picture has arrived.
    EXPECT_TRUE(islogincomplete);
    EXPECT_EQ(read(path("PlayedWorksheetDataAtSchool1001.plist")), kServerCopy);

    // For the pupil list the school's logo comes before the pupil's picture.
    ASSERT_EQ(fake->count(), 3u);
    EXPECT_EQ(chain->downloadPath(), path(".._.._etc_Evil_School__logo.jpg"));
    // The path is stored when the download starts, not when it succeeds; the answer comes a line
    // later.
    EXPECT_EQ(kv.getString("schoolLogoPicFile"), path(".._.._etc_Evil_School__logo.jpg"));
    answer(2, 200, "logo bytes");
    EXPECT_TRUE(std::filesystem::exists(path(".._.._etc_Evil_School__logo.jpg")));
    // The pupil's picture address is no http(s) address: refused without a transfer.
    engine::Harness::step(2);
    EXPECT_EQ(fake->count(), 3u);
    // This path is stored although no file was written, so code that shows the picture has to
    // allow for it being absent.
    EXPECT_EQ(kv.getString("profilePicFile"), path(".._.._Evil_logo.jpg"));
    EXPECT_FALSE(std::filesystem::exists(path(".._.._Evil_logo.jpg")));
    EXPECT_EQ(opened, 1);
    for (const engine::LogLine& line : engine::loggedLines()) {
        // The search text fits the pupil's picture name but not the school logo's, whose name ends
        // differently.
        EXPECT_EQ(line.text.find("Evil_logo"), std::string::npos) << "the pupil's name stays out: " << line.text;
        EXPECT_EQ(line.text.find("/etc/passwd"), std::string::npos) << line.text;
    }
}

TEST_F(SyncChainTest, AReleasedScreenGetsNoReports) {
    start(kLoginFormSync);
    // Leaves the account file's transfer open on purpose, then releases the screen before the
    // chain, in the same order as the tear-down.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    engine::Harness::step(2);
    chain.reset();
    fake->reply(0, 200, kSyllabus);
    engine::Harness::step(2);
    // A chain still at work would have started the progress file's transfer, or its wait, after
    // this valid syllabus; no second transfer and no hook call may follow.
    EXPECT_EQ(fake->count(), 1u);
    EXPECT_EQ(opened + freshScreens, 0);
}

// The order of the checks matters: the first row meets all three conditions, and the version wins
// over the teacher and the first login.
TEST(SyncRoute, OutdatedFirstThenTeacherThenFirstLogin) {
    struct Case {
        // A target above the device's version means out of date, as with 1.0 against 1.1. An equal
        // or lower target passes, and so does 0.0.
        float device, target;
        const char* userType;
        const char* firstlogin;
        SyncRoute want;
    } cases[] = {
        {1.0f, 1.1f, "teacher", "yes", SyncRoute::OutOfDate},
        {1.0f, 1.0f, "teacher", "yes", SyncRoute::PupilList},
        {1.0f, 0.0f, "Teacher", "yes", SyncRoute::ContactForm},
        {1.0f, 0.0f, "student", "yes", SyncRoute::ContactForm},
        {1.0f, 0.0f, "student", "Yes", SyncRoute::SubjectMenu},
        {2.0f, 1.5f, "student", "no", SyncRoute::SubjectMenu},
    };
    // Both texts are compared with case. "Teacher" is not taken for a teacher and falls through to
    // the first-login check, giving the contact form; "Yes" is not "yes" and gives the subject
    // menu.
    for (const Case& c : cases)
        EXPECT_EQ(loginFormRoute(c.device, c.target, c.userType, c.firstlogin), c.want) << c.userType << c.firstlogin;
}

} // namespace
} // namespace accounts
