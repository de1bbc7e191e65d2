// Account requests through the engine's HTTP client (libcurl) to the local account
// server on 127.0.0.1: addresses, request data on GET, the upload, and a failed
// request whose log holds no secret.
#include "core/protocol/http_request_of.h"
#include "core/protocol/login_reply.h"
#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/base/ref.h"
#include "engine/services/net/curl_transport.h"
#include "engine/services/net/http_client.h"
#include "tests/support/temp_folder.h"
#include "tools/account_server/local_account_server.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace accounts {
namespace {

// Holds copies of the status and body, so a test can look at them without depending on how long
// the response object lives.
struct Answer {
    long status = 0;
    std::string body;
};

// Each test runs its own server with a fresh store folder and a client that uses real sockets, so
// nothing uploaded by one test is visible to another.
class HttpRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.made());
        m_store = m_folder.dir();
        account_server::ServerOptions options;
        options.dataDir = LUMAKIN_ACCOUNT_SERVER_DATA;
        options.storeDir = m_store;
        // Port 0 lets the system pick a free port, so the address is known only after start() and
        // origin() is read after it.
        options.port = 0;
        server = std::make_unique<account_server::LocalAccountServer>(options);
        ASSERT_TRUE(server->start()) << server->error();
        config.serverUrl = server->origin();
        config.clientToken = "abcdefghi012345678901234567890123456789";
        // The check is derived from serverUrl and does not follow it. A test that changes the
        // address has to compute it again.
        config.check = checkBaseAddress(config.serverUrl, false);

        client = engine::HttpClient::getInstance();
        client->setTransport(std::make_shared<engine::CurlTransport>());
        client->setSettings(engine::HttpSettings{});
        client->setTimeouts(2000, 5000);
        engine::clearLoggedLines();
    }
    // The client goes first, then its queued callbacks and pooled objects, and the server last, so
    // it is still there while the client shuts down.
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        engine::MainQueue::clear();
        engine::AutoreleasePool::drain();
        server.reset();
    }

    // Makes the asynchronous client look synchronous. A missing request is recorded as a failure
    // and gives status 0 instead of a dereferenced empty optional.
    Answer send(const std::optional<AccountRequest>& request) {
        EXPECT_TRUE(request);
        if (!request) return {};
        // Starts at -2, which is neither an HTTP status nor the -1 of a failed connection, so a
        // callback that never ran can be told apart.
        Answer answer{-2, ""};
        engine::HttpRequest* http = newHttpRequest(*request);
        // The callback writes to a local by reference, so send() must not return before
        // waitForCompletion() has.
        http->setResponseCallback([&answer](engine::HttpClient*, engine::HttpResponse* r) {
            answer = {r->getResponseCode(), r->getResponseData()};
        });
        client->send(http);
        engine::AutoreleasePool::drain();
        client->waitForCompletion();
        return answer;
    }

    std::unique_ptr<account_server::LocalAccountServer> server;
    ServerConfig config;
    engine::HttpClient* client = nullptr;

private:
    testing_support::TempFolder m_folder{"account-http-test"};
    std::string m_store;
};

// Slash, blank and percent sign have to arrive unchanged for "a/b c%" to be accepted. The refused
// password "a" shows that the server does not settle for the part before the slash. The dot names
// must be judged as plain text and not resolved as path steps.
TEST_F(HttpRoundTrip, LoginSegmentsSurviveTheClientAndTheServer) {
    struct Case {
        const char* user;
        const char* password;
        ReplyOutcome outcome;
    } cases[] = {
        {"pupil", "demo1234", ReplyOutcome::Accepted},
        {"spaced", "a/b c%", ReplyOutcome::Accepted},
        {"spaced", "a", ReplyOutcome::Refused},
        {"..", "..", ReplyOutcome::Refused},
        {"pupil", ".", ReplyOutcome::Refused},
        {"srv500", "demo1234", ReplyOutcome::NotOk},
        {"garbled", "demo1234", ReplyOutcome::Unusable},
    };
    for (const auto& c : cases) {
        const Answer a = send(AccountServer::login(config, c.user, c.password));
        EXPECT_EQ(judgeLoginReply(LoginEndpoint::Login, a.status, a.body).outcome, c.outcome) << c.user;
    }
}

TEST_F(HttpRoundTrip, UploadThenDownloadGivesTheSameBytes) {
    // The final newline is part of the comparison, so a lost or added line end fails the test.
    const std::string content = "<plist version=\"1.0\"><dict><key>Worksheet5101</key><dict/></dict></plist>\n";
    const std::string name = "PlayedWorksheetDataAtSchool2001.plist";
    EXPECT_EQ(send(AccountServer::progressUpload(config, name, content)).status, 200);
    AccountRequest download;
    download.url = *AccountServer::progressDownloadUrl(config, name);
    const Answer back = send(download);
    EXPECT_EQ(back.status, 200);
    EXPECT_EQ(back.body, content);
}

TEST_F(HttpRoundTrip, NoServerIsMinusOneAndTheLogHoldsNoSecret) {
    // Read before the reset, because the server object is gone afterwards.
    const int port = server->port();
    server.reset();  // nothing listens there now
    config.serverUrl = "http://127.0.0.1:" + std::to_string(port) + "/";
    config.check = checkBaseAddress(config.serverUrl, false);
    const Answer a = send(AccountServer::login(config, "pupil", "s3cret/pw"));
    EXPECT_EQ(a.status, -1);
    EXPECT_EQ(judgeLoginReply(LoginEndpoint::Login, a.status, a.body).outcome, ReplyOutcome::NoConnection);
    // "s3cret" is the part of the password before the slash, so it is found even if the log held
    // the address with the slash escaped.
    for (const char* secret : {"s3cret", "pupil", "abcdefghi", "tobbleApp", "127.0.0.1"})
        EXPECT_FALSE(engine::logContains(secret)) << secret;
}

} // namespace
} // namespace accounts
