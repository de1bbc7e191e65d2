#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/store/credential_store.h"
#include "engine/services/store/key_value_store.h"
#include "engine/services/store/secret_service.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sys/stat.h>

using engine::CredentialStore;
using testing_support::TempFolder;

namespace {

// Holds a slash, a space and a percent sign, so a store that escaped them on one side only would
// give back a different string.
constexpr const char* kSecret = "s3cr3t/pass word%";

// The mask leaves the permission bits without the file type. A file that cannot be examined gives
// 0, so a missing one does not pass for 0600.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

TEST(CredentialStoreTest, OwnerOnlyFileThatPersistsAndNeverLogs) {
    TempFolder dir;
    const std::string path = dir / CredentialStore::kFileName;
    engine::clearLoggedLines();
    {
        // Each store lives in a block of its own, so the next one has to load from the file and
        // cannot answer from memory.
        CredentialStore s(path);
        EXPECT_EQ(s.read("UserPassword"), "");
        ASSERT_TRUE(s.store("UserPassword", kSecret));
        EXPECT_EQ(s.read("UserPassword"), kSecret);
    }
    EXPECT_EQ(modeOf(path), 0600u);
    {
        CredentialStore s(path);
        EXPECT_EQ(s.read("UserPassword"), kSecret);
        ASSERT_TRUE(s.store("UserPassword", "second"));
        // Rewriting an existing file must not loosen its mode.
        EXPECT_EQ(modeOf(path), 0600u);
        EXPECT_TRUE(s.remove("UserPassword"));
        EXPECT_FALSE(s.remove("UserPassword"));
    }
    EXPECT_EQ(CredentialStore(path).read("UserPassword"), "");
    EXPECT_EQ(dir.entries().size(), 1u);  // no temporary files left
    EXPECT_FALSE(engine::logContains(kSecret));
    EXPECT_FALSE(engine::logContains("second"));
}

TEST(CredentialStoreTest, LooseModeIsTightenedOnLoad) {
    TempFolder dir;
    const std::string path = dir / "credentials.plist";
    CredentialStore(path).store("k", "v");
    ::chmod(path.c_str(), 0644);
    // A read alone, with no write after it, is enough to bring 0644 back to 0600.
    EXPECT_EQ(CredentialStore(path).read("k"), "v");
    EXPECT_EQ(modeOf(path), 0600u);
}

TEST(CredentialStoreTest, MigratesAPasswordOutOfThePlainStore) {
    TempFolder dir;
    engine::KeyValueStore plain(dir / "kv.sqlite");
    plain.setString("UserPassword", kSecret);
    // Gets the password into the database file, so the migration has something on disk to remove.
    plain.flush();
    CredentialStore creds(dir / "credentials.plist");
    EXPECT_EQ(creds.readMigrating("UserPassword", plain), kSecret);
    EXPECT_FALSE(plain.hasKey("UserPassword"));
    // A second store on the same database shows that the removal reached the disk and not just the
    // object in memory.
    EXPECT_FALSE(engine::KeyValueStore(dir / "kv.sqlite").hasKey("UserPassword"));
    EXPECT_EQ(CredentialStore(dir / "credentials.plist").read("UserPassword"), kSecret);
    // Nothing anywhere: empty, nothing written.
    EXPECT_EQ(creds.readMigrating("Other", plain), "");
}

// A Secret Service stand-in: a map while it answers, nothing once it stops.
class FakeSecretService : public engine::SecretBackend {
public:
    bool store(const std::string& key, const std::string& secret) override {
        if (!answers) return false;
        items[key] = secret;
        return true;
    }
    // Keeps two outcomes apart: nullopt means that the service did not answer, an empty string
    // that it answered and holds no such key.
    std::optional<std::string> lookup(const std::string& key) override {
        if (!answers) return std::nullopt;
        auto it = items.find(key);
        return it == items.end() ? std::string() : it->second;
    }
    // True means that the service answered, even for a key it does not hold. The false that
    // CredentialStore gives for a second remove() must therefore come from somewhere other than
    // this result.
    bool clear(const std::string& key) override {
        if (!answers) return false;
        items.erase(key);
        return true;
    }
    // A test clears this to silence the service half-way; the items stay as they were.
    bool answers = true;
    std::map<std::string, std::string> items;
};

// Counts the log lines that announce the fallback; each comparison adds 0 or 1.
size_t fallbackLines() {
    size_t n = 0;
    for (const auto& line : engine::loggedLines()) n += line.text.find("no secret service answered") != std::string::npos;
    return n;
}

TEST(CredentialStoreTest, AnAnsweringServiceHoldsThePasswordAndTheFileStaysAway) {
    TempFolder dir;
    const std::string path = dir / CredentialStore::kFileName;
    auto service = std::make_shared<FakeSecretService>();
    engine::clearLoggedLines();
    {
        CredentialStore s(path, service);
        ASSERT_TRUE(s.store("UserPassword", kSecret));
        EXPECT_EQ(service->items["UserPassword"], kSecret);
        EXPECT_EQ(s.read("UserPassword"), kSecret);
        EXPECT_TRUE(s.contains("UserPassword"));
        EXPECT_TRUE(s.usesService());
    }
    EXPECT_TRUE(dir.entries().empty());  // no file at all
    // A new store finds the password although the folder is empty, so it can only have come from
    // the service.
    EXPECT_EQ(CredentialStore(path, service).read("UserPassword"), kSecret);
    {
        CredentialStore s(path, service);
        EXPECT_TRUE(s.remove("UserPassword"));
        EXPECT_FALSE(s.remove("UserPassword"));
        EXPECT_FALSE(s.contains("UserPassword"));
    }
    EXPECT_TRUE(service->items.empty());
    EXPECT_EQ(fallbackLines(), 0u);
    EXPECT_FALSE(engine::logContains(kSecret));
}

TEST(CredentialStoreTest, APasswordKeptInTheFileMovesIntoTheServiceOnceItAnswers) {
    TempFolder dir;
    const std::string path = dir / CredentialStore::kFileName;
    ASSERT_TRUE(CredentialStore(path).store("UserPassword", kSecret));  // a run without the service
    auto service = std::make_shared<FakeSecretService>();
    CredentialStore s(path, service);
    // A plain read does the move: the service answers but holds nothing, so the value comes from
    // the file, goes into the service and leaves the file.
    EXPECT_EQ(s.read("UserPassword"), kSecret);
    EXPECT_EQ(service->items["UserPassword"], kSecret);
    EXPECT_EQ(CredentialStore(path).read("UserPassword"), "");  // no longer in the file
    EXPECT_EQ(CredentialStore(path, service).read("UserPassword"), kSecret);
}

// Without a service: a stand-in that never answers, one that stops answering, and
// the real client with no session bus, or with a bus where no service runs.
TEST(CredentialStoreTest, WithoutAServiceTheOwnerOnlyFileTakesOverAndSaysSoOnce) {
    TempFolder dir;
    const std::string path = dir / CredentialStore::kFileName;
    engine::clearLoggedLines();
    auto silent = std::make_shared<FakeSecretService>();
    silent->answers = false;
    {
        CredentialStore s(path, silent);
        ASSERT_TRUE(s.store("UserPassword", kSecret));
        EXPECT_FALSE(s.usesService());
        EXPECT_EQ(s.read("UserPassword"), kSecret);
    }
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(CredentialStore(path, silent).read("UserPassword"), kSecret);

    auto stops = std::make_shared<FakeSecretService>();
    {
        CredentialStore s(dir / "other.plist", stops);
        ASSERT_TRUE(s.store("UserPassword", "first"));
        // The service still holds "first" but has gone quiet. The newer "second" goes to the file
        // and must be what a read returns.
        stops->answers = false;
        ASSERT_TRUE(s.store("UserPassword", "second"));
        EXPECT_EQ(s.read("UserPassword"), "second");
    }
    EXPECT_EQ(CredentialStore(dir / "other.plist").read("UserPassword"), "second");

    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied because setenv() may invalidate the text that getenv() returned. The pointer itself
    // is later used only to tell a set variable from an unset one.
    const std::string savedBus = saved ? saved : "";
    std::vector<std::string> buses = {"unix:path=" + dir.path() + "no-bus"};
    // A private session bus without any secret service on it, where dbus-daemon is installed.
    const std::string busFile = dir / "bus.txt";
    // The daemon prints its address and then its process id, a line each, and forks into the
    // background, so the command returns while the bus runs on. Where the program is not installed
    // the shell reports failure and only the first address is tried.
    const std::string launch = "dbus-daemon --session --fork --print-address=1 --print-pid=1 > '" + busFile +
                               "' 2>/dev/null";
    std::string busPid;
    if (std::system(launch.c_str()) == 0) {
        std::ifstream in(busFile);
        std::string address;
        // The address counts only if the process id was read as well, since the id is needed to
        // end the bus below.
        if (std::getline(in, address) && std::getline(in, busPid)) buses.push_back(address);
    }
    for (const std::string& bus : buses) {
        SCOPED_TRACE(bus);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
        const std::string file = dir / "real.plist";
        CredentialStore s(file, engine::makeSecretServiceBackend("lumakin-test"));
        ASSERT_TRUE(s.store("UserPassword", kSecret));
        EXPECT_FALSE(s.usesService());
        // A store opened without any service finds the secret, so it really is in the file.
        EXPECT_EQ(CredentialStore(file).read("UserPassword"), kSecret);
        EXPECT_EQ(modeOf(file), 0600u);
    }
    // The forked daemon would otherwise go on running after the test.
    if (!busPid.empty()) ::kill(std::stoi(busPid), SIGTERM);
    if (saved) ::setenv("DBUS_SESSION_BUS_ADDRESS", savedBus.c_str(), 1);
    else ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Several stores fall back in this test, yet there is one line, so the message is not repeated
    // for each store.
    EXPECT_EQ(fallbackLines(), 1u);
    EXPECT_FALSE(engine::logContains(kSecret));
}

// A keyring that does not answer (a locked one showing its unlock prompt, a stalled
// bus): every call waits until the test ends, then says it stored the secret, as an
// unlocked keyring would. Calls are counted.
class StalledSecretService : public engine::SecretBackend {
public:
    ~StalledSecretService() override = default;
    bool store(const std::string&, const std::string&) override { return stall(); }
    // After the wait this claims that the key does not exist, not that the service failed. A store
    // that still listened would take the password for missing.
    std::optional<std::string> lookup(const std::string&) override {
        stall();
        return std::string();
    }
    bool clear(const std::string&) override { return stall(); }

    void release() {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_wake.notify_all();
    }
    // Atomic because the test reads it while a call may still be stalled on another thread.
    std::atomic<int> calls{0};

private:
    bool stall() {
        // Counted before the wait, so an attempt shows even while it is still stalled.
        ++calls;
        std::unique_lock lock(m_mutex);
        // Bounded, so a store without a deadline fails its checks instead of hanging.
        m_wake.wait_for(lock, std::chrono::seconds(5), [this] { return m_released; });
        return true;
    }
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_released = false;
};

TEST(CredentialStoreTest, AKeyringThatDoesNotAnswerInTimeGivesWayToTheFile) {
    TempFolder dir;
    struct Row {
        const char* first;  // the first call, which meets the stalled keyring
        std::function<void(CredentialStore&)> call;
    } rows[] = {
        {"store", [](CredentialStore& s) { EXPECT_TRUE(s.store("UserPassword", kSecret)); }},
        {"read", [](CredentialStore& s) { EXPECT_EQ(s.read("UserPassword"), kSecret); }},
        {"remove", [](CredentialStore& s) { EXPECT_TRUE(s.remove("UserPassword")); }},
    };
    // Keeps the services alive past the loop, so that release() can reach calls still waiting
    // after their stores are gone.
    std::vector<std::shared_ptr<StalledSecretService>> stalled;
    engine::clearLoggedLines();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.first);
        const std::string path = dir / (std::string(r.first) + ".plist");
        // Reading and removing need something to find, so a store without a service fills the file
        // first; the "store" row starts with no file.
        if (std::string(r.first) != "store") {
            ASSERT_TRUE(CredentialStore(path).store("UserPassword", kSecret));
        }
        stalled.push_back(std::make_shared<StalledSecretService>());
        // A deadline of 50 ms against a stall of up to 5 seconds: the store has to give up long
        // before the service returns.
        CredentialStore s(path, stalled.back(), std::chrono::milliseconds(50));
        r.call(s);
        EXPECT_FALSE(s.usesService());
        EXPECT_EQ(stalled.back()->calls, 1);  // nothing more is asked of it
        // The file holds what the call left there, readable by its owner alone.
        EXPECT_EQ(CredentialStore(path).read("UserPassword"), std::string(r.first) == "remove" ? "" : kSecret);
        EXPECT_EQ(modeOf(path), 0600u);
    }
    // Lets the stalled calls return at last. Their answers come too late to change what was
    // checked above.
    for (const auto& service : stalled) service->release();
    EXPECT_EQ(fallbackLines(), 1u);
    EXPECT_FALSE(engine::logContains(kSecret));
}

TEST(CredentialStoreTest, MemoryStoreForTests) {
    CredentialStore::useMemoryStore();
    CredentialStore::getInstance().store("UserPassword", "x");
    EXPECT_EQ(CredentialStore::getInstance().read("UserPassword"), "x");
    // Each call starts with an empty store, so the password from the first one is gone.
    CredentialStore::useMemoryStore();
    EXPECT_EQ(CredentialStore::getInstance().read("UserPassword"), "");
    CredentialStore::reopen();
}

} // namespace
