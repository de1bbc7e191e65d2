/*
 * Puts the engine's service singletons to use, calls resetServices() and checks that nothing is
 * left over: settings, secrets, audio calls, search paths, queued random values or requests. The
 * writable path is the exception, since the options passed to each reset set it. The client runs
 * on a fake transport, so the test itself supplies the reply.
 */
#include "engine/base/main_queue.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/host/recording_host.h"
#include "engine/services/net/fake_transport.h"
#include "engine/services/net/http_client.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/services_reset.h"
#include "engine/services/store/credential_store.h"
#include "engine/services/store/user_default.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(ServicesResetTest, EveryServiceStartsClean) {
    testing_support::TempFolder dir;
    ServicesResetOptions options;
    options.writablePath = dir.path();
    resetServices(options);

    UserDefault::getInstance().setInt("RemainTimeLimit", 5);
    CredentialStore::getInstance().store("UserPassword", "pw");
    AudioEngine::getInstance().playEffect("x.ogg");
    RandomSources::shared().queueInts({3});
    FileUtils::getInstance().setSearchPaths({dir.path()});
    int replies = 0;
    HttpRequest* req = HttpRequest::create();
    req->setUrl("https://server/a");
    req->setResponseCallback([&](HttpClient*, HttpResponse*) { ++replies; });
    HttpClient::getInstance()->send(req);
    AutoreleasePool::drain();
    // The cast doubles as a check that the reset put the fake transport in place.
    auto* fake = dynamic_cast<FakeTransport*>(&HttpClient::getInstance()->getTransport());
    ASSERT_NE(fake, nullptr);
    ASSERT_EQ(fake->count(), 1u);
    fake->reply(0, 200);  // delivered only at the next drain, which never comes

    resetServices(options);
    // Would run the callback now if the reset had left the reply waiting in the queue.
    MainQueue::drain();
    EXPECT_EQ(replies, 0);
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
    EXPECT_FALSE(UserDefault::getInstance().hasKey("RemainTimeLimit"));
    EXPECT_EQ(CredentialStore::getInstance().read("UserPassword"), "");
    EXPECT_TRUE(AudioEngine::getInstance().calls().empty());
    EXPECT_TRUE(FileUtils::getInstance().getSearchPaths().empty());
    EXPECT_EQ(FileUtils::getInstance().getWritablePath(), dir.path());
    EXPECT_NE(dynamic_cast<RecordingHost*>(&HostActivity::current()), nullptr);
    RandomSources::shared().reset(1);
    // The first draw after seeding with 1 by hand. The first draw after resetServices() must equal
    // it, so the reset also has to restart the generator from that seed.
    int expected = RandomSources::shared().uniformInt(0, 1000000);
    resetServices(options);
    EXPECT_EQ(RandomSources::shared().uniformInt(0, 1000000), expected);  // seeded, queue gone
    EXPECT_EQ(dir.entries().size(), 0u);  // memory stores wrote nothing

    // Takes down the client and the host set up here, so that no later test inherits them.
    HttpClient::destroyInstance();
    HostActivity::setCurrent(nullptr);
}

} // namespace
