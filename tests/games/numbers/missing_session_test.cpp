// The missing-number games through the desktop host, as a child meets them:
// worksheet 4289 opens through the router and every level of "ASCENDING_1" is
// filled, one wrong drop on the way, with the tile places read from the
// session's own dumps; worksheet 4294 starts at its key's second level.

#include "engine/services/plist/plist_file.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::readFileText;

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

class MissingNumberSession : public ::testing::Test {
protected:
    // Runs the host on `script` plus a final dump; the dump.
    nlohmann::json run(const std::string& script) {
        std::ofstream(dir.path() + "s.txt") << script << "dump state.json\nquit\n";
        const std::string cmd = "cd '" + dir.path() + "' && rm -rf data && LUMAKIN_QUIET=1 ASAN_OPTIONS=detect_leaks=0 '" +
                                LUMAKIN_BINARY + "' --offscreen --data data --script s.txt 2> err.txt";
        const int rc = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << readFileText(dir.path() + "err.txt");
        return nlohmann::json::parse(readFileText(dir.path() + "state.json"));
    }

    testing_support::TempFolder dir{"lumakin-numbers-session"};
};

const char* kStart = "store string UserId 42\n"
                     "store string userType student\n"
                     "seed system 11\n"
                     "seed engine 11\n";

} // namespace

TEST_F(MissingNumberSession, Worksheet4289FilledToFourStars) {
    // The router opens the board 0.5 s after its picture; the last of five tiles
    // has grown 2.7 s into a level.
    std::string script = std::string(kStart) + "scene ReplaceLevelScreen 4289\nwait 3.5\n";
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
    int litStars = 0;
    for (const auto& node : dump["nodes"])
        if (node.value("picture", "") == "LC_Star.png" && node.value("opacity", 0) == 255) ++litStars;
    EXPECT_EQ(litStars, 4);
    const std::string progress = readFileText(dir.path() + "data/PlayedWorksheetDataOfUser42.plist");
    EXPECT_NE(progress.find("<key>Worksheet4289</key>"), std::string::npos) << progress;
    EXPECT_NE(progress.find("<key>TotalStar</key>\n\t\t<integer>4</integer>"), std::string::npos) << progress;
    for (const auto& line : dump["log"]) EXPECT_EQ(line["text"].get<std::string>().find("picture not found"), std::string::npos);
}

TEST_F(MissingNumberSession, Worksheet4294StartsAtTheSecondLevel) {
    const nlohmann::json dump = run(std::string(kStart) + "scene ReplaceLevelScreen 4294\nwait 3\n");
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
