// The path tables and the path tool: every sheet's table keeps its rules, a
// table that breaks one is caught, and a plan lays out a table that keeps them.

#include "tracing/shapes/data/shape_tables.h"
#include "tracing/shapes/kit/shape_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include <string>
#include <vector>

using shapes::DesignPoint;

namespace {

// Reads the plan file named by the sheet and keeps only its rules; the laying-out part is dropped.
// A plan that cannot be read is reported with EXPECT, since gtest's ASSERT macros cannot be used
// in a function that returns a value.
shapes::PathRules rulesOf(const shapes::SheetData& data) {
    std::ifstream in(std::string(SHAPE_PLANS) + "/" + data.plan + ".txt");
    std::stringstream text;
    text << in.rdbuf();
    shapes::PathPlan plan;
    std::string error;
    EXPECT_TRUE(shapes::readPathPlan(text.str(), plan, error)) << error;
    return plan.rules;
}

} // namespace

TEST(ShapePaths, EveryTableKeepsItsPlan) {
    for (const shapes::SheetData* data : shapes::allSheetData()) {
        SCOPED_TRACE(data->name);
        // The check returns one text per problem, so comparing with an empty list also prints what
        // is wrong when it fails.
        EXPECT_EQ(shapes::checkAgainstPlan(*data, SHAPE_PLANS), std::vector<std::string>{});
    }
    // Exact sizes and rows are pinned besides the rules, because a table could keep its rules and
    // still shift an index that a sheet uses. The hooks' telling row is (entries - 1) / 2: 201
    // gives 100, 252 gives 125 and 268 gives 133.
    const struct {
        const shapes::SheetData& data;
        size_t entries;
        size_t telling; // a row the sheet's sparkle or drawing relies on
        DesignPoint at;
    } sizes[] = {{shapes::circleSheet(), 98, 45, {212, 365}},
                 {shapes::clockwiseCircleSheet(), 98, 69, {295, 449}},
                 {shapes::leftHookSheet(), 201, 100, {256, 398}}, // the middle entries
                 {shapes::rightHookSheet(), 252, 125, {167, 387}},
                 {shapes::overHookSheet(), 268, 133, {169, 515}}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.data.name);
        // The size must hold before the row is read, or the index could run past the table.
        ASSERT_EQ(s.data.path.size(), s.entries);
        EXPECT_EQ(s.data.path[s.telling], s.at);
    }
    // The clockwise circles pass the anticlockwise checkpoints the other way round.
    for (size_t k = 0; k < 9; ++k)
        EXPECT_EQ(shapes::clockwiseCircleSheet().checkpoints[2][k], shapes::circleSheet().checkpoints[2][8 - k]);
}

// The double curve: its two bumps meet at entries 114 and 115, the one long step.
TEST(ShapePaths, TheDoubleCurveJoinsItsBumps) {
    const auto path = shapes::doubleCurveSheet().path;
    ASSERT_EQ(path.size(), 229u);
    EXPECT_EQ(path.front(), (DesignPoint{172, 540}));
    EXPECT_EQ(path.back(), (DesignPoint{173, 265}));
    EXPECT_EQ(path[114], (DesignPoint{172, 406}));
    EXPECT_EQ(path[115], (DesignPoint{177, 400}));
    std::vector<size_t> longSteps;
    // Writing `i + 1 < size` keeps the last pair in range and also holds for an empty table. A
    // step of (3, 1) is about 3.16 long and passes under 3.2, while the join's step of (5, -6) is
    // about 7.8.
    for (size_t i = 0; i + 1 < path.size(); ++i)
        if (std::hypot(path[i + 1].x - path[i].x, path[i + 1].y - path[i].y) > 3.2f) longSteps.push_back(i);
    EXPECT_EQ(longSteps, std::vector<size_t>{114});
}

TEST(ShapePaths, BrokenTablesAreCaught) {
    const shapes::SheetData& circle = shapes::circleSheet();
    const shapes::PathRules circleRules = rulesOf(circle);
    // This copy stays untouched, so each case changes a fresh table and the faults do not add up.
    const std::vector<DesignPoint> good(circle.path.begin(), circle.path.end());
    // `change` spoils the table in place, and `problem` is a part of the message expected for it,
    // not the whole text.
    struct Case {
        const char* what;
        void (*change)(std::vector<DesignPoint>&);
        const char* problem;
    } cases[] = {
        {"a point 3 units off the outline", [](std::vector<DesignPoint>& p) { p[40].y -= 3; }, "entry 40: "},
        {"a pinned row moved", [](std::vector<DesignPoint>& p) { p[69] = {294, 449}; }, "entry 69 is (294, 449)"},
        {"an entry short", [](std::vector<DesignPoint>& p) { p.pop_back(); }, "97 entries, not 98"},
        {"half units", [](std::vector<DesignPoint>& p) { p[10].x += 0.5f; }, "not in whole units"},
        {"a repeated point", [](std::vector<DesignPoint>& p) { p[11] = p[10]; }, "stands 2 times"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<DesignPoint> bad = good;
        c.change(bad);
        const std::vector<std::string> problems = shapes::checkPath(bad, circleRules);
        // One change can break several rules at once, so the expected message may stand anywhere
        // in the list.
        bool found = false;
        for (const std::string& p : problems) found = found || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << (problems.empty() ? "no problem" : problems[0]);
    }
}

TEST(ShapePaths, ToolLaysOutAPlan) {
    // A hook: down a straight line, round a half circle; one entry held three times.
    const std::string text = "count 60  # entries\n"
                             "from 200 500\nline 200 420\narc 230 420 30 30 180 360\n"
                             "pin 0 200 500\npin 30 215 394\nhold 10 3\n"
                             "tolerance 1\nrunlengths 1 3\nsteps 1 6\n";
    shapes::PathPlan plan;
    std::string error;
    // The layout below needs a filled plan, so the test stops here when the text is not read.
    ASSERT_TRUE(shapes::readPathPlan(text, plan, error)) << error;
    const std::vector<DesignPoint> path = shapes::layOutPath(plan);
    ASSERT_EQ(path.size(), 60u);
    EXPECT_EQ(shapes::checkPath(path, plan.rules), std::vector<std::string>{});
    // The arc has its centre at (230, 420) and radius 30. At 240 degrees, 230 - 15 = 215 and 420 -
    // 26 = 394 after rounding, so the pin lies on the outline.
    EXPECT_EQ(path[30], (DesignPoint{215, 394}));
    // The hold covers entries 10, 11 and 12, which is why this repeated point passes the check.
    EXPECT_EQ(path[10], path[12]);
    // The arc begins at 180 degrees on (200, 420), where the straight line ends, and closes at 360
    // degrees on (230 + 30, 420).
    EXPECT_EQ(path.back(), (DesignPoint{260, 420}));

    const struct {
        const char* text;
        const char* error;
    } bad[] = {{"count 5\nbend 3\n", "line 2: unknown statement bend"}, {"pin 1 2\n", "line 1: pin takes 3 number(s)"}};
    for (const auto& b : bad) {
        EXPECT_FALSE(shapes::readPathPlan(b.text, plan, error));
        EXPECT_EQ(error, b.error);
    }
    // Five entries are numbered 0 to 4, and holding entry 4 three times would need 5 and 6 as
    // well. The text itself reads well, so the failure shows only in the layout, as an empty path.
    ASSERT_TRUE(shapes::readPathPlan("count 5\nfrom 0 0\nline 10 0\nhold 4 3\n", plan, error));
    EXPECT_TRUE(shapes::layOutPath(plan).empty()); // the hold runs past the end
}
