// The see-saw through the desktop host: worksheet 3048 ("Count_05") with one
// wrong card on the way ends with four stars. The cards' and the plate's
// places come from the session's dumps (the plate moves as the beam tilts).

#include "tests/games/numbers/host_session.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

std::string placeOf(const nlohmann::json& dump, const std::string& picture, bool card) {
    for (const auto& n : dump["nodes"]) {
        if (n.value("picture", "") != picture) continue;
        const double x = n["world"][0], y = n["world"][1];
        if (card && y > 150) continue; // the cards lie along the bottom edge
        return std::to_string(x) + " " + std::to_string(card ? y : y - 10);
    }
    return "0 0";
}

} // namespace

TEST_F(HostSession, Worksheet3048BalancedWithOneWrongCard) {
    // The router opens the scene 0.5 s after its picture; the opening tilt ends 3.5 s later.
    std::string script = std::string(kSessionStart) + "scene ReplaceLevelScreen 3048\nwait 4.2\n";
    const nlohmann::json first = run(script);
    ASSERT_EQ(first["scene"], "Seashow_Balance");
    std::string wrong;
    for (int v : {1, 2, 3, 4, 6, 7, 8, 9}) {
        wrong = placeOf(first, "Number_" + std::to_string(v) + ".png", true);
        if (wrong != "0 0") break;
    }
    script += "drag " + wrong + " " + placeOf(first, "seaShow_Number_Icon.png", false) + " 0.3\nwait 1.5\n";
    const nlohmann::json tilted = run(script);
    script += "drag " + placeOf(tilted, "Number_5.png", true) + " " + placeOf(tilted, "seaShow_Number_Icon.png", false) +
              " 0.3\nwait 9\n";
    const nlohmann::json dump = run(script);
    EXPECT_EQ(litStars(dump), 4);
    EXPECT_NE(progressFile().find("<key>Worksheet3048</key>"), std::string::npos);
}
