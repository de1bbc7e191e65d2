// Puzzle worksheets as scripted sessions through the router, played to their
// result screens, with the plays in the progress file.

#include "games/puzzles/car/Car_Reparing_Jigshow.h"
#include "games/puzzles/car/Car_Reparing_MatchPair.h"
#include "games/puzzles/designs/FlipCards_Pattern_1.h"
#include "games/puzzles/designs/JigsawPuzzel.h"
#include "games/puzzles/puzzles_scenes.h"
#include "games/puzzles/house/house_connect_lock.h"
#include "games/puzzles/house/hosue_counting.h"
#include "games/puzzles/house/house_lock_jigso.h"
#include "games/puzzles/house/lock_open_1.h"
#include "games/puzzles/road/road_jigso.h"
#include "games/puzzles/road/road_making.h"
#include "games/puzzles/road/road_match_card.h"
#include "games/puzzles/safe/Tijori_Tence_Once.h"
#include "games/puzzles/safe/Tijori_Worksheet_Jigshow.h"
#include "games/puzzles/safe/Tijori_Worksheet_MatchCard.h"
#include "games/puzzles/safe/Tijori_Worksheet_MatchPair.h"
#include "games/puzzles/shadow/MatchTheShedow.h"

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "core/state/skeleton_caches.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/store/user_default.h"
#include "engine/skeleton/figure_files.h"
#include "engine/testing/harness.h"
#include "router/router_scenes.h"
#include "tests/games/puzzles/puzzle_play.h"
#include "tests/support/script_backend.h"
#include "tests/support/script_play.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

using namespace engine;

namespace {

using testing_support::runningLayer;

void play(testing_support::ScriptBackend& backend, const std::string& text) { testing_support::playScript(backend, text); }

std::string at(Vec2 p) { return testing_support::scriptPoint(p); }

// Puts the engine into a known state for one session and takes it down again in the destructor,
// which also runs when a failed ASSERT leaves the test early. The folder is passed by reference
// and holds the progress file that expectRecords reads.
struct SessionSetUp {
    explicit SessionSetUp(const testing_support::TempFolder& data) {
        Harness::resetAll();
        FileUtils::getInstance().setWritablePath(data.path());
        UserDefault::useMemoryStore();
        // This id ends up in the name of the progress file: "42" gives
        // PlayedWorksheetDataOfUser42.plist, the name expectRecords opens.
        UserDefault::getInstance().setString("UserId", "42");
        UserDefault::getInstance().setString("userType", "student");
        FigureFiles::setSearchFolders({std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/figures"});
        preloadSkeletonCaches();
        registerRouterScenes();
        registerPuzzlesScenes();
    }
    ~SessionSetUp() {
        Harness::resetAll();
        FileUtils::getInstance().reset();
    }
};

// Checks the plays on disk, so it is called after the last result screen. A pair such as {1639, 5}
// looks up the key "Worksheet1639" and expects one play with 5 stars in total; a worksheet played
// twice in the same folder would fail on TotalPlayed.
void expectRecords(const testing_support::TempFolder& data, std::vector<std::pair<int, int>> starsOf) {
    const ValueMap progress = readPlistDictionary(data.path() + "PlayedWorksheetDataOfUser42.plist");
    for (const auto& [worksheet, stars] : starsOf) {
        const Value* record = progress.find("Worksheet" + std::to_string(worksheet));
        // A failure here returns from this helper and not from the test. It has to be an ASSERT
        // because the record is dereferenced next.
        ASSERT_NE(record, nullptr) << worksheet;
        EXPECT_EQ(record->at("TotalPlayed").asInt(), 1);
        EXPECT_EQ(record->at("TotalStar").asInt(), stars);
    }
}

} // namespace

// Worksheets 1639 ("Purple", the jigsaw) and 16 ("ORGAN", the memory cards): every
// piece dragged home, then one wrong pair and every right one: 5 and 4 stars.
TEST(PuzzleSessions, TheJigsawAndTheMemoryCardsThroughTheRouter) {
    // The order of these three locals matters: they are destroyed in reverse, so the session is
    // reset and the file paths are dropped while the folder object still exists.
    testing_support::TempFolder data{"lumakin-puzzle-session"};
    const SessionSetUp setUp(data);
    testing_support::ScriptBackend backend;

    // Worksheet 1639: the purple jigsaw, every piece dragged home.
    play(backend, "scene ReplaceLevelScreen 1639\nwait 2\n");
    JigsawPuzzel* jigsaw = runningLayer<JigsawPuzzel>();
    ASSERT_NE(jigsaw, nullptr) << Harness::runningSceneName();
    // Guards the index into the pieces below.
    ASSERT_TRUE(jigsaw->hasPuzzle());
    EXPECT_EQ(jigsaw->pieces[0]->getColor(), (Color3B{128, 0, 128}));
    // The helper adds 0.2 s after the last drop. With the 3.2 s that follow, the first check falls
    // 3.4 s after the drop and the second at 3.8 s, on either side of the 3.5 s delay.
    testing_support::dragThePiecesHome(backend, jigsaw->pieces, jigsaw->content.targets);
    play(backend, "wait 3.2\n");
    EXPECT_EQ(jigsaw->placed, static_cast<int>(jigsaw->pieces.size()));
    EXPECT_FALSE(jigso_star->resultShown()) << "the result waits 3.5 s after the last drop";
    play(backend, "wait 0.4\n");
    EXPECT_TRUE(jigso_star->resultShown());
    // Stops the test before the star count is read through a null pointer.
    ASSERT_NE(level_complete, nullptr);
    EXPECT_EQ(level_complete->starCount, 5);
    // Gives the result screen 6 s before the next scene replaces it. The last such wait of a
    // session also precedes the reading of the progress file.
    play(backend, "wait 6\n");

    // Worksheet 16: the organ cards, one wrong pair first.
    play(backend, "scene ReplaceLevelScreen 16\nwait 1.5\n");
    FlipCards_Pattern_1* cards = runningLayer<FlipCards_Pattern_1>();
    ASSERT_NE(cards, nullptr) << Harness::runningSceneName();
    // The card scene is registered under this name, which does not resemble its layer's class, so
    // the name and the layer are checked separately.
    EXPECT_EQ(Harness::runningSceneName(), "animal_jigso");
    ASSERT_TRUE(cards->hasPuzzle());
    auto cardAt = [&](int j) { return at(cards->cards[static_cast<size_t>(j)].back->getPosition()); };
    // The 2 s wait matters because the right pairs start with card 0 again, which has to be ready
    // for another tap by then.
    play(backend, "tap " + cardAt(0) + "\ntap " + cardAt(2) + "\nwait 2\n"); // pairs 1 and 2 differ
    // This helper wants points and not script text, hence a second lambda beside cardAt. It waits
    // 1.8 s after the last pair too, so the checks below fall 5.4 s and 5.7 s after the final tap.
    testing_support::turnEveryPair(
        backend, cards->game.pairs(), [&](int j) { return cards->cards[static_cast<size_t>(j)].back->getPosition(); }, 1.8, 1.8);
    play(backend, "wait 3.6\n");
    EXPECT_FALSE(o_flipcardPattern_1->resultShown());
    play(backend, "wait 0.3\n");
    EXPECT_TRUE(o_flipcardPattern_1->resultShown());
    // The one wrong pair costs one star of the five.
    EXPECT_EQ(level_complete->starCount, 4);
    play(backend, "wait 6\n");

    expectRecords(data, {{1639, 5}, {16, 4}});
}

// Worksheets 19 ("Game_3", pictures) and 3163 ("21_25", numbers): one wrong drop,
// then every item onto its shadow; 4 stars each, 3.5 s after the last drop.
TEST(PuzzleSessions, TheShadowMatchesThroughTheRouter) {
    testing_support::TempFolder data{"lumakin-puzzle-session"};
    const SessionSetUp setUp(data);
    testing_support::ScriptBackend backend;
    // Both worksheets run in the same session and folder, so the second also shows that the first
    // leaves nothing behind that changes its stars. The trace names the worksheet in a failure.
    for (const int worksheet : {19, 3163}) {
        SCOPED_TRACE(worksheet);
        play(backend, "scene ReplaceLevelScreen " + std::to_string(worksheet) + "\nwait 1\n");
        MatchTheShedow* game = runningLayer<MatchTheShedow>();
        ASSERT_NE(game, nullptr) << Harness::runningSceneName();
        ASSERT_TRUE(game->hasPuzzle());
        // The number worksheet shows its panel items as texts; for the picture worksheet the same
        // labels exist but stay hidden.
        EXPECT_EQ(game->panelTexts[0]->isVisible(), worksheet == 3163);
        // The point 100 250 lies off the shadows, so this drop is the one mistake. The 1.3 s wait
        // is needed because dragThePiecesHome reads the start positions as soon as it is called,
        // and the first picture must be at rest by then.
        play(backend, "drag " + at(game->panelPictures[0]->getPosition()) + " 100 250 0.3\nwait 1.3\n");
        // Pictures and shadows are paired by index: picture k is dragged to shadow k.
        testing_support::dragThePiecesHome(backend, game->panelPictures, testing_support::positionsOf(game->shadowPictures));
        // Together with the helper's 0.2 s this makes 3.4 s after the last drop; the next wait
        // brings it to 3.8 s.
        play(backend, "wait 3.2\n");
        EXPECT_EQ(game->matched, static_cast<int>(game->items.size()));
        EXPECT_FALSE(MatchTheShedowStar->resultShown());
        play(backend, "wait 0.4\n");
        EXPECT_TRUE(MatchTheShedowStar->resultShown());
        EXPECT_EQ(level_complete->starCount, 4);
        play(backend, "wait 6\n");
    }
    expectRecords(data, {{19, 4}, {3163, 4}});
}

// Worksheets 659 ("Game_8", the safe jigsaw) and 3083 (15 in tens and ones): the
// safe and the teaser tapped, the puzzle solved (one digit misdropped in 3083);
// 5 and 4 stars, 8.5 s after the solving move.
TEST(PuzzleSessions, TheSafeThroughTheRouter) {
    testing_support::TempFolder data{"lumakin-puzzle-session"};
    const SessionSetUp setUp(data);
    testing_support::ScriptBackend backend;
    // Opens the safe for both worksheets: the first tap is for the safe, the second for the
    // teaser, and the waits leave time for what each tap starts. The puzzleOpen check below fails
    // if these waits become too short.
    const std::string openSafe = "wait 1\ntap 412 194\nwait 1.2\ntap 512 384\nwait 1.8\n";

    play(backend, "scene ReplaceLevelScreen 659\n" + openSafe);
    auto* jigsaw = runningLayer<Tijori_Worksheet_Jigshow>();
    ASSERT_NE(jigsaw, nullptr) << Harness::runningSceneName();
    ASSERT_TRUE(jigsaw->frame.puzzleOpen());
    testing_support::dragThePiecesHome(backend, jigsaw->jigsaw.pieces, jigsaw->content.targets);
    // 0.2 s from the helper and 8.2 s here give 8.4 s, just before the result is due; 0.4 s more
    // passes the 8.5 s mark.
    play(backend, "wait 8.2\n");
    EXPECT_FALSE(o_tijori_Jigshow_star->resultShown());
    play(backend, "wait 0.4\n");
    EXPECT_TRUE(o_tijori_Jigshow_star->resultShown());
    EXPECT_EQ(level_complete->starCount, 5);
    play(backend, "wait 6\n");

    play(backend, "scene ReplaceLevelScreen 3083\n" + openSafe);
    auto* tens = runningLayer<Tijori_Tence_Once>();
    ASSERT_NE(tens, nullptr) << Harness::runningSceneName();
    // The digits dragged below are fixed as 1 and 5, so another count would make the answer wrong.
    ASSERT_EQ(tens->count, 15);
    // The first entry is the mistake: tile 7 goes to {500, 400}, which the helper turns into a
    // finger position of 500, 370, away from both boxes. Then 1 goes to the tens and 5 to the
    // ones, and the helper taps Ok. Tiles are indexed by their digit.
    testing_support::putTheDigits(backend, tens->tiles,
                                  {{7, {500, 400}}, {1, tens->tensDigit->getPosition()}, {5, tens->onesDigit->getPosition()}},
                                  tens->okPanel->getPosition());
    // The helper adds no wait after the Ok tap, so the 8.4 s count from that tap, and the check
    // after the next 0.2 s falls at 8.6 s.
    play(backend, "wait 8.4\n");
    EXPECT_TRUE(tens->locked);
    EXPECT_FALSE(o_tijori_Tence_Once->resultShown());
    play(backend, "wait 0.2\n");
    EXPECT_TRUE(o_tijori_Tence_Once->resultShown());
    EXPECT_EQ(level_complete->starCount, 4);
    play(backend, "wait 6\n");
    expectRecords(data, {{659, 5}, {3083, 4}});
}

// Worksheets 346 ("Game_25") and 4422 ("Hindi_Word_1"): the safe and the teaser
// tapped, one wrong line, then every pair joined (the second from the right
// column); 4 stars 8.5 s after the last line.
TEST(PuzzleSessions, TheSafeLinePairsThroughTheRouter) {
    testing_support::TempFolder data{"lumakin-puzzle-session"};
    const SessionSetUp setUp(data);
    testing_support::ScriptBackend backend;
    for (const int worksheet : {346, 4422}) {
        SCOPED_TRACE(worksheet);
        play(backend, "scene ReplaceLevelScreen " + std::to_string(worksheet) +
                          "\nwait 1\ntap 412 194\nwait 1.2\ntap 512 384\nwait 1.8\n");
        auto* game = runningLayer<Tijori_Worksheet_MatchPair>();
        ASSERT_NE(game, nullptr) << Harness::runningSceneName();
        ASSERT_TRUE(game->hasPuzzle());
        const auto& rows = game->puzzle.rows;
        // Joins the left dot of the first row to the right dot of the second, which is the single
        // mistake of this play.
        play(backend, "drag " + at(rows[0].leftDot->getPosition()) + " " + at(rows[1].rightDot->getPosition()) +
                          " 0.3\nwait 0.3\n");
        auto pairs = testing_support::dotPairsOf(rows);
        // Draws the second line from right to left, to show that a line may start in either
        // column. The pairs are copies of the positions, so the rows themselves are untouched.
        std::swap(pairs[1].first, pairs[1].second);
        testing_support::joinEveryPair(backend, pairs, true, 0.7);
        // The last line is followed by 0.7 s in the helper and 7.7 s here, so the result is still
        // absent at 8.4 s and is expected at 8.6 s.
        play(backend, "wait 7.7\n");
        EXPECT_EQ(game->puzzle.joined, game->puzzle.pairs());
        EXPECT_FALSE(o_tijori_MatchPair_Star->resultShown());
        play(backend, "wait 0.2\n");
        EXPECT_TRUE(o_tijori_MatchPair_Star->resultShown());
        // Four stars also mean that the line drawn backwards was not counted as a mistake.
        EXPECT_EQ(level_complete->starCount, 4);
        play(backend, "wait 6\n");
    }
    expectRecords(data, {{346, 4}, {4422, 4}});
}

// Worksheets 223 (level 8) and 3479 (level 80, through the 0.1 s fade): the door
// tapped, the jigsaw solved, the handle tapped; 5 stars 14.5 s after the handle.
TEST(PuzzleSessions, TheHouseJigsawThroughTheRouter) {
    testing_support::TempFolder data{"lumakin-puzzle-session"};
    const SessionSetUp setUp(data);
    testing_support::ScriptBackend backend;
    for (const int worksheet : {223, 3479}) {
        SCOPED_TRACE(worksheet);
        // The same waits serve both worksheets, so the 1.5 s before the door tap must also cover
        // the fade that opens the second one.
        play(backend, "scene ReplaceLevelScreen " + std::to_string(worksheet) + "\nwait 1.5\ntap 674 164\nwait 6.2\n");
        EXPECT_EQ(Harness::runningSceneName(), "house_lock_jigso");
        auto* game = runningLayer<house_lock_jigso>();
        ASSERT_NE(game, nullptr) << Harness::runningSceneName();
        ASSERT_TRUE(game->hasPuzzle());
        // The targets are sprites here, unlike the plain points of the other jigsaws, so their
        // positions are collected first.
        testing_support::dragThePiecesHome(backend, game->jigsaw.pieces, testing_support::positionsOf(game->jigsaw.targets));
        play(backend, "wait 2.2\n");
        // The exact comparison with 1 requires the close-up to have finished growing, 2.4 s after
        // the last drop. The handle is tapped at its position on that close-up.
        ASSERT_EQ(game->frame.closeUp->getScaleX(), 1.0f);
        // The 14.5 s run from the handle tap and not from the last drop. The checks fall at 14.4 s
        // and 14.6 s.
        play(backend, "tap " + at(game->frame.handle->getPosition()) + "\nwait 14.4\n");
        EXPECT_FALSE(house_lock_jigso_star->resultShown());
        play(backend, "wait 0.2\n");
        EXPECT_TRUE(house_lock_jigso_star->resultShown());
        EXPECT_EQ(level_complete->starCount, 5);
        play(backend, "wait 6\n");
    }
    expectRecords(data, {{223, 5}, {3479, 5}});
}

// Worksheets 1309 (game 3) and 4928 (game 26, one wrong line first): the door
// tapped, the hint watched, every pair joined, the handle tapped; 5 and 4 stars
// 14.5 s after the handle.
TEST(PuzzleSessions, TheHouseConnectPairsThroughTheRouter) {
    testing_support::TempFolder data{"lumakin-puzzle-session"};
    const SessionSetUp setUp(data);
    testing_support::ScriptBackend backend;
    // `misses` is how many wrong lines are drawn before the right ones, and `stars` is the result
    // expected for that play.
    struct Sheet {
        int worksheet, misses, stars;
    };
    for (const Sheet& sheet : {Sheet{1309, 0, 5}, Sheet{4928, 1, 4}}) {
        SCOPED_TRACE(sheet.worksheet);
        play(backend, "scene ReplaceLevelScreen " + std::to_string(sheet.worksheet) + "\nwait 1.5\ntap 674 164\nwait 6.8\n");
        EXPECT_EQ(Harness::runningSceneName(), "house_connect_lock");
        auto* game = runningLayer<house_connect_lock>();
        ASSERT_NE(game, nullptr) << Harness::runningSceneName();
        ASSERT_TRUE(game->hasPuzzle());
        const auto& dots = game->puzzle.dots;
        std::ostringstream lines;
        // With no misses the loop adds nothing and an empty script is played. With one miss the
        // line runs from the first left dot to the second right dot, and the expected stars drop
        // from 5 to 4.
        for (int m = 0; m < sheet.misses; ++m)
            lines << "drag " << at(dots[0].left->getPosition()) << " " << at(dots[1].right->getPosition())
                  << " 0.3\nwait 0.3\n";
        play(backend, lines.str());
        testing_support::joinEveryPair(backend, testing_support::pairsOf(dots));
        // With the helper's closing 0.3 s this leaves 1.5 s for the close-up to reach full size,
        // which is asserted before the handle is tapped.
        play(backend, "wait 1.2\n");
        EXPECT_EQ(game->puzzle.joined, game->puzzle.pairs());
        ASSERT_EQ(game->frame.closeUp->getScaleX(), 1.0f);
        play(backend, "tap " + at(game->frame.handle->getPosition()) + "\nwait 14.4\n");
        EXPECT_FALSE(house_connect_lock_star->resultShown());
        play(backend, "wait 0.2\n");
        EXPECT_TRUE(house_connect_lock_star->resultShown());
        EXPECT_EQ(level_complete->starCount, sheet.stars);
        play(backend, "wait 6\n");
    }
    expectRecords(data, {{1309, 5}, {4928, 4}});
}

// Worksheets 231 (number 8) and 3600 (33, through the fade): every piece dragged
// home; the car drives off and 5 stars show 19.0 s after the last drop.
TEST(PuzzleSessions, TheRoadJigsawThroughTheRouter) {
    testing_support::TempFolder data{"lumakin-puzzle-session"};
    const SessionSetUp setUp(data);
    testing_support::ScriptBackend backend;
    for (const int worksheet : {231, 3600}) {
        SCOPED_TRACE(worksheet);
        // Long enough for the fade too, so both worksheets are checked at the same point.
        play(backend, "scene ReplaceLevelScreen " + std::to_string(worksheet) + "\nwait 2\n");
        EXPECT_EQ(Harness::runningSceneName(), "road_jigso");
        auto* game = runningLayer<road_jigso>();
        ASSERT_NE(game, nullptr) << Harness::runningSceneName();
        ASSERT_TRUE(game->hasPuzzle());
        const auto& pieces = game->jigsaw.pieces;
        testing_support::dragThePiecesHome(backend, pieces, testing_support::positionsOf(game->jigsaw.targets));
        play(backend, "wait 18.7\n"); // 0.2 after the last drop, then 18.7
        EXPECT_EQ(game->jigsaw.placed, static_cast<int>(pieces.size()));
        EXPECT_FALSE(road_jigso_star->resultShown());
        // Brings the time since the last drop from 18.9 s to 19.1 s, across the 19.0 s at which
        // the stars are due.
        play(backend, "wait 0.2\n");
        EXPECT_TRUE(road_jigso_star->resultShown());
        EXPECT_EQ(level_complete->starCount, 5);
        play(backend, "wait 6\n");
    }
    expectRecords(data, {{231, 5}, {3600, 5}});
}

// Worksheets 2864 (game 32) and 3165 (game 19, one wrong line first): the hint
// watched, every pair joined; 5 and 4 stars 18.5 s after the last join.
TEST(PuzzleSessions, TheRoadLinePairsThroughTheRouter) {
    testing_support::TempFolder data{"lumakin-puzzle-session"};
    const SessionSetUp setUp(data);
    testing_support::ScriptBackend backend;
    // `game` does not choose the scene, which follows from the worksheet; it selects the number of
    // pairs expected below.
    struct Sheet {
        int worksheet, game, misses, stars;
    };
    for (const Sheet& sheet : {Sheet{2864, 32, 0, 5}, Sheet{3165, 19, 1, 4}}) {
        SCOPED_TRACE(sheet.worksheet);
        // The hint plays during this wait, so the lines are drawn after it.
        play(backend, "scene ReplaceLevelScreen " + std::to_string(sheet.worksheet) + "\nwait 4.5\n");
        EXPECT_EQ(Harness::runningSceneName(), "road_making");
        auto* game = runningLayer<road_making>();
        ASSERT_NE(game, nullptr) << Harness::runningSceneName();
        ASSERT_TRUE(game->hasPuzzle());
        // Game 32 has 2 pairs and game 19 has 4. A change in the shipped content shows up here
        // before it can disturb the play.
        EXPECT_EQ(game->puzzle.pairs(), sheet.game == 32 ? 2 : 4);
        const auto& dots = game->puzzle.dots;
        std::ostringstream lines;
        for (int m = 0; m < sheet.misses; ++m)
            lines << "drag " << at(dots[0].left->getPosition()) << " " << at(dots[1].right->getPosition())
                  << " 0.3\nwait 0.3\n";
        play(backend, lines.str());
        testing_support::joinEveryPair(backend, testing_support::pairsOf(dots));
        play(backend, "wait 18.1\n"); // 0.3 after the last join, then 18.1
        EXPECT_EQ(game->puzzle.joined, game->puzzle.pairs());
        EXPECT_FALSE(road_making_star->resultShown());
        // Moves the time since the last join from 18.4 s to 18.6 s, past the 18.5 s the story
        // takes.
        play(backend, "wait 0.2\n");
        EXPECT_TRUE(road_making_star->resultShown());
        EXPECT_EQ(level_complete->starCount, sheet.stars);
        play(backend, "wait 6\n");
    }
    expectRecords(data, {{2864, 5}, {3165, 4}});
}

// Worksheets 553 ("Game_2", one wrong line first) and 564 ("Game_24", the jigsaw):
// the car drives in and the puzzle spins in at 15.1 s; solved, the car is repaired
// and drives off, and 4 and 5 stars show 14.5 s after the solving move.
TEST(PuzzleSessions, TheCarRepairThroughTheRouter) {
    testing_support::TempFolder data{"lumakin-puzzle-session"};
    const SessionSetUp setUp(data);
    testing_support::ScriptBackend backend;

    // Less the router's 0.5 s, this stops 15.05 s into the scene, just short of the 15.1 s at
    // which the puzzle has its full size. The scale is therefore still below 1 here and exactly 1
    // after another 0.1 s.
    play(backend, "scene ReplaceLevelScreen 553\nwait 15.55\n"); // the router opens it 0.5 s later
    auto* pairs = runningLayer<Car_Reparing_MatchPair>();
    ASSERT_NE(pairs, nullptr) << Harness::runningSceneName();
    ASSERT_TRUE(pairs->hasPuzzle());
    EXPECT_LT(pairs->frame.puzzleLayer->getScaleX(), 1.0f);
    play(backend, "wait 0.1\n");
    EXPECT_FLOAT_EQ(pairs->frame.puzzleLayer->getScaleX(), 1.0f);
    const auto& rows = pairs->puzzle.rows;
    play(backend, "drag " + at(rows[0].leftDot->getPosition()) + " " + at(rows[1].rightDot->getPosition()) +
                      " 0.3\nwait 0.3\n");
    // `false` drops the wait after the last line, so the 14.4 s below count directly from the
    // solving move.
    testing_support::joinEveryPair(backend, testing_support::dotPairsOf(rows), false);
    play(backend, "wait 14.4\n");
    EXPECT_EQ(pairs->puzzle.joined, pairs->puzzle.pairs());
    EXPECT_FALSE(o_carRepairStar->resultShown());
    play(backend, "wait 0.2\n");
    EXPECT_TRUE(o_carRepairStar->resultShown());
    EXPECT_EQ(level_complete->starCount, 4);
    play(backend, "wait 6\n");

    // Slightly longer than the 15.65 s the line pairs needed above, so the pieces can be dragged
    // at once.
    play(backend, "scene ReplaceLevelScreen 564\nwait 15.7\n");
    auto* jigsaw = runningLayer<Car_Reparing_Jigshow>();
    ASSERT_NE(jigsaw, nullptr) << Harness::runningSceneName();
    ASSERT_TRUE(jigsaw->hasPuzzle());
    // Again no wait after the last drop: the checks fall 14.4 s and 14.6 s after it.
    testing_support::dragThePiecesHome(backend, jigsaw->jigsaw.pieces, jigsaw->content.targets, false);
    play(backend, "wait 14.4\n");
    EXPECT_EQ(jigsaw->jigsaw.placed, static_cast<int>(jigsaw->jigsaw.pieces.size()));
    EXPECT_FALSE(o_carJigshowStar->resultShown());
    play(backend, "wait 0.2\n");
    EXPECT_TRUE(o_carJigshowStar->resultShown());
    EXPECT_EQ(level_complete->starCount, 5);
    play(backend, "wait 6\n");
    expectRecords(data, {{553, 4}, {564, 5}});
}

// Worksheets 2717 (the line pairs) and 564 (the jigsaw) with one drag at 2 s from
// where an unseen dot or piece stands: the puzzle takes touches only once it has
// spun in, so the drag is no move, and the perfect play after it gives 5 stars.
TEST(PuzzleSessions, TheCarPuzzlesTakeNoTouchBeforeTheyShow) {
    testing_support::TempFolder data{"lumakin-puzzle-session"};
    const SessionSetUp setUp(data);
    testing_support::ScriptBackend backend;

    // With the router's 0.5 s taken off, the drag starts 2 s into the scene, long before the
    // puzzle shows.
    play(backend, "scene ReplaceLevelScreen 2717\nwait 2.5\n");
    auto* pairs = runningLayer<Car_Reparing_MatchPair>();
    ASSERT_NE(pairs, nullptr) << Harness::runningSceneName();
    ASSERT_TRUE(pairs->hasPuzzle());
    const auto& rows = pairs->puzzle.rows;
    // The early drag reads rows[1], so one row would not be enough.
    ASSERT_GE(rows.size(), 2u);
    // The line joins two different rows on purpose: if the hidden puzzle took it, it would count
    // as a mistake. Then 2.5 + 0.3 + 13 = 15.8 s have passed, so the puzzle is open for the real
    // play.
    play(backend, "drag " + at(rows[0].leftDot->getPosition()) + " " + at(rows[1].rightDot->getPosition()) +
                      " 0.3\nwait 13\n");
    // `_errors` is shared by the games and must still be zero; `joined` shows that no pair was
    // made either.
    EXPECT_EQ(_errors, 0);
    EXPECT_EQ(pairs->puzzle.joined, 0);
    ASSERT_TRUE(pairs->frame.puzzleOpen());
    // The lines are collected into one script together with the final wait. The last line is
    // followed by 0.3 s and 14.5 s, so the result is 0.3 s overdue when it is checked.
    std::ostringstream lines;
    for (const auto& row : rows)
        lines << "drag " << at(row.leftDot->getPosition()) << " " << at(row.rightDot->getPosition()) << " 0.3\nwait 0.3\n";
    play(backend, lines.str() + "wait 14.5\n");
    EXPECT_EQ(pairs->puzzle.joined, pairs->puzzle.pairs());
    // The pointer is tested first, so a star object that was never made fails the assertion
    // instead of being dereferenced.
    ASSERT_TRUE(o_carRepairStar && o_carRepairStar->resultShown());
    EXPECT_EQ(level_complete->starCount, 5);
    play(backend, "wait 6\n");

    play(backend, "scene ReplaceLevelScreen 564\nwait 2.5\n");
    auto* jigsaw = runningLayer<Car_Reparing_Jigshow>();
    ASSERT_NE(jigsaw, nullptr) << Harness::runningSceneName();
    ASSERT_TRUE(jigsaw->hasPuzzle());
    // Counts the tap sounds recorded so far. The record is not cleared between the two puzzles, so
    // the test compares the count before and after the drag and does not expect zero.
    auto taps = [] {
        const auto& calls = AudioEngine::getInstance().calls();
        return std::count_if(calls.begin(), calls.end(), [](const AudioCall& c) { return c.file == "Tap Button.ogg"; });
    };
    const auto tapsBefore = taps();
    // A picked piece would give itself away by its tap sound even if the drop counted for nothing.
    // The wait ends 16 s after the scene was requested, when the puzzle has opened.
    play(backend, "drag " + at(jigsaw->jigsaw.pieces[0]->getPosition()) + " 512 700 0.3\nwait 13.2\n");
    EXPECT_EQ(_errors, 0);
    EXPECT_EQ(taps(), tapsBefore) << "an unseen piece is not picked";
    ASSERT_TRUE(jigsaw->frame.puzzleOpen());
    testing_support::dragThePiecesHome(backend, jigsaw->jigsaw.pieces, jigsaw->content.targets);
    // The helper's 0.2 s and these 14.5 s make 14.7 s, enough for the result to show.
    play(backend, "wait 14.5\n");
    EXPECT_EQ(jigsaw->jigsaw.placed, static_cast<int>(jigsaw->jigsaw.pieces.size()));
    ASSERT_TRUE(o_carJigshowStar && o_carJigshowStar->resultShown());
    EXPECT_EQ(level_complete->starCount, 5);
    play(backend, "wait 6\n");
    expectRecords(data, {{2717, 5}, {564, 5}});
}

// The four scenes no worksheet opens, by name with a key of their shipped files:
// one wrong pair (or option) first, then all the right ones; 4 stars at the time
// each story's ending gives.
TEST(PuzzleSessions, TheUnroutedScenesByName) {
    testing_support::TempFolder data{"lumakin-puzzle-session"};
    const SessionSetUp setUp(data);
    testing_support::ScriptBackend backend;
    // Pair p's cards are 2p and 2p + 1; the first wrong pair joins pairs 1 and 2.
    auto pairs = [](int n, std::function<std::string(int)> cardAt, const char* between) {
        // The script is built as text before anything is played, so card positions are read while
        // the cards are at rest. For n = 2 the taps are 0, 2, then 0, 1, then `between`, then 2,
        // 3. Nothing follows the last pair, so the caller's next wait counts from its second tap.
        std::ostringstream taps;
        taps << "tap " << cardAt(0) << "\ntap " << cardAt(2) << "\nwait 1.8\n";
        for (int p = 0; p < n; ++p)
            taps << "tap " << cardAt(2 * p) << "\ntap " << cardAt(2 * p + 1) << (p + 1 < n ? between : "\n");
        return taps.str();
    };
    // Card positions are relative to the popup or layer that holds them, while the script taps in
    // world coordinates, hence the conversion. The returned function keeps a reference to the
    // cards and a pointer to the layer, so it may be used only while that scene is running.
    auto cardOf = [](const puzzles::FramedCards& cards, const Node* layer) {
        return [&cards, layer](int j) { return at(layer->convertToWorldSpace(cards.card(j).back->getPosition())); };
    };

    // The safe: the safe and the teaser tapped; the result 8.5 s after the last pair.
    play(backend, "scene Tijori_Worksheet_MatchCard Game_1\nwait 1\ntap 412 194\nwait 1.2\ntap 512 384\nwait 1.8\n");
    auto* safe = runningLayer<Tijori_Worksheet_MatchCard>();
    ASSERT_NE(safe, nullptr) << Harness::runningSceneName();
    ASSERT_TRUE(safe->hasPuzzle());
    // The result must be absent 8.4 s after the last pair and present at 8.6 s.
    play(backend, pairs(safe->cards.pairs(), cardOf(safe->cards, safe->frame.puzzleLayer), "\nwait 2.8\n") + "wait 8.4\n");
    EXPECT_FALSE(o_tijori_MatchCard_star->resultShown());
    play(backend, "wait 0.2\n");
    EXPECT_TRUE(o_tijori_MatchCard_star->resultShown());
    EXPECT_EQ(level_complete->starCount, 4);
    play(backend, "wait 6\n");

    // The house: the door, the pairs, the handle 5 s after the last; the result 14.5 s after the handle.
    play(backend, "scene lock_open_1 Game_2\nwait 1\ntap 674 164\nwait 3.7\n");
    auto* house = runningLayer<lock_open_1>();
    ASSERT_NE(house, nullptr) << Harness::runningSceneName();
    ASSERT_TRUE(house->hasPuzzle());
    EXPECT_EQ(house->cards.game.gameType, 1);
    // The final 5.1 s pass the 5 s after which the handle can be used, and the scale check below
    // confirms it.
    play(backend, pairs(house->cards.pairs(), cardOf(house->cards, house->frame.popup), "\nwait 1.8\n") + "wait 5.1\n");
    ASSERT_EQ(house->frame.closeUp->getScaleX(), 1.0f);
    play(backend, "tap " + at(house->frame.handle->getPosition()) + "\nwait 14.4\n");
    EXPECT_FALSE(lock_open_1_star->resultShown());
    play(backend, "wait 0.2\n");
    EXPECT_TRUE(lock_open_1_star->resultShown());
    EXPECT_EQ(level_complete->starCount, 4);
    play(backend, "wait 6\n");

    // The road: the popup spins in; the result 21.5 s after the last pair.
    play(backend, "scene road_match_card Game_3\nwait 1.5\n");
    auto* road = runningLayer<road_match_card>();
    ASSERT_NE(road, nullptr) << Harness::runningSceneName();
    ASSERT_TRUE(road->hasPuzzle());
    // The whole drive follows the last pair, so the checks come 21.4 s and 21.6 s after it.
    play(backend, pairs(road->cards.pairs(), cardOf(road->cards, road->frame.popup), "\nwait 2.1\n") + "wait 21.4\n");
    EXPECT_FALSE(road_match_card_star->resultShown());
    play(backend, "wait 0.2\n");
    EXPECT_TRUE(road_match_card_star->resultShown());
    EXPECT_EQ(level_complete->starCount, 4);
    play(backend, "wait 6\n");

    // The house question: the door; a wrong option, the right one; the handle 4 s later.
    play(backend, "scene hosue_counting Game_12\nwait 1\ntap 674 164\nwait 6.1\n");
    auto* question = runningLayer<hosue_counting>();
    ASSERT_NE(question, nullptr) << Harness::runningSceneName();
    ASSERT_TRUE(question->hasQuestion());
    const Sprite* right = nullptr;
    const Sprite* wrong = nullptr;
    // Tag 3333 marks the right option. Every other option overwrites `wrong`, so the last of them
    // is the one tapped; the assertion below makes sure that both kinds were found.
    for (const Sprite* o : question->options) (o->getTag() == 3333 ? right : wrong) = o;
    ASSERT_TRUE(right && wrong);
    // The wrong option comes first, while the question is still open, and costs the one star. The
    // 4.1 s after the right option pass the 4 s the handle needs.
    play(backend, "tap " + at(wrong->getPosition()) + "\nwait 0.5\ntap " + at(right->getPosition()) + "\nwait 4.1\n");
    ASSERT_EQ(question->frame.closeUp->getScaleX(), 1.0f);
    play(backend, "tap " + at(question->frame.handle->getPosition()) + "\nwait 14.4\n");
    EXPECT_FALSE(hosue_counting_star->resultShown());
    play(backend, "wait 0.2\n");
    EXPECT_TRUE(hosue_counting_star->resultShown());
    EXPECT_EQ(level_complete->starCount, 4);
    // No progress is checked at the end, since these scenes were opened without a worksheet number
    // to look up.
    play(backend, "wait 6\n");
}
