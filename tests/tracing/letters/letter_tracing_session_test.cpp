// Worksheet 5200 ("NUMBER_90") played as a scripted session: the router opens it,
// synthetic touches trace the 9 and the 0 along their dots, and the result screen
// gives five stars. The script and the screenshots stay in the test's data folder.

#include "app/script.h"
#include "app/session.h"
#include "core/overlay/StarCount.h"
#include "core/progress/PlayedWorksheetData.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "core/state/persistent_keys.h"
#include "core/state/skeleton_caches.h"
#include "engine/input/input_harness.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene_registry.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/store/user_default.h"
#include "engine/skeleton/figure_files.h"
#include "engine/testing/harness.h"
#include "router/router_scenes.h"
#include "tracing/letters/Letter_Tracing.h"
#include "tracing/letters/glyph_table.h"
#include "tests/support/script_backend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace engine;

namespace {

void addTrace(std::ostream& script, const GlyphEntry& glyph, int dx, int fromDot, int toDot, int dy = 0) {
    for (int d = fromDot; d <= toDot; ++d) {
        const GlyphPoint p = glyph.dots[static_cast<size_t>(d)];
        script << (d == fromDot ? "down " : "move ") << p.x + dx << ' ' << p.y + dy << '\n';
        // Touching down lights nothing, so the first dot needs a move on the spot as well; a range
        // of one dot becomes down, move, up.
        if (d == fromDot) script << "move " << p.x + dx << ' ' << p.y + dy << '\n';
    }
    const GlyphPoint last = glyph.dots[static_cast<size_t>(toDot)];
    script << "up " << last.x + dx << ' ' << last.y + dy << '\n';
}

// Call it before a script runs: the scenes must be registered by then, and the figure folder is
// set before the skeleton caches are preloaded.
void setUpSession() {
    Harness::resetAll();
    UserDefault::useMemoryStore();
    FigureFiles::setSearchFolders({std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/figures"});
    preloadSkeletonCaches();
    registerRouterScenes();
    registerLetterTracingScene();
}

lumakin::SessionResult run(const std::string& script) {
    std::istringstream in(script);
    const lumakin::ParsedScript parsed = lumakin::parseScript(in);
    // A script that does not parse comes back as a failed result with its line and message, so
    // callers need to check only ok.
    if (parsed.error) return {false, false, parsed.error->line, parsed.error->message};
    testing_support::ScriptBackend backend;
    return lumakin::runScript(parsed, backend);
}

} // namespace

TEST(LetterTracingSession, Worksheet5200TracedToFiveStars) {
    setUpSession();

    const std::string out = LUMAKIN_TEST_DATA;
    std::filesystem::create_directories(out);
    const GlyphEntry& nine = *digitGlyph(9);
    const GlyphEntry& zero = *digitGlyph(0);
    std::ostringstream script;
    script << "# worksheet 5200: NUMBER_90, the 9 left of the centre and the 0 right of it\n"
           << "scene ReplaceLevelScreen 5200\nwait 0.6\n";
    // Dot 0 of the tens digit is not judged, so the 9 starts at 1. The chain then runs on into the
    // units digit, whose dot 0 does count, as number nine.lastDot() + 1.
    addTrace(script, nine, -125, 1, nine.lastDot());
    addTrace(script, zero, 125, 0, 20); // the 0's start dot is the first of its stroke
    script << "wait 0.1\nshot " << out << "/tracing_5200.png\n";
    // The finger was lifted after dot 20 for the picture; a new touch goes on from the next unlit
    // dot, so the trace resumes at 21.
    addTrace(script, zero, 125, 21, zero.lastDot());
    // The result screen follows the last dot with a delay, so the script waits before the picture
    // and the checks.
    script << "wait 4\nshot " << out << "/result_5200.png\n";
    // Written before the run, so the script is on disk even when the run fails.
    std::ofstream(out + "/worksheet_5200.script") << script.str();

    std::istringstream in(script.str());
    const lumakin::ParsedScript parsed = lumakin::parseScript(in);
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    testing_support::ScriptBackend backend;
    const lumakin::SessionResult r = lumakin::runScript(parsed, backend);
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;

    EXPECT_EQ(worksheetId, 5200);
    EXPECT_EQ(Harness::runningSceneName(), "Letter_Tracing");
    ASSERT_NE(o_letterTracing_star, nullptr);
    EXPECT_TRUE(o_letterTracing_star->resultShown());
    ASSERT_NE(level_complete, nullptr);
    EXPECT_TRUE(level_complete->isVisible());
    EXPECT_EQ(level_complete->starCount, 5);
    EXPECT_TRUE(std::filesystem::exists(out + "/tracing_5200.png"));
    EXPECT_TRUE(std::filesystem::exists(out + "/result_5200.png"));
    Harness::resetAll();
}

// Letter worksheets through the router, each traced along its dots to the
// result screen with five stars and recorded in the signed-in pupil's progress
// file: 1213 ("CAPITAL_A", raised by 88), 2276 ("SMALL_X"), 4486 (क), 4253 (ऋ)
// and 4419 (अ with a colon), 4914 and 4916 (श्र, on backgrounds 1 and 3).
TEST(LetterTracingSession, LetterWorksheetsTracedToFiveStarsAndRecorded) {
    setUpSession();
    UserDefault::getInstance().setString(keys::UserId, "1001");
    const std::string out = LUMAKIN_TEST_DATA;
    std::filesystem::create_directories(out);
    // dy must match the offset parseLetterKey gives the sheet's key: 88 for CAPITAL_A, 0 for small
    // and Hindi letters. Latin glyph 50 is SMALL_X, 26 + 24.
    const struct {
        int worksheet;
        const GlyphEntry* glyph;
        int dy;
    } sheets[] = {{1213, latinGlyph(1), 88}, {2276, latinGlyph(50), 0}, {4486, hindiGlyph(1), 0},
                  {4253, hindiGlyph(40), 0}, {4419, hindiGlyph(46), 0}, {4914, hindiGlyph(48), 0},
                  {4916, hindiGlyph(48), 0}};
    // There is no reset between the sheets: they run one after another under the one pupil id, and
    // their records are read together after the loop.
    for (const auto& w : sheets) {
        SCOPED_TRACE(w.worksheet);
        ASSERT_NE(w.glyph, nullptr);
        const GlyphEntry& glyph = *w.glyph;
        const std::string id = std::to_string(w.worksheet);
        std::ostringstream script;
        script << "scene ReplaceLevelScreen " << id << "\nwait 0.6\n";
        // Stops one dot short, since the last dot completes the glyph: for क that is dots 1 .. 67,
        // the picture, then 68 alone.
        addTrace(script, glyph, 0, 1, glyph.lastDot() - 1, w.dy);
        script << "wait 0.1\nshot " << out << "/tracing_" << id << ".png\n";
        addTrace(script, glyph, 0, glyph.lastDot(), glyph.lastDot(), w.dy);
        script << "wait 4\nshot " << out << "/result_" << id << ".png\n";
        std::ofstream(out + "/worksheet_" + id + ".script") << script.str();
        const lumakin::SessionResult r = run(script.str());
        ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
        EXPECT_EQ(worksheetId, w.worksheet);
        ASSERT_NE(o_letterTracing_star, nullptr);
        EXPECT_TRUE(o_letterTracing_star->resultShown());
        ASSERT_NE(level_complete, nullptr);
        EXPECT_EQ(level_complete->starCount, 5);
        EXPECT_TRUE(std::filesystem::exists(out + "/tracing_" + id + ".png"));
    }
    const PlayedWorksheetData progress = PlayedWorksheetData::loadOfStoredUser();
    // 4914 and 4916 trace the same letter, so each needs a record under its own worksheet number.
    for (const auto& w : sheets) EXPECT_TRUE(progress.hasRecord(w.worksheet)) << w.worksheet;
    Harness::resetAll();
}
