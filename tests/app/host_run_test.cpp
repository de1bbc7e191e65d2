// The desktop host run offscreen with a script: its exit status, screenshot and dump.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
struct RunResult {
    int status;
    std::string err;
};

class HostRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("lumakin-host-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    RunResult run(const std::string& script) {
        std::ofstream(dir / "s.txt") << script;
        const std::string cmd = "cd '" + dir.string() + "' && LUMAKIN_QUIET=1 '" + LUMAKIN_BINARY +
                                "' --offscreen --data data --script s.txt 2> err.txt";
        int rc = std::system(cmd.c_str());
        std::ifstream e(dir / "err.txt");
        std::string err((std::istreambuf_iterator<char>(e)), std::istreambuf_iterator<char>());
        return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, err};
    }
    fs::path dir;
};
} // namespace

TEST_F(HostRun, ScriptWritesScreenshotAndDump) {
    RunResult r = run("# short session\n"
                "store string classname_data senior KG\n"
                "wait 0.5\n"
                "tap 512 384\n"
                "shot frame.png\n"
                "dump state.json\n"
                "quit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // A PNG of the window size.
    std::ifstream png(dir / "frame.png", std::ios::binary);
    unsigned char head[24] = {};
    png.read(reinterpret_cast<char*>(head), sizeof head);
    ASSERT_TRUE(png.good());
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head + 1), 3), "PNG");
    const unsigned w = (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19];
    const unsigned h = (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23];
    EXPECT_EQ(w, 1024u);
    EXPECT_EQ(h, 768u);

    // Both hold what the child did (the dump the store too): the owner's alone, whatever the umask.
    for (const char* file : {"frame.png", "state.json"}) {
        struct stat st {};
        ASSERT_EQ(::stat((dir / file).c_str(), &st), 0) << file;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << file;
    }

    nlohmann::json dump = nlohmann::json::parse(std::ifstream(dir / "state.json"));
    EXPECT_TRUE(dump.contains("scene"));
    ASSERT_TRUE(dump["nodes"].is_array());
    EXPECT_FALSE(dump["nodes"].empty());
    EXPECT_GE(dump["time"].get<double>(), 0.5);
    EXPECT_TRUE(dump["store"].contains("classname_data"));
}

TEST_F(HostRun, BadScriptStopsWithLineAndStatus2) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 1\nhop 3\n", "s.txt:2: unknown command: hop"},
        {"wait 0.1\nscene NoSuchScene\n", "s.txt:2: no scene class NoSuchScene"},
        {"put missing-file.plist x.plist\n", "s.txt:1: put: cannot read missing-file.plist"},
    };
    for (const Case& c : cases) {
        RunResult r = run(c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// The stone-jump game logs the first byte of each decoy's text; for Hindi letters that is
// no UTF-8 on its own, and the dump still gets written.
TEST_F(HostRun, DumpOfALogLineThatIsNoUtf8) {
    RunResult r = run("scene ReplaceLevelScreen 2918\nwait 1.5\ndump d.json\nquit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json dump = nlohmann::json::parse(std::ifstream(dir / "d.json"));
    ASSERT_EQ(dump["scene"], "JumpAndCollect");
    bool replaced = false;
    for (const auto& line : dump["log"])
        replaced |= line["text"].get<std::string>() == "character which ::: \xEF\xBF\xBD";
    EXPECT_TRUE(replaced);
}

TEST_F(HostRun, LeadingStoreLinesAreSeenByTheIntro) {
    // The intro keeps the class only while play time remains, and then opens the subject menu.
    struct Case {
        const char* remaining;
        const char* classAfterIntro;
        bool subjectMenu;
    };
    for (const Case c : {Case{"600", "senior KG", true}, Case{"0", "", false}}) {
        RunResult r = run(std::string("store string RemainTimeLimit ") + c.remaining + "\n"
                          "store string classname_data senior KG\n"
                          "wait 8\n"
                          "dump state.json\n"
                          "quit\n");
        ASSERT_EQ(r.status, 0) << r.err;
        nlohmann::json dump = nlohmann::json::parse(std::ifstream(dir / "state.json"));
        EXPECT_EQ(dump["store"].value("classname_data", "?"), c.classAfterIntro) << c.remaining;
        bool subjectMenu = false;
        for (const auto& swap : dump["sceneHistory"]) subjectMenu |= swap["scene"] == "MainLevelScreen";
        EXPECT_EQ(subjectMenu, c.subjectMenu) << c.remaining;
        fs::remove_all(dir / "data");
    }
}

// `seed lrand48 N` also fixes the time the games' timed shuffles seed from: two
// runs lay the bubble grid out alike.
TEST_F(HostRun, SeededShuffleRepeats) {
    std::vector<std::vector<double>> grids;
    for (int pass = 0; pass < 2; ++pass) {
        RunResult r = run("seed lrand48 0\nscene ReplaceLevelScreen 2975\nwait 1\ndump d.json\nquit\n");
        ASSERT_EQ(r.status, 0) << r.err;
        nlohmann::json dump = nlohmann::json::parse(std::ifstream(dir / "d.json"));
        ASSERT_EQ(dump["scene"], "bubble_worksheet");
        std::vector<double> xs;
        for (const auto& n : dump["nodes"])
            if (n.value("picture", "") == "big_Bubules.png") xs.push_back(n["position"][0].get<double>());
        grids.push_back(xs);
    }
    ASSERT_EQ(grids[0].size(), 16u);
    EXPECT_EQ(grids[0], grids[1]);
    EXPECT_EQ(grids[0][0], 111); // seeded with 0, bubble 1 stands in the first column
}

TEST_F(HostRun, APlantedProgressFileWithAZeroByteIsSetAsideAndTheWinIsKept) {
    // What a server could plant at login: a record whose text holds a zero byte.
    const std::string planted = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                                            "<key>Worksheet1</key><dict><key>ID</key><integer>1</integer>"
                                            "<key>Note</key><string>a\0b</string></dict>\n</dict>\n</plist>\n",
                                            188);
    ASSERT_NE(planted.find('\0'), std::string::npos);
    std::ofstream(dir / "planted.plist", std::ios::binary) << planted;
    RunResult r = run("store string userType student\n"
                      "store string UserId 1001\n"
                      "put planted.plist PlayedWorksheetDataOfUser1001.plist\n"
                      "scene ReplaceLevelScreen 5101\n"
                      "wait 2\n"
                      "tap 950 700\n"
                      "wait 5\n"
                      "quit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const fs::path progress = dir / "data" / "PlayedWorksheetDataOfUser1001.plist";
    std::ifstream aside(progress.string() + ".bad", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), std::istreambuf_iterator<char>()), planted);
    std::ifstream now(progress, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(now)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("<key>Worksheet5101</key>"), std::string::npos) << written;
    EXPECT_EQ(written.find('\0'), std::string::npos);
}

TEST_F(HostRun, TheStartRemovesKilledWritesAndSetsAnUnreadableStoreAside) {
    fs::create_directories(dir / "data");
    const auto plant = [this](const std::string& name, const std::string& bytes) {
        std::ofstream(dir / "data" / name, std::ios::binary) << bytes;
    };
    plant(".settings.ini.a1B2c3", "half a settings file");
    plant(".PlayedWorksheetDataOfUser1.plist.Zz9Yy8", std::string(1 << 20, 'x'));
    plant(".hidden", "not ours to remove");
    plant("UserDefault.sqlite", std::string(4096, '\x7f'));
    RunResult first = run("store string HostileProbe kept\nquit\n");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_FALSE(fs::exists(dir / "data" / ".settings.ini.a1B2c3"));
    EXPECT_FALSE(fs::exists(dir / "data" / ".PlayedWorksheetDataOfUser1.plist.Zz9Yy8"));
    EXPECT_TRUE(fs::exists(dir / "data" / ".hidden"));
    ASSERT_TRUE(fs::exists(dir / "data" / "UserDefault.sqlite.bad"));
    EXPECT_EQ(fs::file_size(dir / "data" / "UserDefault.sqlite.bad"), 4096u);

    // The fresh store kept the key past the exit.
    RunResult second = run("dump state.json\nquit\n");
    ASSERT_EQ(second.status, 0) << second.err;
    nlohmann::json dump = nlohmann::json::parse(std::ifstream(dir / "state.json"));
    EXPECT_EQ(dump["store"]["HostileProbe"], "kept");
}

// The window loop on SDL's memory-only video driver: no GPU, so frames go to the
// window surface.
// Settings name the server the login goes to: a data folder that someone else can
// have written them in stops the run before anything is read or written.
TEST_F(HostRun, ADataFolderOthersCanWriteOrOwnIsRefused) {
    struct Case {
        const char* what;
        fs::perms perms;
        bool otherOwner;
    } cases[] = {
        {"world-writable", fs::perms::all, false},
        {"another user's", fs::perms::owner_all, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        std::ofstream(dir / "data" / "settings.ini") << "server_url = http://127.0.0.1:1/\n";
        fs::permissions(dir / "data", c.perms);
        if (c.otherOwner && ::chown((dir / "data").c_str(), 4242, 4242) != 0) continue;  // only root can
        const RunResult r = run("wait 0.1\n");
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("lumakin: refused the data folder " + (dir / "data").string() + "/: "), std::string::npos)
            << r.err;
        EXPECT_EQ(fs::directory_iterator(dir / "data")->path().filename(), "settings.ini");  // nothing written
        EXPECT_EQ(std::distance(fs::directory_iterator(dir / "data"), fs::directory_iterator{}), 1);
    }
}

namespace {
// A window run on SDL's memory-only video driver (no GPU, so frames go to the
// window surface) with `args`; its exit status and log. The log is what tells the
// way frames went; the tests' environment keeps it quiet.
RunResult runWindowIn(const fs::path& dir, const std::string& args) {
    const std::string cmd = "cd '" + dir.string() + "' && env -u LUMAKIN_QUIET SDL_VIDEODRIVER=dummy " +
                            "SDL_AUDIODRIVER=dummy '" + LUMAKIN_BINARY + "' --window " + args + " 2> err.txt";
    const int rc = std::system(cmd.c_str());
    std::ifstream e(dir / "err.txt");
    const std::string err((std::istreambuf_iterator<char>(e)), std::istreambuf_iterator<char>());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, err};
}
} // namespace

TEST_F(HostRun, AWindowRunWithoutAGpuShowsFramesThroughTheWindowSurface) {
    const RunResult r = runWindowIn(dir, "--seconds 1 --data data --screenshot shot.png");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("window: frames go to the window surface"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("falling back to offscreen"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(dir / "shot.png"));
}

// A script first, then the window goes on from there: the five classes whose growing
// or skewed pictures once failed the frame buffer keep drawing in a window.
TEST_F(HostRun, AWindowAfterAScriptKeepsDrawingTheWorksheetItOpened) {
    for (const char* worksheet : {"4", "2853"}) {
        SCOPED_TRACE(worksheet);
        std::ofstream(dir / "s.txt") << "wait 7.5\nscene ReplaceLevelScreen " << worksheet << "\n";
        const RunResult r = runWindowIn(dir, "--seconds 2 --data data --script s.txt --screenshot shot.png");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find("window: frames go to the window surface"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("cairo error"), std::string::npos) << r.err;
        EXPECT_TRUE(fs::exists(dir / "shot.png"));
        fs::remove(dir / "shot.png");
    }
}
