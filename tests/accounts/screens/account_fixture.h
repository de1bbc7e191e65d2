/*
 * Gives each test a running local account server, reset engine state and helpers to open a scene,
 * pass time and look at the results. SetUp starts the server before it writes the settings,
 * because the origin is read from the started server. A test then usually opens a scene, calls
 * runFor, and inspects screens, message boxes or recorded requests. TearDown takes down the scenes
 * and the HTTP client before the server they talk to.
 */
#pragma once
// The account screens against the local account server on 127.0.0.1: a fresh
// writable folder and server per test, libcurl for the HTTP client, the virtual
// clock stepped while replies come in.

#include "accounts/screens/account_scenes.h"
#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/base/ref.h"
#include "engine/base/settings.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/message_box.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/host/recording_host.h"
#include "engine/services/net/curl_transport.h"
#include "engine/services/net/http_client.h"
#include "engine/services/services_reset.h"
#include "engine/services/store/credential_store.h"
#include "engine/services/store/user_default.h"
#include "engine/testing/harness.h"
#include "engine/testing/scene_query.h"
#include "tests/support/temp_folder.h"
#include "tools/account_server/local_account_server.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace account_tests {

inline constexpr char kToken[] = "abcdefghi012345678901234567890123456789";

// GoogleTest builds a new fixture object for each test, so the folders, the server and the request
// list are not shared between tests.
class AccountServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Harness::resetAll();
        m_data = m_dataFolder.dir();
        m_store = m_storeFolder.dir();
        ASSERT_FALSE(m_data.empty());
        ASSERT_FALSE(m_store.empty());
        engine::resetServices({m_data + "/", true, true, 1});
        startServer();
        engine::Settings::clear();
        engine::Settings::set("server_url", server->origin());
        engine::Settings::set("client_token", kToken);
        engine::Settings::set("store_url", "https://store.example/lumakin");
        engine::HttpClient* client = engine::HttpClient::getInstance();
        client->setTransport(std::make_shared<engine::CurlTransport>());
        client->setTimeouts(2000, 5000);
        registerAccountScenes();
        // The records are emptied last, so a test sees only boxes and log lines that come after
        // the set-up.
        engine::MessageBoxes::clearRecord();
        engine::clearLoggedLines();
    }

    void TearDown() override {
        engine::Harness::resetAll();
        // The client goes before the queue is cleared, so work it queued up to its end is dropped
        // as well.
        engine::HttpClient::destroyInstance();
        engine::MainQueue::clear();
        engine::AutoreleasePool::drain();
        server.reset();
        engine::Settings::clear();
        engine::resetServices();
    }

    void startServer() {
        account_server::ServerOptions options;
        options.dataDir = LUMAKIN_ACCOUNT_SERVER_DATA;
        options.storeDir = m_store;
        // Port 0 asks the system for a free port, so a second start may give another origin. This
        // method leaves server_url alone; a test that restarts the server has to set it again.
        options.port = 0;
        options.requestLog = [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_logMutex);
            m_requests.push_back(line);
        };
        server = std::make_unique<account_server::LocalAccountServer>(options);
        // A failed assertion returns from this method only. SetUp carries on with its remaining
        // lines, but GoogleTest then skips the test body.
        ASSERT_TRUE(server->start()) << server->error();
    }

    // Nothing listens at the configured address any more.
    void stopServer() { server.reset(); }

    // Runs `scene` (the first one, or replacing the running one) and lets it start.
    void open(engine::Scene* scene) {
        ASSERT_NE(scene, nullptr);
        engine::Director* d = engine::Director::getInstance();
        if (d->getRunningScene()) d->replaceScene(scene);
        else d->runWithScene(scene);
        engine::Harness::step(1);
    }

    // Steps the clock frame by frame for `seconds`, letting every reply arrive first.
    void runFor(double seconds) {
        const double until = engine::Harness::now() + seconds;
        engine::HttpClient* client = engine::HttpClient::getInstance();
        // The margin absorbs rounding in the summed frame times: if the clock stands at 0.9999999
        // for an end of 1.0, the loop stops instead of running an extra frame.
        while (engine::Harness::now() + 0.0005 < until) {
            client->waitForCompletion();
            engine::Harness::step(1);
        }
        // Covers requests sent by the last frame: the wait ends before the return, but no further
        // frame is stepped.
        client->waitForCompletion();
    }

    // The running scene's layer of class T, or null.
    template <class T>
    T* screen() const {
        engine::Node* root = engine::runningRoot();
        if (!root) return nullptr;
        // The inner cast also accepts classes derived from T, and the outer one passes a null
        // result through, so a missing layer gives null.
        return dynamic_cast<T*>(engine::findFirst(root, [](const engine::Node* n) {
            return dynamic_cast<const T*>(n) != nullptr;
        }));
    }

    std::vector<std::string> requests() {
        // The copy is made under the lock, so the caller can walk it while the server adds lines.
        std::lock_guard<std::mutex> lock(m_logMutex);
        return m_requests;
    }

    [[nodiscard]] static std::vector<engine::MessageBoxRecord> boxes() { return engine::MessageBoxes::record(); }
    [[nodiscard]] static bool hasBox(const std::string& message, const std::string& title) {
        for (const auto& b : engine::MessageBoxes::record())
            if (b.message == message && b.title == title) return true;
        return false;
    }
    [[nodiscard]] static engine::KeyValueStore& kv() { return engine::UserDefault::getInstance(); }
    [[nodiscard]] std::string writable() const { return m_data + "/"; }
    [[nodiscard]] const std::string& uploads() const { return m_store; }
    [[nodiscard]] static bool touchIsOn() { return engine::EventDispatcher::getInstance()->isEnabled(); }
    [[nodiscard]] static engine::RecordingHost& host() {
        // The cast is unchecked and holds only while the current host is a RecordingHost.
        return static_cast<engine::RecordingHost&>(engine::HostActivity::current());
    }
    [[nodiscard]] static bool exists(const std::string& path) { return std::filesystem::exists(path); }

    // No log or output line holds any of `secrets`.
    static void expectSecretFree(const std::vector<std::string>& secrets) {
        // EXPECT lets the loop go on, so one run reports every offending line.
        for (const engine::LogLine& line : engine::loggedLines())
            for (const std::string& s : secrets) EXPECT_EQ(line.text.find(s), std::string::npos) << line.text;
    }

    // Members are destroyed in reverse order, so the mutex and the list used by the log callback
    // would go before the server. TearDown therefore resets it while both still exist.
    std::unique_ptr<account_server::LocalAccountServer> server;

private:
    testing_support::TempFolder m_dataFolder{"account-screens-data"};
    testing_support::TempFolder m_storeFolder{"account-screens-store"};
    std::string m_data;
    std::string m_store;
    std::mutex m_logMutex;
    std::vector<std::string> m_requests;
};

} // namespace account_tests
