// The counting boat through the desktop host: worksheet 1445 (nine mangoes)
// with one wrong card ends with four stars; the result screen comes 12.5 s
// after the right card and lights its stars one by one.

#include "tests/games/numbers/host_session.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

TEST_F(HostSession, Worksheet1445CountedWithOneWrongCard) {
    // The boat is in after 6 s (the router opens the scene 0.5 s after its picture).
    const std::string start = std::string(kSessionStart) + "scene ReplaceLevelScreen 1445\nwait 7\n";
    const nlohmann::json first = run(start);
    ASSERT_EQ(first["scene"], "counting_number_boat");
    std::string right, wrong;
    for (const auto& n : first["nodes"]) {
        const std::string picture = n.value("picture", "");
        if (picture.rfind("Number_", 0) != 0 || n["world"][1].get<double>() > 100) continue;
        const std::string place = std::to_string(n["world"][0].get<double>()) + " " + std::to_string(n["world"][1].get<double>());
        (picture == "Number_9.png" ? right : wrong) = place;
    }
    ASSERT_FALSE(right.empty());
    ASSERT_FALSE(wrong.empty());
    std::ostringstream script;
    script << start << "drag " << wrong << " 810 442 0.3\nwait 1.5\n"
           << "drag " << right << " 810 442 0.3\nwait 17\n";
    const nlohmann::json dump = run(script.str());
    EXPECT_EQ(litStars(dump), 4);
    const std::string progress = progressFile();
    EXPECT_NE(progress.find("<key>Worksheet1445</key>"), std::string::npos) << progress;
}
