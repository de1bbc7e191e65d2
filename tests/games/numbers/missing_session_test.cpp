// The missing-number games through the desktop host, as a child meets them:
// worksheet 4289 opens through the router and every level of "ASCENDING_1" is
// filled, one wrong drop on the way, with the tile places read from the
// session's own dumps; worksheet 4294 starts at its key's second level.

#include "engine/services/plist/plist_file.h"
#include "tests/games/numbers/host_session.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Place {
    std::string text;
    double x = 0, y = 0;
};

// What the child sees of the running level: the gaps (named with the hidden
// text) and the tiles in the tray.
struct Level {
    std::vector<Place> gaps;
    std::vector<Place> tiles;
};

Level levelOf(const nlohmann::json& dump) {
    Level level;
    for (const auto& n : dump["nodes"]) {
        if (n["kind"] != "Label" || !n.contains("text")) continue;
        const std::string text = n["text"], name = n["name"];
        const Place p{name, n["world"][0], n["world"][1]};
        if (text == "?") level.gaps.push_back(p);
        else if (text == name && p.y < 200 && n["scale"][0].get<double>() > 0) level.tiles.push_back(p);
    }
    return level;
}

std::string drag(const Place& from, double x, double y) {
    std::ostringstream s;
    s << "drag " << from.x << ' ' << from.y << ' ' << x << ' ' << y - 30 << " 0.3\n";
    return s.str();
}

} // namespace

TEST_F(HostSession, Worksheet4289FilledToFourStars) {
    // The router opens the board 0.5 s after its picture; the last of five tiles
    // has grown 2.7 s into a level.
    std::string script = std::string(kSessionStart) + "scene ReplaceLevelScreen 4289\nwait 3.5\n";
    int levels = 0;
    for (;; ++levels) {
        const nlohmann::json dump = run(script);
        ASSERT_EQ(dump["scene"], "Board_MissingNumber");
        const Level level = levelOf(dump);
        if (level.gaps.empty()) break; // the last level is filled
        ASSERT_LT(levels, 5);
        if (levels == 0) {
            for (const Place& t : level.tiles)
                if (t.text != level.gaps[0].text) {
                    script += drag(t, level.gaps[0].x, level.gaps[0].y);
                    break;
                }
        }
        for (const Place& gap : level.gaps)
            for (const Place& t : level.tiles)
                if (t.text == gap.text) script += drag(t, gap.x, gap.y);
        // Three pulses 0.8 s apart, the next level 1.0 s after the last, its tiles in 2.7 s.
        script += "wait 7\n";
    }
    EXPECT_EQ(levels, 4);
    script += "wait 9\nshot result_4289.png\n";
    const nlohmann::json dump = run(script);
    EXPECT_EQ(litStars(dump), 4);
    const std::string progress = progressFile();
    EXPECT_NE(progress.find("<key>Worksheet4289</key>"), std::string::npos) << progress;
    EXPECT_NE(progress.find("<key>TotalStar</key>\n\t\t<integer>4</integer>"), std::string::npos) << progress;
    for (const auto& line : dump["log"]) EXPECT_EQ(line["text"].get<std::string>().find("picture not found"), std::string::npos);
}

TEST_F(HostSession, Worksheet4294StartsAtTheSecondLevel) {
    const nlohmann::json dump = run(std::string(kSessionStart) + "scene ReplaceLevelScreen 4294\nwait 3\n");
    EXPECT_EQ(dump["scene"], "TV_MissingNumber");
    for (const auto& call : dump["audio"])
        EXPECT_NE(call.value("file", ""), "Fill in the blanks with correct answer.ogg");
    // The gaps and tiles of the second level of "ASCENDING_1" in the shipped file,
    // all tiles grown: no 4 s wait at a later level.
    const engine::Value second =
        engine::readPlist(std::string(LUMAKIN_TEST_ASSETS) + "/tv_missingNumber.plist").at("ASCENDING_1").at("Level_2");
    std::vector<std::string> hidden;
    const engine::Value& question = second.at("Question");
    for (const engine::Value& at : question.at("Missing_Index").asVector())
        hidden.push_back(question.at("Numbers").at(static_cast<size_t>(at.asInt() - 1)).asString());
    const Level level = levelOf(dump);
    std::vector<std::string> shown;
    for (const Place& gap : level.gaps) shown.push_back(gap.text);
    EXPECT_EQ(shown, hidden);
    EXPECT_EQ(level.tiles.size(), second.at("Options").at("Numbers").size());
}
