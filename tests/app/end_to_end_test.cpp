// The demo pupil logs in through the login form of the real program, reaches the
// subject menu with the synced syllabus, ends a number-tracing worksheet with
// Done, and the local account server receives the progress file.

#include "tests/app/served_program.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

TEST(EndToEnd, LoginMenuWorksheetUpload) {
    ServedProgram program("e2e");
    ASSERT_TRUE(program.start()) << program.error();
    const fs::path& dir = program.dir();
    ASSERT_EQ(program.run("wait 7.5\n"
                          "tap 625 420\n"
                          "type pupil\n"
                          "tap 625 315\n"
                          "wait 0.2\n"
                          "type demo1234\n"
                          "tap 512 320\n"
                          "wait 8\n"
                          "dump menu.json\n"
                          "scene ReplaceLevelScreen 5101\n"
                          "wait 2\n"
                          "tap 950 700\n"
                          "wait 5\n"
                          "dump result.json\n"),
              0);

    const auto menu = nlohmann::json::parse(std::ifstream(dir / "menu.json"));
    EXPECT_EQ(menu["scene"], "MainLevelScreen");
    EXPECT_EQ(menu["store"]["Username"], "pupil");
    EXPECT_FALSE(menu["store"].contains("UserPassword")); // only in the credential store

    const auto result = nlohmann::json::parse(std::ifstream(dir / "result.json"));
    EXPECT_EQ(result["scene"], "Letter_Tracing");
    EXPECT_TRUE(fs::exists(dir / "data" / "PlayedWorksheetDataOfUser1001.plist"));
    EXPECT_TRUE(fs::exists(dir / "store" / "PlayedWorksheetDataOfUser1001.plist"));
    for (const auto& line : result["log"]) EXPECT_EQ(line["text"].get<std::string>().find("demo1234"), std::string::npos);

    // The child's name, school, plays and password are this user's alone (the
    // settings file is the test's own).
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir / "data")) {
        if (entry.path().filename() == "settings.ini") continue;
        const auto perms = fs::symlink_status(entry.path()).permissions();
        const auto others = fs::perms::group_all | fs::perms::others_all;
        if (entry.is_regular_file()) ++files;
        EXPECT_EQ(perms & others, fs::perms::none) << entry.path();
    }
    EXPECT_GE(files, 4u);  // the store, settings, syllabus, progress file at least

}
