// The capital crayon sheet through the desktop host: the host's `scene` command
// opens "TRACE_E", the guide dots' places come from a dump, synthetic touches
// trace the four parts (crayon 3 picked before part 2) to the result screen.

// The numbers family's host session serves every scripted session test.
#include "tests/games/numbers/host_session.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kStart = std::string(kSessionStart) + "scene Tracing_Capital_Alphabet TRACE_E 1\nwait 1\n";
// "TRACE_E": its four parts end on these guide dots.
const std::vector<int> kEnds = {11, 17, 22, 28};
const char* kPickCrayon3 = "down 455 70\nup 455 70\n";

const nlohmann::json* dumpNode(const nlohmann::json& dump, const std::string& name) {
    for (const auto& n : dump["nodes"])
        if (n["name"] == name) return &n;
    return nullptr;
}

class CapitalSession : public HostSession {
protected:
    // The guide dots' places, from a dump of the opened sheet.
    std::vector<std::string> dotPlaces() {
        const nlohmann::json dump = run(kStart);
        std::vector<std::string> places;
        for (int d = 0; d <= kEnds.back(); ++d) {
            const nlohmann::json* n = dumpNode(dump, "guideDot_" + std::to_string(d));
            if (!n) break;
            places.push_back(std::to_string((*n)["position"][0].get<double>()) + " " +
                             std::to_string((*n)["position"][1].get<double>()));
        }
        return places;
    }

    // One touch down on the first dot, a move onto each dot first .. last, up.
    static std::string trace(const std::vector<std::string>& places, int first, int last) {
        std::ostringstream s;
        s << "down " << places[static_cast<size_t>(first)] << "\n";
        for (int d = first; d <= last; ++d) s << "move " << places[static_cast<size_t>(d)] << "\n";
        s << "up " << places[static_cast<size_t>(last)] << "\n";
        return s.str();
    }
};

} // namespace

TEST_F(CapitalSession, TraceETracedToFiveStars) {
    const std::vector<std::string> places = dotPlaces();
    ASSERT_EQ(places.size(), static_cast<size_t>(kEnds.back() + 1));
    std::string script = kStart + trace(places, 0, kEnds[0]) + kPickCrayon3;
    for (size_t k = 1; k < kEnds.size(); ++k) script += trace(places, kEnds[k - 1] + 1, kEnds[k]);
    script += "wait 0.3\nshot parts.png\ndump parts.json\nwait 9\nshot result.png\n";
    const nlohmann::json dump = run(script);
    EXPECT_EQ(litStars(dump), 5);
    const nlohmann::json parts = nlohmann::json::parse(testing_support::readFileText(dir.path() + "parts.json"));
    ASSERT_NE(dumpNode(parts, "fill_3"), nullptr);
    EXPECT_EQ((*dumpNode(parts, "fill_3"))["scale"], nlohmann::json::array({1, 1}));
    EXPECT_TRUE(std::ifstream(dir.path() + "parts.png").good());
    for (const auto& line : dump["log"]) EXPECT_EQ(line["text"].get<std::string>().find("bad content"), std::string::npos);
    // Kept for review by eye.
    std::ofstream(std::string(LUMAKIN_TEST_DATA_DIR) + "/capital_E_parts.png", std::ios::binary)
        << testing_support::readFileText(dir.path() + "parts.png");
}

TEST_F(CapitalSession, OneLiftInAPartCostsAStar) {
    const std::vector<std::string> places = dotPlaces();
    ASSERT_EQ(places.size(), static_cast<size_t>(kEnds.back() + 1));
    std::string script = kStart + trace(places, 0, kEnds[0]) + kPickCrayon3;
    script += trace(places, kEnds[0] + 1, kEnds[0] + 3); // lifted in the middle of part 2
    for (size_t k = 1; k < kEnds.size(); ++k) script += trace(places, kEnds[k - 1] + 1, kEnds[k]);
    script += "wait 9\n";
    EXPECT_EQ(litStars(run(script)), 4);
}
