/*
 * Tests HttpClient with CurlTransport over real sockets: replies, failures, time limits, dropped
 * targets and what may be logged. The fixture's send() issues a request whose callback appends a
 * Reply, and waitForCompletion() delivers the callbacks. An HTTP error such as 404 is an ordinary
 * reply with its status and body, while a request that gets no reply reports -1 and an error text.
 */
#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/services/net/curl_transport.h"
#include "engine/services/net/http_client.h"
#include "tests/engine/services/net/test_server.h"

#include <gtest/gtest.h>
#include <optional>

using namespace engine;
using testing_support::TestServer;

namespace {

// Has 9 + 39 = 48 bytes, the length the echo test expects. The log test also searches for its
// first part, "username=".
constexpr const char* kToken = "username=abcdefghi123456789012345678901234567890";

struct Reply {
    long status = 0;
    std::string body;
    std::string tag;
    std::string error;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fetched again for each test, because TearDown destroys the instance and an older pointer
        // would be left dangling.
        client = HttpClient::getInstance();
        client->setTransport(std::make_shared<CurlTransport>());
        client->setSettings(HttpSettings{});
        client->setTimeouts(2000, 5000);
        clearLoggedLines();
    }
    void TearDown() override {
        HttpClient::destroyInstance();
        MainQueue::clear();
        AutoreleasePool::drain();
    }

    // Sends one request and counts its callbacks into `replies`.
    void send(const std::string& url, HttpRequest::Type type, const std::string& data,
              std::vector<std::string> headers = {}, Ref* target = nullptr, const std::string& tag = "") {
        HttpRequest* req = HttpRequest::create();
        req->setUrl(url);
        req->setRequestType(type);
        // Passes the length along with the pointer, so data with zero bytes inside is sent whole.
        req->setRequestData(data.data(), data.size());
        req->setHeaders(std::move(headers));
        req->setTag(tag);
        req->setResponseCallback(target, [this](HttpClient* c, HttpResponse* r) {
            EXPECT_EQ(c, client);
            // Copies the values out, so the tests do not depend on the response object after the
            // callback has returned.
            replies.push_back({r->getResponseCode(), r->getResponseData(), r->getHttpRequest()->getTag(), r->getErrorBuffer()});
        });
        client->send(req);
        AutoreleasePool::drain();  // the sender drops its reference at once
    }

    HttpClient* client = nullptr;
    std::vector<Reply> replies;
};

TEST_F(HttpClientTest, StatusAndBodyOfEachAnswer) {
    TestServer server;
    struct Row {
        const char* path;
        long status;
        // A std::string and not a char pointer, because the first body has a zero byte inside its
        // 11 bytes and must be compared in full.
        std::string body;
    } rows[] = {
        {"/ok", 200, std::string("hello\0world", 11)},
        {"/missing", 404, "nope"},
        {"/fail", 500, "broken"},
    };
    for (const Row& r : rows) {
        replies.clear();
        send(server.url(r.path), HttpRequest::Type::GET, kToken);
        EXPECT_TRUE(replies.empty());  // never inside send
        client->waitForCompletion();
        ASSERT_EQ(replies.size(), 1u) << r.path;
        EXPECT_EQ(replies[0].status, r.status) << r.path;
        EXPECT_EQ(replies[0].body, r.body) << r.path;
    }
    EXPECT_EQ(client->pendingCount(), 0u);
}

TEST_F(HttpClientTest, SendsMethodHeadersAndBinaryBody) {
    TestServer server;
    // The 11 bytes are 2 + 3 + 1 + 3 + 2. Line breaks at both ends and a zero in the middle would
    // reveal trimming or a cut at the zero.
    const std::string body = std::string("\r\nbin\0ary\r\n", 11);
    send(server.url("/echo"), HttpRequest::Type::POST, body, {"Content-Type: application/x-test", "X-Extra: 1"}, nullptr,
         "UPLOAD FILE");
    send(server.url("/echo"), HttpRequest::Type::GET, kToken);
    client->waitForCompletion();
    ASSERT_EQ(replies.size(), 2u);
    // The echo lists method, body, content type, X-Extra and length, separated by bars. Reading
    // replies by position relies on them arriving in the order of sending.
    EXPECT_EQ(replies[0].body, "POST|" + body + "|application/x-test|1|11");
    EXPECT_EQ(replies[0].tag, "UPLOAD FILE");
    // The 48-byte token travels as the body of GET requests too.
    EXPECT_EQ(replies[1].body, "GET||application/x-www-form-urlencoded||48");
    EXPECT_EQ(replies[1].tag, "");

    HttpSettings noBody;
    // Without the body its content type and length vanish too, so the echo shrinks to "GET||||".
    noBody.sendBodyOnGet = false;
    client->setSettings(noBody);
    replies.clear();
    send(server.url("/echo"), HttpRequest::Type::GET, kToken);
    client->waitForCompletion();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].body, "GET||||");
}

TEST_F(HttpClientTest, FailuresWithoutAReplyAreMinusOne) {
    int deadPort;
    {
        TestServer gone;
        deadPort = gone.port();
    }
    TestServer server;
    // The second limit is made short so that /slow runs into it. The other two requests fail for
    // different reasons: no listener, and a scheme that is not http.
    client->setTimeouts(1000, 150);
    send("http://127.0.0.1:" + std::to_string(deadPort) + "/login/a/b", HttpRequest::Type::GET, kToken);
    send(server.url("/slow"), HttpRequest::Type::GET, kToken);
    send("ftp://127.0.0.1/file", HttpRequest::Type::GET, kToken);
    client->waitForCompletion();
    ASSERT_EQ(replies.size(), 3u);
    for (const Reply& r : replies) {
        EXPECT_EQ(r.status, -1);
        EXPECT_FALSE(r.error.empty());
        // Error texts must not contain the server's address, so that a caller can show or log them
        // without revealing it.
        EXPECT_EQ(r.error.find("127.0.0.1"), std::string::npos);
    }
    EXPECT_TRUE(logContains("http: request failed (no connection)"));
    EXPECT_TRUE(logContains("http: request failed (timed out)"));
    server.stop();
}

// A server that trickles its reply is cut once it stays below the low-speed limit for
// the window (1 s here), long before the total time-out; the trickle would end in 4 s.
// No request data: bytes sent count towards the speed as well, for a few seconds.
TEST_F(HttpClientTest, ATrickledReplyEndsAtTheLowSpeedLimit) {
    const HttpSettings product;
    EXPECT_GE(product.lowSpeedWindowSeconds, 15);
    EXPECT_LE(product.lowSpeedWindowSeconds, 20);
    // If the limit were 2 or less, the trickle would not fall below it and the test could not end
    // early.
    EXPECT_GT(product.lowSpeedBytesPerSecond, 2);  // the trickle's rate
    TestServer server;
    HttpSettings s;
    // Shortens just the window. The speed limit keeps its default, so the cut itself still works
    // with the product's value.
    s.lowSpeedWindowSeconds = 1;
    client->setSettings(s);
    send(server.url("/trickle"), HttpRequest::Type::GET, "");
    client->waitForCompletion();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].status, -1);
    EXPECT_TRUE(logContains("http: request failed (timed out)"));
    server.stop();
}

TEST_F(HttpClientTest, HttpsOnlyRefusesPlainAddresses) {
    TestServer server;
    HttpSettings s;
    s.httpsOnly = true;
    client->setSettings(s);
    send(server.url("/ok"), HttpRequest::Type::GET, kToken);
    client->waitForCompletion();
    ASSERT_EQ(replies.size(), 1u);
    // The same path answers 200 under default settings, and being on this machine earns no
    // exception. The refusal still reaches the callback.
    EXPECT_EQ(replies[0].status, -1);
}

TEST_F(HttpClientTest, AReplyAfterItsTargetWasReleasedIsDropped) {
    TestServer server;
    auto* screen = new Ref();
    auto* kept = new Ref();
    send(server.url("/ok"), HttpRequest::Type::GET, kToken, {}, screen);
    // The second request differs just in its live target, so its reply shows that the missing one
    // was dropped for its target's sake.
    send(server.url("/ok"), HttpRequest::Type::GET, kToken, {}, kept);
    screen->release();  // the screen is gone before its reply
    client->waitForCompletion();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].status, 200);
    kept->release();
    // A dropped reply settles its request as well; otherwise the count would stay at 1.
    EXPECT_EQ(client->pendingCount(), 0u);
}

TEST_F(HttpClientTest, NeverLogsAddressesDataOrHeaders) {
    TestServer server;
    send(server.url("/login/secretuser/secretpass"), HttpRequest::Type::GET, kToken, {"X-Extra: hidden-header"});
    // Adds a request that is expected to fail, so the messages written on failure are searched
    // too.
    send("http://127.0.0.1:1/secretpath", HttpRequest::Type::GET, kToken);
    client->waitForCompletion();
    ASSERT_EQ(replies.size(), 2u);
    for (const char* secret : {"secretuser", "secretpass", "secretpath", "username=", "hidden-header", "127.0.0.1"})
        EXPECT_FALSE(logContains(secret)) << secret;
}

TEST_F(HttpClientTest, WaitingCoversRequestsSentFromCallbacks) {
    TestServer server;
    std::vector<long> chain;
    HttpRequest* first = HttpRequest::create();
    first->setUrl(server.url("/ok"));
    first->setResponseCallback([&](HttpClient* c, HttpResponse* r) {
        chain.push_back(r->getResponseCode());
        HttpRequest* next = HttpRequest::create();
        next->setUrl(server.url("/missing"));
        next->setResponseCallback([&](HttpClient*, HttpResponse* r2) { chain.push_back(r2->getResponseCode()); });
        // Sent while the first reply is being delivered. waitForCompletion() has to notice this
        // new request before it returns, or chain would hold 200 alone. That wait also keeps
        // server and chain alive for both callbacks, which refer to them.
        c->send(next);
    });
    client->send(first);
    AutoreleasePool::drain();
    client->waitForCompletion();
    EXPECT_EQ(chain, (std::vector<long>{200, 404}));
}

} // namespace
