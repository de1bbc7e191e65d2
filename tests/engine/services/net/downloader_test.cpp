/*
 * Runs Downloader against a local TestServer over real sockets and against a FakeTransport that
 * answers when told, then checks the callbacks and the files left behind. start() connects the
 * callbacks to the shared Outcome and creates the task; reports arrive later, through finish() or
 * MainQueue::drain(). The destination begins as "OLD", which tells an untouched file from a
 * replaced one. An entry count of 1 for the folder shows that no temporary file was left.
 */
#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/net/curl_transport.h"
#include "engine/services/net/downloader.h"
#include "engine/services/net/fake_transport.h"
#include "engine/services/net/http_client.h"
#include "tests/engine/services/net/test_server.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::TempFolder;
using testing_support::TestServer;

namespace {

// Collects what the callbacks report. The counts add up over several downloads, so tests that
// judge each download separately assign a new Outcome{} before starting it.
struct Outcome {
    int successes = 0;
    int errors = 0;
    int errorCode = 0;
    int internalCode = 0;
    int64_t lastTotal = 0;
    int64_t lastExpected = 0;
    int64_t deltaSum = 0;
    std::string identifier;
};

class DownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Downloads to a path outside this folder are refused, so it has to be set before a task
        // is created.
        FileUtils::getInstance().setWritablePath(dir.path());
        HttpClient::getInstance()->setTransport(std::make_shared<CurlTransport>());
        HttpClient::getInstance()->setTimeouts(2000, 5000);
        fu.writeStringToFile("OLD", dest);
        clearLoggedLines();
    }
    void TearDown() override {
        // The client goes before the queue is cleared, so that reports it may still queue while
        // closing are discarded too. The callbacks point to this fixture and must not run once the
        // test is over.
        HttpClient::destroyInstance();
        MainQueue::clear();
        AutoreleasePool::drain();
        FileUtils::getInstance().reset();
    }

    // Starts one download the way a screen does and drops the local reference.
    void start(const std::string& url, const std::string& to, Downloader::Validator validator = nullptr,
               Ref* owner = nullptr, Downloader::AddressCheck check = nullptr) {
        Downloader* d = Downloader::create();
        d->setAddressCheck(std::move(check));
        // The total is the running byte count and delta the part added since the last report;
        // expected is the full size, which the success test finds equal to the final total.
        d->setProgressCallback([this](const DownloadTask&, int64_t delta, int64_t total, int64_t expected) {
            out.deltaSum += delta;
            out.lastTotal = total;
            out.lastExpected = expected;
        });
        d->setSuccessCallback([this](const DownloadTask& t) {
            ++out.successes;
            out.identifier = t.identifier;
        });
        d->setErrorCallback([this](const DownloadTask&, int code, int internal, const std::string&) {
            ++out.errors;
            out.errorCode = code;
            out.internalCode = internal;
        });
        d->setValidator(std::move(validator));
        d->setOwner(owner);
        // The callbacks, validator, owner and address check are all in place before the task is
        // created, so no report can come too early for them.
        d->createDownloadFileTask(url, to, "");
        AutoreleasePool::drain();  // the downloader keeps itself alive
    }
    // Waits for the transfers and delivers their reports as well, so a test that calls this needs
    // no MainQueue::drain().
    void finish() { HttpClient::getInstance()->waitForCompletion(); }

    FileUtils& fu = FileUtils::getInstance();
    // Has to stay above dest, which is built from it: members are initialised in the order of
    // their declaration.
    TempFolder dir;
    std::string dest = dir / "SyllabusData.plist";
    Outcome out;
};

TEST_F(DownloaderTest, SuccessReplacesTheDestinationAndReportsProgress) {
    TestServer server;
    start(server.url("/file"), dest);
    finish();
    EXPECT_EQ(out.successes, 1);
    EXPECT_EQ(out.errors, 0);
    EXPECT_EQ(fu.getStringFromFile(dest), testing_support::fileBody());
    EXPECT_EQ(out.lastTotal, static_cast<int64_t>(testing_support::fileBody().size()));
    EXPECT_EQ(out.lastExpected, out.lastTotal);
    // The deltas add up to the final total, so no bytes are reported twice or left out.
    EXPECT_EQ(out.deltaSum, out.lastTotal);
    EXPECT_EQ(dir.entries().size(), 1u);  // no temporary file left
}

TEST_F(DownloaderTest, FailuresLeaveTheOldFileIntact) {
    TestServer server;
    int deadPort;
    {
        // Starting a server and letting it go out of scope yields a port where nothing listens any
        // more, which the "no server" row needs.
        TestServer gone;
        deadPort = gone.port();
    }
    auto rejectAll = [](const std::string&, const DownloadTask&) { return false; };
    struct Row {
        const char* what;
        std::string url;
        std::string to;
        Downloader::Validator validator;
        int code;
        // For kErrorHttpStatus this repeats the status, such as 404. The value -1 marks the two
        // network rows, whose internal code is not compared.
        int internal;
    } rows[] = {
        {"404", server.url("/missing"), dest, nullptr, Downloader::kErrorHttpStatus, 404},
        {"500", server.url("/fail"), dest, nullptr, Downloader::kErrorHttpStatus, 500},
        {"cut short", server.url("/cut"), dest, nullptr, Downloader::kErrorNetwork, -1},
        {"no server", "http://127.0.0.1:" + std::to_string(deadPort) + "/f", dest, nullptr, Downloader::kErrorNetwork, -1},
        {"validator refuses", server.url("/file"), dest, rejectAll, Downloader::kErrorInvalid, 0},
        {"not http", "file:///etc/passwd", dest, nullptr, Downloader::kErrorRefused, 0},
        {"outside the writable folder", server.url("/file"), dir / "../escape.plist", nullptr, Downloader::kErrorRefused, 0},
        {"absolute elsewhere", server.url("/file"), "/tmp/escape.plist", nullptr, Downloader::kErrorRefused, 0},
        {"empty file name: the folder itself", server.url("/file"), dir.path(), nullptr, Downloader::kErrorRefused, 0},
    };
    for (Row& r : rows) {
        SCOPED_TRACE(r.what);
        out = Outcome{};
        start(r.url, r.to, r.validator);
        // This covers refusals too: a caller gets them later through the error callback, just like
        // a failed transfer.
        EXPECT_EQ(out.errors, 0);  // reports never come inside the call
        finish();
        EXPECT_EQ(out.successes, 0);
        EXPECT_EQ(out.errors, 1);
        EXPECT_EQ(out.errorCode, r.code);
        if (r.internal >= 0) {
            EXPECT_EQ(out.internalCode, r.internal);
        }
        // Checked for the rows aimed at another path as well, since dest must survive those
        // attempts too.
        EXPECT_EQ(fu.getStringFromFile(dest), "OLD");
        EXPECT_EQ(dir.entries().size(), 1u);
    }
    EXPECT_FALSE(fu.isFileExist(dir.path() + "../escape.plist"));
}

TEST_F(DownloaderTest, DownloadsPastTheCapFailAndLeaveNoTemporary) {
    TestServer server;
    // Lowers the limit to 1 MiB, or 1,048,576 bytes. The next line reads a fresh HttpSettings, so
    // it sees the default of 32 MiB and not this value.
    HttpClient::getInstance()->setMaxDownloadBytes(1u << 20);
    EXPECT_EQ(HttpSettings{}.maxDownloadBytes, 32u << 20);
    for (const char* path : {"/huge", "/endless"}) {
        SCOPED_TRACE(path);
        out = Outcome{};
        clearLoggedLines();
        start(server.url(path), dest);
        finish();
        EXPECT_EQ(out.successes, 0);
        EXPECT_EQ(out.errors, 1);
        EXPECT_EQ(out.errorCode, Downloader::kErrorNetwork);
        // Progress must not report more than the cap, even though the server offers more than
        // that.
        EXPECT_LE(out.lastTotal, int64_t{1} << 20);
        EXPECT_TRUE(logContains("download: failed (reply too large)"));
        EXPECT_EQ(fu.getStringFromFile(dest), "OLD");
        EXPECT_EQ(dir.entries().size(), 1u);
    }
    // A file within the cap still arrives.
    out = Outcome{};
    start(server.url("/file"), dest);
    finish();
    EXPECT_EQ(out.successes, 1);
}

// A trickled file fails as any cut download once it stays below the low-speed limit
// for the window (1 s here); the trickle would end in 4 s.
TEST_F(DownloaderTest, ATrickledDownloadEndsAtTheLowSpeedLimit) {
    TestServer server;
    // Changes a copy of the settings in force instead of starting from fresh defaults, so the
    // other values stay as they are.
    HttpSettings s = HttpClient::getInstance()->getSettings();
    s.lowSpeedWindowSeconds = 1;
    HttpClient::getInstance()->setSettings(s);
    start(server.url("/trickle"), dest);
    finish();
    EXPECT_EQ(out.successes, 0);
    EXPECT_EQ(out.errors, 1);
    EXPECT_EQ(out.errorCode, Downloader::kErrorNetwork);
    // Having fewer bytes than the whole trickle proves that the transfer was cut and did not
    // simply come to its end.
    EXPECT_LT(out.lastTotal, static_cast<int64_t>(TestServer::kTrickleBytes));
    EXPECT_TRUE(logContains("download: failed (timed out)"));
    EXPECT_EQ(fu.getStringFromFile(dest), "OLD");
    EXPECT_EQ(dir.entries().size(), 1u);
    server.stop();
}

// https anywhere, plain http only to this machine: the rule the app hands in.
bool secureOrLocal(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://127.0.0.1:", 0) == 0 ||
           url.rfind("http://127.0.0.1/", 0) == 0;
}

TEST_F(DownloaderTest, EveryRedirectHopIsJudgedBeforeItIsFollowed) {
    // The row from https to loopback http is refused although secureOrLocal accepts both
    // addresses. Leaving https for http is therefore judged by the download code itself, in
    // addition to the rule handed in.
    struct Row {
        const char* what;
        std::string source;
        std::vector<std::string> redirects;  // where each reply points, in order
        // The source counts as the first hop, so five redirects make 6 jobs. With six redirects
        // the last is not followed: the count stays at 6 and the download ends with kErrorNetwork.
        size_t jobs;                         // hops sent to the transport
        int errorCode;                       // 0: the file arrives
    } rows[] = {
        {"https to https", "https://a.example/f", {"https://b.example/f"}, 2, 0},
        {"loopback to loopback", "http://127.0.0.1/f", {"http://127.0.0.1:81/g"}, 2, 0},
        {"http to https", "http://127.0.0.1/f", {"https://b.example/f"}, 2, 0},
        {"https to plain http elsewhere", "https://a.example/f", {"http://b.example/f"}, 1, Downloader::kErrorRefused},
        {"https to loopback http: a downgrade", "https://a.example/f", {"http://127.0.0.1/f"}, 1,
         Downloader::kErrorRefused},
        {"loopback to plain http elsewhere", "http://127.0.0.1/f", {"http://b.example/f"}, 1,
         Downloader::kErrorRefused},
        {"a later hop downgrades", "https://a.example/f", {"https://b.example/f", "http://c.example/f"}, 2,
         Downloader::kErrorRefused},
        {"to another scheme", "https://a.example/f", {"file:///etc/passwd"}, 1, Downloader::kErrorRefused},
        {"plain http elsewhere at the source", "http://b.example/f", {}, 0, Downloader::kErrorRefused},
        {"five redirects", "https://a.example/0", {"https://a.example/1", "https://a.example/2", "https://a.example/3",
                                                    "https://a.example/4", "https://a.example/5"}, 6, 0},
        {"six redirects", "https://a.example/0", {"https://a.example/1", "https://a.example/2", "https://a.example/3",
                                                   "https://a.example/4", "https://a.example/5", "https://a.example/6"},
         6, Downloader::kErrorNetwork},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A new transport for each row makes the job numbers start at 0 again.
        auto fake = std::make_shared<FakeTransport>();
        HttpClient::getInstance()->setTransport(fake);
        out = Outcome{};
        start(r.source, dest, nullptr, nullptr, secureOrLocal);
        MainQueue::drain();
        // Job number hop is answered with the redirect of the same number, and the drain lets the
        // follow-up job appear before the next round. The bound on count() avoids answering a job
        // that was not sent if a hop is refused earlier than the row expects.
        for (size_t hop = 0; hop < r.redirects.size() && hop < fake->count(); ++hop) {
            fake->redirect(hop, 302, r.redirects[hop]);
            MainQueue::drain();
        }
        ASSERT_EQ(fake->count(), r.jobs);
        for (size_t hop = 1; hop < fake->count(); ++hop) EXPECT_EQ(fake->job(hop).url, r.redirects[hop - 1]);
        // A job is still waiting here when each redirect was accepted, and it then delivers the
        // file. After a refusal there is none left to answer.
        if (fake->unanswered() == 1) {
            fake->reply(fake->count() - 1, 200, "NEW");
            MainQueue::drain();
        }
        EXPECT_EQ(fake->unanswered(), 0u);
        EXPECT_EQ(out.successes, r.errorCode == 0 ? 1 : 0);
        EXPECT_EQ(out.errors, r.errorCode == 0 ? 0 : 1);
        EXPECT_EQ(out.errorCode, r.errorCode);
        EXPECT_EQ(fu.getStringFromFile(dest), r.errorCode == 0 ? "NEW" : "OLD");
        EXPECT_EQ(dir.entries().size(), 1u);
        // A row that succeeds leaves "NEW" behind, so the old content is put back for the next
        // one.
        fu.writeStringToFile("OLD", dest);
    }
}

TEST_F(DownloaderTest, RedirectsOverTheWireAreFollowedOnlyWhereTheRuleAllows) {
    TestServer server;
    start(server.url("/hop2"), dest, nullptr, nullptr, secureOrLocal);
    finish();  // each hop is a follow-up job
    EXPECT_EQ(out.successes, 1);
    EXPECT_EQ(fu.getStringFromFile(dest), testing_support::fileBody());

    for (const char* path : {"/away", "/loop"}) {
        SCOPED_TRACE(path);
        fu.writeStringToFile("OLD", dest);
        out = Outcome{};
        // Empties the log for each path, so the address check below concerns this download alone.
        clearLoggedLines();
        start(server.url(path), dest, nullptr, nullptr, secureOrLocal);
        finish();
        EXPECT_EQ(out.successes, 0);
        EXPECT_EQ(out.errors, 1);
        EXPECT_EQ(fu.getStringFromFile(dest), "OLD");
        EXPECT_EQ(dir.entries().size(), 1u);
        EXPECT_FALSE(logContains("example.invalid"));  // the server's addresses stay out of the log
    }
}

TEST_F(DownloaderTest, ReportsAfterTheOwnerIsGoneAreDropped) {
    TestServer server;
    auto* screen = new Ref();
    start(server.url("/file"), dest, nullptr, screen);
    // This is the sole reference, so the owner is gone before finish() can deliver the report.
    screen->release();
    finish();
    EXPECT_EQ(out.successes + out.errors, 0);
    // More than the callbacks is dropped: the new file is not put in place either, and its
    // temporary is removed.
    EXPECT_EQ(fu.getStringFromFile(dest), "OLD");
    EXPECT_EQ(dir.entries().size(), 1u);
}

TEST_F(DownloaderTest, ScriptedTransportDrivesProgressSuccessAndCuts) {
    auto fake = std::make_shared<FakeTransport>();
    HttpClient::getInstance()->setTransport(fake);
    start("https://server/tobbleApp/uploads/P.plist", dest);
    ASSERT_EQ(fake->count(), 1u);
    EXPECT_EQ(fake->job(0).kind, TransferJob::Kind::Download);
    // The transfer writes to a path other than dest, which is what lets a failed download leave
    // the old file alone.
    EXPECT_NE(fake->job(0).filePath, dest);
    // Reports 4 of 10 bytes for job 0. The numbers reach the callback in the drain that follows.
    fake->progress(0, 4, 10);
    MainQueue::drain();
    EXPECT_EQ(out.lastTotal, 4);
    EXPECT_EQ(out.lastExpected, 10);
    fake->reply(0, 200, "NEW");
    MainQueue::drain();
    EXPECT_EQ(out.successes, 1);
    EXPECT_EQ(fu.getStringFromFile(dest), "NEW");

    start("https://server/x", dest);
    // The transport keeps answered jobs in its list, so the second download is job 1. Its partial
    // text must not replace the "NEW" written by the first.
    fake->cutShort(1, "PARTIAL");
    MainQueue::drain();
    EXPECT_EQ(out.errors, 1);
    EXPECT_EQ(fu.getStringFromFile(dest), "NEW");
    EXPECT_EQ(dir.entries().size(), 1u);
}

} // namespace
