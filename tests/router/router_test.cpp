// The worksheet router: the loading scene, its half-second dispatch over the
// catalogue, draws, fades, and the way back from a number that opens nothing.

#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/input_harness.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene_registry.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/files/file_utils.h"
#include "engine/testing/harness.h"
#include "router/ReplaceLevelScreen.h"
#include "router/catalogue_data.h"
#include "router/router_scenes.h"
#include "tests/router/router_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

using namespace engine;

namespace {

// 0.5 s is 30 frames of the 60 Hz clock; the frame that swaps the router in is
// the first of them, so the dispatch runs 29 frames after open().
constexpr int kFramesToDispatch = 29;

// Gives each test a reset harness, an empty record and recording factories in place of the real
// games. The helpers split a route into its stages: open() stops with the router running, route()
// goes on until the chosen scene is swapped in, and onLoadingPicture() tells whether the router
// kept the screen.
class RouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Harness::resetAll();
        // Pictures are decoded afresh whenever nothing showed them; a sweep of
        // every number would spend minutes on the real art.
        FileUtils::getInstance().setAssetRoots({});
        // A fixed seed makes draws that a test has not queued come out the same on each run.
        RandomSources::shared().reset(5);
        clearLoggedLines();
        registerRecordingFactories();
        openedScenes().clear();
    }
    void TearDown() override {
        Harness::resetAll();
        FileUtils::getInstance().reset();
        // The record is a function static that the harness reset does not reach through this
        // fixture, so it is emptied here for whatever test runs next.
        openedScenes().clear();
    }

    // Opens the router for n as a picker does and returns its layer once it runs.
    ReplaceLevelScreen* open(int n) {
        // The scene pointer is kept because the router layer is read from it after the swap. The
        // layer has to be the scene's first child; a child of another type would come back as
        // null.
        Scene* scene = ReplaceLevelScreen::createScene(n);
        Director::getInstance()->replaceScene(scene);
        Harness::step(1);
        return dynamic_cast<ReplaceLevelScreen*>(scene->getChildren().at(0));
    }
    // Opens the router for n and lets the dispatch and the following swap run.
    void route(int n) {
        open(n);
        // After open() has used one frame, 29 more reach the dispatch and the last one lets the
        // director swap in the scene it was handed, 31 frames in all.
        Harness::step(kFramesToDispatch + 1);
    }
    // True only while the running scene bears the router's name, holds nothing but the router
    // layer, and that layer still has its loading picture attached. A scene merely pending does
    // not change the answer, as the running one is what counts.
    static bool onLoadingPicture() {
        Scene* running = Director::getInstance()->getRunningScene();
        if (!running || running->getName() != "ReplaceLevelScreen" || running->getChildrenCount() != 1)
            return false;
        auto* router = dynamic_cast<ReplaceLevelScreen*>(running->getChildren()[0]);
        return router && router->getLoadingPicture() && router->getLoadingPicture()->getParent() == router;
    }
};

// Numbers of 1..5200 that open no scene.
const std::vector<int> kWithoutRow = {99,   100,  106,  107,  111,  112,  556,  585,  598,  604,
                                      913,  1172, 1173, 1615, 2444, 2603, 2604, 2653, 2654, 2675,
                                      3395, 3404, 3412, 3429, 3434, 3440, 3454, 3612, 4012};

} // namespace

// Checks the state one frame after opening, well before the dispatch: the globals are set, the
// unused texture is gone and the picture is in place.
TEST_F(RouterTest, BuildShowsThePictureAndRecordsTheWorksheet) {
    TextureCache::getInstance().addImage("left_over_from_the_last_game.png");
    Harness::step(1); // nothing holds it past the frame
    // Set to true first so that the check below proves opening the router clears it, rather than
    // finding it false from the start.
    isInfinite = true;
    ReplaceLevelScreen* router = open(1);
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(worksheetId, 1);
    EXPECT_FALSE(isInfinite);
    EXPECT_TRUE(logContains("Which Level You Selected == 1"));
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("left_over_from_the_last_game.png"), nullptr);
    Sprite* picture = router->getLoadingPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTexture()->getKey(), "Loging_Screen_kor.png");
    EXPECT_EQ(picture->getPosition(), (Vec2{512, 384}));
    EXPECT_EQ(picture->getScaleX(), 1.0f);
    EXPECT_EQ(picture->getScaleY(), 1.0f);
    EXPECT_EQ(picture->getLocalZOrder(), 0);
    // The keyboard stays off at this stage because the dispatch has not yet found out whether the
    // number opens anything.
    EXPECT_FALSE(router->isKeyboardEnabled());
}

// Sets up three kinds of texture: one held by a sprite on the running screen, two that are shared
// and held by the cache alone, and one left over with no holder. Opening the router may drop only
// the last.
TEST_F(RouterTest, OpeningKeepsThePicturesStillShownOrSharedByEveryWorksheet) {
    TextureCache& cache = TextureCache::getInstance();
    Scene* running = Scene::create();
    running->addChild(Sprite::create("shown_by_the_running_screen.png"));
    Director::getInstance()->replaceScene(running);
    Harness::step(1);
    cache.addImage("left_over_from_the_last_game.png");
    cache.addImage("Button_Home.png"); // the overlay's
    cache.addImage("LC_Star.png");     // the result screen's
    Harness::step(1);                  // only the cache holds these now
    open(1);
    const struct {
        const char* picture;
        bool kept;
    } cases[] = {
        {"shown_by_the_running_screen.png", true},
        {"Button_Home.png", true},
        {"LC_Star.png", true},
        {"left_over_from_the_last_game.png", false},
        {"Loging_Screen_kor.png", true},
    };
    // Compares presence in the cache with the expected flag, so a texture wrongly kept fails just
    // as one wrongly dropped does, and the picture's name is printed.
    for (const auto& c : cases) EXPECT_EQ(cache.getTextureForKey(c.picture) != nullptr, c.kept) << c.picture;
}

TEST_F(RouterTest, GameOpensHalfASecondAfterThePicture) {
    open(1);
    // open() has already advanced the clock by one frame, so the picture's time is one frame back.
    // With the 29 frames stepped below, the difference is 30/60 = 0.5 s.
    const double shownAt = Harness::now() - 1.0 / 60;
    // Stops 28 frames after open(), one short of the dispatch, to show that nothing is built or
    // pending early.
    Harness::step(kFramesToDispatch - 1);
    EXPECT_TRUE(openedScenes().empty());
    EXPECT_EQ(Director::getInstance()->getPendingScene(), nullptr);
    EXPECT_TRUE(onLoadingPicture());

    Harness::step(1); // the dispatch runs: the game is built and handed over
    EXPECT_NEAR(Harness::now() - shownAt, 0.5, 1e-9);
    ASSERT_EQ(openedScenes().size(), 1u);
    EXPECT_EQ(openedScenes()[0].sceneClass, "Flash_Card");
    EXPECT_EQ(describeSceneArgs(openedScenes()[0].args), "\"FC_EYE\"");
    // The game exists by now but is only pending, as the director changes scenes at the start of a
    // later frame; the router is therefore still running.
    EXPECT_EQ(Harness::runningSceneName(), "ReplaceLevelScreen");

    Harness::step(1); // and swapped in at the next frame
    EXPECT_EQ(Harness::runningSceneName(), "Flash_Card");
    EXPECT_EQ(routedWorksheet, 1); // kept after the router is gone
    EXPECT_FALSE(Director::getInstance()->replaceHistory().back().fade);
}

// Done when: every number either opens its row's class with its arguments or
// keeps the loading picture.
TEST_F(RouterTest, EveryNumberOpensItsRowOrKeepsThePicture) {
    PictureSizes::setPlaceholderSize({8, 8}); // keeps 5200 loading pictures cheap
    std::map<int, std::vector<int>> withoutRowByBlock;
    // Blocks start at 1, 101, 201 and so on, hence the subtraction: 100 gives 99 / 100 = 0 and
    // stays in the first block, while 101 would give 1.
    for (int n : kWithoutRow)
        withoutRowByBlock[(n - 1) / 100].push_back(n);

    for (int block = 0; block < 52; ++block) {
        SCOPED_TRACE("block " + std::to_string(block * 100 + 1));
        std::vector<int> keptPicture;
        int opened = 0;
        for (int n = block * 100 + 1; n <= block * 100 + 100; ++n) {
            const CatalogueRow* row = findCatalogueRow(n);
            // Rows with a random part get their draw scripted to its lowest value, which makes the
            // expected arguments below predictable. A raw 0 leaves remainder 0 whatever it is
            // divided by.
            if (row && row->random) {
                if (row->random->source == ::RandomDraw::Arc4Random)
                    RandomSources::shared().queueRaw32({0});
                else
                    RandomSources::shared().queueInts({row->random->a});
            }
            // Cleared for each number, so that the size check below counts the scenes of this
            // route alone.
            openedScenes().clear();
            route(n);
            // An empty record means the number opened nothing. It is collected rather than failed
            // here, and the list for the whole block is compared after the inner loop.
            if (openedScenes().empty()) {
                EXPECT_TRUE(onLoadingPicture()) << n;
                keptPicture.push_back(n);
                continue;
            }
            ++opened;
            // Stops the test before row is dereferenced, as a scene opened for a number without a
            // row would leave it null.
            ASSERT_NE(row, nullptr) << n;
            ASSERT_EQ(openedScenes().size(), 1u) << n;
            EXPECT_EQ(openedScenes()[0].sceneClass, row->sceneClass) << n;
            EXPECT_EQ(describeSceneArgs(openedScenes()[0].args),
                      describeArgs(*resolveArgs(*row, row->random ? row->random->lowest() : 0)))
                << n;
            EXPECT_EQ(Harness::runningSceneName(), row->sceneClass) << n;
            EXPECT_EQ(worksheetId, n);
        }
        // Both lists must be in ascending order to match, which holds because kWithoutRow is
        // sorted. A block without gaps gets an empty list from the map's operator[]. For the first
        // block the lists are 99 and 100, leaving 98 opened.
        EXPECT_EQ(keptPicture, withoutRowByBlock[block]);
        EXPECT_EQ(opened, 100 - static_cast<int>(withoutRowByBlock[block].size()));
    }
}

// Routes each random row twice, once with the lowest and once with the highest value of its draw,
// and checks both the resulting arguments and how the value was drawn.
TEST_F(RouterTest, RandomRowsAtBothEndsOfTheirDraw) {
    int rows = 0;
    for (const CatalogueRow& row : catalogue().rows) {
        if (!row.random)
            continue;
        ++rows;
        const ::RandomDraw& d = *row.random;
        SCOPED_TRACE(row.worksheet);
        for (int r : {d.lowest(), d.highest()}) {
            // Forgets the draws of the previous route, so that the check for exactly one draw
            // covers this route alone.
            RandomSources::shared().clearDraws();
            // The raw value is a large multiple of the count plus r, so the reduction has to give
            // r back. With a count of 5 and r = 4 it is 200000004, and 200000004 modulo 5 is 4.
            // The sum fits in 32 bits for counts up to 107.
            if (d.source == ::RandomDraw::Arc4Random) {
                // Any 32-bit value, reduced modulo the row's count.
                RandomSources::shared().queueRaw32({static_cast<uint32_t>(d.k) * 40000000u + static_cast<uint32_t>(r)});
            } else {
                RandomSources::shared().queueInts({r});
            }
            openedScenes().clear();
            route(row.worksheet);
            ASSERT_EQ(openedScenes().size(), 1u);
            EXPECT_EQ(openedScenes()[0].sceneClass, row.sceneClass);
            EXPECT_EQ(describeSceneArgs(openedScenes()[0].args), describeArgs(*resolveArgs(row, r))) << r;

            const auto& draws = RandomSources::shared().draws();
            ASSERT_EQ(draws.size(), 1u);
            // Shows that the value came from the queue filled above and not from the seeded
            // generator, which could match by chance.
            EXPECT_TRUE(draws[0].scripted);
            if (d.source == ::RandomDraw::Arc4Random) {
                EXPECT_EQ(draws[0].source, RandomSource::Raw32);
            } else {
                EXPECT_EQ(draws[0].source, RandomSource::Int);
                EXPECT_EQ(draws[0].low, d.a);
                EXPECT_EQ(draws[0].high, d.b);
            }
        }
    }
    // Pins the number of random rows, as the loop would otherwise pass unnoticed if rows lost
    // their draw. Adding or removing a random row means changing this number.
    EXPECT_EQ(rows, 76);
}

// Routes the same number twice with two different queued values. The first gives Game_31 from 1
// and the second Game_33 from 3, so a result remembered from the first route would fail.
TEST_F(RouterTest, ReplayDrawsAgain) {
    RandomSources::shared().queueInts({1, 3});
    route(551);
    route(551);
    ASSERT_EQ(openedScenes().size(), 2u);
    EXPECT_EQ(describeSceneArgs(openedScenes()[0].args), "\"Game_31\"");
    EXPECT_EQ(describeSceneArgs(openedScenes()[1].args), "\"Game_33\"");
}

// The rows just before the two fading ones, 3478 and 3599, are included to show that the fade
// belongs to single rows and not to a range.
TEST_F(RouterTest, OnlyTheFadeRowsFadeIn) {
    const struct {
        int worksheet;
        const char* sceneClass;
        bool fade;
    } cases[] = {
        {3479, "house_lock_jigso", true},
        {3600, "road_jigso", true},
        {3478, "ColorFill", false},
        {3599, "color_flashcard", false},
        {1, "Flash_Card", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.worksheet);
        route(c.worksheet);
        // route() ends on the frame that swaps the game in, so the last history entry is the
        // game's own swap and not the router's.
        const ReplaceRecord& swap = Director::getInstance()->replaceHistory().back();
        EXPECT_EQ(swap.sceneName, c.sceneClass);
        EXPECT_TRUE(swap.ran);
        EXPECT_EQ(swap.fade, c.fade);
        EXPECT_DOUBLE_EQ(swap.fadeDuration, c.fade ? 0.1 : 0.0);
    }
}

// Rows across the blocks, written as the catalogue writes them.
TEST_F(RouterTest, SpotRowsReachTheirScenesWithTheirArguments) {
    // The expected values are spelled out here instead of being taken from the catalogue. The
    // sweep over all numbers compares a row with itself and would not notice a wrong entry, but
    // this table does. Strings with byte escapes use ordinary literals, since a raw literal would
    // keep the backslashes as text.
    const struct {
        int worksheet;
        const char* sceneClass;
        const char* args;
    } cases[] = {
        {1, "Flash_Card", R"("FC_EYE")"},
        {3, "ballon_worksheet", "1, 17"},
        {21, "DressUp", R"("Boy")"},
        {25, "Flash_Card", R"("FC_Family")"},
        {32, "pulka_bath_view", ""},
        {101, "Flash_Card", R"("FC_WINTER")"},
        {183, "JumpAndCollect", R"(6, "Banana", false)"},
        {204, "Flash_Card", R"("FC_GRAPSE")"},
        {557, "Bhel_Maker", ""},
        {777, "animal_jigso", R"("Game_42")"},
        {1104, "JumpAndCollect", R"(1, "Q", true)"},
        {1131, "Tracing_Shape_16", "5"},
        {1174, "Letter_Tracing", R"("CAPITAL_L", 4)"},
        {2222, "Letter_Tracing", R"("SMALL_O", 1)"},
        {2640, "cloud_worksheet", R"("Skull")"},
        {2861, "school_sentence", R"(["ARTICLE_A_1", "Game_10", "Game_6"], 0, 3)"},
        {2872, "SentenceMaking", R"(["Game_1", "Game_2", "Game_3", "Game_5"], 0, 4)"},
        {2889, "CricketView", "\"\xE0\xA4\x85\", 5"},
        {2939, "CricketView", "\"\xE0\xA4\x85\xE0\xA4\x82\", 5"},
        {3050, "house_connect_lock", "6"},
        {3068, "Tijori_Tence_Once", "11, 61 ('=')"},
        {3333, "New_Small_Big", R"(["0_1", "2_3", "4_5"], 0, 3)"},
        {3360, "New_Small_Big", R"(["0_1", "2_3", "4_5", "6_7", "8_9", "10_11"], 0, 6)"},
        {3422, "school_sentence", R"(["WORD_US_UT_1", "WORD_US_UT_1"], 0, 2)"},
        {3677, "Car_Reparing_MatchPair", R"("NUMBER_41_TO_50_1")"},
        {3679, "Car_Reparing_MatchPair", R"("NUMBER_41_TO_50_3")"},
        {3744, "football_worksheet", "25, 19"},
        {3999, "Magic_OddOneOut", R"("PRIVATE_VEHICLE", 1)"},
        {4294, "TV_MissingNumber", R"("ASCENDING_1", 2)"},
        {4427, "Flash_Card", "\"FC_HINDI_\xE0\xA4\xA7\""},
        {4517, "Letter_Tracing", "\"HINDI_\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7\", 1"},
        {4526, "bubble_worksheet", R"("number_27")"},
        {4527, "bubble_worksheet", R"("number_27")"},
        {4701, "Run_And_Jump", "\"\xE0\xA4\x9B\", 5"},
        {4788, "football_worksheet", "28, 16"},
        {5050, "Snail_TrainFill", R"("NUMBER_NAME_90")"},
        {5200, "Letter_Tracing", R"("NUMBER_90", 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.worksheet);
        openedScenes().clear();
        route(c.worksheet);
        ASSERT_EQ(openedScenes().size(), 1u);
        EXPECT_EQ(openedScenes()[0].sceneClass, c.sceneClass);
        EXPECT_EQ(describeSceneArgs(openedScenes()[0].args), c.args);
    }
    // The char and bool rows carry their own kinds, not ints.
    route(3068);
    // The record is no longer cleared at this point, so back() picks the call just made. Comparing
    // the whole argument checks its kind along with its value.
    EXPECT_EQ(openedScenes().back().args[1], SceneArg::ofChar('='));
    route(1104);
    EXPECT_EQ(openedScenes().back().args[2], SceneArg::ofBool(true));
}

TEST_F(RouterTest, NumbersThatOpenNothingKeepThePicture) {
    // Covers both sides of the range, the first number past its end, two gaps inside it, and the
    // extremes of int, where careless arithmetic on the number would overflow.
    for (int n : {0, -5, 5201, 100, 3612, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(n);
        isInfinite = true;
        clearLoggedLines();
        route(n);
        // Waits well past the dispatch to show that nothing opens late either.
        Harness::advance(2.0);
        EXPECT_TRUE(openedScenes().empty());
        EXPECT_TRUE(onLoadingPicture());
        EXPECT_EQ(worksheetId, n);
        // Both globals take the number even though it has no scene, so neither tells whether a
        // game was opened.
        EXPECT_EQ(routedWorksheet, n);
        EXPECT_FALSE(isInfinite);
        EXPECT_TRUE(logContains("Which Level You Selected == " + std::to_string(n)));
        EXPECT_EQ(Director::getInstance()->getPendingScene(), nullptr);
    }
}

// A class whose scene is not built yet, or whose build fails, is like a number
// without a row, and the back key still leads out.
TEST_F(RouterTest, AClassNotBuiltYetKeepsThePicture) {
    // The two cases fail at different points: a class registered with no factory at all, and a
    // factory that runs but returns null. Each has its own log line.
    const struct {
        SceneFactory factory;
        const char* logged;
    } cases[] = {
        {nullptr, "not built yet: Flash_Card"},
        {[](const SceneArgs&) -> Scene* { return nullptr; }, "worksheet 1: Flash_Card gave no scene"},
    };
    // Decides where the back key leads at the end of each case: subject 2 goes to Level_Screen_B.
    subjectNo = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        clearLoggedLines();
        // Replaces the recording factory of this one class, so the record stays empty whichever
        // way the build fails. It has to happen before route(), whose dispatch looks the class up.
        SceneRegistry::add("Flash_Card", {SceneArg::Kind::Text}, c.factory);
        route(1);
        EXPECT_TRUE(openedScenes().empty());
        EXPECT_TRUE(onLoadingPicture());
        EXPECT_TRUE(logContains(c.logged));
        EXPECT_EQ(worksheetId, 1);
        InputHarness::backKey();
        Harness::step(2);
        EXPECT_EQ(Harness::runningSceneName(), "Level_Screen_B");
    }
}

// Calls the range functions directly, with no router open. Number 1 has a row but lies outside the
// block asked, and 100 lies inside its block but has no row, so neither call opens anything.
TEST_F(RouterTest, RangeFunctionsRunOnlyTheirOwnBlock) {
    Scene* stay = Scene::create();
    stay->setName("Stay");
    Director::getInstance()->replaceScene(stay);
    Harness::step(1);
    ReplaceLevelScreen::Worksheet101To200(1);
    ReplaceLevelScreen::Worksheet1To100(100); // no row
    EXPECT_TRUE(openedScenes().empty());
    ReplaceLevelScreen::Worksheet101To200(101);
    // No frame is stepped between the call and this check: a range function builds its scene at
    // once, and only the swap waits for the next frame.
    ASSERT_EQ(openedScenes().size(), 1u);
    EXPECT_EQ(describeSceneArgs(openedScenes()[0].args), "\"FC_WINTER\"");
    Harness::step(1);
    EXPECT_EQ(Harness::runningSceneName(), "Flash_Card");
}

// The back key leads from a picture that stays to the subject's worksheet picker,
// also when the picker that routed here switched touch dispatching off.
TEST_F(RouterTest, BackKeyFromThePictureLeadsToThePicker) {
    const struct {
        int subject;
        const char* picker;
    } cases[] = {{1, "Level_Screen_A"}, {5, "Level_Screen_B"}, {9, "TopicLevelScreen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject);
        subjectNo = c.subject;
        // Leaves the dispatcher in the state such a picker would, so the back key below works only
        // if the router copes with that.
        EventDispatcher::getInstance()->setEnabled(false);
        open(5201);
        // The key is taken only once the dispatch has found nothing to open, so pressing it
        // earlier would leave the picture up.
        Harness::step(kFramesToDispatch);
        EXPECT_TRUE(onLoadingPicture());
        InputHarness::backKey();
        InputHarness::backKey(); // a second release in the same frame finds the key taken
        Harness::step(3);
        EXPECT_EQ(Harness::runningSceneName(), c.picker);
        // Counts the swaps to this picker, because the running scene's name alone would not reveal
        // a second one. The three pickers have different names, so earlier cases cannot add to the
        // count.
        int swaps = 0;
        for (const ReplaceRecord& r : Director::getInstance()->replaceHistory())
            swaps += r.sceneName == c.picker;
        EXPECT_EQ(swaps, 1);
    }
}

// Presses the key at two moments when it must have no effect: before the dispatch, and between the
// handover of a game and its swap. Only number 5201, which opens nothing, ends up with the
// keyboard on.
TEST_F(RouterTest, BackKeyIsNotTakenBeforeOrOnTheWayIntoAGame) {
    subjectNo = 1;
    for (int n : {1, 5201}) {
        SCOPED_TRACE(n);
        ReplaceLevelScreen* router = open(n);
        InputHarness::backKey(); // before the dispatch has looked
        Harness::step(kFramesToDispatch - 1);
        EXPECT_TRUE(onLoadingPicture());
        Harness::step(1);
        // The router may still be read here, as the dispatch frame only hands the game over and
        // the swap that replaces the router comes one frame later.
        EXPECT_EQ(router->isKeyboardEnabled(), n == 5201);
    }
    ReplaceLevelScreen* router = open(1);
    Harness::step(kFramesToDispatch);
    EXPECT_FALSE(router->isKeyboardEnabled());
    // The game is pending now. Were the key taken, the picker for subject 1 would replace it and
    // the last check would not find Flash_Card.
    InputHarness::backKey();
    Harness::step(2);
    EXPECT_EQ(Harness::runningSceneName(), "Flash_Card");
}

// Creates the router through the registry by its class name, as a script does, instead of calling
// createScene() directly.
TEST_F(RouterTest, ScriptedSessionsOpenTheRouterByName) {
    registerRouterScenes();
    registerRouterScenes(); // twice changes nothing
    registerRecordingFactories();
    const SceneClass* cls = SceneRegistry::find("ReplaceLevelScreen");
    ASSERT_NE(cls, nullptr);
    EXPECT_TRUE(cls->built());
    EXPECT_EQ(cls->shape, std::vector<SceneArg::Kind>{SceneArg::Kind::Int});

    Scene* scene = SceneRegistry::create("ReplaceLevelScreen", {SceneArg::ofInt(5200)});
    ASSERT_NE(scene, nullptr);
    Director::getInstance()->replaceScene(scene);
    // The scene has not been stepped yet, unlike after open(): one frame swaps the router in, 29
    // reach the dispatch and one swaps the game in.
    Harness::step(kFramesToDispatch + 2);
    EXPECT_EQ(worksheetId, 5200);
    ASSERT_EQ(openedScenes().size(), 1u);
    EXPECT_EQ(describeSceneArgs(openedScenes()[0].args), R"("NUMBER_90", 1)");

    // A number beyond int opens nothing rather than a wrapped worksheet.
    EXPECT_EQ(SceneRegistry::create("ReplaceLevelScreen", {SceneArg::ofInt(int64_t{1} << 40)}), nullptr);
}
