// Comparing with signs through the desktop host: worksheet 3982 ("14_3") with
// two wrong drops on the way still ends with five stars.

#include "tests/games/numbers/host_session.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

TEST_F(HostSession, Worksheet3982ComparedToFiveStars) {
    const std::string start = std::string(kSessionStart) + "scene ReplaceLevelScreen 3982\nwait 3\n";
    const nlohmann::json first = run(start);
    ASSERT_EQ(first["scene"], "Less_Greater");
    // The tiles' places from the dump (their labels carry the numbers).
    auto tileAt = [&](const std::string& number) {
        for (const auto& n : first["nodes"])
            if (n["kind"] == "Label" && n.value("text", "") == number && n["world"][1].get<double>() < 100)
                return std::to_string(n["world"][0].get<double>()) + " " + std::to_string(n["world"][1].get<double>());
        return std::string("0 0");
    };
    // Let go a little below a panel's centre: the carried number hangs above the finger.
    const char* left = "230 230";
    const char* right = "795 230";
    const char* signPanel = "512 230";
    std::ostringstream script;
    script << start << "drag " << tileAt("3") << ' ' << left << " 0.3\nwait 0.4\n"  // wrong: 3 on the 14s
           << "drag " << tileAt("14") << ' ' << signPanel << " 0.3\nwait 0.4\n"  // wrong: a tile on the sign panel
           << "drag " << tileAt("14") << ' ' << left << " 0.3\nwait 0.4\n"
           << "drag " << tileAt("3") << ' ' << right << " 0.3\nwait 1\n"
           << "drag 505 77 " << signPanel << " 0.3\nwait 9\n"; // ">" stands in the middle slot
    const nlohmann::json dump = run(script.str());
    EXPECT_EQ(litStars(dump), 5);
    const std::string progress = progressFile();
    EXPECT_NE(progress.find("<key>Worksheet3982</key>"), std::string::npos) << progress;
    EXPECT_NE(progress.find("<key>TotalStar</key>\n\t\t<integer>5</integer>"), std::string::npos) << progress;
}
