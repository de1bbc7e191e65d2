// Each question popup quiz played through the router as a scripted session:
// the worksheet opens, one wrong tap, then the right one; the result screen
// gives 4 stars and the progress file holds the play, once. The scripts and
// screenshots stay in the test's data folder.

#include "app/script.h"
#include "app/session.h"
#include "core/result/LevelCompleted.h"
#include "core/progress/PlayedWorksheetData.h"
#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "core/state/persistent_keys.h"
#include "core/state/skeleton_caches.h"
#include "engine/render/label.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/store/user_default.h"
#include "engine/skeleton/figure_files.h"
#include "engine/testing/harness.h"
#include "games/quiz/Fill_The_Blank.h"
#include "games/quiz/Magic_FillBlanks.h"
#include "games/quiz/Magic_OddOneOut.h"
#include "games/quiz/New_Small_Big.h"
#include "games/quiz/SentenceMaking.h"
#include "games/quiz/blank_ex.h"
#include "games/quiz/common/que_ans.h"
#include "games/quiz/popup_quiz.h"
#include "games/quiz/odd_one_out_tv.h"
#include "games/quiz/quiz_scenes.h"
#include "games/quiz/school_sentence.h"
#include "games/quiz/select_answer.h"
#include "games/quiz/sorting_patten_pichkari.h"
#include "games/quiz/tap_a_an_1.h"
#include "tests/support/result_check.h"
#include "tests/games/quiz/quiz_play.h"
#include "router/router_scenes.h"
#include "tests/support/script_backend.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace engine;

namespace {

// Adds the script's seed command to the test backend. The name "lrand48" goes to the 48-bit
// source; any other name, such as "system" or "engine", seeds the shared generator.
struct SeededBackend : testing_support::ScriptBackend {
    void seed(const std::string& source, unsigned long value) override {
        RandomSources& r = RandomSources::shared();
        if (source == "lrand48") r.srand48(static_cast<int64_t>(value));
        else r.seed(static_cast<uint32_t>(value));
    }
};

// Runs one piece of a session and appends it to `file`, so the pieces of a test add up to one
// script that can be replayed. Engine and backend keep their state between calls, which lets a
// test read positions from the scene before it writes the next piece.
lumakin::SessionResult play(const std::string& text, SeededBackend& backend, const std::string& file) {
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // even if running it fails.
    std::ofstream(file, std::ios::app) << text;
    std::istringstream in(text);
    const lumakin::ParsedScript parsed = lumakin::parseScript(in);
    // A parse error comes back as a failed result without running anything. Its line counts within
    // this piece, not within the collected file.
    if (parsed.error) return {false, false, parsed.error->line, parsed.error->message};
    return lumakin::runScript(parsed, backend);
}

// The stream writes six significant digits, so a coordinate may be rounded slightly; targets need
// not be hit exactly.
std::string tapAt(Vec2 p) {
    std::ostringstream s;
    s << "tap " << p.x << ' ' << p.y << '\n';
    return s.str();
}

// A fresh session with a signed-in pupil whose progress file goes to `data`.
void startSession(const testing_support::TempFolder& data) {
    // The reset comes before the settings it might undo, and the memory store is chosen before the
    // user's keys are written, so they go there and not to a store on disk. The figure folders are
    // set before the caches that load from them.
    Harness::resetAll();
    FileUtils::getInstance().setWritablePath(data.path());
    UserDefault::useMemoryStore();
    UserDefault::getInstance().setString(keys::userType, "student");
    UserDefault::getInstance().setString(keys::UserId, "42");
    FigureFiles::setSearchFolders({std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/figures"});
    preloadSkeletonCaches();
    registerRouterScenes();
    registerQuizScenes();
}

// Null when no scene runs or it is empty. A dynamic_cast of null is null too, so one null check
// after the cast covers a missing layer and one of the wrong type. Fetch it again after each game,
// since the next game brings its own scene.
Node* runningLayer() {
    Scene* scene = Director::getInstance()->getRunningScene();
    return scene && scene->getChildrenCount() ? scene->getChildren().front() : nullptr;
}

} // namespace

TEST(PopupQuizSession, EachSceneryIsWonAfterOneWrongTapWithFourStars) {
    // `key` is used just in the failure message of the question check. Worksheets 2 and 12 share
    // "Game_29" but show it in different sceneries.
    struct Case {
        int worksheet;
        const char* scene;
        const char* key;
    } cases[] = {{17, "new_car_select_answer", "Game_2"},
                 {2, "new_tijori_select_answer", "Game_29"},
                 {12, "new_road_select_answer", "Game_29"},
                 {6, "New_House_QusAns", "Game_31"}};
    const std::string out = LUMAKIN_TEST_DATA;
    // An output file stream does not create folders, and play() does not check that its stream
    // opened, so the folder has to exist first.
    std::filesystem::create_directories(out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // A new folder for each case means no earlier record, which is what lets the check further
        // down expect exactly one play.
        testing_support::TempFolder data("lumakin-quiz-session");
        startSession(data);

        const std::string name = out + "/worksheet_" + std::to_string(c.worksheet);
        // play() appends, so a script left by an earlier run would end up in front of this one.
        std::filesystem::remove(name + ".script");
        SeededBackend backend;
        // The seed comes before the scene command, because the deal draws its random numbers while
        // the worksheet opens.
        lumakin::SessionResult r =
            play("seed system 3\nscene ReplaceLevelScreen " + std::to_string(c.worksheet) + "\nwait 3\nshot " + name +
                     "_open.png\n",
                 backend, name + ".script");
        ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
        ASSERT_EQ(Harness::runningSceneName(), c.scene);
        Scene* scene = Director::getInstance()->getRunningScene();
        auto* quiz = dynamic_cast<PopupQuiz*>(scene->getChildren().front());
        ASSERT_NE(quiz, nullptr);
        ASSERT_TRUE(quiz->hasQuestion()) << c.key;
        EXPECT_EQ(worksheetId, c.worksheet);

        // The places the deal gave the options, as a scene dump shows them.
        Vec2 wrong, right;
        // The centre of the world box is used because taps are in scene coordinates, while an
        // option's own position is relative to its parent. With several wrong options the last one
        // is kept.
        for (Sprite* o : quiz->options) {
            const Rect box = o->getWorldBoundingBox();
            (o->getTag() == quiz::kRightTag ? right : wrong) = {box.getMidX(), box.getMidY()};
        }
        // Both points were read before either tap, so this relies on the right option staying
        // where it is after the wrong tap.
        r = play(tapAt(wrong) + "wait 1\n" + tapAt(right) + "wait 6\nshot " + name + "_result.png\n", backend,
                 name + ".script");
        ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
        // An assertion, as the next lines go through the pointer.
        ASSERT_NE(level_complete, nullptr);
        EXPECT_TRUE(level_complete->isVisible());
        EXPECT_EQ(level_complete->starCount, 4);

        const auto path = PlayedWorksheetData::pathOfStoredUser();
        ASSERT_TRUE(path);
        const auto record = PlayedWorksheetData::load(*path).record(c.worksheet);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->TotalPlayed, 1);
        EXPECT_EQ(record->TotalStar, 4);
        // Done inside the loop body while `data` still exists; the folder object is destroyed
        // after this, when the body ends.
        Harness::resetAll();
    }
}

// Odd-one-out runs through the router: each game's odd picture tapped where the
// scene shows it (wrong taps in the first game only), the run to its end.
TEST(OddOneOutSession, RunsPlayToTheResultScreen) {
    // `wrongInFirst` does not lower the stars in these runs: three wrong taps in the first of four
    // games still give 5. That differs from the popup quizzes above, where one wrong tap gives 4.
    struct Case {
        int worksheet;
        const char* scene;
        int games;
        int wrongInFirst;
        int stars;
        const char* question; // shown instead of the instruction, or null
    } cases[] = {{301, "odd_one_out_tv", 4, 3, 5, nullptr},
                 {3618, "sorting_patten_pichkari", 1, 0, 5, "Select the animal who don't give a milk."},
                 {240, "sorting_patten_pichkari", 4, 1, 5, nullptr}};
    const std::string out = LUMAKIN_TEST_DATA;
    std::filesystem::create_directories(out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worksheet);
        testing_support::TempFolder data("lumakin-quiz-session");
        startSession(data);
        const std::string name = out + "/worksheet_" + std::to_string(c.worksheet);
        std::filesystem::remove(name + ".script");
        SeededBackend backend;
        // The router opens the scene; a run's first game lets the child tap from 7 s (television) or 9 s.
        const bool tv = std::string(c.scene) == "odd_one_out_tv";
        // The waits add up to 1 + 6.8 = 7.8 s for the television and 1 + 8.8 = 9.8 s for the water
        // gun, just past the moments when taps start to count. An earlier tap would be lost and
        // the script would run on without it.
        lumakin::SessionResult r = play("seed engine 11\nscene ReplaceLevelScreen " + std::to_string(c.worksheet) +
                                            "\nwait 1\nshot " + name + "_open.png\nwait " + (tv ? "6.8" : "8.8") + "\n",
                                        backend, name + ".script");
        ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
        ASSERT_EQ(Harness::runningSceneName(), c.scene);
        if (c.question) {
            // The question is read from the water gun scene's own overlay, so a television row
            // must leave `question` null.
            EXPECT_EQ(star_pichkari->instructionLabel->getString(), c.question);
        }
        for (int game = 1; game <= c.games; ++game) {
            // Fetched for each game, because the layer of the previous one has been replaced by
            // now.
            Node* layer = runningLayer();
            ASSERT_NE(layer, nullptr);
            Node* odd = layer->getChildByTag(quiz::kOddTag);
            ASSERT_NE(odd, nullptr) << game;
            // For the first television game this gives three wrong taps with 1.6 s each, then the
            // odd picture, 2.2 s and 1.2 s for the next game: 4.8 + 2.2 + 1.2 = 8.2 s in all. For
            // the water gun the length of the walk is added.
            const testing_support::QuizTaps play1 =
                testing_support::oddOneOutTaps(layer, tv, game == 1 ? c.wrongInFirst : 0, true, game < c.games);
            // No touched points means the helper found no odd picture, or no group picture for the
            // wrong taps. Playing the empty script would succeed and hide that.
            ASSERT_FALSE(play1.touched.empty()) << game;
            std::string taps = play1.script;
            if (game == 1) taps += "shot " + name + "_game1.png\n";
            r = play(taps, backend, name + ".script");
            ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
        }
        r = play("wait 4\nshot " + name + "_result.png\n", backend, name + ".script");
        ASSERT_TRUE(r.ok);
        ASSERT_NE(level_complete, nullptr);
        EXPECT_TRUE(level_complete->isVisible());
        EXPECT_EQ(level_complete->starCount, c.stars);
        const auto path = PlayedWorksheetData::pathOfStoredUser();
        ASSERT_TRUE(path);
        const auto record = PlayedWorksheetData::load(*path).record(c.worksheet);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->TotalPlayed, 1);
        EXPECT_EQ(record->TotalStar, c.stars);
        Harness::resetAll();
    }
}

// Concept words through the router: worksheet 558 plays games 5 to 10, each word
// dragged onto its picture's panel; worksheet 3973 shows the apple markers.
TEST(ConceptWordsSession, Worksheet558PlaysGames5To10) {
    testing_support::TempFolder data("lumakin-quiz-session");
    startSession(data);
    const std::string out = LUMAKIN_TEST_DATA;
    std::filesystem::create_directories(out);
    const std::string name = out + "/worksheet_558";
    std::filesystem::remove(name + ".script");
    SeededBackend backend;
    lumakin::SessionResult r = play("seed engine 4\nscene ReplaceLevelScreen 558\nwait 4\nshot " + name + "_open.png\n",
                                    backend, name + ".script");
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    // Six games in one run. The global game number is checked each time, so a skipped or repeated
    // game fails here and not at the stars.
    for (int game = 5; game <= 10; ++game) {
        auto* s = dynamic_cast<select_answer*>(runningLayer());
        ASSERT_NE(s, nullptr) << game;
        EXPECT_EQ(concept_whichgame, game);
        std::string drags;
        for (int word = 0; word < 2; ++word) {
            // Cards are indexed from 0, but panelOfWord takes and returns numbers from 1. For word
            // 0 it is asked about word 1, and an answer of panel 2 means targets[1].
            const Vec2 from = s->cards[static_cast<size_t>(word)]->getPosition();
            const Vec2 to = s->targets[static_cast<size_t>(quiz::panelOfWord(*s->row, word + 1) - 1)]->getPosition();
            std::ostringstream d;
            d << "drag " << from.x << ' ' << from.y << ' ' << to.x << ' ' << to.y << " 0.3\n";
            // Both drags are written before either is played, so the second card must still be at
            // its place after the first drop.
            drags += d.str();
        }
        // Between games the wait has to outlast the change of scene, or the next round would find
        // the old layer. The last game waits longer for the result screen.
        r = play(drags + (game < 10 ? "wait 4.5\n" : "wait 5.5\nshot " + name + "_result.png\n"), backend,
                 name + ".script");
        ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    }
    ASSERT_NE(level_complete, nullptr);
    EXPECT_TRUE(level_complete->isVisible());
    EXPECT_EQ(level_complete->starCount, 5);
    const auto record = PlayedWorksheetData::load(*PlayedWorksheetData::pathOfStoredUser()).record(558);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->TotalStar, 5);

    // Worksheet 3973: the counting game with the apple markers under "Less" and "More".
    r = play("scene ReplaceLevelScreen 3973\nwait 4\nshot " + out + "/worksheet_3973_markers.png\n", backend,
             out + "/worksheet_3973.script");
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    auto* s = dynamic_cast<select_answer*>(runningLayer());
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->lessMarker, nullptr);
    // The layout is 1024 wide at scale 1, so an x below that puts the marker's position left of
    // the right edge.
    EXPECT_LT(s->lessMarker->getPositionX(), 1024);
    EXPECT_LT(s->moreMarker->getPositionX(), 1024);
    // A positive scale rules out a marker collapsed to nothing or mirrored.
    EXPECT_GT(s->lessMarker->getScaleX(), 0);
    Harness::resetAll();
}

// Comparing two picture groups through the router: worksheet 3333 plays "0_1",
// "2_3" and "4_5", a wrong drop in the first pattern only, and gives 5 stars.
TEST(SmallBigSession, Worksheet3333PlaysThreePatterns) {
    testing_support::TempFolder data("lumakin-quiz-session");
    startSession(data);
    const std::string out = LUMAKIN_TEST_DATA;
    std::filesystem::create_directories(out);
    const std::string name = out + "/worksheet_3333";
    std::filesystem::remove(name + ".script");
    SeededBackend backend;
    lumakin::SessionResult r = play("seed engine 8\nscene ReplaceLevelScreen 3333\nwait 3\nshot " + name + "_open.png\n",
                                    backend, name + ".script");
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    // The keys step by two, so each pattern is a fresh pair of numbers and not one that overlaps
    // the last.
    const char* keys[] = {"0_1", "2_3", "4_5"};
    for (int i = 0; i < 3; ++i) {
        auto* s = dynamic_cast<New_Small_Big*>(runningLayer());
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(patternKey, keys[i]);
        // Reads both positions when the line is written, not when the drag is played. Drags built
        // together all start from the places shown before the first of them.
        auto drag = [&](int answer, int box) {
            const Vec2 from = s->answers[static_cast<size_t>(answer)]->getPosition();
            const Vec2 to = s->dropBoxes[static_cast<size_t>(box)]->getPosition();
            std::ostringstream d;
            d << "drag " << from.x << ' ' << from.y << ' ' << to.x << ' ' << to.y << " 0.3\n";
            return d.str();
        };
        // In the first pattern answer 0 is dropped on box 1 and then, from the same start, on box
        // 0. That works because a wrong drop sends the answer home. Answer and box with the same
        // index belong together.
        std::string moves = i == 0 ? drag(0, 1) : "";
        moves += drag(0, 0) + drag(1, 1);
        r = play(moves + (i < 2 ? "wait 2.6\n" : "wait 4\nshot " + name + "_result.png\n"), backend, name + ".script");
        ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    }
    ASSERT_NE(level_complete, nullptr);
    EXPECT_TRUE(level_complete->isVisible());
    // The wrong drop in the first pattern costs no star in this run.
    EXPECT_EQ(level_complete->starCount, 5);
    const auto record = PlayedWorksheetData::load(*PlayedWorksheetData::pathOfStoredUser()).record(3333);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->TotalStar, 5);
    Harness::resetAll();
}

namespace {
// Writes one drag command from scene points; a node inside a moved or scaled parent has to be
// converted to world space by the caller first.
std::string dragLine(Vec2 from, Vec2 to) {
    std::ostringstream d;
    d << "drag " << from.x << ' ' << from.y << ' ' << to.x << ' ' << to.y << " 0.3\n";
    return d.str();
}

void expectFiveStars(int worksheet) { testing_support::expectFirstPlayRecorded(worksheet, 5); }
} // namespace

// Worksheet 3333: a touch on an answer that the system cancels, over the wrong
// box, leaves nothing behind: a later drop over neither box is a miss as it is
// without the cancel (the miss voice, no wrong answer), and the
// same play with the cancel left out plays the same voice.
TEST(SmallBigSession, ACancelLeavesNoDragStateBehind) {
    testing_support::TempFolder data("lumakin-quiz-session");
    startSession(data);
    const std::string name = std::string(LUMAKIN_TEST_DATA) + "/worksheet_3333_cancel";
    std::filesystem::create_directories(LUMAKIN_TEST_DATA);
    std::filesystem::remove(name + ".script");
    SeededBackend backend;
    // Several seeds, so that the two voices do not agree merely because of one lucky draw.
    for (int seed = 1; seed <= 4; ++seed) {
        // Slot 0 holds the voice heard with the cancel, slot 1 the one without.
        std::string voice[2];
        for (const bool cancel : {true, false}) {
            SCOPED_TRACE(std::to_string(seed) + (cancel ? " with the cancel" : " without"));
            // Each pass seeds again and reopens the worksheet, so both passes of a seed start from
            // the same random state and the same arrangement. The session itself is started once
            // for the whole test.
            ASSERT_TRUE(play("seed engine " + std::to_string(seed) + "\nscene ReplaceLevelScreen 3333\nwait 3\n", backend,
                             name + ".script")
                            .ok);
            auto* s = dynamic_cast<New_Small_Big*>(runningLayer());
            ASSERT_NE(s, nullptr);
            Node* answer = s->answers[0];
            // Position and drawing order are noted before the touch, to show that the cancel
            // restores both.
            const Vec2 home = answer->getPosition();
            const int z = answer->getLocalZOrder();
            const Vec2 wrongBox = s->dropBoxes[1]->getPosition();
            // The two branches must take the same time. If one ran a frame more, a difference in
            // voice could come from timing and not from a leftover of the drag.
            std::ostringstream before;
            if (cancel)
                before << "down " << home.x << ' ' << home.y << "\nmove " << wrongBox.x << ' ' << wrongBox.y << "\ncancel\n";
            else
                before << "wait 0.05\n"; // the same three frames
            ASSERT_TRUE(play(before.str() + "wait 1\n", backend, name + ".script").ok);
            EXPECT_EQ(answer->getPosition(), home);
            EXPECT_EQ(answer->getLocalZOrder(), z);
            // The audio record is not cleared between passes, so its length marks where this
            // drop's calls begin.
            const size_t calls = AudioEngine::getInstance().calls().size();
            ASSERT_TRUE(play(dragLine(home, {512, 300}) + "wait 0.5\n", backend, name + ".script").ok);
            EXPECT_EQ(answer->getPosition(), home) << "the miss sends it home";
            EXPECT_EQ(_errors, 0) << "a miss is no wrong answer";
            const auto& all = AudioEngine::getInstance().calls();
            // The miss voice may be any of these three files; if several were played, the last one
            // is kept.
            for (size_t i = calls; i < all.size(); ++i)
                if (all[i].file == "No.ogg" || all[i].file == "ohono.ogg" || all[i].file == "wrong_ans123.ogg")
                    voice[cancel ? 0 : 1] = all[i].file;
        }
        // Without this check two silent passes would compare as equal and the test would pass with
        // no voice heard at all.
        EXPECT_FALSE(voice[0].empty());
        EXPECT_EQ(voice[0], voice[1]) << "seed " << seed;
    }
    Harness::resetAll();
}

// Fill-in-the-blank sentences through the router: worksheet 2853 plays questions
// 48 to 62, worksheet 3446 fills both blanks of 123 to 126; worksheet 4420 draws
// the Devanagari question 175 as glyphs.
TEST(BlankSession, RunsPlayToTheResultScreen) {
    // `first` and `last` are both played: 48 to 62 makes fifteen sentences, 123 to 126 makes four.
    struct Case {
        int worksheet;
        int first, last;
    } cases[] = {{2853, 48, 62}, {3446, 123, 126}};
    const std::string out = LUMAKIN_TEST_DATA;
    std::filesystem::create_directories(out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worksheet);
        testing_support::TempFolder data("lumakin-quiz-session");
        startSession(data);
        const std::string name = out + "/worksheet_" + std::to_string(c.worksheet);
        std::filesystem::remove(name + ".script");
        SeededBackend backend;
        lumakin::SessionResult r = play("seed engine 5\nscene ReplaceLevelScreen " + std::to_string(c.worksheet) +
                                            "\nwait 4\nshot " + name + "_open.png\n",
                                        backend, name + ".script");
        ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
        for (int q = c.first; q <= c.last; ++q) {
            auto* s = dynamic_cast<blank_ex*>(runningLayer());
            ASSERT_NE(s, nullptr) << q;
            ASSERT_EQ(blank_whichgame, q);
            std::string drags;
            // Blanks count from 1 and the lists from 0. The card at an index answers the marker at
            // the same index, so for two blanks card 0 goes to marker 0 and card 1 to marker 1;
            // further cards are left alone.
            for (int k = 1; k <= s->blankCount; ++k)
                drags += dragLine(s->cards[static_cast<size_t>(k - 1)]->getPosition(),
                                  s->markers[static_cast<size_t>(k - 1)]->getPosition());
            // Taken right after the last drop with no wait, while the filled sentence is still on
            // screen.
            if (q == c.first) drags += "shot " + name + "_filled.png\n";
            r = play(drags + (q < c.last ? "wait 3.3\n" : "wait 5\nshot " + name + "_result.png\n"), backend,
                     name + ".script");
            ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
        }
        expectFiveStars(c.worksheet);
        Harness::resetAll();
    }

    // The loop reset the engine after its last worksheet, so this one needs a session and a
    // progress folder of its own.
    testing_support::TempFolder data("lumakin-quiz-session");
    startSession(data);
    SeededBackend backend;
    const lumakin::SessionResult r =
        play("scene ReplaceLevelScreen 4420\nwait 4\nshot " + out + "/worksheet_4420_open.png\n", backend,
             out + "/worksheet_4420.script");
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    auto* s = dynamic_cast<blank_ex*>(runningLayer());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(blank_whichgame, 175);
    EXPECT_EQ(s->sentence->getString(), "....क");
    // Zero unknown glyphs means the font had a shape for each character; the string check above
    // would pass even if the letter could not be drawn.
    EXPECT_EQ(s->sentence->unknownGlyphCount(), 0);
    for (engine::Label* card : s->cards) EXPECT_EQ(card->unknownGlyphCount(), 0) << card->getString();
    Harness::resetAll();
}

// Missing letters through the router: worksheets 4409 and 4411, each gap filled
// with the card of its letters, to the result screen.
TEST(FillTheBlankSession, BothSetsPlayToTheEnd) {
    const std::string out = LUMAKIN_TEST_DATA;
    std::filesystem::create_directories(out);
    for (int worksheet : {4409, 4411}) {
        SCOPED_TRACE(worksheet);
        testing_support::TempFolder data("lumakin-quiz-session");
        startSession(data);
        const std::string name = out + "/worksheet_" + std::to_string(worksheet);
        std::filesystem::remove(name + ".script");
        SeededBackend backend;
        lumakin::SessionResult r =
            play("scene ReplaceLevelScreen " + std::to_string(worksheet) + "\nwait 1\nshot " + name + "_open.png\n",
                 backend, name + ".script");
        ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
        auto* s = dynamic_cast<Fill_The_Blank*>(runningLayer());
        ASSERT_NE(s, nullptr);
        ASSERT_GT(s->gapCount, 0);
        // Marks the cards already dropped. Two gaps may ask for the same letters, and each then
        // needs a card of its own.
        std::vector<bool> used(s->cardLabels.size(), false);
        // Ends when the gaps run out. The upper bound stops the loop if a drop does not lower
        // gapCount, which would otherwise repeat the same round until the cards were used up.
        for (int fills = 0; s->gapCount > 0 && fills < quiz::kMaxFillGaps; ++fills) {
            // The front gap is taken each round, with the marker of the same index, because a
            // filled gap leaves the list and the next moves up. The reference is valid up to the
            // drop, so it is not used after play().
            const Fill_The_Blank::Gap& g = s->gaps[0];
            // Searches for the first unused card with the expected letters and stops at
            // used.size() when there is none, which the assertion below reports with the letters
            // it looked for.
            size_t card = 0;
            while (card < used.size() && (used[card] || s->set.cards[card].letters != g.expected)) ++card;
            ASSERT_LT(card, used.size()) << g.expected;
            used[card] = true;
            // Decided before the drop, since the drop itself changes gapCount.
            const bool last = s->gapCount == 1;
            r = play(dragLine(s->cardLabels[card]->getPosition(), s->markers[0]->getPosition()) +
                         (last ? "wait 5\nshot " + name + "_result.png\n" : "wait 1.2\n"),
                     backend, name + ".script");
            ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
            // Leaves without looking at the layer again, now that the result screen is up.
            if (last) break;
        }
        expectFiveStars(worksheet);
        Harness::resetAll();
    }
}

namespace {
// A fresh session whose script and screenshots are named `file` in the test's data folder.
struct NamedSession {
    testing_support::TempFolder data{"lumakin-quiz-session"};
    // Has to stay above `name`: members are initialized in the order of declaration, and the
    // constructor builds `name` from this one.
    std::string out = LUMAKIN_TEST_DATA;
    std::string name;
    SeededBackend backend;
    explicit NamedSession(const std::string& file) : name(out + "/" + file) {
        startSession(data);
        std::filesystem::create_directories(out);
        std::filesystem::remove(name + ".script");
    }
    lumakin::SessionResult run(const std::string& text) { return play(text, backend, name + ".script"); }
};
} // namespace

// Sentence making through the router: worksheet 2872 plays its four sentences,
// two wrong drops in the first, and rates the run's count (4 stars).
TEST(SentenceSession, Worksheet2872PlaysFourSentences) {
    NamedSession session("worksheet_2872");
    const std::string& name = session.name;
    // Seeds the 48-bit source, not the shared generator the earlier sessions use.
    lumakin::SessionResult r = session.run("seed lrand48 5\nscene ReplaceLevelScreen 2872\nwait 2.5\nshot " + name +
                                        "_open.png\n");
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    // The run passes over "Game_4", so the keys cannot be worked out from the round number.
    const char* keys[] = {"Game_1", "Game_2", "Game_3", "Game_5"};
    for (int i = 0; i < 4; ++i) {
        auto* s = dynamic_cast<SentenceMaking*>(runningLayer());
        ASSERT_NE(s, nullptr) << i;
        ASSERT_TRUE(s->entry) << keys[i];
        EXPECT_EQ(sentenceMakingKey, keys[i]);
        // A word label lies in the coordinates of its card, so its place goes through the card to
        // world space before it can be a drag point.
        auto wordAt = [&](int d) {
            const auto k = static_cast<size_t>(d);
            return s->cards[k]->convertToWorldSpace(s->wordLabels[k]->getPosition());
        };
        std::string moves;
        for (int b = 0; b < s->blankCount; ++b) {
            const Vec2 to = s->markers[static_cast<size_t>(b)]->getPosition();
            // Counts from 0 here and indexes the words directly, unlike the classroom sheet
            // further down, whose word numbers start at 1.
            const int right = s->expectedWord[static_cast<size_t>(b)];
            // Drops each other word on the blank before the right one. With three words and one
            // blank that makes two wrong drops. The right word comes last, because it fills the
            // blank.
            if (i == 0) // two wrong drops in the first sentence
                for (int d = 0; d < s->wordCount; ++d)
                    if (d != right) moves += dragLine(wordAt(d), to);
            moves += dragLine(wordAt(right), to);
        }
        if (i == 0) moves += "shot " + name + "_filled.png\n";
        r = session.run(moves + (i < 3 ? "wait 1.2\nwait 2.5\n" : "wait 4\nshot " + name + "_result.png\n"));
        ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    }
    ASSERT_NE(level_complete, nullptr);
    EXPECT_TRUE(level_complete->isVisible());
    // Wrong drops in the first of four sentences still count at the end of this run, so the total
    // is carried from scene to scene.
    EXPECT_EQ(level_complete->starCount, 4);
    const auto record = PlayedWorksheetData::load(*PlayedWorksheetData::pathOfStoredUser()).record(2872);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->TotalPlayed, 1);
    EXPECT_EQ(record->TotalStar, 4);
    Harness::resetAll();
}

// The classroom through the router: worksheet 3394 plays its three entries;
// worksheet 4421 draws its Hindi text and words as glyphs.
TEST(SentenceSession, ClassroomRunsAndHindiWords) {
    NamedSession session("worksheet_3394");
    const std::string& name = session.name;
    // The two shots are taken 1 s and 7 s after the worksheet opens, before and after the view has
    // moved in. The first drags rely on the later state, since their points are read then.
    lumakin::SessionResult r = session.run("seed lrand48 9\nscene ReplaceLevelScreen 3394\nwait 1\nshot " + name +
                                        "_open.png\nwait 6\nshot " + name + "_zoomed.png\n");
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    for (int i = 0; i < 3; ++i) {
        auto* s = dynamic_cast<school_sentence*>(runningLayer());
        ASSERT_NE(s, nullptr) << i;
        ASSERT_TRUE(s->entry) << schoolSentenceKey;
        EXPECT_EQ(schoolSentenceKey, "WORD_ET_EW_" + std::to_string(i + 1));
        std::string moves;
        for (int b = 0; b < s->blankCount; ++b) {
            // Word numbers start at 1, so word 3 is wordLabels[2].
            const int word = s->expectedWord[static_cast<size_t>(b)];
            // Labels and markers share the parent `content`, so both ends are converted through
            // it. Raw positions would miss once that parent is scaled or shifted.
            moves += dragLine(s->content->convertToWorldSpace(s->wordLabels[static_cast<size_t>(word - 1)]->getPosition()),
                              s->content->convertToWorldSpace(s->markers[static_cast<size_t>(b)]->getPosition()));
        }
        // A following entry needs 1.2 + 7 = 8.2 s: the change of scene and then the same 7 s
        // opening as the first one.
        r = session.run(moves + (i < 2 ? "wait 1.2\nwait 7\n" : "wait 4\nshot " + name + "_result.png\n"));
        ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    }
    expectFiveStars(3394);

    // Goes on in the same session, so its commands are added to the script of worksheet 3394; the
    // screenshot gets its own name.
    r = session.run("scene ReplaceLevelScreen 4421\nwait 7\nshot " + session.out + "/worksheet_4421_open.png\n");
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    auto* s = dynamic_cast<school_sentence*>(runningLayer());
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->entry);
    EXPECT_EQ(schoolSentenceKey, "WORD_HINDI_MIX_3");
    EXPECT_EQ(s->textLabel->unknownGlyphCount(), 0);
    for (engine::Label* w : s->wordLabels) EXPECT_EQ(w->unknownGlyphCount(), 0) << w->getString();
    Harness::resetAll();
}

// The article sheet from the host's scene command: its instruction shows, and
// four right taps after one wrong end it with 4 stars.
TEST(ArticleSession, SceneCommandOpensAndWinsTheSheet) {
    NamedSession session("tap_a_an_1");
    const std::string& name = session.name;
    // Opens the scene by its own name and not through ReplaceLevelScreen, so no worksheet is
    // chosen and no progress record is checked below.
    lumakin::SessionResult r = session.run("scene tap_a_an_1 1\nwait 1.2\nshot " + name + "_open.png\n");
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    ASSERT_EQ(Harness::runningSceneName(), "tap_a_an_1");
    ASSERT_NE(star_article, nullptr);
    EXPECT_EQ(star_article->instructionLabel->getString(), "Tap a or an for each picture!");
    auto* s = dynamic_cast<tap_a_an_1*>(runningLayer());
    ASSERT_NE(s, nullptr);
    // Label 1 is the wrong one and is tapped first, while the sheet still takes answers; after the
    // four right taps it would have ended.
    std::string taps = tapAt(s->articleLabels[1]->getPosition());
    // The entries are used as they stand, as indexes from 0 into the labels.
    for (int box : quiz::kRightArticleBox) taps += tapAt(s->articleLabels[static_cast<size_t>(box)]->getPosition());
    r = session.run(taps + "wait 4\nshot " + name + "_result.png\n");
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    ASSERT_NE(level_complete, nullptr);
    EXPECT_TRUE(level_complete->isVisible());
    EXPECT_EQ(level_complete->starCount, 4);
    Harness::resetAll();
}

// The magic show through the router: worksheet 787 ("Game_25", 5) opens on the
// pot, demonstrates and ends on the first right tap with 5 stars; worksheet 4009
// ("_CK_1") is won by three drops after one wrong drop with 4 stars.
TEST(MagicSession, OddOneOutAndWordBuildingToTheResult) {
    NamedSession session("worksheet_787");
    // The tap on the pot starts the show. The waits after it add up to 10 + 7.5 = 17.5 s, enough
    // for the demonstration to finish and the child's turn to come.
    lumakin::SessionResult r = session.run("scene ReplaceLevelScreen 787\nwait 1\nshot " + session.name +
                                           "_before.png\ntap 612 392\nwait 10\nshot " + session.name +
                                           "_after.png\nwait 7.5\n");
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    auto* odd = dynamic_cast<Magic_OddOneOut*>(runningLayer());
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(magicKeyName, "Game_25");
    ASSERT_TRUE(odd->names);
    // Checked before tapping: a tap during the demonstration would not count as the answer.
    EXPECT_EQ(odd->turn, 2);
    Node* right = odd->getChildByTag(quiz::kOddSlotTag);
    ASSERT_NE(right, nullptr);
    r = session.run(tapAt(right->getPosition()) + "wait 4\nshot " + session.name + "_result.png\n");
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    expectFiveStars(787);

    // The second worksheet runs in the same session and for the same pupil, so both plays land in
    // one progress file, which the end of the test reads.
    const std::string name = session.out + "/worksheet_4009";
    std::filesystem::remove(name + ".script");
    // Shares the session's backend but writes to its own script; session.run() would add these
    // commands to the one of worksheet 787.
    auto run = [&](const std::string& text) { return play(text, session.backend, name + ".script"); };
    r = run("scene ReplaceLevelScreen 4009\nwait 1\nshot " + name + "_before.png\ntap 612 392\nwait 12.6\nshot " +
            name + "_after.png\n");
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    auto* words = dynamic_cast<Magic_FillBlanks*>(runningLayer());
    ASSERT_NE(words, nullptr);
    ASSERT_TRUE(words->entry);
    EXPECT_EQ(magicFillKeyName, "_CK_1");
    // Options and buttons run in parallel, so the index of a letter is the index of its button. A
    // letter that is not offered gives the origin, and a drag from there picks up nothing useful.
    auto buttonOf = [&](char c) {
        for (size_t i = 0; i < words->options.size(); ++i)
            if (words->options[i] == c) return words->buttons[i]->getPosition();
        return Vec2{};
    };
    // Aims at the middle of the lower edge of the word's first candidate, not at its centre.
    auto blankOf = [&](int w) {
        const Rect b = words->candidates[static_cast<size_t>(w)][0]->getBoundingBox();
        return Vec2{b.getMidX(), b.getMinY()};
    };
    const auto& missing = words->entry->missing;
    // Keeps the last option that is missing from none of the words. It would stay 0 if each option
    // were needed, and buttonOf would then find no button for it.
    char randomLetter = 0; // one of the three letters no word takes
    for (char c : words->options)
        if (std::find(missing.begin(), missing.end(), c) == missing.end()) randomLetter = c;
    // The wrong letter goes first, onto word 0, while its blank is still open. The right drops
    // follow in word order, and the third ends the game.
    std::string drops = dragLine(buttonOf(randomLetter), blankOf(0));
    for (int w = 0; w < 3; ++w) drops += dragLine(buttonOf(words->entry->missing[static_cast<size_t>(w)]), blankOf(w));
    r = run(drops + "wait 4\nshot " + name + "_result.png\n");
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    ASSERT_NE(level_complete, nullptr);
    EXPECT_TRUE(level_complete->isVisible());
    EXPECT_EQ(level_complete->starCount, 4);
    // Loaded after both games, so it also shows that saving the second play kept the record of the
    // first.
    const auto played = PlayedWorksheetData::load(*PlayedWorksheetData::pathOfStoredUser());
    ASSERT_TRUE(played.record(787));
    ASSERT_TRUE(played.record(4009));
    EXPECT_EQ(played.record(4009)->TotalStar, 4);
    EXPECT_EQ(played.record(787)->TotalStar, 5);
    Harness::resetAll();
}
