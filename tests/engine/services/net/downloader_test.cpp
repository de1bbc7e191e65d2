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
        FileUtils::getInstance().setWritablePath(dir.path());
        HttpClient::getInstance()->setTransport(std::make_shared<CurlTransport>());
        HttpClient::getInstance()->setTimeouts(2000, 5000);
        fu.writeStringToFile("OLD", dest);
        clearLoggedLines();
    }
    void TearDown() override {
        HttpClient::destroyInstance();
        MainQueue::clear();
        AutoreleasePool::drain();
        FileUtils::getInstance().reset();
    }

    // Starts one download the way a screen does and drops the local reference.
    void start(const std::string& url, const std::string& to, Downloader::Validator validator = nullptr,
               Ref* owner = nullptr) {
        Downloader* d = Downloader::create();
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
        d->createDownloadFileTask(url, to, "");
        AutoreleasePool::drain();  // the downloader keeps itself alive
    }
    void finish() { HttpClient::getInstance()->waitForCompletion(); }

    FileUtils& fu = FileUtils::getInstance();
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
    EXPECT_EQ(out.deltaSum, out.lastTotal);
    EXPECT_EQ(dir.entries().size(), 1u);  // no temporary file left
}

TEST_F(DownloaderTest, FailuresLeaveTheOldFileIntact) {
    TestServer server;
    int deadPort;
    {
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
        EXPECT_EQ(out.errors, 0);  // reports never come inside the call
        finish();
        EXPECT_EQ(out.successes, 0);
        EXPECT_EQ(out.errors, 1);
        EXPECT_EQ(out.errorCode, r.code);
        if (r.internal >= 0) {
            EXPECT_EQ(out.internalCode, r.internal);
        }
        EXPECT_EQ(fu.getStringFromFile(dest), "OLD");
        EXPECT_EQ(dir.entries().size(), 1u);
    }
    EXPECT_FALSE(fu.isFileExist(dir.path() + "../escape.plist"));
}

TEST_F(DownloaderTest, DownloadsPastTheCapFailAndLeaveNoTemporary) {
    TestServer server;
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

TEST_F(DownloaderTest, ReportsAfterTheOwnerIsGoneAreDropped) {
    TestServer server;
    auto* screen = new Ref();
    start(server.url("/file"), dest, nullptr, screen);
    screen->release();
    finish();
    EXPECT_EQ(out.successes + out.errors, 0);
    EXPECT_EQ(fu.getStringFromFile(dest), "OLD");
    EXPECT_EQ(dir.entries().size(), 1u);
}

TEST_F(DownloaderTest, ScriptedTransportDrivesProgressSuccessAndCuts) {
    auto fake = std::make_shared<FakeTransport>();
    HttpClient::getInstance()->setTransport(fake);
    start("https://server/tobbleApp/uploads/P.plist", dest);
    ASSERT_EQ(fake->count(), 1u);
    EXPECT_EQ(fake->job(0).kind, TransferJob::Kind::Download);
    EXPECT_NE(fake->job(0).filePath, dest);
    fake->progress(0, 4, 10);
    MainQueue::drain();
    EXPECT_EQ(out.lastTotal, 4);
    EXPECT_EQ(out.lastExpected, 10);
    fake->reply(0, 200, "NEW");
    MainQueue::drain();
    EXPECT_EQ(out.successes, 1);
    EXPECT_EQ(fu.getStringFromFile(dest), "NEW");

    start("https://server/x", dest);
    fake->cutShort(1, "PARTIAL");
    MainQueue::drain();
    EXPECT_EQ(out.errors, 1);
    EXPECT_EQ(fu.getStringFromFile(dest), "NEW");
    EXPECT_EQ(dir.entries().size(), 1u);
}

} // namespace
