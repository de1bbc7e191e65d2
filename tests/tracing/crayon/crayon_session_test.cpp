// The crayon sheets through the desktop host: the host's `scene` command opens
// each, the places of its dots come from a dump, synthetic touches trace it to
// the result screen, and one lift in the middle of a part costs a star.

// The numbers family's host session serves every scripted session test.
#include "tests/games/numbers/host_session.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The result points into `dump` and is valid only as long as that object lives, so callers keep
// the dump in a named variable. The first node of that name wins; null means there is none, which
// is why tests assert before dereferencing.
const nlohmann::json* dumpNode(const nlohmann::json& dump, const std::string& name) {
    for (const auto& n : dump["nodes"])
        if (n["name"] == name) return &n;
    return nullptr;
}

class CrayonSession : public HostSession {
protected:
    // The places of the nodes `prefix`0 (or 1) onwards, from a dump of the sheet `start` opens.
    std::vector<std::string> placesOf(const std::string& start, const std::string& prefix, int from = 0) {
        // This is a run of its own, just to learn the places. The test then opens the same sheet
        // with the same start lines in a second run, where the places hold again.
        const nlohmann::json dump = run(start);
        std::vector<std::string> places;
        // Counting ends at the first number without a node, so a gap in the names would cut the
        // list short. The tests therefore check its size before they index it.
        for (int d = from;; ++d) {
            const nlohmann::json* n = dumpNode(dump, prefix + std::to_string(d));
            if (!n) break;
            places.push_back(std::to_string((*n)["position"][0].get<double>()) + " " +
                             std::to_string((*n)["position"][1].get<double>()));
        }
        return places;
    }

    // One touch down on the first place, a move onto each place first .. last, up.
    static std::string trace(const std::vector<std::string>& places, int first, int last) {
        std::ostringstream s;
        s << "down " << places[static_cast<size_t>(first)] << "\n";
        // Both ends are included, and the first move repeats the place of the touch down, so the
        // first dot gets a move too. Dots 12 to 17 give one down, six moves and one up.
        for (int d = first; d <= last; ++d) s << "move " << places[static_cast<size_t>(d)] << "\n";
        s << "up " << places[static_cast<size_t>(last)] << "\n";
        return s.str();
    }

    // Keeps a screenshot of the run for review by eye.
    void keep(const std::string& shot, const std::string& as) {
        std::filesystem::create_directories(LUMAKIN_TEST_DATA_DIR);
        // Binary mode on the writing side keeps the picture's bytes unchanged on platforms that
        // translate line ends.
        std::ofstream(std::string(LUMAKIN_TEST_DATA_DIR) + "/" + as, std::ios::binary)
            << testing_support::readFileText(dir.path() + shot);
    }
};

// The x is that of crayon 3 counted from 0: 95 + 3 * 120 = 455. Parts traced after this tap are
// expected in (251, 60, 153).
const char* kPickCrayon3 = "down 455 70\nup 455 70\n";

// ---- capital letters: "TRACE_E", its four parts ending on these guide dots
const std::string kCapitalStart = std::string(kSessionStart) + "scene Tracing_Capital_Alphabet TRACE_E 1\nwait 1\n";
// Each number is the last dot of a part and the next part starts one later: 0 to 11, 12 to 17, 18
// to 22, 23 to 28, hence 29 dots.
const std::vector<int> kCapitalEnds = {11, 17, 22, 28};

TEST_F(CrayonSession, TraceETracedToFiveStars) {
    const std::vector<std::string> places = placesOf(kCapitalStart, "guideDot_");
    ASSERT_EQ(places.size(), static_cast<size_t>(kCapitalEnds.back() + 1));
    // The crayon is changed only after part 1, so that part keeps the starting colour (96, 53, 15)
    // and the later ones take the new colour.
    std::string script = kCapitalStart + trace(places, 0, kCapitalEnds[0]) + kPickCrayon3;
    for (size_t k = 1; k < kCapitalEnds.size(); ++k) script += trace(places, kCapitalEnds[k - 1] + 1, kCapitalEnds[k]);
    // The parts are dumped shortly after the last lift, before the long wait brings the result
    // screen. The stars are read from the dump that run returns, the colours from parts.json.
    script += "wait 0.3\nshot parts.png\ndump parts.json\nwait 9\nshot result.png\n";
    const nlohmann::json dump = run(script);
    EXPECT_EQ(litStars(dump), 5);
    const nlohmann::json parts = nlohmann::json::parse(testing_support::readFileText(dir.path() + "parts.json"));
    ASSERT_NE(dumpNode(parts, "fill_0"), nullptr);
    EXPECT_EQ((*dumpNode(parts, "fill_0"))["color"], nlohmann::json::array({96, 53, 15}));
    EXPECT_EQ((*dumpNode(parts, "fill_3"))["color"], nlohmann::json::array({251, 60, 153}));
    EXPECT_EQ((*dumpNode(parts, "fill_3"))["scale"], nlohmann::json::array({1, 1}));
    // A refused entry leaves a "bad content" line in the log, so finding none shows that the
    // shipped entry was accepted.
    for (const auto& line : dump["log"]) EXPECT_EQ(line["text"].get<std::string>().find("bad content"), std::string::npos);
    keep("parts.png", "capital_E_parts.png");
}

TEST_F(CrayonSession, OneLiftInACapitalPartCostsAStar) {
    const std::vector<std::string> places = placesOf(kCapitalStart, "guideDot_");
    ASSERT_EQ(places.size(), static_cast<size_t>(kCapitalEnds.back() + 1));
    std::string script = kCapitalStart + trace(places, 0, kCapitalEnds[0]) + kPickCrayon3;
    // This covers dots 12 to 14 of a part that ends on 17. The lift undoes the part, so the loop
    // below starts again from dot 12, and 5 - 1 = 4 stars remain.
    script += trace(places, kCapitalEnds[0] + 1, kCapitalEnds[0] + 3); // lifted in the middle of part 2
    for (size_t k = 1; k < kCapitalEnds.size(); ++k) script += trace(places, kCapitalEnds[k - 1] + 1, kCapitalEnds[k]);
    script += "wait 9\n";
    EXPECT_EQ(litStars(run(script)), 4);
}

// ---- small letters: "a", its two parts ending on points 18 and 25
const std::string kSmallStart = std::string(kSessionStart) + "scene Small_Alphabet_Tracing a 1\nwait 1.2\n";

TEST_F(CrayonSession, SmallATracedToFiveStars) {
    const std::vector<std::string> places = placesOf(kSmallStart, "guideDot_");
    // Parts 0 to 18 and 19 to 25 need 26 places.
    ASSERT_EQ(places.size(), 26u);
    // Two seconds are enough for the finished letter to take its colour; the other nine bring the
    // result screen.
    const std::string script = kSmallStart + trace(places, 0, 18) + kPickCrayon3 + trace(places, 19, 25) +
                               "wait 2\nshot letter.png\ndump letter.json\nwait 9\n";
    const nlohmann::json dump = run(script);
    EXPECT_EQ(litStars(dump), 5);
    const nlohmann::json letter = nlohmann::json::parse(testing_support::readFileText(dir.path() + "letter.json"));
    ASSERT_NE(dumpNode(letter, "letter"), nullptr);
    EXPECT_EQ((*dumpNode(letter, "letter"))["picture"], "CrayonSmall_a.png");
    // The whole letter takes the crayon in hand at the end, not the one part 1 was traced with.
    EXPECT_EQ((*dumpNode(letter, "letter"))["color"], nlohmann::json::array({251, 60, 153}));
    keep("letter.png", "small_a_done.png");
}

TEST_F(CrayonSession, OneLiftInASmallPartCostsAStar) {
    const std::vector<std::string> places = placesOf(kSmallStart, "guideDot_");
    ASSERT_EQ(places.size(), 26u);
    // The first touch stops at dot 6, short of the part's end at 18, so the second has to begin at
    // dot 0 again.
    const nlohmann::json dump =
        run(kSmallStart + trace(places, 0, 6) + trace(places, 0, 18) + trace(places, 19, 25) + "wait 11\n");
    EXPECT_EQ(litStars(dump), 4);
}

TEST_F(CrayonSession, SmallKOnBackground3HasNeitherStripesNorBoard) {
    const nlohmann::json dump = run(std::string(kSessionStart) + "scene Small_Alphabet_Tracing k 3\nwait 1\n");
    ASSERT_NE(dumpNode(dump, "background"), nullptr);
    EXPECT_EQ((*dumpNode(dump, "background"))["picture"], "A_BG.png");
    for (const char* hidden : {"stripe_0", "stripe_1", "board"}) {
        ASSERT_NE(dumpNode(dump, hidden), nullptr) << hidden;
        // The stripes and the board are still built on this background and are hidden by a scale
        // of 0, so they do appear in the dump.
        EXPECT_EQ((*dumpNode(dump, hidden))["scale"], nlohmann::json::array({0, 0})) << hidden;
    }
}


// ---- the train tracks: 36 dots, track by track
const std::string kTrainStart = std::string(kSessionStart) + "scene concept_tacing_line\nwait 1\n";

std::string traceTracks(const std::vector<std::string>& places) {
    std::string script;
    for (int t = 0; t < 3; ++t) {
        std::ostringstream s;
        s << "down " << places[static_cast<size_t>(12 * t)] << "\n";
        // Twelve dots to a track: for t = 1 the touch goes down on index 12, moves over 12 to 23
        // and lifts on 23.
        for (int d = 12 * t; d < 12 * t + 12; ++d) s << "move " << places[static_cast<size_t>(d)] << "\n";
        s << "up " << places[static_cast<size_t>(12 * t + 11)] << "\nwait 0.5\n";
        script += s.str();
    }
    return script;
}

TEST_F(CrayonSession, TheTracksTracedToFiveStars) {
    // These names count from 1, so places[0] is dot_1 and every index below is one less than the
    // number in the name.
    const std::vector<std::string> places = placesOf(kTrainStart, "dot_", 1);
    ASSERT_EQ(places.size(), 36u);
    const nlohmann::json dump = run(kTrainStart + traceTracks(places) + "wait 1\nshot boxes.png\ndump boxes.json\nwait 9\n");
    EXPECT_EQ(litStars(dump), 5);
    const nlohmann::json boxes = nlohmann::json::parse(testing_support::readFileText(dir.path() + "boxes.json"));
    for (int t = 1; t <= 3; ++t) {
        ASSERT_NE(dumpNode(boxes, "colourBox_" + std::to_string(t)), nullptr);
        // A traced track shows its coloured box in place of the outline, so both nodes are
        // checked.
        EXPECT_EQ((*dumpNode(boxes, "colourBox_" + std::to_string(t)))["visible"], true);
        EXPECT_EQ((*dumpNode(boxes, "boxOutline_" + std::to_string(t)))["visible"], false);
    }
    keep("boxes.png", "train_boxes.png");
}

TEST_F(CrayonSession, OneLiftRightAfterDot2CostsAStar) {
    const std::vector<std::string> places = placesOf(kTrainStart, "dot_", 1);
    ASSERT_EQ(places.size(), 36u);
    // places[1] is dot_2, so the lift comes with ten dots of the first track to go. traceTracks
    // then traces that track from its first dot.
    const std::string lift = "down " + places[0] + "\nmove " + places[0] + "\nmove " + places[1] + "\nup " + places[1] + "\n";
    EXPECT_EQ(litStars(run(kTrainStart + lift + traceTracks(places) + "wait 9\n")), 4);
}

} // namespace
