// A game ends once. For the first worksheet of every scene class, seeded: Done at
// 6 s (or as soon as the game takes it), then only Done's tap and the claps until the
// result screen, and no sound of the game under it for the next 15 s. For the
// classes won here by a script: from the win to the result screen only the claps,
// the praise and the game's own rewards play, and the win, then 3 s of taps and
// drags over every point the play touched and the game's other sprites, ends with
// the plain win's sounds, stars, progress record and result screen time. Then the
// faults this rule mends, as they were found.

#include "app/start_system.h"
#include "core/overlay/StarCount.h"
#include "core/progress/PlayedWorksheetData.h"
#include "core/result/LevelCompleted.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "core/state/mascot_reactions.h"
#include "engine/base/log.h"
#include "engine/input/modal_panel.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/testing/harness.h"
#include "games/puzzles/car/Car_Reparing_Jigshow.h"
#include "games/puzzles/car/Car_Reparing_MatchPair.h"
#include "games/puzzles/designs/FlipCards_Pattern_1.h"
#include "games/puzzles/designs/JigsawPuzzel.h"
#include "games/puzzles/house/house_connect_lock.h"
#include "games/puzzles/house/house_lock_jigso.h"
#include "games/puzzles/road/road_jigso.h"
#include "games/puzzles/road/road_making.h"
#include "games/puzzles/safe/Tijori_Tence_Once.h"
#include "games/puzzles/safe/Tijori_Worksheet_Jigshow.h"
#include "games/puzzles/safe/Tijori_Worksheet_MatchPair.h"
#include "games/puzzles/shadow/MatchTheShedow.h"
#include "games/quiz/common/que_ans.h"
#include "games/target/bubble_shankh_worksheet.h"
#include "games/target/bubble_worksheet.h"
#include "games/target/pulka_bubble.h"
#include "games/quiz/popup_quiz.h"
#include "tests/games/quiz/quiz_play.h"
#include "router/catalogue_data.h"
#include "tests/games/puzzles/puzzle_play.h"
#include "tests/games/sorting/sorting_play.h"
#include "tests/games/target/find_play.h"
#include "tests/games/target/jump_play.h"
#include "tests/games/target/target_play.h"
#include "tests/support/router_pupil_session.h"
#include "tests/support/script_backend.h"
#include "tests/support/script_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

using namespace engine;
using testing_support::playScript;
using testing_support::scriptPoint;

namespace {

constexpr int kFramesPerSecond = 60;

StarCount* overlayIn(Node* n) {
    if (!n) return nullptr;
    if (auto* o = dynamic_cast<StarCount*>(n)) return o;
    for (Node* child : n->getChildren())
        if (StarCount* o = overlayIn(child)) return o;
    return nullptr;
}
StarCount* runningOverlay() { return overlayIn(Director::getInstance()->getRunningScene()); }

uint64_t frame() { return Director::getInstance()->frameCount(); }

// The sounds started from audio call `from` on (empty files play nothing).
std::vector<std::string> soundsSince(size_t from) {
    std::vector<std::string> out;
    const auto& calls = AudioEngine::getInstance().calls();
    for (size_t i = from; i < calls.size(); ++i)
        if (calls[i].op == AudioCall::Op::PlayEffect && !calls[i].file.empty()) out.push_back(calls[i].file);
    return out;
}

std::string joined(const std::vector<std::string>& files) {
    std::string s;
    for (const std::string& f : files) s += (s.empty() ? "" : ", ") + f;
    return s;
}

// A seeded backend that steps one frame at a time and calls `onFrame` after each, so
// a moment inside a long script line (the result screen under a drag) is seen.
class WatchedBackend : public testing_support::SeededScriptBackend {
public:
    std::function<void()> onFrame;
    void step(int frames) override {
        for (int f = 0; f < frames; ++f) {
            Director::getInstance()->step(1);
            if (onFrame) onFrame();
        }
    }
};

// A pupil's session with every scene class, the worksheet opened through the router
// with every random source seeded from its number.
class Session {
public:
    explicit Session(int worksheet) : m_data("game-end") {
        testing_support::startPupilSession(m_data, lumakin::registerScenes);
        setLogEcho(false);
        const std::string n = std::to_string(worksheet);
        play("seed system " + n + "\nseed engine " + n + "\nseed lrand48 " + n + "\nscene ReplaceLevelScreen " + n + "\n");
        m_opened = frame();
    }
    ~Session() { Harness::resetAll(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void play(const std::string& script) { playScript(m_backend, script); }
    WatchedBackend& backend() { return m_backend; }
    [[nodiscard]] uint64_t sinceOpen() const { return frame() - m_opened; }

    // Steps until the result screen shows (at most `seconds`); false when it did not.
    bool untilResult(StarCount* overlay, double seconds) {
        WeakPtr<Node> alive(overlay);
        for (int f = 0; f < static_cast<int>(seconds * kFramesPerSecond); ++f) {
            const auto* o = static_cast<StarCount*>(alive.get());
            if (o && o->resultShown()) return true;
            Harness::step(1);
        }
        const auto* o = static_cast<StarCount*>(alive.get());
        return o && o->resultShown();
    }

private:
    testing_support::TempFolder m_data;
    WatchedBackend m_backend;
    uint64_t m_opened = 0;
};

class DoneEndsTheGame : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(DoneEndsTheGame, NoSoundOfTheGameUnderTheResultScreen) {
    const int worksheet = GetParam();
    const CatalogueRow* row = findCatalogueRow(worksheet);
    ASSERT_NE(row, nullptr);
    SCOPED_TRACE("worksheet " + std::to_string(worksheet) + " (" + row->sceneClass + ")");
    Session s(worksheet);
    s.play("wait 6\n");
    StarCount* overlay = runningOverlay();
    ASSERT_NE(overlay, nullptr) << Harness::runningSceneName();
    const bool doneOffered = overlay->doneMenu && overlay->doneMenu->isVisible() && overlay->doneMenu->isEnabled();
    // Done where the game put it (at 950, 700 but for one); games that take no touch
    // while they open (a train coming in, a count-down) get it as soon as they let it through.
    Vec2 done{950, 700};
    if (overlay->doneItem) {
        const Rect box = overlay->doneItem->getWorldBoundingBox();
        done = {box.getMidX(), box.getMidY()};
    }
    const std::string tapDone = "tap " + scriptPoint(done) + "\n";
    size_t tapped = AudioEngine::getInstance().calls().size();
    s.play(tapDone);
    WeakPtr<Node> alive(overlay);
    auto ending = [&] { return !alive.get() || static_cast<StarCount*>(alive.get())->ending(); };
    for (int i = 0; i < 40 && !ending(); ++i) {
        s.play("wait 0.5\n");
        tapped = AudioEngine::getInstance().calls().size();
        s.play(tapDone);
    }
    if (!s.untilResult(overlay, 5)) {
        EXPECT_FALSE(doneOffered) << "Done did not end the game";
        return;
    }
    const size_t shown = AudioEngine::getInstance().calls().size();
    // From Done to the result screen only the ending's own: Done's tap and the claps.
    std::vector<std::string> beforeResult = soundsSince(tapped);
    beforeResult.resize(beforeResult.size() - soundsSince(shown).size());
    std::erase_if(beforeResult, [](const std::string& f) { return f == "Tap Button.ogg" || f == kClapSound; });
    EXPECT_EQ(joined(beforeResult), "") << "game sounds between Done and the result screen";
    s.play("wait 15\n");
    EXPECT_EQ(joined(soundsSince(shown)), "") << "game sounds under the result screen";
}

INSTANTIATE_TEST_SUITE_P(FirstWorksheets, DoneEndsTheGame, ::testing::ValuesIn(firstWorksheetOfEachClass()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Worksheet" + std::to_string(info.param); });

namespace {

// Plays a won play from the open and returns the points it touched.
using Win = std::function<std::vector<Vec2>(Session&)>;

// The running game `seconds` after the open (the win's start), or null and a failure.
template <class Game>
Game* gameAfter(Session& s, const char* seconds) {
    s.play(std::string("wait ") + seconds + "\n");
    auto* game = testing_support::runningLayer<Game>();
    if (!game) ADD_FAILURE() << "not the game expected: " << Harness::runningSceneName();
    return game;
}

// The story-frame quiz: one tap on the right card 3 s after the open.
std::vector<Vec2> tapTheRightCard(Session& s) {
    auto* quiz = gameAfter<PopupQuiz>(s, "3");
    if (!quiz) return {};
    for (const Sprite* o : quiz->options)
        if (o->getTag() == quiz::kRightTag) {
            const Rect box = o->getWorldBoundingBox();
            const Vec2 at{box.getMidX(), box.getMidY()};
            s.play("tap " + scriptPoint(at) + "\n");
            return {at};
        }
    ADD_FAILURE() << "no right card";
    return {};
}

std::vector<Vec2> fillTheSnailTrain(Session& s) {
    auto* snail = gameAfter<Snail_TrainFill>(s, "11");
    return snail ? testing_support::fillTheSnailTrain(s.backend(), snail, false) : std::vector<Vec2>{};
}

std::vector<Vec2> catchTheRightItems(Session& s) {
    auto* boat = gameAfter<Pylka_Boat>(s, "0.5");
    return boat ? testing_support::catchTheRightItems(s.backend(), boat) : std::vector<Vec2>{};
}

std::vector<Vec2> loadTheYard(Session& s) {
    auto* yard = gameAfter<sorting_pattern_2>(s, "6");
    return yard && yard->game ? testing_support::loadTheCars(s.backend(), yard, false) : std::vector<Vec2>{};
}

std::vector<Vec2> findTheHiddenObjects(Session& s) {
    return gameAfter<hidden_object>(s, "3") ? testing_support::findTheHiddenObjects(s.backend()) : std::vector<Vec2>{};
}

std::vector<Vec2> pickTheRightAnimals(Session& s) {
    auto* game = gameAfter<animal_jigso>(s, "14");
    return game ? testing_support::pickTheRightAnimals(s.backend(), game) : std::vector<Vec2>{};
}

std::vector<Vec2> solveTheJigsaw(Session& s) {
    auto* game = gameAfter<JigsawPuzzel>(s, "2");
    return game ? testing_support::dragThePiecesHome(s.backend(), game->pieces, game->content.targets, false) : std::vector<Vec2>{};
}

std::vector<Vec2> turnTheMemoryCards(Session& s) {
    auto* game = gameAfter<FlipCards_Pattern_1>(s, "1.5");
    if (!game) return {};
    return testing_support::turnEveryPair(
        s.backend(), game->game.pairs(), [game](int j) { return game->cards[static_cast<size_t>(j)].back->getPosition(); },
        1.8, 0);
}

// The safe and its teaser tapped, then the jigsaw solved.
std::vector<Vec2> openTheSafe(Session& s) {
    s.play("wait 1\ntap 412 194\nwait 1.2\ntap 512 384\n");
    auto* game = gameAfter<Tijori_Worksheet_Jigshow>(s, "1.8");
    if (!game) return {};
    std::vector<Vec2> touched = testing_support::dragThePiecesHome(s.backend(), game->jigsaw.pieces, game->content.targets, false);
    touched.insert(touched.end(), {{412, 194}, {512, 384}});
    return touched;
}

// The safe and its teaser tapped, then every pair joined.
std::vector<Vec2> joinTheSafePairs(Session& s) {
    s.play("wait 1\ntap 412 194\nwait 1.2\ntap 512 384\n");
    auto* game = gameAfter<Tijori_Worksheet_MatchPair>(s, "1.8");
    if (!game) return {};
    std::vector<Vec2> touched = testing_support::joinEveryPair(s.backend(), testing_support::dotPairsOf(game->puzzle.rows), false, 0.7);
    touched.insert(touched.end(), {{412, 194}, {512, 384}});
    return touched;
}

// The safe and its teaser tapped, the count's tens and ones dropped in their boxes, Ok.
std::vector<Vec2> putTheTensAndOnes(Session& s) {
    s.play("wait 1\ntap 412 194\nwait 1.2\ntap 512 384\n");
    auto* game = gameAfter<Tijori_Tence_Once>(s, "1.8");
    if (!game) return {};
    std::vector<Vec2> touched = testing_support::putTheDigits(
        s.backend(), game->tiles,
        {{game->count / 10, game->tensDigit->getPosition()}, {game->count % 10, game->onesDigit->getPosition()}},
        game->okPanel->getPosition());
    touched.insert(touched.end(), {{412, 194}, {512, 384}});
    return touched;
}

std::vector<Vec2> joinTheCarPairs(Session& s) {
    auto* game = gameAfter<Car_Reparing_MatchPair>(s, "15.65");
    return game ? testing_support::joinEveryPair(s.backend(), testing_support::dotPairsOf(game->puzzle.rows), false)
                : std::vector<Vec2>{};
}

std::vector<Vec2> matchTheShadows(Session& s) {
    auto* game = gameAfter<MatchTheShedow>(s, "1");
    return game ? testing_support::dragThePiecesHome(s.backend(), game->panelPictures,
                                                     testing_support::positionsOf(game->shadowPictures), false)
                : std::vector<Vec2>{};
}

// The door tapped, the jigsaw solved, the handle tapped.
std::vector<Vec2> unlockTheHouse(Session& s) {
    s.play("wait 1.5\ntap 674 164\n");
    auto* game = gameAfter<house_lock_jigso>(s, "6.2");
    if (!game) return {};
    std::vector<Vec2> touched = testing_support::dragThePiecesHome(s.backend(), game->jigsaw.pieces,
                                                                   testing_support::positionsOf(game->jigsaw.targets));
    s.play("wait 2.2\n");
    const Vec2 handle = game->frame.handle->getPosition();
    s.play("tap " + scriptPoint(handle) + "\n");
    touched.insert(touched.end(), {{674, 164}, handle});
    return touched;
}

// The door tapped, the hint watched, every pair joined, the handle tapped.
std::vector<Vec2> joinTheHousePairs(Session& s) {
    s.play("wait 1.5\ntap 674 164\n");
    auto* game = gameAfter<house_connect_lock>(s, "6.8");
    if (!game) return {};
    std::vector<Vec2> touched = testing_support::joinEveryPair(s.backend(), testing_support::pairsOf(game->puzzle.dots));
    s.play("wait 1.2\n");
    const Vec2 handle = game->frame.handle->getPosition();
    s.play("tap " + scriptPoint(handle) + "\n");
    touched.insert(touched.end(), {{674, 164}, handle});
    return touched;
}

std::vector<Vec2> joinTheRoadPairs(Session& s) {
    auto* game = gameAfter<road_making>(s, "4.5");
    return game ? testing_support::joinEveryPair(s.backend(), testing_support::pairsOf(game->puzzle.dots), false)
                : std::vector<Vec2>{};
}

std::vector<Vec2> buildTheRoad(Session& s) {
    auto* game = gameAfter<road_jigso>(s, "2");
    return game ? testing_support::dragThePiecesHome(s.backend(), game->jigsaw.pieces,
                                                     testing_support::positionsOf(game->jigsaw.targets), false)
                : std::vector<Vec2>{};
}

std::vector<Vec2> repairTheCar(Session& s) {
    auto* game = gameAfter<Car_Reparing_Jigshow>(s, "15.7");
    return game ? testing_support::dragThePiecesHome(s.backend(), game->jigsaw.pieces, game->content.targets, false)
                : std::vector<Vec2>{};
}

// Every object dragged into its compartment once the train has rolled in.
template <class Game>
std::vector<Vec2> sortEveryObject(Session& s) {
    auto* game = gameAfter<Game>(s, "14");
    return game ? testing_support::sortEveryObject(s.backend(), game, false, false) : std::vector<Vec2>{};
}

// The three aisles' baskets filled, the shop moving on 9.5 s after each.
std::vector<Vec2> fillTheBaskets(Session& s) {
    auto* market = gameAfter<Sorting_SuperMarket>(s, "8");
    if (!market) return {};
    std::vector<Vec2> touched;
    for (int aisle = 0; aisle < 3; ++aisle) {
        if (aisle > 0) s.play("wait 9.5\n");
        const std::vector<Vec2> basket = testing_support::fillTheBasket(s.backend(), market);
        touched.insert(touched.end(), basket.begin(), basket.end());
    }
    return touched;
}

// Five right items tapped as they come, half a second after the open.
Win tapFiveRightItems(testing_support::RightMark mark) {
    return [mark](Session& s) {
        s.play("wait 0.5\n");
        return testing_support::tapTheRightItems(mark);
    };
}

// Steps until the game's end begins (at most 20 s).
void untilTheEndBegins() {
    for (int f = 0; f < 20 * kFramesPerSecond; ++f) {
        const StarCount* o = runningOverlay();
        if (!o || o->ending()) break;
        Harness::step(1);
    }
}

// Waits `seconds` after each of the first four taps and after the fifth until the end begins.
std::function<double()> waitsToTheWin(std::function<double()> seconds) {
    return [seconds, taps = 0]() mutable {
        if (++taps < 5) return seconds();
        untilTheEndBegins();
        return 0.0;
    };
}

// Every odd picture of the television's odd-one-out run tapped, from the first game's
// first touch 7.8 s after the open; after the last one, until the end begins.
std::vector<Vec2> tapTheOddOnes(Session& s) {
    s.play("wait 7.8\n");
    std::vector<Vec2> touched;
    for (int game = 0; game < 20; ++game) {
        const StarCount* o = runningOverlay();
        if (!o || o->ending()) break;
        const testing_support::QuizTaps t =
            testing_support::oddOneOutTaps(testing_support::runningLayer<Node>(), true, 0, true, true);
        if (t.touched.empty()) {
            ADD_FAILURE() << "no odd picture in game " << game + 1;
            return touched;
        }
        // The last game's tap is the win: stop there.
        const std::string tap = t.script.substr(0, t.script.find("wait"));
        s.play(tap);
        touched.insert(touched.end(), t.touched.begin(), t.touched.end());
        Harness::step(2);
        if (runningOverlay() && runningOverlay()->ending()) break;
        s.play(t.script.substr(tap.size()));
    }
    untilTheEndBegins();
    return touched;
}

// The five right bubbles tapped where they stand 2.5 s after the open.
std::vector<Vec2> tapTheRightBubbles(Session& s) {
    auto* game = gameAfter<bubble_worksheet>(s, "2.5");
    return game ? testing_support::tapTheRightPlaces(testing_support::rightPlaces(game->bubbles),
                                                     waitsToTheWin([] { return 1.3; }))
                : std::vector<Vec2>{};
}

// The game layer as soon as its scene runs (at most 2 s after the open).
template <class Game>
Game* gameOnceRunning() {
    for (int f = 0; f < 120 && !testing_support::runningLayer<Game>(); ++f) Harness::step(1);
    auto* game = testing_support::runningLayer<Game>();
    if (!game) ADD_FAILURE() << "not the game expected: " << Harness::runningSceneName();
    return game;
}

// Five bubbles of the shell or the stage game popped as they come.
template <class Game>
std::vector<Vec2> popFiveBubbles(Session&) {
    auto* game = gameOnceRunning<Game>();
    if (!game) return {};
    return testing_support::popFiveBubbles([game]() -> const Node* {
        if constexpr (std::is_same_v<Game, pulka_bubble>) return testing_support::poppableBubble(game->bubbles, game->bubbleCount);
        else return testing_support::poppableBubble(game->bubbles, game->spawnCount);
    });
}

std::vector<Vec2> hitTheTargetBalls(Session&) {
    auto* game = gameOnceRunning<CricketView>();
    return game ? testing_support::hitTheTargetBalls(game) : std::vector<Vec2>{};
}

std::vector<Vec2> jumpToTheTargetCoins(Session&) {
    auto* game = gameOnceRunning<Run_And_Jump>();
    return game ? testing_support::jumpToTheTargetCoins(game) : std::vector<Vec2>{};
}

std::vector<Vec2> jumpTheStones(Session& s) {
    auto* game = gameAfter<JumpAndCollect>(s, "2");
    return game ? testing_support::jumpEveryTargetStone(s.backend(), game) : std::vector<Vec2>{};
}

// A win and the game's own ending sounds (besides the claps and the praise voices).
struct ScriptedWin {
    int worksheet;
    Win win;
    std::vector<std::string> rewards = {};
};
void PrintTo(const ScriptedWin& w, std::ostream* os) { *os << "worksheet " << w.worksheet; }

const std::vector<ScriptedWin>& scriptedWins() {
    const std::vector<std::string> house = {"foot step on road.ogg", "kids_arrive.ogg", "opendoor.ogg"};
    const std::vector<std::string> car = {"Car horn sound effect.ogg", "Car start up sound effect.ogg"};
    const testing_support::RightMark byName, opaque{testing_support::RightMark::Opacity, 255};
    static const std::vector<ScriptedWin> wins = {
        {2, tapTheRightCard},                                 // new_tijori_select_answer
        {6, tapTheRightCard},                                 // New_House_QusAns
        {12, tapTheRightCard},                                // new_road_select_answer
        {17, tapTheRightCard},                                // new_car_select_answer
        {15, fillTheSnailTrain},                              // Snail_TrainFill
        {3304, catchTheRightItems},                           // Pylka_Boat
        {39, loadTheYard, {"Car start up sound effect.ogg"}}, // sorting_pattern_2
        {1650, findTheHiddenObjects},                         // hidden_object
        {98, pickTheRightAnimals},                            // animal_jigso
        {1639, solveTheJigsaw},                               // JigsawPuzzel
        {16, turnTheMemoryCards},                             // FlipCards_Pattern_1
        {659, openTheSafe, {"kids_arrive.ogg"}},              // Tijori_Worksheet_Jigshow
        {223, unlockTheHouse, house},                         // house_lock_jigso
        {231, buildTheRoad, {"foot step on road.ogg", "Car horn sound effect.ogg", "Chainsaw start.ogg"}}, // road_jigso
        {564, repairTheCar, car},                             // Car_Reparing_Jigshow
        {1309, joinTheHousePairs, house},                     // house_connect_lock
        {2864, joinTheRoadPairs, {"foot step on road.ogg", "Car horn sound effect.ogg", "Chainsaw start.ogg"}}, // road_making
        {1302, tapFiveRightItems(byName)},                    // ballon_worksheet
        {2300, tapFiveRightItems(byName), {"kids_arrive.ogg"}}, // bannyhole_worksheet
        {42, tapFiveRightItems(opaque)},                      // football_worksheet
        {24, sortEveryObject<FillTheTrain>},                  // FillTheTrain
        {1729, sortEveryObject<Cloud_Train>},                 // Cloud_Train
        {351, fillTheBaskets},                                // Sorting_SuperMarket
        {2975, tapTheRightBubbles},                           // bubble_worksheet
        {3303, popFiveBubbles<bubble_shankh_worksheet>},      // bubble_shankh_worksheet
        {5063, popFiveBubbles<pulka_bubble>},                 // pulka_bubble
        {3698, hitTheTargetBalls, {"Shot.ogg"}},              // CricketView
        {3891, jumpToTheTargetCoins},                         // Run_And_Jump
        {1329, jumpTheStones},                                // JumpAndCollect
        {19, matchTheShadows},                                // MatchTheShedow
        {3083, putTheTensAndOnes, {"kids_arrive.ogg"}},       // Tijori_Tence_Once
        {346, joinTheSafePairs, {"kids_arrive.ogg"}},         // Tijori_Worksheet_MatchPair
        {553, joinTheCarPairs, car},                          // Car_Reparing_MatchPair
        {301, tapTheOddOnes},                                 // odd_one_out_tv
    };
    return wins;
}

// The sounds of `sounds` that are not the ending's own: the claps, the praise voices
// and the game's rewards.
std::string notTheEnding(const std::vector<std::string>& sounds, const std::vector<std::string>& rewards) {
    std::vector<std::string> other;
    for (const std::string& f : sounds) {
        const bool praise = std::find(kit::kPraiseVoices.begin(), kit::kPraiseVoices.end(), f) != kit::kPraiseVoices.end();
        if (f != kClapSound && !praise && std::find(rewards.begin(), rewards.end(), f) == rewards.end()) other.push_back(f);
    }
    return joined(other);
}

struct Ending {
    std::vector<std::string> sounds; // from the win's last touch to the result screen
    uint64_t resultFrame = 0;        // frames from the open
    int stars = -1;
    int totalStar = -1, totalPlayed = -1;
};

// The centres of the game's sprites on the screen (outside the overlay and the
// panels), each 20 units or more from the last: what a child might tap next.
std::vector<Vec2> spritesOnScreen() {
    std::vector<Vec2> out;
    const Size win = Director::getInstance()->getWinSize();
    std::function<void(Node*)> walk = [&](Node* n) {
        if (!n->isVisible() || dynamic_cast<StarCount*>(n) || dynamic_cast<ModalPanel*>(n)) return;
        if (dynamic_cast<Sprite*>(n)) {
            const Rect box = n->getWorldBoundingBox();
            const Vec2 c{box.getMidX(), box.getMidY()};
            const bool seen = c.x > 0 && c.y > 0 && c.x < win.width && c.y < win.height;
            if (seen && std::none_of(out.begin(), out.end(), [&](Vec2 o) { return o.distance(c) < 20; }))
                out.push_back(c);
        }
        for (Node* child : n->getChildren()) walk(child);
    };
    if (Scene* scene = Director::getInstance()->getRunningScene()) walk(scene);
    return out;
}

// Taps and drags over `points` for `seconds`: a tap on each, then a drag from it to
// the point as far on in the list from the other end (what was picked up to where it
// was dropped, in a win's order), and between them taps on the game's other sprites;
// none once the result screen shows (its buttons are its own).
void pester(Session& s, const std::vector<Vec2>& points, const std::vector<Vec2>& sprites, double seconds,
            const std::function<bool()>& resultShown) {
    if (points.empty()) return;
    const size_t n = points.size();
    const uint64_t end = frame() + static_cast<uint64_t>(seconds * kFramesPerSecond);
    for (size_t i = 0, k = 0; frame() < end && !resultShown(); ++i) {
        const Vec2 p = points[i % n], q = points[n - 1 - i % n];
        std::string touches = "tap " + scriptPoint(p) + "\ndrag " + scriptPoint(p) + " " + scriptPoint(q) + " 0.15\n";
        for (int t = 0; t < 3 && !sprites.empty(); ++t, ++k) touches += "tap " + scriptPoint(sprites[k % sprites.size()]) + "\n";
        s.play(touches);
    }
}

Ending playToTheEnd(const ScriptedWin& w, bool pestered) {
    Ending e;
    Session s(w.worksheet);
    const std::vector<Vec2> touched = w.win(s);
    StarCount* overlay = runningOverlay();
    if (!overlay) {
        ADD_FAILURE() << "no overlay after the win";
        return e;
    }
    const size_t won = AudioEngine::getInstance().calls().size();
    WeakPtr<Node> alive(overlay);
    std::optional<uint64_t> shownAt;
    std::optional<size_t> soundsAtResult;
    auto watch = [&] {
        const auto* o = static_cast<StarCount*>(alive.get());
        if (shownAt || !o || !o->resultShown()) return;
        shownAt = s.sinceOpen();
        soundsAtResult = AudioEngine::getInstance().calls().size();
    };
    s.backend().onFrame = watch;
    if (pestered) pester(s, touched, spritesOnScreen(), 3, [&] { return shownAt.has_value(); });
    const bool shown = alive.get() && s.untilResult(static_cast<StarCount*>(alive.get()), 30);
    watch();
    s.backend().onFrame = nullptr;
    if (!shown || !shownAt) {
        ADD_FAILURE() << "no result screen";
        return e;
    }
    // The sounds from the win to the result screen.
    e.sounds = soundsSince(won);
    e.sounds.resize(e.sounds.size() - soundsSince(*soundsAtResult).size());
    e.resultFrame = *shownAt;
    if (level_complete) e.stars = level_complete->starCount;
    if (const auto path = PlayedWorksheetData::pathOfStoredUser())
        if (const auto record = PlayedWorksheetData::load(*path).record(w.worksheet)) {
            e.totalStar = record->TotalStar;
            e.totalPlayed = record->TotalPlayed;
        }
    return e;
}

class WonGameEndsOnce : public ::testing::TestWithParam<ScriptedWin> {};

} // namespace

TEST_P(WonGameEndsOnce, TouchesAfterTheWinChangeNothing) {
    const ScriptedWin& w = GetParam();
    SCOPED_TRACE("worksheet " + std::to_string(w.worksheet));
    const Ending plain = playToTheEnd(w, false);
    const Ending pestered = playToTheEnd(w, true);
    EXPECT_EQ(plain.stars, 5);
    // From the win to the result screen only the ending plays: no hint, story or throw.
    EXPECT_EQ(notTheEnding(plain.sounds, w.rewards), "") << "in " << joined(plain.sounds);
    EXPECT_EQ(joined(pestered.sounds), joined(plain.sounds));
    EXPECT_EQ(pestered.resultFrame, plain.resultFrame);
    EXPECT_EQ(pestered.stars, plain.stars);
    EXPECT_EQ(pestered.totalStar, plain.totalStar);
    EXPECT_EQ(pestered.totalPlayed, plain.totalPlayed);
}

INSTANTIATE_TEST_SUITE_P(ScriptedWins, WonGameEndsOnce, ::testing::ValuesIn(scriptedWins()),
                         [](const ::testing::TestParamInfo<ScriptedWin>& info) {
                             return "Worksheet" + std::to_string(info.param.worksheet);
                         });

// ---- the faults, as they were found

namespace {

int claps(const std::vector<std::string>& sounds) {
    int n = 0;
    for (const std::string& f : sounds) n += f == kClapSound;
    return n;
}

} // namespace

// The right card tapped 60 times over 72 s: the quiz ends at the first tap.
TEST(GameEndFaults, TheSafeQuizEndsAtTheFirstRightTap) {
    Session s(2);
    const std::vector<Vec2> card = tapTheRightCard(s);
    ASSERT_EQ(card.size(), 1u);
    const uint64_t tapped = s.sinceOpen();
    StarCount* overlay = runningOverlay();
    ASSERT_NE(overlay, nullptr);
    WeakPtr<Node> alive(overlay);
    std::optional<uint64_t> shown;
    const size_t from = AudioEngine::getInstance().calls().size();
    // Tapped on until the result screen comes (its buttons then lie under the card).
    for (int i = 0; i < 60 && !shown; ++i) {
        s.play("wait 1.2\ntap " + scriptPoint(card[0]) + "\n");
        const auto* o = static_cast<StarCount*>(alive.get());
        if (o && o->resultShown()) shown = s.sinceOpen();
    }
    ASSERT_TRUE(shown) << "no result screen";
    // The end begins 1 s after the tap, the result screen 3.5 s later.
    EXPECT_LE(*shown - tapped, static_cast<uint64_t>(5.8 * kFramesPerSecond));
    EXPECT_LE(claps(soundsSince(from)), 2);
    ASSERT_NE(level_complete, nullptr);
    EXPECT_EQ(level_complete->starCount, 5);
}

// A belt item picked and dropped on a full car in the 3.5 s before the result screen.
TEST(GameEndFaults, TheLoadingYardTakesNoDropAfterItsEnd) {
    Session s(39);
    s.play("wait 6\n");
    auto* yard = testing_support::runningLayer<sorting_pattern_2>();
    ASSERT_TRUE(yard && yard->game);
    testing_support::loadTheCars(s.backend(), yard, false);
    ASSERT_EQ(yard->loadedTotal, yard->game->itemTotal());
    StarCount* overlay = runningOverlay();
    ASSERT_NE(overlay, nullptr);
    for (int f = 0; f < 3 * kFramesPerSecond && !overlay->ending(); ++f) Harness::step(1);
    ASSERT_TRUE(overlay->ending());
    const size_t ended = AudioEngine::getInstance().calls().size();
    const Rect full = sorting_pattern_2::dropBox(1);
    for (int t = 0; t < 12; ++t) {
        for (int n = yard->panelItemCount; n >= 1; --n) {
            const Sprite* item = yard->beltItem(n);
            if (!item || !item->isVisible() || item->getPositionX() < 150 || item->getPositionX() > 880) continue;
            s.play("drag " + scriptPoint(item->getPosition()) + " " + scriptPoint({full.getMidX(), full.getMidY()}) +
                   " 0.1\n");
            break;
        }
        s.play("wait 0.2\n");
    }
    ASSERT_TRUE(s.untilResult(overlay, 5));
    const std::vector<std::string> sounds = soundsSince(ended);
    for (const char* file : {"Tap Button.ogg", "ohono.ogg", "No.ogg", "wrong_ans123.ogg"})
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), file), 0) << file << " in " << joined(sounds);
    EXPECT_EQ(_errors, 0);
    EXPECT_EQ(level_complete->starCount, 5);
}
