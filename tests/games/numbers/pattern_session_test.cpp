// The pattern run through the desktop host, as a child plays it: a worksheet
// opens through the router, each board's pieces and gaps are read from the
// session's own dump and dragged into place, pattern after pattern, to the
// result screen. Only the last pattern's wrong drops reach the stars.

#include "tests/games/numbers/host_session.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Place {
    int tag = 0;
    double x = 0, y = 0;
};

// The pieces in their boxes and the open gaps of the board on screen.
struct Board {
    std::vector<Place> pieces;
    std::vector<Place> gaps;
};

Board boardOf(const nlohmann::json& dump) {
    Board b;
    for (const auto& n : dump["nodes"]) {
        const int tag = n.value("tag", 0);
        if (tag < 1 || tag > 4 || n.value("z", 0) != 6 || n["world"].is_null()) continue;
        const Place p{tag, n["world"][0], n["world"][1]};
        const bool box = n.value("picture", "") == "Home_Ripering_black_Eat.png";
        if (box && n.value("visible", false)) b.pieces.push_back(p);
        else if (!box && !n.value("visible", true)) b.gaps.push_back(p);
    }
    return b;
}

std::string drag(const Place& from, const Place& to) {
    std::ostringstream s;
    s << "drag " << from.x << ' ' << from.y << ' ' << to.x << ' ' << to.y << " 0.3\nwait 0.2\n";
    return s.str();
}

} // namespace

TEST_F(HostSession, PatternRunsToFiveStars) {
    struct Case {
        int worksheet;
        int patterns;
        int wrongOnFirst; // wrong drops on the run's first pattern
    };
    for (const Case& c : {Case{2770, 4, 0}, Case{632, 2, 3}}) {
        SCOPED_TRACE(c.worksheet);
        // The router opens the scene 0.5 s after its picture; the board is in 3 s later.
        std::string script = std::string(kSessionStart) + "scene ReplaceLevelScreen " + std::to_string(c.worksheet) +
                             "\nwait 3.6\n";
        for (int pattern = 0; pattern < c.patterns; ++pattern) {
            SCOPED_TRACE(pattern);
            const nlohmann::json dump = run(script);
            ASSERT_EQ(dump["scene"], "jigso_pattern_1");
            const Board board = boardOf(dump);
            ASSERT_EQ(board.pieces.size(), 3u);
            ASSERT_EQ(board.gaps.size(), 3u);
            if (pattern == 0)
                for (int i = 0; i < c.wrongOnFirst; ++i)
                    for (const Place& piece : board.pieces)
                        if (piece.tag != board.gaps[0].tag) {
                            script += drag(piece, board.gaps[0]);
                            break;
                        }
            std::vector<bool> used(board.pieces.size());
            for (const Place& gap : board.gaps)
                for (size_t k = 0; k < board.pieces.size(); ++k)
                    if (!used[k] && board.pieces[k].tag == gap.tag) {
                        used[k] = true;
                        script += drag(board.pieces[k], gap);
                        break;
                    }
            // The next board 0.5 s after the last piece, in 3 s more.
            script += "wait 4\n";
        }
        script += "wait 8\n";
        const nlohmann::json dump = run(script);
        EXPECT_EQ(dump["scene"], "jigso_pattern_1");
        EXPECT_EQ(litStars(dump), 5);
        const std::string progress = progressFile();
        EXPECT_NE(progress.find("<key>Worksheet" + std::to_string(c.worksheet) + "</key>"), std::string::npos) << progress;
        int boards = 0;
        for (const auto& line : dump["log"]) boards += line["text"].get<std::string>().rfind("whichgame ", 0) == 0;
        EXPECT_EQ(boards, c.patterns - 1);
    }
}
