// The shape sheets through the desktop host, as a child meets them: every
// worksheet opens through the router on its background, each sheet is traced
// with one move per checkpoint to the result screen, and one lift on the way
// costs a star.

#include "tests/support/file_text.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::readFileText;

// These lines open each script. The user id must agree with the file name that `progress` reads,
// and the seeds are the same for each run.
const char* kStart = "store string UserId 42\n"
                     "store string userType student\n"
                     "seed system 3\n"
                     "seed engine 3\n";

using Checkpoints = std::vector<std::pair<int, int>>;

// Copy 1's checkpoints of each sheet; copies 2 and 3 stand 300 and 600 to the right.
const Checkpoints kCircle = {{207, 538}, {146, 508}, {124, 446}, {151, 383}, {208, 360},
                             {266, 383}, {297, 444}, {277, 507}, {207, 538}};
// The reversed list starts and ends on the same point as the circle, since the circle's first and
// last checkpoints are both (207, 538). It is built from kCircle at start-up, so kCircle has to be
// defined above it.
const Checkpoints kClockwise(kCircle.rbegin(), kCircle.rend());
const Checkpoints kLeftHook = {{257, 535}, {256, 470}, {254, 398}, {214, 360}, {166, 398}};
const Checkpoints kRightHook = {{164, 536}, {164, 473}, {164, 403}, {205, 359}, {256, 399}};
const Checkpoints kOverHook = {{256, 497}, {210, 536}, {164, 496}, {165, 427}, {167, 363}};
// The angle's and the left curve's copies have checkpoints of their own.
const std::vector<Checkpoints> kAngle = {{{248, 526}, {196, 474}, {201, 414}, {245, 367}},
                                         {{549, 527}, {497, 478}, {498, 415}, {545, 369}},
                                         {{852, 531}, {805, 486}, {802, 412}, {845, 368}}};
// A shift of 300 would not give these lists: copy 1's third checkpoint is at x 182, but copy 2's
// is at 485.
const std::vector<Checkpoints> kLeftCurve = {{{245, 536}, {185, 492}, {182, 410}, {250, 359}},
                                             {{545, 536}, {485, 492}, {485, 410}, {545, 359}},
                                             {{845, 536}, {785, 492}, {785, 410}, {845, 359}}};
const Checkpoints kRightCurve = {{170, 535}, {240, 489}, {240, 406}, {170, 361}};
const Checkpoints kDoubleCurve = {{171, 541}, {209, 523}, {230, 493}, {230, 453}, {210, 420}, {170, 401},
                                  {209, 384}, {231, 352}, {233, 311}, {213, 280}, {170, 262}};
// One stroke runs across the whole sheet from x 125 to 892, so this list is traced once and has no
// copies. The zigzag below works the same way.
const Checkpoints kArches = {{125, 364}, {159, 429}, {266, 429}, {313, 364}, {350, 424}, {466, 425}, {506, 364},
                             {543, 422}, {659, 427}, {703, 365}, {739, 422}, {855, 425}, {892, 365}};
const Checkpoints kZigZag = {{97, 527},  {171, 367}, {253, 534}, {337, 367}, {420, 532}, {503, 366},
                             {585, 533}, {668, 369}, {753, 533}, {835, 368}, {913, 534}};


// Line sheets: from the start, in steps of 10 along the line to `steps` steps past its end, so the pen, a move
// behind, reaches the end dot.
std::string alongLine(int x0, int y0, int dx, int dy, int steps) {
    // `dx` and `dy` are the size of one step, and `steps` counts the moves from the start. Twenty
    // steps of -10 from y 540 end at 340, about two steps past the end dot at 361.
    std::ostringstream s;
    s << "down " << x0 << " " << y0 << "\n";
    for (int i = 1; i <= steps; ++i) s << "move " << x0 + dx * i << " " << y0 + dy * i << "\n";
    s << "up " << x0 + dx * steps << " " << y0 + dy * steps << "\n";
    return s.str();
}
// The first line starts at 540 and the other three at 539, matching the start dots of the sheet.
std::string standingLines() {
    return alongLine(200, 540, 0, -10, 20) + alongLine(400, 539, 0, -10, 20) + alongLine(600, 539, 0, -10, 20) +
           alongLine(800, 539, 0, -10, 20);
}
// Each line goes 200 units to the right. The second runs from 430 to 630 and so passes its last
// dot at 609.
std::string sleepingLines() { return alongLine(110, 541, 10, 0, 20) + alongLine(430, 541, 10, 0, 20) + alongLine(730, 541, 10, 0, 20); }
// A slanting line's stroke: from its start towards its end in ten steps, and two steps on.
std::string slanting(std::pair<int, int> from, std::pair<int, int> to) {
    std::ostringstream s;
    s << "down " << from.first << " " << from.second << "\n";
    // The product is taken before the division by 10, so whole numbers lose less than a unit: from
    // 170 to 249, step 1 is 170 + 79 / 10 = 177. Step 10 is exactly the end, and steps 11 and 12
    // go past it.
    for (int i = 1; i <= 12; ++i)
        s << "move " << from.first + (to.first - from.first) * i / 10 << " " << from.second + (to.second - from.second) * i / 10 << "\n";
    // The finger goes up at the line's end and not at the last moved point. By then the line is
    // finished, so the place of the lift does not matter.
    s << "up " << to.first << " " << to.second << "\n";
    return s.str();
}
// The order is the order of the chain, since a dot counts only when it is due.
const Checkpoints kChain = {{142, 275}, {142, 327}, {142, 377}, {142, 429}, {142, 483}, {142, 529}, {192, 540}, {251, 540},
                            {311, 540}, {373, 540}, {378, 482}, {378, 424}, {378, 363}, {378, 274}, {435, 268}, {496, 268},
                            {556, 268}, {611, 268}, {612, 311}, {612, 362}, {612, 422}, {612, 483}, {612, 538}, {662, 540},
                            {715, 540}, {776, 540}, {847, 540}, {847, 483}, {847, 427}, {847, 369}, {847, 314}, {847, 270}};
// Down on the first dot, a move onto it (the begin does not count it), then onto each dot in turn.
std::string chainStroke() {
    std::ostringstream s;
    // The second point is 2 units from the first, near enough to count dot 0. Without it dot 1
    // would be reached while dot 0 is still due.
    s << "down 142 275\nmove 142 277\n";
    // The loop starts at 1 because the line above has dealt with dot 0.
    for (size_t k = 1; k < kChain.size(); ++k) s << "move " << kChain[k].first << " " << kChain[k].second << "\n";
    s << "up 847 270\n";
    return s.str();
}

// The double curve's copy `c`: onto each checkpoint and 3 units on, so the pen, a move behind, reaches it.
std::string traceWithLag(int c) {
    std::ostringstream s;
    // `c` counts copies from 0, so copy 1 here is the second one, 300 to the right.
    const int dx = 300 * c;
    s << "down " << kDoubleCurve[0].first + dx << " " << kDoubleCurve[0].second << "\n";
    // Two moves go to each checkpoint. For `c` 1 and checkpoint (209, 523) they are 509 523 and
    // then 512 523; the second one draws the pen onto the first.
    for (size_t k = 1; k < kDoubleCurve.size(); ++k)
        s << "move " << kDoubleCurve[k].first + dx << " " << kDoubleCurve[k].second << "\nmove "
          << kDoubleCurve[k].first + dx + 3 << " " << kDoubleCurve[k].second << "\n";
    s << "up " << kDoubleCurve.back().first + dx + 3 << " " << kDoubleCurve.back().second << "\n";
    return s.str();
}

// The same for lists given per copy (no copy step added).
std::string traceOwn(const Checkpoints& list, int upTo = -1) {
    // A negative `upTo` means the whole list. A smaller index ends the stroke early, and the
    // finger goes up on that checkpoint.
    if (upTo < 0) upTo = static_cast<int>(list.size()) - 1;
    std::ostringstream s;
    auto at = [&](int k) { return std::to_string(list[static_cast<size_t>(k)].first) + " " + std::to_string(list[static_cast<size_t>(k)].second); };
    s << "down " << at(0) << "\n";
    for (int k = 1; k <= upTo; ++k) s << "move " << at(k) << "\n";
    s << "up " << at(upTo) << "\n";
    return s.str();
}

// Down on copy `c`'s start, a move onto checkpoints 1 .. `upTo` (all when -1), then up.
std::string trace(int c, int upTo = -1, const Checkpoints& list = kCircle) {
    // Copies count from 0 here. For example, `trace(1, 5)` presses 507 538, moves through five
    // checkpoints and lifts at 566 383, which leaves the second circle unfinished.
    if (upTo < 0) upTo = static_cast<int>(list.size()) - 1;
    std::ostringstream s;
    auto at = [&](int k) {
        return std::to_string(list[static_cast<size_t>(k)].first + 300 * c) + " " + std::to_string(list[static_cast<size_t>(k)].second);
    };
    s << "down " << at(0) << "\n";
    for (int k = 1; k <= upTo; ++k) s << "move " << at(k) << "\n";
    s << "up " << at(upTo) << "\n";
    return s.str();
}

// One complete stroke for each copy, from left to right, with a lift between them.
std::string traceAll(const Checkpoints& list) { return trace(0, -1, list) + trace(1, -1, list) + trace(2, -1, list); }

// The pointer leads into `dump` and lives no longer than it does. A dump made inside an expression
// must be used within that same expression. The first node of that name wins, and nullptr means
// there is none.
const nlohmann::json* node(const nlohmann::json& dump, const std::string& name) {
    for (const auto& n : dump["nodes"])
        if (n["name"] == name) return &n;
    return nullptr;
}

// A star counts as lit only at full opacity. Nodes without a picture or an opacity fall back on
// the given defaults and are passed over.
int litStars(const nlohmann::json& dump) {
    int lit = 0;
    for (const auto& n : dump["nodes"])
        if (n.value("picture", "") == "LC_Star.png" && n.value("opacity", 0) == 255) ++lit;
    return lit;
}

// Each test gets its own folder, which holds the script, the dumps, the pictures, the error text
// and the host's data. The usual order is to build one script, run it once and then read the dumps
// and the saved progress.
class ShapeSession : public ::testing::Test {
protected:
    // Runs the host on `script`; the dump named `name` (written by the script).
    nlohmann::json run(const std::string& script, const std::string& last = "state.json") {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the host opens it. The last dump and the quit are added here, so a
        // script must not quit by itself.
        std::ofstream(dir.path() + "s.txt") << kStart << script << "dump " << last << "\nquit\n";
        // The host's data is removed first, so progress from an earlier run cannot count. The
        // dumps stay in the folder, and a test that runs twice can still read those of its first
        // run.
        const std::string cmd = "cd '" + dir.path() + "' && rm -rf data && LUMAKIN_QUIET=1 ASAN_OPTIONS=detect_leaks=0 '" +
                                LUMAKIN_BINARY + "' --offscreen --data data --script s.txt 2> err.txt";
        // `std::system` gives back a wait status and not the exit code, so the status has to be
        // taken apart. When the host fails, its error output becomes the message.
        const int rc = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << readFileText(dir.path() + "err.txt");
        return dumpAt(last);
    }
    // The name is taken relative to the test's folder, where the host also writes because the
    // command changes into it.
    nlohmann::json dumpAt(const std::string& name) { return nlohmann::json::parse(readFileText(dir.path() + name)); }
    // The 42 in the name is the user id set in kStart.
    std::string progress() { return readFileText(dir.path() + "data/PlayedWorksheetDataOfUser42.plist"); }
    // Worksheet `w`'s result screen (dumped as done<w>.json) lit five stars and `played` records 5 for it.
    void expectFiveStars(const std::string& played, int w) {
        SCOPED_TRACE(w);
        // Two sources must agree: what the result screen shows and what the progress file keeps.
        EXPECT_EQ(litStars(dumpAt("done" + std::to_string(w) + ".json")), 5);
        const std::string key = "<key>Worksheet" + std::to_string(w) + "</key>";
        ASSERT_NE(played.find(key), std::string::npos) << played;
        // Both searches start at the worksheet's key. They meet at the same place only if the
        // nearest star total is the 5; otherwise a 5 that belongs to a later worksheet could pass
        // for this one.
        EXPECT_EQ(played.find("<key>TotalStar</key>\n\t\t<integer>5</integer>", played.find(key)),
                  played.find("<key>TotalStar</key>", played.find(key)));
    }

    testing_support::TempFolder dir{"lumakin-shape-session"};
};

} // namespace

TEST_F(ShapeSession, Worksheet2115TracedToFiveStars) {
    // The router shows its loading picture before the sheet.
    std::string script = "scene ReplaceLevelScreen 2115\nwait 2\n";
    script += trace(0);
    // Copy 2 halfway, the finger still down: its live trail shows.
    script += "down 507 538\nmove 446 508\nmove 424 446\nmove 451 383\nshot trail_2115.png\ndump trail.json\n";
    // The same stroke goes on: these are the circle's last five checkpoints with 300 added, ending
    // with the lift on copy 2's start.
    script += "move 508 360\nmove 566 383\nmove 597 444\nmove 577 507\nmove 507 538\nup 507 538\n";
    // The finished dump is taken before the wait, while the sheet is still there. After the nine
    // seconds the final dump shows the result screen.
    script += trace(2) + "dump finished.json\nwait 9\nshot result_2115.png\n";
    const nlohmann::json dump = run(script);

    const nlohmann::json trail = dumpAt("trail.json");
    ASSERT_EQ(trail["scene"], "Tracing_Shape");
    ASSERT_NE(node(trail, "trailNode_1"), nullptr);
    // Node names count from 0, so trailNode_1 is the trail of copy 2, the one still under the
    // finger.
    EXPECT_GT((*node(trail, "trailNode_1"))["dots"].get<int>(), 100);
    EXPECT_EQ((*node(trail, "trailNode_1"))["segments"], 0);
    // Copy 1 is done and has left one dot for each of its 98 path entries. Copy 2 is still being
    // drawn and adds nothing yet.
    EXPECT_EQ((*node(trail, "doneNode"))["dots"], 98);

    const nlohmann::json finished = dumpAt("finished.json");
    EXPECT_EQ((*node(finished, "doneNode"))["dots"], 3 * 98);
    // The sparkle stands at copy 3, the last one finished: 210 + 600 = 810.
    EXPECT_EQ((*node(finished, "finishParticle"))["position"], nlohmann::json::array({810, 449}));
    EXPECT_EQ((*node(finished, "arrow_0"))["visible"], false);

    EXPECT_EQ(litStars(dump), 5);
    const std::string played = progress();
    EXPECT_NE(played.find("<key>Worksheet2115</key>"), std::string::npos) << played;
    // This run plays a single worksheet, so the search need not start from its key.
    EXPECT_NE(played.find("<key>TotalStar</key>\n\t\t<integer>5</integer>"), std::string::npos) << played;
    // The log is read from the last dump, so it also covers the step to the result screen.
    for (const auto& line : dump["log"]) EXPECT_EQ(line["text"].get<std::string>().find("picture not found"), std::string::npos);
}

TEST_F(ShapeSession, OneLiftCostsAStar) {
    // Copy 2 is lifted at its sixth checkpoint and then traced again in full, before copies 1 and
    // 3. The copies can therefore be taken in any order, and a failed one can be repeated.
    const nlohmann::json dump =
        run("scene ReplaceLevelScreen 2116\nwait 2\n" + trace(1, 5) + trace(1) + trace(0) + trace(2) + "wait 9\n");
    EXPECT_EQ(litStars(dump), 4);
    EXPECT_NE(progress().find("<key>TotalStar</key>\n\t\t<integer>4</integer>"), std::string::npos) << progress();
}

TEST_F(ShapeSession, TheClockwiseAndHookSheetsTracedToFiveStars) {
    const struct {
        int worksheet;
        const Checkpoints& checkpoints;
    } sheets[] = {{1152, kClockwise}, {1167, kLeftHook}, {2120, kRightHook}, {2125, kOverHook}};
    std::string script;
    // Each sheet is dumped under its own number before the next one opens, so one run of the host
    // serves the four sheets.
    for (const auto& s : sheets)
        script += "scene ReplaceLevelScreen " + std::to_string(s.worksheet) + "\nwait 2\n" + traceAll(s.checkpoints) +
                  "wait 9\ndump done" + std::to_string(s.worksheet) + ".json\n";
    run(script);
    const std::string played = progress();
    for (const auto& s : sheets) {
        SCOPED_TRACE(s.worksheet);
        EXPECT_EQ(litStars(dumpAt("done" + std::to_string(s.worksheet) + ".json")), 5);
        const std::string key = "<key>Worksheet" + std::to_string(s.worksheet) + "</key>";
        ASSERT_NE(played.find(key), std::string::npos) << played;
        EXPECT_EQ(played.find("<key>TotalStar</key>\n\t\t<integer>5</integer>", played.find(key)),
                  played.find("<key>TotalStar</key>", played.find(key)));
    }
    const nlohmann::json dump = dumpAt("done2125.json");
    for (const auto& line : dump["log"]) EXPECT_EQ(line["text"].get<std::string>().find("picture not found"), std::string::npos);
}

// The stroke stops on index 4, the middle of the nine checkpoints. The three circles are then
// traced in full, so the lift is the one thing that can take the star.
TEST_F(ShapeSession, OneLiftOnTheClockwiseCirclesCostsAStar) {
    const nlohmann::json dump = run("scene ReplaceLevelScreen 1153\nwait 2\n" + trace(0, 4, kClockwise) +
                                    traceAll(kClockwise) + "wait 9\n");
    EXPECT_EQ(litStars(dump), 4);
    EXPECT_NE(progress().find("<key>TotalStar</key>\n\t\t<integer>4</integer>"), std::string::npos) << progress();
}

TEST_F(ShapeSession, TheAngleAndTheCurvesTracedToFiveStars) {
    // The strokes are kept as ready text because the sheets differ: two have a list for each copy,
    // while the right curve shifts one list by 300.
    const struct {
        int worksheet;
        std::vector<std::string> strokes; // one a copy
        std::pair<double, double> sparkle; // copy 1's
    } sheets[] = {{2110, {traceOwn(kAngle[0]), traceOwn(kAngle[1]), traceOwn(kAngle[2])}, {172, 449}},
                  {1142, {traceOwn(kLeftCurve[0]), traceOwn(kLeftCurve[1]), traceOwn(kLeftCurve[2])}, {175, 449}},
                  {1122, {trace(0, -1, kRightCurve), trace(1, -1, kRightCurve), trace(2, -1, kRightCurve)}, {250, 447}}};
    std::string script;
    for (const auto& s : sheets) {
        const std::string w = std::to_string(s.worksheet);
        script += "scene ReplaceLevelScreen " + w + "\nwait 2\n";
        // A dump follows each stroke at once, because the next finished copy moves the sparkle on.
        for (size_t c = 0; c < s.strokes.size(); ++c) script += s.strokes[c] + "dump copy" + w + "_" + std::to_string(c) + ".json\n";
        script += "wait 9\ndump done" + w + ".json\n";
    }
    run(script);
    const std::string played = progress();
    for (const auto& s : sheets) {
        SCOPED_TRACE(s.worksheet);
        const std::string w = std::to_string(s.worksheet);
        for (int c = 0; c < 3; ++c) {
            const nlohmann::json copy = dumpAt("copy" + w + "_" + std::to_string(c) + ".json");
            ASSERT_NE(node(copy, "finishParticle"), nullptr);
            // The sparkle keeps the copy step of 300 even where the checkpoints do not: for
            // worksheet 2110 it stands at x 172, 472 and 772.
            EXPECT_EQ((*node(copy, "finishParticle"))["position"], nlohmann::json::array({s.sparkle.first + 300 * c, s.sparkle.second}));
        }
        EXPECT_EQ(litStars(dumpAt("done" + w + ".json")), 5);
        const std::string key = "<key>Worksheet" + w + "</key>";
        ASSERT_NE(played.find(key), std::string::npos) << played;
        EXPECT_EQ(played.find("<key>TotalStar</key>\n\t\t<integer>5</integer>", played.find(key)),
                  played.find("<key>TotalStar</key>", played.find(key)));
    }
}

TEST_F(ShapeSession, OneFailedStrokeOnTheRightCurveCostsAStar) {
    // The first stroke reaches index 2 of the four checkpoints and lifts at (240, 406), short of
    // the last one.
    const nlohmann::json dump = run("scene ReplaceLevelScreen 1157\nwait 2\n" + trace(0, 2, kRightCurve) +
                                    traceAll(kRightCurve) + "wait 9\n");
    EXPECT_EQ(litStars(dump), 4);
    EXPECT_NE(progress().find("<key>TotalStar</key>\n\t\t<integer>4</integer>"), std::string::npos) << progress();
}

TEST_F(ShapeSession, TheDoubleCurveTheArchesAndTheZigZagTracedToFiveStars) {
    // Only the double curve needs the extra move at each checkpoint. The arches and the zigzag are
    // a single plain stroke each.
    const struct {
        int worksheet;
        std::string strokes;
    } sheets[] = {{1127, traceWithLag(0) + traceWithLag(1) + traceWithLag(2)}, {2130, traceOwn(kArches)},
                  {1137, traceOwn(kZigZag)}};
    std::string script;
    for (const auto& s : sheets) {
        const std::string w = std::to_string(s.worksheet);
        // The picture is taken before the wait so that it shows the traced sheet and not the
        // result screen.
        script += "scene ReplaceLevelScreen " + w + "\nwait 2\n" + s.strokes + "shot traced" + w + ".png\nwait 9\ndump done" + w +
                  ".json\n";
    }
    // Worksheet 1131 is only opened, not traced, so it gets no result dump and is left out of the
    // star check.
    script += "scene ReplaceLevelScreen 1131\nwait 1.5\ndump open1131.json\n";
    run(script);
    const std::string played = progress();
    for (const auto& s : sheets) expectFiveStars(played, s.worksheet);
    // The router's table passes background number 5 for worksheet 1131.
    const nlohmann::json open = dumpAt("open1131.json");
    ASSERT_NE(node(open, "background"), nullptr);
    EXPECT_EQ((*node(open, "background"))["picture"], "GaneshBgNew.png");
    for (const auto& line : open["log"]) EXPECT_EQ(line["text"].get<std::string>().find("picture not found"), std::string::npos);
}

TEST_F(ShapeSession, TheLineSheetsTracedToFiveStars) {
    // Each kind of line has its own stroke builder, since the pen's lag, the slant and the chain's
    // order need different moves.
    const struct {
        int worksheet;
        std::string strokes;
    } sheets[] = {{494, standingLines()},
                  {493, sleepingLines()},
                  {495, slanting({170, 537}, {249, 368}) + slanting({470, 537}, {549, 368}) + slanting({770, 537}, {849, 368})},
                  {1132, slanting({250, 535}, {172, 366}) + slanting({550, 534}, {467, 368}) + slanting({850, 532}, {771, 365})},
                  {1117, chainStroke()}};
    std::string script;
    for (const auto& s : sheets) {
        const std::string w = std::to_string(s.worksheet);
        script += "scene ReplaceLevelScreen " + w + "\nwait 2\n" + s.strokes;
        // The waits add up, so the dumps fall 1.4 and 1.6 seconds after the stroke, on either side
        // of the moment when the figure appears.
        if (s.worksheet == 1117) script += "wait 1.4\ndump chain_1_4.json\nwait 0.2\ndump chain_1_6.json\n";
        script += "shot traced" + w + ".png\nwait 9\ndump done" + w + ".json\n";
    }
    run(script);
    const std::string played = progress();
    for (const auto& s : sheets) expectFiveStars(played, s.worksheet);
    // The chain's figure appears 1.5 s after the last dot.
    EXPECT_EQ((*node(dumpAt("chain_1_4.json"), "doneNode"))["segments"], 0);
    // This is the figure's segment count. Before its time comes the node holds no segments at all.
    EXPECT_EQ((*node(dumpAt("chain_1_6.json"), "doneNode"))["segments"], 7);
}

TEST_F(ShapeSession, OneCorridorExitAndOneLiftCostAStar) {
    // Line 1 leaves its corridor (an error), line 2 is lifted halfway (a voice only).
    const std::string out = "down 200 540\nmove 200 520\nmove 260 510\nmove 260 500\nmove 260 490\nup 260 490\n";
    // Only 39 units of the line are drawn before the finger goes up, so its end dot is never near.
    const std::string lift = "down 400 539\nmove 400 520\nmove 400 500\nup 400 500\n";
    // Both failed strokes come first, and then the four lines are drawn from their starts. This
    // shows that a line can be begun again after either kind of failure.
    const nlohmann::json dump = run("scene ReplaceLevelScreen 1107\nwait 2\n" + out + lift + standingLines() + "wait 9\n");
    // The sheet saw two failed strokes but loses a single star, because a lift on a corridor line
    // is not counted as an error.
    EXPECT_EQ(litStars(dump), 4);
    EXPECT_NE(progress().find("<key>TotalStar</key>\n\t\t<integer>4</integer>"), std::string::npos) << progress();
}

TEST_F(ShapeSession, EveryWorksheetOpensOnItsBackground) {
    // Index 0 holds background number 1, so a worksheet's picture is found by its distance from
    // the first of its five.
    const char* backgrounds[] = {"tracing_shape_bg.png", "FC_Body_Part_BG.png", "JigsawBg.png", "Fill_Blank_bg.png",
                                 "GaneshBgNew.png"};
    const int firsts[] = {2115, 1152, 1167, 2120, 2125, 2110, 1142, 1162, 1122, 1157,
                          2130, 1137, 1107, 1112, 1147, 1132, 1117}; // five each, backgrounds 1 to 5
    std::string script;
    // Seventeen groups of five make 85 sheets, opened one after another in a single run. The pause
    // before each dump lets the router's loading picture pass.
    for (int first : firsts)
        for (int w = first; w < first + 5; ++w)
            script += "scene ReplaceLevelScreen " + std::to_string(w) + "\nwait 1.5\ndump open" + std::to_string(w) + ".json\n";
    run(script);
    for (int first : firsts)
        for (int w = first; w < first + 5; ++w) {
            SCOPED_TRACE(w);
            const nlohmann::json dump = dumpAt("open" + std::to_string(w) + ".json");
            EXPECT_EQ(dump["scene"], "Tracing_Shape");
            ASSERT_NE(node(dump, "background"), nullptr);
            // For example, worksheet 2117 is 2 past its first, 2115, and so expects the third
            // picture, JigsawBg.png.
            EXPECT_EQ((*node(dump, "background"))["picture"], backgrounds[w - first]);
        }
    // The first line sheets' worksheets pass background 1.
    std::string firstLines;
    // These three do not step through the backgrounds as the groups of five do, so they are
    // checked apart from the table above.
    for (int w : {493, 494, 495}) firstLines += "scene ReplaceLevelScreen " + std::to_string(w) + "\nwait 1.5\ndump open" + std::to_string(w) + ".json\n";
    run(firstLines);
    for (int w : {493, 494, 495}) {
        const nlohmann::json dump = dumpAt("open" + std::to_string(w) + ".json");
        EXPECT_EQ(dump["scene"], "Tracing_Shape") << w;
        EXPECT_EQ((*node(dump, "background"))["picture"], backgrounds[0]) << w;
    }
    // The double curve's five: backgrounds 1 to 4, then number 5 for 1131 (the router's table).
    std::string curves;
    // The upper bound is included, because 1131 is the fifth worksheet and takes the last picture.
    for (int w = 1127; w <= 1131; ++w)
        curves += "scene ReplaceLevelScreen " + std::to_string(w) + "\nwait 1.5\ndump open" + std::to_string(w) + ".json\n";
    run(curves);
    for (int w = 1127; w <= 1131; ++w) {
        SCOPED_TRACE(w);
        const nlohmann::json dump = dumpAt("open" + std::to_string(w) + ".json");
        EXPECT_EQ(dump["scene"], "Tracing_Shape");
        // Worksheet 1127 gives index 0 and 1131 gives index 4.
        EXPECT_EQ((*node(dump, "background"))["picture"], backgrounds[w - 1127]);
    }
}
