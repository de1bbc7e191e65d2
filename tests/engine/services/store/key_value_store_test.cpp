/*
 * Exercises KeyValueStore against real files and then the shared UserDefault built on the same
 * idea. The usual path is to write through one store, flush, and open a second store on the same
 * path, so that the second one shows what reached the disk rather than what the first still holds
 * in memory. Other tests plant damaged files or an impossible path before opening and look at the
 * log and the neighbouring files. The UserDefault test changes process-wide state and has to put
 * it back at its end.
 */
#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/store/key_value_store.h"
#include "engine/services/store/user_default.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using engine::KeyValueStore;
using testing_support::TempFolder;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    // Must stay above path: members are initialised in declaration order and path is built from
    // dir. GoogleTest makes a new fixture object for each test, so no test sees another's file.
    TempFolder dir;
    std::string path = dir / "UserDefault.sqlite";
};

TEST_F(KeyValueStoreTest, TypedReadsConvertTheStoredText) {
    KeyValueStore s(path);
    ASSERT_TRUE(s.isFileBacked());
    s.setInt("RemainTimeLimit", 125);
    s.setString("TimeLimit", "600");
    s.setString("ClassId", "default");
    s.setFloat("DeviceVersionCode", 0.2f);
    s.setDouble("TargetVersionCode", 1.4);
    s.setBool("SetUserPassword", true);
    s.setString("Version", "1.4.2");
    ASSERT_TRUE(s.flush());

    // The first store is still open here, so flush() alone, without closing, must make the values
    // visible to a second reader.
    KeyValueStore r(path);  // as a new process sees it
    struct Row {
        const char* key;
        std::string text;
        // Values come back as text, so the kind they were written with no longer counts. "true"
        // has no leading digits and reads as 0, yet as a bool it is true; "0.2" has the leading
        // integer 0, so as a bool it is false.
        int asInt;
        float asFloat;
        bool asBool;
    } rows[] = {
        {"RemainTimeLimit", "125", 125, 125.0f, true},
        {"TimeLimit", "600", 600, 600.0f, true},
        {"ClassId", "default", 0, 0.0f, false},
        {"DeviceVersionCode", "0.2", 0, 0.2f, false},
        {"TargetVersionCode", "1.4", 1, 1.4f, true},
        {"SetUserPassword", "true", 0, 0.0f, true},
        {"Version", "1.4.2", 1, 1.4f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(r.getString(row.key), row.text);
        EXPECT_EQ(r.getInt(row.key), row.asInt);
        EXPECT_FLOAT_EQ(r.getFloat(row.key), row.asFloat);
        EXPECT_EQ(r.getBool(row.key), row.asBool);
    }
    // Read as a double to show that no step narrows to float, which would give about 1.39999998.
    EXPECT_DOUBLE_EQ(r.getDouble("TargetVersionCode"), 1.4);
}

TEST_F(KeyValueStoreTest, MissingKeysGiveTheDefaults) {
    KeyValueStore s(path);
    EXPECT_FALSE(s.getBool("x"));
    EXPECT_EQ(s.getInt("x"), 0);
    EXPECT_EQ(s.getFloat("x"), 0.0f);
    EXPECT_EQ(s.getString("x"), "");
    EXPECT_EQ(s.getInt("x", 7), 7);
    EXPECT_EQ(s.getString("x", "d"), "d");
    // Asking with a default, as the two lines before do, must not store that default under the
    // key.
    EXPECT_FALSE(s.hasKey("x"));
}

TEST_F(KeyValueStoreTest, UnflushedWritesAreReadableButOnlyFlushedOnesPersist) {
    KeyValueStore s(path);
    s.setString("SelectdedSubject", "Hindi");
    s.setInt("is_Standard1_Level3_Open", 1);
    ASSERT_TRUE(s.flush());
    // From here memory and file differ: the open store answers 59 and "Maths", while the file
    // still has "Hindi" and no RemainTimeLimit.
    s.setInt("RemainTimeLimit", 59);  // not flushed
    s.setString("SelectdedSubject", "Maths");
    EXPECT_EQ(s.getInt("RemainTimeLimit"), 59);
    EXPECT_EQ(s.getString("SelectdedSubject"), "Maths");
    {
        KeyValueStore other(path);  // a crash now: the last flushed state
        EXPECT_FALSE(other.hasKey("RemainTimeLimit"));
        EXPECT_EQ(other.getString("SelectdedSubject"), "Hindi");
        EXPECT_TRUE(other.getBool("is_Standard1_Level3_Open"));
        EXPECT_FALSE(other.hasKey("selectdedSubject"));  // spellings are exact
    }
    ASSERT_TRUE(s.flush());
    KeyValueStore after(path);
    EXPECT_EQ(after.getInt("RemainTimeLimit"), 59);
    EXPECT_EQ(after.getString("SelectdedSubject"), "Maths");
}

TEST_F(KeyValueStoreTest, DeletedKeysAreGoneAfterFlush) {
    {
        KeyValueStore s(path);
        s.setString("UserPassword", "pw");
        s.setString("keep", "1");
        s.flush();
        s.deleteKey("UserPassword");
        // The deletion counts at once for this store, before the second flush carries it to the
        // file.
        EXPECT_FALSE(s.hasKey("UserPassword"));
        s.flush();
    }
    KeyValueStore r(path);
    EXPECT_FALSE(r.hasKey("UserPassword"));
    EXPECT_TRUE(r.hasKey("keep"));
}

TEST_F(KeyValueStoreTest, KeysAndValuesAreDataNotSql) {
    // The quote would end a string literal if the key were pasted into a statement. Reading back
    // both this key and "other" shows that the table survived and the text was stored unchanged.
    const std::string key = "a'); DROP TABLE kv; --";
    const std::string value = std::string("x'\"\n;") + "हिन्दी";
    {
        KeyValueStore s(path);
        s.setString(key, value);
        s.setString("other", "1");
        s.flush();
    }
    KeyValueStore r(path);
    EXPECT_EQ(r.getString(key), value);
    EXPECT_EQ(r.getString("other"), "1");
}

// A database of another shape: what an older or foreign program could leave under the name.
void makeForeignDatabase(const std::string& path, const char* sql) {
    // ASSERT_EQ leaves the function it stands in with a plain return, so this helper has to return
    // void.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(KeyValueStoreTest, AnUnreadableDatabaseIsKeptAsideAndAFreshOneStarted) {
    struct Case {
        const char* what;
        // Held as a function because planting must happen inside the loop, after the previous
        // round's files are removed.
        std::function<void()> plant;
    } cases[] = {
        {"no database", [&] { std::ofstream(path, std::ios::binary) << std::string(4096, '\x7f'); }},
        {"a truncated header", [&] { std::ofstream(path, std::ios::binary) << "SQLite format 3"; }},
        {"kv of other columns", [&] { makeForeignDatabase(path, "CREATE TABLE kv (a INTEGER, b BLOB)"); }},
        {"kv as a view", [&] { makeForeignDatabase(path, "CREATE VIEW kv AS SELECT 1 AS x"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        // The last round left its own file here. If it stayed, the next bad file would get another
        // name and the ".bad" checks below would look at the wrong one.
        std::filesystem::remove(path + ".bad");
        c.plant();
        // Taken before the store opens, since opening moves the file away. The truncated header,
        // for example, is 15 bytes, and the file set aside must still be 15 bytes long.
        const auto planted = std::filesystem::file_size(path);
        // Without this, a message from an earlier round could satisfy the log check.
        engine::clearLoggedLines();
        {
            KeyValueStore s(path);
            EXPECT_TRUE(s.isFileBacked());
            EXPECT_TRUE(engine::logContains("kept as " + path + ".bad"));
            s.setInt("a", 1);
            EXPECT_TRUE(s.flush());
        }
        ASSERT_TRUE(std::filesystem::exists(path + ".bad"));
        EXPECT_EQ(std::filesystem::file_size(path + ".bad"), planted);
        KeyValueStore again(path);
        EXPECT_EQ(again.getInt("a"), 1);
    }
    // A second bad file does not replace the first one set aside.
    std::ofstream(path, std::ios::binary) << "garbage";
    // The last round's ".bad" is still there, so this file has to take the next free name,
    // ".bad2".
    KeyValueStore s(path);
    EXPECT_TRUE(s.isFileBacked());
    EXPECT_TRUE(std::filesystem::exists(path + ".bad2"));
}

TEST_F(KeyValueStoreTest, AFolderThatCannotHoldTheFileFallsBackToMemory) {
    engine::clearLoggedLines();
    // The folder "missing" is not created, and SQLite does not create folders on the way to a
    // database file.
    KeyValueStore s(dir / "missing/UserDefault.sqlite");
    EXPECT_FALSE(s.isFileBacked());
    EXPECT_TRUE(engine::logContains("store: cannot open"));
    s.setInt("a", 1);
    EXPECT_EQ(s.getInt("a"), 1);
    // flush() succeeds in memory mode too, so its result does not tell whether anything was saved;
    // isFileBacked() does.
    EXPECT_TRUE(s.flush());
}

TEST_F(KeyValueStoreTest, SharedStoreLivesInTheWritableFolder) {
    engine::FileUtils::getInstance().setWritablePath(dir.path());
    // The writable path is set first because reopening is what makes the shared store use it. The
    // second reopen below also drops the unflushed write.
    engine::UserDefault::reopen();
    engine::UserDefault::getInstance().setInt("RemainTimeLimit", 3);
    engine::UserDefault::getInstance().flush();
    engine::UserDefault::getInstance().setInt("Unflushed", 1);
    engine::UserDefault::reopen();
    EXPECT_EQ(engine::UserDefault::getInstance().getString("RemainTimeLimit"), "3");
    EXPECT_FALSE(engine::UserDefault::getInstance().hasKey("Unflushed"));
    EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist(path));
    engine::UserDefault::useMemoryStore();
    EXPECT_FALSE(engine::UserDefault::getInstance().hasKey("RemainTimeLimit"));
    // The instance and the path outlive this test, but the temporary folder does not, so both are
    // cleared for the tests that follow.
    engine::UserDefault::destroyInstance();
    engine::FileUtils::getInstance().reset();
}

} // namespace
