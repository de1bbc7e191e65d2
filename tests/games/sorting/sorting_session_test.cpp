// Worksheets 15 ("Game_3", the snail train), 3304 ("Even_Number", the boat), 24
// ("Game_27", fill the train), 1729 ("Ee", the cloud train), 3397 ("IG", the
// missing-carriage train), 351 ("Game_9") and 610 ("Game_4") in the supermarket,
// 39 (game 8) in the loading yard and 139 (game 1) at the two children's stall as
// scripted sessions through the router, and concept sorting through the host:
// every right option, item, object, tile or good taken where it belongs; the
// result screens give five stars, four after one wrong release, and the progress
// file holds every play.

#include "games/sorting/Cloud_Train.h"
#include "games/sorting/FillTheTrain.h"
#include "games/sorting/Pylka_Boat.h"
#include "games/sorting/Snail_TrainFill.h"
#include "games/sorting/Sorting_SuperMarket.h"
#include "games/sorting/TrainView_Missing.h"
#include "games/sorting/concept_sorting.h"
#include "games/sorting/sorting_pattern_1.h"
#include "games/sorting/sorting_pattern_2.h"
#include "games/sorting/sorting_scenes.h"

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
#include "tests/support/script_backend.h"
#include "tests/support/script_play.h"
#include "tests/support/temp_folder.h"
#include "tests/games/sorting/sorting_play.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace engine;

namespace {

using testing_support::runningLayer;

void play(testing_support::ScriptBackend& backend, const std::string& text) { testing_support::playScript(backend, text); }

std::string at(Vec2 p) { return testing_support::scriptPoint(p); }

using testing_support::worldOf;

// A student's session with its progress in `data` and every sorting game registered.
void startSession(const testing_support::TempFolder& data) {
    // Starts from a clean engine, as everything below sets up process-wide state that an earlier
    // test may have left behind.
    Harness::resetAll();
    // The progress file is written below this path, so the folder passed in has to outlive the
    // session.
    FileUtils::getInstance().setWritablePath(data.path());
    // The in-memory store must be in place before the two strings are set, or they would go into
    // another store.
    UserDefault::useMemoryStore();
    // The id becomes part of the progress file's name: user 42 gives
    // PlayedWorksheetDataOfUser42.plist, which the tests read back at their end.
    UserDefault::getInstance().setString("UserId", "42");
    UserDefault::getInstance().setString("userType", "student");
    FigureFiles::setSearchFolders({std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/figures"});
    preloadSkeletonCaches();
    // Scripts open scenes by name, such as ReplaceLevelScreen and concept_sorting, so both
    // registrations come before the first script is played.
    registerRouterScenes();
    registerSortingScenes();
}

// How often `file` played from audio call `from` on.
int playedSince(size_t from, const std::string& file) {
    // Pass the size of the call list as it was at the moment of interest; the calls before that
    // index are skipped. Any kind of call that names the file counts, not only effects, so a hint
    // voice started another way is caught too.
    const auto& calls = AudioEngine::getInstance().calls();
    int n = 0;
    for (size_t i = from; i < calls.size(); ++i) n += calls[i].file == file ? 1 : 0;
    return n;
}

// Plays worksheet 15 and drags options 1 to 4 into the wagons, after one wrong
// release of option 12 when `oneWrong`.
void snailTrain(testing_support::ScriptBackend& backend, bool oneWrong) {
    // Seeding all the generators makes the order of the options repeatable, and the 11 s let the
    // scene open and settle before anything is dragged.
    play(backend, "seed system 15\nseed engine 15\nseed lrand48 15\nscene ReplaceLevelScreen 15\nwait 11\n");
    Snail_TrainFill* snail = runningLayer<Snail_TrainFill>();
    // A fatal check inside a helper leaves only the helper; the calling test goes on with its next
    // statement.
    ASSERT_NE(snail, nullptr) << Harness::runningSceneName();
    EXPECT_EQ(snailTrainKey, "Game_3");
    testing_support::fillTheSnailTrain(backend, snail, oneWrong);
    EXPECT_EQ(snail->rightCount, 4);
    // Copied out while the scene is running, because the name is still compared after the result
    // screen has come and gone.
    const std::string hintVoice = snail->content.hint(0).label;
    // Marks the end of the play in the audio list: calls from this index on happened after the
    // last right drop.
    const size_t won = AudioEngine::getInstance().calls().size();
    play(backend, "wait 14.8\n");
    ASSERT_NE(level_complete, nullptr);
    EXPECT_TRUE(s_Snail_TrainFill && s_Snail_TrainFill->resultShown());
    // One wrong release costs one star, so the result drops from 5 to 4.
    EXPECT_EQ(level_complete->starCount, oneWrong ? 4 : 5);
    play(backend, "wait 13\n");
    // The hint voice ends with the game: none while the train leaves, none under the result screen.
    EXPECT_EQ(playedSince(won, hintVoice), 0) << hintVoice;
}

} // namespace

TEST(SortingSessions, TheSnailTrainAndTheBoatThroughTheRouter) {
    // Declared first and so destroyed last, after the session has been reset and the progress file
    // has been read.
    testing_support::TempFolder data{"lumakin-sorting-session"};
    startSession(data);
    testing_support::ScriptBackend backend;

    // The clean play and the one with a wrong release run in the same session, so the second also
    // shows that the game can be opened again after its own result screen.
    snailTrain(backend, false);
    snailTrain(backend, true);

    // Worksheet 3304: catch the right items (options 1 to 4) as they come down.
    play(backend, "seed system 3304\nseed engine 3304\nseed lrand48 3304\nscene ReplaceLevelScreen 3304\nwait 0.5\n");
    Pylka_Boat* boat = runningLayer<Pylka_Boat>();
    ASSERT_NE(boat, nullptr) << Harness::runningSceneName();
    EXPECT_EQ(pylkaBoatKey, "Even_Number");
    // The items keep moving, so the helper looks every half second and drags one from where it is
    // at that moment. It gives up after 240 looks, and the count below then tells whether all four
    // were caught.
    testing_support::catchTheRightItems(backend, boat);
    EXPECT_EQ(boat->rightCount, 4);
    EXPECT_EQ(_errors, 0);
    const std::string hintVoice = boat->content.hint(0).label;
    EXPECT_EQ(hintVoice, "Find the even numbers.ogg");
    // Taken before the waiting starts, so that the hint voice heard during play is left out of the
    // final count.
    const size_t won = AudioEngine::getInstance().calls().size();
    play(backend, "wait 3.6\n");
    EXPECT_TRUE(PylkaBoat_Star && PylkaBoat_Star->resultShown());
    EXPECT_EQ(level_complete->starCount, 5);
    play(backend, "wait 13\n");
    EXPECT_EQ(playedSince(won, hintVoice), 0) << "the hint voice under the result screen";

    const ValueMap progress = readPlistDictionary(data.path() + "PlayedWorksheetDataOfUser42.plist");
    for (const int worksheet : {15, 3304}) {
        const Value* record = progress.find("Worksheet" + std::to_string(worksheet));
        ASSERT_NE(record, nullptr) << worksheet;
        // Every finished play counts, whatever its stars: worksheet 15 was played twice above and
        // 3304 once.
        EXPECT_EQ(record->at("TotalPlayed").asInt(), worksheet == 15 ? 2 : 1);
    }
    // The engine is reset before the file service lets go of the writable path, and both happen
    // while the temporary folder still exists.
    Harness::resetAll();
    FileUtils::getInstance().reset();
}

using testing_support::sortEveryObject;

TEST(SortingSessions, TheSteamTrainsThroughTheRouter) {
    testing_support::TempFolder data{"lumakin-train-session"};
    startSession(data);
    testing_support::ScriptBackend backend;

    // Worksheet 24: "Game_27", seven objects in three compartments, dragged after the roll-in.
    play(backend, "seed system 24\nseed engine 24\nseed lrand48 24\nscene ReplaceLevelScreen 24\nwait 14\n");
    FillTheTrain* fill = runningLayer<FillTheTrain>();
    ASSERT_NE(fill, nullptr) << Harness::runningSceneName();
    EXPECT_EQ(fillTheTrainKey, "Game_27");
    EXPECT_EQ(fill->content.objectCount(), 7);
    // With seven objects the helper waits 3 s after the third and the sixth and 0.5 s after each
    // of the other five, 8.5 s in all besides the drags.
    sortEveryObject(backend, fill, false);
    EXPECT_EQ(fill->placedCount, 7);
    play(backend, "wait 4\n");
    ASSERT_NE(level_complete, nullptr);
    EXPECT_TRUE(FillTheTrainStar && FillTheTrainStar->resultShown());
    EXPECT_EQ(level_complete->starCount, 5);
    play(backend, "wait 6\n");

    // Worksheet 1729: "Ee" on the clouds, won after one drop into the sky.
    play(backend, "seed system 1729\nseed engine 1729\nseed lrand48 1729\nscene ReplaceLevelScreen 1729\nwait 14\n");
    Cloud_Train* clouds = runningLayer<Cloud_Train>();
    ASSERT_NE(clouds, nullptr) << Harness::runningSceneName();
    EXPECT_EQ(cloudTrainKey, "Ee");
    // The first object is dropped into the sky and then dragged again from its holder with the
    // others, so it has to be back in place within the 0.5 s the helper waits.
    sortEveryObject(backend, clouds, true);
    EXPECT_EQ(clouds->placedCount, clouds->content.objectCount());
    // Only the drop into the sky counts as an error; the right drops that follow leave the counter
    // alone.
    EXPECT_EQ(_errors, 1);
    play(backend, "wait 4\n");
    EXPECT_TRUE(CloudTrainStar && CloudTrainStar->resultShown());
    EXPECT_EQ(level_complete->starCount, 4);
    play(backend, "wait 6\n");

    const ValueMap progress = readPlistDictionary(data.path() + "PlayedWorksheetDataOfUser42.plist");
    for (const int worksheet : {24, 1729}) {
        const Value* record = progress.find("Worksheet" + std::to_string(worksheet));
        ASSERT_NE(record, nullptr) << worksheet;
        // Each train was played once in this session, so a 2 here would mean that one result was
        // booked twice.
        EXPECT_EQ(record->at("TotalPlayed").asInt(), 1);
    }
    Harness::resetAll();
    FileUtils::getInstance().reset();
}

TEST(SortingSessions, TheMissingCarriageTrainThroughTheRouter) {
    testing_support::TempFolder data{"lumakin-missing-session"};
    startSession(data);
    testing_support::ScriptBackend backend;
    // The clean round comes first; the second round opens the same worksheet with the same seeds,
    // so the drags for tiles without a carriage are the only difference.
    for (const bool oneWrong : {false, true}) {
        SCOPED_TRACE(oneWrong ? "one wrong drop" : "all right");
        play(backend, "seed system 3397\nseed engine 3397\nseed lrand48 3397\nscene ReplaceLevelScreen 3397\nwait 14\n");
        TrainView_Missing* game = runningLayer<TrainView_Missing>();
        ASSERT_NE(game, nullptr) << Harness::runningSceneName();
        EXPECT_EQ(Key_Train_Missing, "IG");
        // The scene goes by the name "FillTheTrain", so the name cannot tell this game from the
        // other train; the layer's type checked above does.
        EXPECT_EQ(Harness::runningSceneName(), "FillTheTrain");
        // Finds the compartment whose tag equals the tile's target. A result of -1 marks a tile
        // that belongs to no carriage.
        auto carriageOf = [&](int tile) {
            for (int d = 0; d < game->compartmentCount; ++d)
                if (game->carriageTags[static_cast<size_t>(d)] == game->tileTargets[static_cast<size_t>(tile)])
                    return d;
            return -1;
        };
        // The whole script is put together before it is played, so all start points are the tiles'
        // places before the first drag.
        std::ostringstream drags;
        for (int i = 0; i < game->objectCount; ++i) {
            const int d = carriageOf(i);
            // The clean round leaves out tiles without a carriage; the other round drops them on
            // the first carriage to provoke the error.
            if (d < 0 && !oneWrong) continue;
            const Vec2 to = d >= 0 ? worldOf(game->train.dropZones[static_cast<size_t>(d)]) : worldOf(game->train.dropZones[0]);
            drags << "drag " << at(worldOf(game->tilePanels[static_cast<size_t>(i)])) << " " << at(to) << " 0.3\nwait 0.5\n";
        }
        play(backend, drags.str());
        // Three in both rounds: a tile dropped on a carriage it does not belong to must not raise
        // the count.
        EXPECT_EQ(game->placedCount, 3);
        // The labels show the completed words in carriage order, which does not depend on the
        // order in which the tiles were dragged.
        EXPECT_EQ(game->carriageLabels[0]->getString(), "pig");
        EXPECT_EQ(game->carriageLabels[1]->getString(), "wig");
        EXPECT_EQ(game->carriageLabels[2]->getString(), "dig");
        play(backend, "wait 4\n");
        EXPECT_TRUE(TrainView_MissingStar && TrainView_MissingStar->resultShown());
        EXPECT_EQ(level_complete->starCount, oneWrong ? 4 : 5);
        play(backend, "wait 6\n");
    }
    const ValueMap progress = readPlistDictionary(data.path() + "PlayedWorksheetDataOfUser42.plist");
    const Value* record = progress.find("Worksheet3397");
    ASSERT_NE(record, nullptr);
    // Two rounds on one worksheet add up in one record.
    EXPECT_EQ(record->at("TotalPlayed").asInt(), 2);
    Harness::resetAll();
    FileUtils::getInstance().reset();
}

using testing_support::fillTheBasket;

TEST(SortingSessions, TheSupermarketThroughTheRouter) {
    testing_support::TempFolder data{"lumakin-market-session"};
    startSession(data);
    testing_support::ScriptBackend backend;
    struct Case {
        int worksheet;
        const char* key;
        // Used only in the failure message below. The number of drags comes from fillTheBasket,
        // which works it out from the game's key.
        int perAisle;
    } cases[] = {{351, "Game_9", 18}, {610, "Game_4", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        play(backend, "seed system " + std::to_string(c.worksheet) + "\nseed engine " + std::to_string(c.worksheet) +
                          "\nscene ReplaceLevelScreen " + std::to_string(c.worksheet) + "\nwait 8\n");
        Sorting_SuperMarket* market = runningLayer<Sorting_SuperMarket>();
        ASSERT_NE(market, nullptr) << Harness::runningSceneName();
        EXPECT_EQ(superMarketKeyName, c.key);
        // The stage expected after each of the three aisles. The numbers do not rise steadily: the
        // first full aisle leads to stage 2, the next to 1, and 4 means that no aisle is left. At
        // 18 drops an aisle "Game_9" takes 54 drops, and "Game_4" takes 18 at 6.
        for (const int stageAfter : {2, 1, 4}) {
            fillTheBasket(backend, market);
            EXPECT_EQ(market->stage, stageAfter) << "after " << c.perAisle << " right drops";
            // The next aisle must be in place before fillTheBasket asks for its items and reads
            // their positions. After stage 4 there is none to wait for.
            if (stageAfter != 4) play(backend, "wait 9.5\n");
        }
        play(backend, "wait 4\n");
        EXPECT_TRUE(o_sortingSuperMarket && o_sortingSuperMarket->resultShown());
        EXPECT_EQ(level_complete->starCount, 5);
        play(backend, "wait 6\n");
    }
    const ValueMap progress = readPlistDictionary(data.path() + "PlayedWorksheetDataOfUser42.plist");
    for (const int worksheet : {351, 610}) {
        const Value* record = progress.find("Worksheet" + std::to_string(worksheet));
        ASSERT_NE(record, nullptr) << worksheet;
        // One play for each worksheet, although each went through three aisles: stages within a
        // game are not booked separately.
        EXPECT_EQ(record->at("TotalPlayed").asInt(), 1);
    }
    Harness::resetAll();
    FileUtils::getInstance().reset();
}


TEST(SortingSessions, TheLoadingYardThroughTheRouter) {
    testing_support::TempFolder data{"lumakin-yard-session"};
    startSession(data);
    testing_support::ScriptBackend backend;
    for (const bool oneWrong : {false, true}) {
        SCOPED_TRACE(oneWrong ? "one item on a full car" : "all right");
        play(backend, "seed system 39\nseed engine 39\nscene ReplaceLevelScreen 39\nwait 6\n");
        sorting_pattern_2* yard = runningLayer<sorting_pattern_2>();
        ASSERT_NE(yard, nullptr) << Harness::runningSceneName();
        // The yard's game is read through a pointer here and in loadTheCars, so a null has to stop
        // the test at this point.
        ASSERT_NE(yard->game, nullptr);
        EXPECT_EQ(yard->game->number, 8);
        // Returns when all items are loaded or after 400 rounds, so a game that gets stuck ends in
        // the failed count below and not in an endless loop.
        testing_support::loadTheCars(backend, yard, oneWrong);
        // The total is 6 in both rounds: an item dropped on a full car raises the error counter
        // but is not loaded.
        EXPECT_EQ(yard->loadedTotal, 6);
        EXPECT_EQ(_errors, oneWrong ? 1 : 0);
        play(backend, "wait 5\n");
        EXPECT_TRUE(sorting_pattern_2_star && sorting_pattern_2_star->resultShown());
        EXPECT_EQ(level_complete->starCount, oneWrong ? 4 : 5);
        play(backend, "wait 6\n");
    }
    const ValueMap progress = readPlistDictionary(data.path() + "PlayedWorksheetDataOfUser42.plist");
    const Value* record = progress.find("Worksheet39");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->at("TotalPlayed").asInt(), 2);
    Harness::resetAll();
    FileUtils::getInstance().reset();
}

static int nodesUnder(const Node* n) {
    // Counts the node itself and then its whole subtree, so a leaf gives 1. The pointer must not
    // be null.
    int count = 1;
    for (const Node* child : n->getChildren()) count += nodesUnder(child);
    return count;
}

TEST(SortingSessions, TheLoadingYardKeepsNoItemNobodyTakes) {
    testing_support::TempFolder data{"lumakin-yard-wait-session"};
    startSession(data);
    testing_support::ScriptBackend backend;
    play(backend, "seed system 39\nseed engine 39\nscene ReplaceLevelScreen 39\nwait 30\n");
    sorting_pattern_2* yard = runningLayer<sorting_pattern_2>();
    ASSERT_NE(yard, nullptr) << Harness::runningSceneName();
    // The baseline is taken after 30 s, well past the 10.5 s an item needs to cross, so items have
    // been leaving the belt for some time and the number of nodes should have levelled off.
    const int nodesAt30 = nodesUnder(Director::getInstance()->getRunningScene());
    // The waits bring the session to 60 s and then to 90.9 s, and everything is counted after each
    // of them.
    for (const char* wait : {"wait 30\n", "wait 30.9\n"}) {
        play(backend, wait);
        int onBelt = 0;
        for (const Node* child : yard->getChildren()) {
            // Belt items carry their running number as tag, from 1 to the number made so far; the
            // yard's other children fall outside that range and are passed over.
            if (child->getTag() < 1 || child->getTag() > yard->panelItemCount) continue;
            ++onBelt;
            EXPECT_LT(child->getPositionX(), 1336) << "an item parked off the screen";
        }
        // 10.5 s across the belt, one item every 2.5 s: never more than five on it.
        EXPECT_LE(onBelt, 5) << yard->panelItemCount << " items made";
        // One node more is allowed because the belt holds four or five items depending on the
        // moment: 10.5 / 2.5 = 4.2.
        EXPECT_LE(nodesUnder(Director::getInstance()->getRunningScene()), nodesAt30 + 1);
    }
    // At one item every 2.5 s, 90.9 s make 36.36 items. This shows that the belt went on producing
    // while the node count stayed level, so the limits above were not met by a belt standing
    // still.
    EXPECT_GE(yard->panelItemCount, 36);
    Harness::resetAll();
    FileUtils::getInstance().reset();
}

TEST(SortingSessions, TwoChildrenAndConceptSortingThroughTheHost) {
    testing_support::TempFolder data{"lumakin-children-session"};
    startSession(data);
    testing_support::ScriptBackend backend;
    for (const bool oneTap : {false, true}) {
        SCOPED_TRACE(oneTap ? "one tap without a move" : "all right");
        play(backend, "seed system 139\nseed engine 139\nscene ReplaceLevelScreen 139\nwait 1.5\n");
        sorting_pattern_1* stall = runningLayer<sorting_pattern_1>();
        ASSERT_NE(stall, nullptr) << Harness::runningSceneName();
        // Worksheet 139 opens game 1; the number is a global that has to be set by the time the
        // stall is running.
        EXPECT_EQ(sortingGameNo, 1);
        // A press and lift without a move counts as a mistake and costs a star, yet item 4 must
        // stay where it can be dragged in the loop below.
        if (oneTap) play(backend, "tap " + at(worldOf(stall->item(4))) + "\nwait 0.3\n");
        for (int i = 1; i <= 10; ++i) {
            // Items 1 to 5 go to the boy and 6 to 10 to the girl. The box is read anew for each
            // drag, and the drop point lies 40 below its middle.
            const Rect popup = (i <= 5 ? stall->boyPopup : stall->girlPopup)->getBoundingBox();
            play(backend, "drag " + at(worldOf(stall->item(i))) + " " + at({popup.getMidX(), popup.getMidY() - 40}) +
                              " 0.3\nwait 2.2\n");
        }
        // Ten drags bring the counter to 12, so it must not be read as the number of drags.
        EXPECT_EQ(stall->placedCount, 12);
        play(backend, "wait 4\n");
        EXPECT_TRUE(sorting_pattern_1_star && sorting_pattern_1_star->resultShown());
        EXPECT_EQ(level_complete->starCount, oneTap ? 4 : 5);
        play(backend, "wait 6\n");
    }

    // Opened by its own scene name and not through ReplaceLevelScreen with a worksheet number.
    play(backend, "seed engine 7\nscene concept_sorting\nwait 0.5\n");
    concept_sorting* game = runningLayer<concept_sorting>();
    ASSERT_NE(game, nullptr) << Harness::runningSceneName();
    std::ostringstream drags;
    // Only appends to the script; nothing moves until it is played below, so all positions are
    // those before the first drag. The stream and this lambda must therefore live until then.
    auto dragTo = [&](const Sprite* thing, const Rect& target) {
        drags << "drag " << at(worldOf(thing)) << " " << at({target.getMidX(), target.getMidY() - 30})
              << " 0.3\nwait 0.8\n";
    };
    for (const Sprite* thing : game->boyObjects) dragTo(thing, concept_sorting::boyTarget());
    // Names the girl's things by numbers from 1, hence the k - 1, and takes only the first five of
    // the list.
    for (int k : {1, 2, 3, 4, 5}) dragTo(game->girlObjects[static_cast<size_t>(k - 1)], concept_sorting::girlTarget());
    play(backend, drags.str());
    EXPECT_EQ(game->placedCount, 11);
    play(backend, "wait 5\n");
    EXPECT_TRUE(star_concept_sorting && star_concept_sorting->resultShown());
    EXPECT_EQ(level_complete->starCount, 5);
    play(backend, "wait 6\n");

    const ValueMap progress = readPlistDictionary(data.path() + "PlayedWorksheetDataOfUser42.plist");
    const Value* record = progress.find("Worksheet139");
    ASSERT_NE(record, nullptr);
    // Concept sorting has no worksheet of its own: the result screen books its
    // play on the worksheet the session opened last.
    EXPECT_EQ(record->at("TotalPlayed").asInt(), 3);
    Harness::resetAll();
    FileUtils::getInstance().reset();
}
