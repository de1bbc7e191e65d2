// Tens and ones through the desktop host: worksheet 3143 (23) built after the
// demonstration, worksheet 3069 (11) with one wrong check, and the take-away
// scene opened by name, its start counts read from the session's dump.

#include "tests/games/numbers/host_session.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

namespace {

// Taps with time for each button to settle (an add button is busy 0.35 s).
std::string taps(const char* at, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::string("tap ") + at + "\nwait 0.45\n";
    return s;
}
constexpr const char* kTens = "595 73";
constexpr const char* kOnes = "800 73";
constexpr const char* kOk = "420 75";

} // namespace

TEST_F(HostSession, Worksheet3143BuiltAfterTheDemonstration) {
    // The router opens the scene 0.5 s after its picture; the demonstration takes 10.8 s.
    const nlohmann::json dump = run(std::string(kSessionStart) + "scene ReplaceLevelScreen 3143\nwait 11.5\n" +
                                    taps(kTens, 2) + taps(kOnes, 3) + taps(kOk, 1) + "wait 9\n");
    EXPECT_EQ(dump["scene"], "Tens_Ones_Units");
    EXPECT_EQ(litStars(dump), 5);
    const std::string progress = progressFile();
    EXPECT_NE(progress.find("<key>Worksheet3143</key>"), std::string::npos) << progress;
    EXPECT_NE(progress.find("<key>TotalStar</key>\n\t\t<integer>5</integer>"), std::string::npos) << progress;
}

TEST_F(HostSession, Worksheet3069WithOneWrongCheck) {
    const nlohmann::json dump =
        run(std::string(kSessionStart) + "scene ReplaceLevelScreen 3069\nwait 11.5\n" + taps(kTens, 1) + taps(kOnes, 2) +
            taps(kOk, 1) + "wait 2\n" + taps(kTens, 1) + taps(kOnes, 1) + taps(kOk, 1) + "wait 9\n");
    EXPECT_EQ(litStars(dump), 4);
    EXPECT_NE(progressFile().find("<key>Worksheet3069</key>"), std::string::npos);
}

TEST_F(HostSession, TakeAwayPlayedToItsResult) {
    const std::string start = std::string(kSessionStart) + "scene Tens_Ones_Units_Sub 35\nwait 3.5\n";
    const nlohmann::json built = run(start);
    ASSERT_EQ(built["scene"], "Tens_Ones_Units_Sub");
    int tens = 0, ones = 0;
    double blockHeight = 0;
    nlohmann::json removeTens, removeOnes;
    for (const auto& n : built["nodes"]) {
        const std::string picture = n.value("picture", "");
        if (picture == "tens_ones_red_block.png") ++tens, blockHeight = n["size"][1];
        if (picture == "tens_ones_yellow_block.png") ++ones;
        if (picture == "tens_ones_remove_red.png") removeTens = n["world"];
        if (picture == "tens_ones_remove_yellow.png") removeOnes = n["world"];
    }
    ASSERT_GT(tens, 3);
    ASSERT_GT(ones, 5);
    // Each removal moves the button one block down, beside the new top block.
    std::ostringstream script;
    script << start;
    for (int i = 0; i < tens - 3; ++i)
        script << "tap " << removeTens[0].get<double>() << ' ' << removeTens[1].get<double>() - i * blockHeight
               << "\nwait 0.5\n";
    for (int i = 0; i < ones - 5; ++i)
        script << "tap " << removeOnes[0].get<double>() << ' ' << removeOnes[1].get<double>() - i * blockHeight
               << "\nwait 0.5\n";
    script << "tap " << kOk << "\nwait 9\n";
    const nlohmann::json dump = run(script.str());
    EXPECT_EQ(litStars(dump), 5);
}
