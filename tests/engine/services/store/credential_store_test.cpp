#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/store/credential_store.h"
#include "engine/services/store/key_value_store.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using engine::CredentialStore;
using testing_support::TempFolder;

namespace {

constexpr const char* kSecret = "s3cr3t/pass word%";

mode_t modeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

TEST(CredentialStoreTest, OwnerOnlyFileThatPersistsAndNeverLogs) {
    TempFolder dir;
    const std::string path = dir / CredentialStore::kFileName;
    engine::clearLoggedLines();
    {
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
    EXPECT_EQ(CredentialStore(path).read("k"), "v");
    EXPECT_EQ(modeOf(path), 0600u);
}

TEST(CredentialStoreTest, MigratesAPasswordOutOfThePlainStore) {
    TempFolder dir;
    engine::KeyValueStore plain(dir / "kv.sqlite");
    plain.setString("UserPassword", kSecret);
    plain.flush();
    CredentialStore creds(dir / "credentials.plist");
    EXPECT_EQ(creds.readMigrating("UserPassword", plain), kSecret);
    EXPECT_FALSE(plain.hasKey("UserPassword"));
    EXPECT_FALSE(engine::KeyValueStore(dir / "kv.sqlite").hasKey("UserPassword"));
    EXPECT_EQ(CredentialStore(dir / "credentials.plist").read("UserPassword"), kSecret);
    // Nothing anywhere: empty, nothing written.
    EXPECT_EQ(creds.readMigrating("Other", plain), "");
}

TEST(CredentialStoreTest, MemoryStoreForTests) {
    CredentialStore::useMemoryStore();
    CredentialStore::getInstance().store("UserPassword", "x");
    EXPECT_EQ(CredentialStore::getInstance().read("UserPassword"), "x");
    CredentialStore::useMemoryStore();
    EXPECT_EQ(CredentialStore::getInstance().read("UserPassword"), "");
    CredentialStore::reopen();
}

} // namespace
