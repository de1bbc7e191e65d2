#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/files/path_rules.h"
#include "tests/support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::FileUtils;
using testing_support::TempFolder;

namespace {

void put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fu.reset();
        fu.setWritablePath(data.path());
        fu.setAssetRoots({assets.path()});
        fu.setSearchPaths({data.path()});
    }
    void TearDown() override { fu.reset(); }

    FileUtils& fu = FileUtils::getInstance();
    TempFolder data;
    TempFolder assets;
};

TEST_F(FileUtilsTest, WritablePathEndsWithSeparatorAndIsCreated) {
    EXPECT_EQ(fu.getWritablePath(), data.path());
    fu.setWritablePath(data / "sub/dir");
    EXPECT_EQ(fu.getWritablePath(), data / "sub/dir/");
    EXPECT_TRUE(fu.isDirectoryExist(data / "sub/dir"));
    EXPECT_FALSE(fu.isDirectoryExist(data / "nothing"));
}

TEST_F(FileUtilsTest, SearchPathsFirstThenAssetsAsFallback) {
    put(assets / "Tap Button.ogg", "asset");
    put(assets / "sparkles (1).plist", "asset");
    put(assets / "corvel_back_part .png", "asset");
    put(data / "sparkles (1).plist", "data");
    std::filesystem::create_directories(assets.path() + "Images");
    put(assets / "Images/Leopard .png", "img");

    struct Row {
        const char* name;
        std::string expected;
    } rows[] = {
        {"sparkles (1).plist", data / "sparkles (1).plist"},  // search path wins
        {"Tap Button.ogg", assets / "Tap Button.ogg"},        // assets still resolve
        {"corvel_back_part .png", assets / "corvel_back_part .png"},
        {"corvel_back_part.png", ""},  // no trimming
        {"tap button.ogg", ""},        // case-sensitive
        {"Images/Leopard .png", assets / "Images/Leopard .png"},
        {"", ""},
        {"missing.png", ""},
    };
    for (const Row& r : rows) EXPECT_EQ(fu.fullPathForFilename(r.name), r.expected) << r.name;

    // Relative search entries are looked up below the asset roots.
    fu.setSearchPaths({"Images"});
    EXPECT_EQ(fu.fullPathForFilename("Leopard .png"), assets / "Images/Leopard .png");
}

TEST_F(FileUtilsTest, NamesThatLeaveTheRootsAreRefused) {
    put(data / "inside.txt", "x");
    TempFolder outside;
    put(outside / "secret.txt", "x");
    const std::string refused[] = {
        "../" + std::filesystem::path(outside.path()).parent_path().filename().string() + "/secret.txt",
        outside / "secret.txt",
        "/etc/passwd",
        "a/../../inside.txt",
        "./inside.txt",
        std::string("inside.txt\0.png", 15),
    };
    for (const std::string& name : refused) {
        EXPECT_EQ(fu.fullPathForFilename(name), "") << name;
        EXPECT_FALSE(fu.isFileExist(name.front() == '/' ? "rel" : name)) << name;
    }
    EXPECT_EQ(fu.fullPathForFilename(data / "inside.txt"), data / "inside.txt");
    EXPECT_FALSE(engine::isSafeRelativeName(".."));
    EXPECT_TRUE(engine::isSafeRelativeName("a..b/c.png"));
    EXPECT_TRUE(engine::isInsideFolder(data / "x", data.path()));
    EXPECT_FALSE(engine::isInsideFolder(data / "../x", data.path()));
    EXPECT_FALSE(engine::isInsideFolder(data.path(), data.path()));
}

TEST_F(FileUtilsTest, ReadsTextUpToTheFirstZeroAndBytesWhole) {
    put(data / "up.plist", std::string("abc\0def", 7));
    EXPECT_EQ(fu.getStringFromFile(data / "up.plist"), "abc");
    EXPECT_EQ(fu.getStringFromFile("up.plist"), "abc");
    auto bytes = fu.getDataFromFile(data / "up.plist");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string("abc\0def", 7));
    EXPECT_EQ(fu.getStringFromFile(data / "none"), "");
    EXPECT_TRUE(fu.getDataFromFile(data / "none").empty());
    EXPECT_EQ(fu.getStringFromFile(data.path()), "");  // a folder is no file
}

TEST_F(FileUtilsTest, WritesReplaceAtomicallyAndLeaveNoTemporaryFiles) {
    const std::string path = data / "PlayedWorksheetDataOfUser42.plist";
    ASSERT_TRUE(fu.writeStringToFile("old", path));
    ASSERT_TRUE(fu.writeStringToFile(std::string("new\0x", 5), path));
    EXPECT_EQ(fu.getDataFromFile(path).size(), 5u);
    EXPECT_EQ(data.entries(), std::vector<std::string>{"PlayedWorksheetDataOfUser42.plist"});

    // A folder in the way: the write fails, nothing is left behind.
    std::filesystem::create_directories(data / "blocked");
    EXPECT_FALSE(fu.writeStringToFile("x", data / "blocked"));
    EXPECT_FALSE(fu.writeStringToFile("x", data / "no/such/folder/f"));
    EXPECT_EQ(data.entries().size(), 2u);

    EXPECT_TRUE(fu.renameFile(path, data / "moved"));
    EXPECT_FALSE(fu.isFileExist(path));
    EXPECT_TRUE(fu.isFileExist(data / "moved"));
    EXPECT_TRUE(fu.removeFile(data / "moved"));
    EXPECT_FALSE(fu.removeFile(data / "moved"));
}

TEST_F(FileUtilsTest, TheStartRemovesWhatKilledWritesLeftAndNothingElse) {
    // A process killed between writing its temporary and the rename.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string tmp = fu.makeTempFileNextTo(data / "PlayedWorksheetDataOfUser42.plist");
        std::ofstream(tmp, std::ios::binary) << std::string(1 << 16, 'x');
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    put(data / ".settings.ini.a1B2c3", "half a settings file");
    const std::vector<std::string> kept = {"settings.ini", ".hidden", ".settings.ini.bak", ".settings.ini.a1B2c",
                                           ".a.b-c!d3", "PlayedWorksheetDataOfUser42.plist.AbCdEf"};
    for (const std::string& name : kept) put(data / name, "kept");
    std::filesystem::create_directories(data / ".folder.ABCDEF");
    ASSERT_EQ(data.entries().size(), kept.size() + 3);

    engine::clearLoggedLines();
    EXPECT_EQ(fu.removeTempFileLeftovers(data.path()), 2u);
    EXPECT_TRUE(engine::logContains("files: removed .settings.ini.a1B2c3"));
    std::vector<std::string> left = data.entries();
    std::sort(left.begin(), left.end());
    std::vector<std::string> want = kept;
    want.push_back(".folder.ABCDEF");
    std::sort(want.begin(), want.end());
    EXPECT_EQ(left, want);
    EXPECT_EQ(fu.removeTempFileLeftovers(data / "missing"), 0u);
}

TEST_F(FileUtilsTest, AtomicWriteKeepsTheRequestedMode) {
    ASSERT_TRUE(fu.writeFileAtomic(data / "private", "s", 1, 0600));
    struct stat st {};
    ASSERT_EQ(::stat((data / "private").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(FileUtilsDefaults, WritablePathFollowsTheEnvironment) {
    TempFolder dir;
    ::setenv("LUMAKIN_DATA", dir.path().c_str(), 1);
    FileUtils& fu = FileUtils::getInstance();
    fu.reset();
    EXPECT_EQ(fu.getWritablePath(), dir.path());
    ::unsetenv("LUMAKIN_DATA");
    fu.reset();
}

} // namespace
