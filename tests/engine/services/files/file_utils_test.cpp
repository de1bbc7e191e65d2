/*
 * Checks how names are resolved to paths, how files are read, written and cleaned up, and which
 * folders may hold the user's data. FileUtils is one shared instance, so tests reset it and point
 * it at temporary folders. The folder rule is tested directly through dataFolderRefusal(), where
 * null means usable, and then through setWritablePath() and the choice made without one. Some
 * tests change the environment, the app identity or the umask, which belong to the whole process.
 */
#include "engine/base/app_identity.h"
#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/files/path_rules.h"
#include "tests/support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::FileUtils;
using testing_support::TempFolder;

// This program's umask calls, counted on their way to the kernel: reading the umask
// means setting it, and a file another thread makes meanwhile gets mode 0666.
std::atomic<int> g_umaskCalls{0};
// Defined in the program itself, this is linked in place of the C library's umask, so calls from
// the engine are counted too. It goes to the kernel by syscall because calling umask here would
// call itself.
extern "C" mode_t umask(mode_t mask) noexcept {
    ++g_umaskCalls;
    return static_cast<mode_t>(::syscall(SYS_umask, mask));
}

namespace {

// Writes straight to the path without FileUtils, so a test's setup doesn't lean on the code it
// checks.
void put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops what an earlier test left set. The data folder then becomes a search path and the
        // assets a separate root, so a result shows which of the two was used.
        fu.reset();
        fu.setWritablePath(data.path());
        fu.setAssetRoots({assets.path()});
        fu.setSearchPaths({data.path()});
    }
    // Runs before the members are destroyed, so FileUtils lets go of the two folders while they
    // still exist.
    void TearDown() override { fu.reset(); }

    FileUtils& fu = FileUtils::getInstance();
    TempFolder data;
    TempFolder assets;
};

TEST_F(FileUtilsTest, WritablePathEndsWithSeparatorAndIsCreated) {
    EXPECT_EQ(fu.getWritablePath(), data.path());
    // Given without a slash and with two levels missing: the path comes back with the slash and
    // both levels are made.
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

    // "sparkles (1).plist" lies in both folders and shows the order of the lookup. The names with
    // odd spaces and capitals show that a name is matched exactly as given.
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
    // The file is there, so an empty result below means the name was refused and not that nothing
    // was found.
    put(outside / "secret.txt", "x");
    // The length 15 keeps the zero byte and what follows it: 10 + 1 + 4 characters. Without it the
    // string would end at the zero and be the valid name "inside.txt".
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
        // Names that start with a slash are replaced by "rel", which was never made, so
        // isFileExist is tried here with the relative names only.
        EXPECT_FALSE(fu.isFileExist(name.front() == '/' ? "rel" : name)) << name;
    }
    // An absolute path is accepted as long as it lies inside one of the folders.
    EXPECT_EQ(fu.fullPathForFilename(data / "inside.txt"), data / "inside.txt");
    EXPECT_FALSE(engine::isSafeRelativeName(".."));
    // Two dots count only as a whole path part; inside a longer name they are ordinary characters.
    EXPECT_TRUE(engine::isSafeRelativeName("a..b/c.png"));
    EXPECT_TRUE(engine::isInsideFolder(data / "x", data.path()));
    // The text begins with the folder's own path, so comparing prefixes alone would accept it.
    EXPECT_FALSE(engine::isInsideFolder(data / "../x", data.path()));
    EXPECT_FALSE(engine::isInsideFolder(data.path(), data.path()));
}

TEST_F(FileUtilsTest, ReadsTextUpToTheFirstZeroAndBytesWhole) {
    // Seven bytes with the zero in fourth place: the text read stops after "abc", the byte read
    // returns all seven.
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
    // "new", the zero and "x" make five bytes, so the length comes from the string and not from
    // its first zero.
    EXPECT_EQ(fu.getDataFromFile(path).size(), 5u);
    EXPECT_EQ(data.entries(), std::vector<std::string>{"PlayedWorksheetDataOfUser42.plist"});

    // A folder in the way: the write fails, nothing is left behind.
    std::filesystem::create_directories(data / "blocked");
    // A file can't be renamed over a folder, so the write fails at its last step, when the
    // temporary already exists and has to be removed again.
    EXPECT_FALSE(fu.writeStringToFile("x", data / "blocked"));
    EXPECT_FALSE(fu.writeStringToFile("x", data / "no/such/folder/f"));
    // Only the plist and the "blocked" folder are there; neither failed write has added an entry.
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
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before the signal. SIGKILL then ends the child without destructors or exit handlers, and
        // nothing tidies up after it.
        std::ofstream(tmp, std::ios::binary) << std::string(1 << 16, 'x');
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Makes sure the child ended at the signal and didn't run on into the rest of the test.
    ASSERT_TRUE(WIFSIGNALED(status));
    put(data / ".settings.ini.a1B2c3", "half a settings file");
    // Each name misses the pattern of a dot, a name, a dot and six letters or digits by one thing.
    // ".hidden" has six letters but no name before them, "bak" and "a1B2c" are too short, "b-c!d3"
    // has other characters in it, and the last one lacks the leading dot.
    const std::vector<std::string> kept = {"settings.ini", ".hidden", ".settings.ini.bak", ".settings.ini.a1B2c",
                                           ".a.b-c!d3", "PlayedWorksheetDataOfUser42.plist.AbCdEf"};
    for (const std::string& name : kept) put(data / name, "kept");
    // The name fits the pattern, but it is a folder, and only files may be removed.
    std::filesystem::create_directories(data / ".folder.ABCDEF");
    // The three extra entries are the child's temporary, the half-written settings file and the
    // folder.
    ASSERT_EQ(data.entries().size(), kept.size() + 3);

    engine::clearLoggedLines();
    EXPECT_EQ(fu.removeTempFileLeftovers(data.path()), 2u);
    EXPECT_TRUE(engine::logContains("files: removed .settings.ini.a1B2c3"));
    std::vector<std::string> left = data.entries();
    // Both lists are sorted because the order in which a folder lists its entries means nothing.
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

TEST_F(FileUtilsTest, FilesInTheDataFolderAreTheOwnersAlone) {
    TempFolder outside;
    // No mode is passed here or in the next call, so the 0600 expected below comes from the place
    // of the file, inside the data folder.
    ASSERT_TRUE(fu.writeFileAtomic(data / "progress.plist", "p", 1));
    ASSERT_TRUE(fu.writeStringToFile("s", data / "sub.plist"));
    ASSERT_TRUE(fu.writeFileAtomic(outside / "shot.json", "o", 1, 0644));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    auto modeOf = [](const std::string& path) {
        struct stat st {};
        // 01000 lies outside the 0777 bits, so a failed stat can't match an expected mode.
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 01000;
    };
    EXPECT_EQ(modeOf(data / "progress.plist"), 0600u);
    EXPECT_EQ(modeOf(data / "sub.plist"), 0600u);
    // With a umask of 022 this stays 0644, with 077 it becomes 0600; the test holds under either.
    EXPECT_EQ(modeOf(outside / "shot.json"), 0644u & ~mask);  // the user's own output keeps the usual mode
    ASSERT_TRUE(fu.createDirectory(data / "made/below"));
    // Both levels are checked, since a parent made along the way must be as private as the folder
    // asked for.
    EXPECT_EQ(modeOf(data / "made"), 0700u & ~mask);
    EXPECT_EQ(modeOf(data / "made/below"), 0700u & ~mask);
}

TEST_F(FileUtilsTest, WritesLeaveTheUmaskAlone) {
    TempFolder outside;
    // Other tests call umask themselves, so only the difference across the three writes counts.
    const int calls = g_umaskCalls;
    ASSERT_TRUE(fu.writeFileAtomic(data / "progress.plist", "p", 1));
    ASSERT_TRUE(fu.writeFileAtomic(outside / "shot.json", "o", 1, 0644));
    ASSERT_TRUE(fu.writeStringToFile("s", data / "settings.ini"));
    EXPECT_EQ(g_umaskCalls, calls);
}

// Folders in the table are made below a private folder, then given their owner and mode.
TEST(DataFolderRule, OwnedAndPrivateOnly) {
    TempFolder root;
    const bool asRoot = ::geteuid() == 0;
    constexpr uid_t kOther = 4242;
    // What decides is who can write: 0755 passes because others can only read, while 0770 and 0777
    // are refused, and the sticky bit in 01777 doesn't help. A folder or link that belongs to
    // someone else is refused whatever its mode.
    struct Case {
        const char* name;
        enum { Folder, File, Missing, OwnLink, OthersLink } kind;
        mode_t mode;
        bool otherOwner;
        bool usable;
    } cases[] = {
        {"private", Case::Folder, 0700, false, true},
        {"readable", Case::Folder, 0755, false, true},
        {"group-writable", Case::Folder, 0770, false, false},
        {"world-writable", Case::Folder, 0777, false, false},
        {"sticky-world-writable", Case::Folder, 01777, false, false},
        {"another-owner", Case::Folder, 0700, true, false},
        {"another-owner-open", Case::Folder, 0755, true, false},
        {"a-file", Case::File, 0600, false, false},
        {"missing", Case::Missing, 0, false, false},
        {"own-link-to-private", Case::OwnLink, 0700, false, true},
        {"others-link-to-private", Case::OthersLink, 0700, false, false},
    };
    for (const Case& c : cases) {
        const std::string path = root / c.name;
        const std::string target = root / (std::string(c.name) + ".target");
        switch (c.kind) {
        case Case::Folder: ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); break;
        case Case::File: put(path, "x"); break;
        case Case::Missing: break;
        case Case::OwnLink:
        case Case::OthersLink:
            // The target is private and belongs to the running user in both link cases, so the
            // owner of the link alone makes the difference.
            ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
            ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
            break;
        }
        if (c.kind == Case::Folder || c.kind == Case::File) {
            // mkdir's mode is cut by the umask, so with 022 a 0777 folder would come out as 0755
            // and test the wrong case. Links are left out because chmod would follow them to the
            // target.
            ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        }
        if (c.otherOwner || c.kind == Case::OthersLink) {
            // The rows that need another owner are left out in a run without root.
            if (!asRoot) continue;  // only root can give a folder away
            // lchown changes the link itself; chown would follow it and give away the target.
            ASSERT_EQ(::lchown(path.c_str(), kOther, kOther), 0) << c.name;
        }
        const char* why = FileUtils::dataFolderRefusal(path);
        EXPECT_EQ(why == nullptr, c.usable) << c.name << ": " << (why ? why : "usable");
        // With a slash at the end the system follows a link even where it is asked about the link
        // itself, so the check must give the same answer for both spellings.
        EXPECT_EQ(FileUtils::dataFolderRefusal(path + "/") == nullptr, c.usable) << c.name;
    }
}

TEST(DataFolderRule, ARefusedFolderIsNeverWrittenAndNewOnesArePrivate) {
    TempFolder root;
    FileUtils& fu = FileUtils::getInstance();
    fu.reset();
    const std::string made = root / "new/data";
    EXPECT_TRUE(fu.setWritablePath(made));
    EXPECT_EQ(fu.writablePathRefusal(), "");
    struct stat st {};
    ASSERT_EQ(::stat(made.c_str(), &st), 0);
    // Asks only that group and others have no rights, because a strict umask may take bits from
    // the owner as well.
    EXPECT_EQ(st.st_mode & 077, 0u);

    const std::string planted = root / "planted";
    ASSERT_EQ(::mkdir(planted.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(planted.c_str(), 0777), 0);
    EXPECT_FALSE(fu.setWritablePath(planted));
    // The reason names the folder with its slash added, although it was passed without one.
    EXPECT_EQ(fu.writablePathRefusal(), planted + "/: other users can write to it");
    // After a refusal there is still a folder to write to: another one, which passes the same
    // check.
    const std::string stand_in = fu.getWritablePath();
    EXPECT_NE(stand_in, planted + "/");
    EXPECT_EQ(FileUtils::dataFolderRefusal(stand_in), nullptr);
    ::rmdir(stand_in.c_str());
    fu.reset();
}

// Without HOME, XDG or the app's variable the folder is "/tmp/<name>-<uid>"; one
// that another user made first is passed over for a private new one.
TEST(DataFolderRule, TheTemporaryFallbackIsPassedOverWhenPlanted) {
    const engine::AppIdentity saved = engine::appIdentity();
    engine::AppIdentity test = saved;
    // The process id keeps this run's folder apart from that of another run at the same time.
    test.folderName = "lumakin-fallback-" + std::to_string(::getpid());
    engine::setAppIdentity(test);
    std::vector<std::pair<std::string, std::string>> env;
    for (const char* name : {"LUMAKIN_DATA", "HOME", "XDG_DATA_HOME"}) {
        // Only variables that were set are noted, so one that was absent stays absent when the
        // values are put back.
        if (const char* v = std::getenv(name)) env.emplace_back(name, v);
        ::unsetenv(name);
    }
    const std::string fallback = "/tmp/" + test.folderName + "-" + std::to_string(::getuid()) + "/";
    FileUtils& fu = FileUtils::getInstance();

    fu.reset();
    EXPECT_EQ(fu.getWritablePath(), fallback);
    struct stat st {};
    ASSERT_EQ(::stat(fallback.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    ASSERT_EQ(::chmod(fallback.c_str(), 0777), 0);  // as if another user had made it for all
    // Makes the next getWritablePath() choose again; without it the first answer would still
    // stand.
    fu.reset();
    const std::string chosen = fu.getWritablePath();
    EXPECT_NE(chosen, fallback);
    // The new folder's name is the first one without its slash, followed by "-" and something
    // more.
    EXPECT_EQ(chosen.rfind(fallback.substr(0, fallback.size() - 1) + "-", 0), 0u) << chosen;
    EXPECT_EQ(FileUtils::dataFolderRefusal(chosen), nullptr);
    EXPECT_EQ(fu.writablePathRefusal(), "");  // nobody chose it: the run goes on

    ::rmdir(chosen.c_str());
    ::rmdir(fallback.c_str());
    // The environment and the identity go back before the last reset, so no path chosen under the
    // test's settings is carried into later tests.
    for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
    engine::setAppIdentity(saved);
    fu.reset();
}

TEST(FileUtilsDefaults, WritablePathFollowsTheEnvironment) {
    TempFolder dir;
    ::setenv("LUMAKIN_DATA", dir.path().c_str(), 1);
    FileUtils& fu = FileUtils::getInstance();
    // Comes after the variable is set, so that a path chosen earlier isn't returned in its place.
    fu.reset();
    EXPECT_EQ(fu.getWritablePath(), dir.path());
    ::unsetenv("LUMAKIN_DATA");
    fu.reset();
}

} // namespace
