/*
 * Checks that FakeTransport records the jobs HttpClient passes to it and answers them by index
 * when told. The fixture's send() issues a request whose callback appends the status to statuses,
 * and that happens in MainQueue::drain(), not in the answering call. Statuses therefore follow the
 * order of the answers, not the order of sending.
 */
#include "engine/base/main_queue.h"
#include "engine/services/net/fake_transport.h"
#include "engine/services/net/http_client.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class FakeTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake = std::make_shared<FakeTransport>();
        HttpClient::getInstance()->setTransport(fake);
    }
    void TearDown() override {
        HttpClient::destroyInstance();
        MainQueue::clear();
        AutoreleasePool::drain();
    }
    void send(const std::string& url, Ref* target, const std::string& tag = "") {
        HttpRequest* req = HttpRequest::create();
        req->setUrl(url);
        // The tag also chooses the method: a request with a tag is a POST, one without is a GET.
        req->setRequestType(tag.empty() ? HttpRequest::Type::GET : HttpRequest::Type::POST);
        req->setHeaders({"H: 1"});
        // The explicit length keeps the zero byte and the b; a plain literal would end after the
        // a.
        req->setRequestData(std::string("a\0b", 3));
        req->setTag(tag);
        req->setResponseCallback(target, [this](HttpClient*, HttpResponse* r) { statuses.push_back(r->getResponseCode()); });
        HttpClient::getInstance()->send(req);
        AutoreleasePool::drain();
    }
    std::shared_ptr<FakeTransport> fake;
    std::vector<long> statuses;
};

TEST_F(FakeTransportTest, RecordsRequestsAndAnswersWhenTold) {
    send("https://server/tobbleApp/login/a/b", nullptr);
    send("https://server/tobbleApp/uploads/movefile.php", nullptr, "UPLOAD FILE");
    ASSERT_EQ(fake->count(), 2u);
    const TransferJob& j = fake->job(1);
    EXPECT_TRUE(j.post);
    EXPECT_EQ(j.url, "https://server/tobbleApp/uploads/movefile.php");
    EXPECT_EQ(j.headers, std::vector<std::string>{"H: 1"});
    EXPECT_EQ(j.body, std::string("a\0b", 3));
    EXPECT_EQ(j.tag, "UPLOAD FILE");
    EXPECT_FALSE(fake->job(0).post);

    MainQueue::drain();
    EXPECT_TRUE(statuses.empty());
    fake->reply(1, 200, "{}");
    fake->noConnection(0);
    fake->reply(0, 200, "twice");  // a second answer is ignored
    EXPECT_TRUE(statuses.empty());  // delivered at the next frame boundary
    MainQueue::drain();
    // Job 1 was answered first with 200, then job 0 with no connection, which reads as -1. A third
    // entry would mean that the second answer to job 0 had counted.
    EXPECT_EQ(statuses, (std::vector<long>{200, -1}));
    EXPECT_EQ(fake->unanswered(), 0u);
}

TEST_F(FakeTransportTest, RepliesAfterASceneChangeReachOnlyLiveTargets) {
    auto* oldScene = new Ref();
    send("https://server/a", oldScene);
    send("https://server/b", nullptr);
    oldScene->release();
    fake->reply(0, 200);
    fake->reply(1, 200);
    MainQueue::drain();
    EXPECT_EQ(statuses, std::vector<long>{200});
    // The reply for the released target was dropped, yet its request is finished and no longer
    // counts as pending.
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
}

} // namespace
