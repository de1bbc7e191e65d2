#pragma once
// The desktop host run offscreen on a script, as a child's session: a stored
// user id, seeded random sources, the script's dump read back.

#include "tests/support/file_text.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <string>

// What every session starts with.
inline constexpr const char* kSessionStart = "store string UserId 42\n"
                                             "store string userType student\n"
                                             "seed system 11\n"
                                             "seed engine 11\n";

class HostSession : public ::testing::Test {
protected:
    // Runs the host on `script` plus a final dump, from a fresh data folder; the dump.
    nlohmann::json run(const std::string& script) {
        std::ofstream(dir.path() + "s.txt") << script << "dump state.json\nquit\n";
        const std::string cmd = "cd '" + dir.path() + "' && rm -rf data && LUMAKIN_QUIET=1 ASAN_OPTIONS=detect_leaks=0 '" +
                                LUMAKIN_BINARY + "' --offscreen --data data --script s.txt 2> err.txt";
        const int rc = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << testing_support::readFileText(dir.path() + "err.txt");
        return nlohmann::json::parse(testing_support::readFileText(dir.path() + "state.json"));
    }
    // The progress file the session wrote.
    [[nodiscard]] std::string progressFile() const {
        return testing_support::readFileText(dir.path() + "data/PlayedWorksheetDataOfUser42.plist");
    }
    // Stars lit on the result screen.
    static int litStars(const nlohmann::json& dump) {
        int n = 0;
        for (const auto& node : dump["nodes"])
            if (node.value("picture", "") == "LC_Star.png" && node.value("opacity", 0) == 255) ++n;
        return n;
    }

    testing_support::TempFolder dir{"lumakin-numbers-session"};
};
