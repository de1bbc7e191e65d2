// The shipped content: every key the worksheets pass to the snail train and the
// boat has an entry with the hints and options the scene shows, the boat's
// even-number entry keeps one category, and every picture both files name is drawn.

#include "games/kit/rules/text_card.h"
#include "games/sorting/common/hint_fill.h"
#include "games/sorting/common/train_compartments.h"
#include "games/sorting/common/two_children_games.h"
#include "games/sorting/common/vehicle_games.h"
#include "games/sorting/Sorting_SuperMarket.h"

#include "assets/pictures/generator/picture_recipe.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "router/catalogue_data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace engine;

namespace {

// The file service is one shared object. Setting its root here makes the tests read the real
// assets, and the reset keeps that root from leaking into tests that run afterwards.
struct Shipped : ::testing::Test {
    void SetUp() override { FileUtils::getInstance().setAssetRoots({LUMAKIN_TEST_ASSETS}); }
    void TearDown() override { FileUtils::getInstance().reset(); }
};

// Gathers the keys the catalogue can pass to a scene. A row with a random choice adds each of its
// picks, since any of them may come up; other rows add their first argument. The set folds
// repeats, so its size is the number of different keys, not of rows.
std::set<std::string> keysOf(const char* sceneClass) {
    std::set<std::string> keys;
    for (const CatalogueRow& row : catalogue().rows) {
        if (row.sceneClass != sceneClass) continue;
        if (row.random)
            for (const CatalogueArg& pick : row.random->picks) keys.insert(pick.text);
        else
            keys.insert(row.args.at(0).text);
    }
    return keys;
}

// A picture counts as drawn when a recipe has exactly its name, compared letter for letter.
std::set<std::string> drawnPictures() {
    std::set<std::string> names;
    for (const pictures::Recipe& r : pictures::pictureRecipes()) names.insert(r.name);
    return names;
}

} // namespace

// Goes from the catalogue to the files: an entry that no row asks for is included in the file's
// count but its content is not looked at.
TEST_F(Shipped, EveryKeyOfBothFilesHasWhatItsSceneShows) {
    struct Case {
        const char* sceneClass;
        const char* file;
        size_t fileKeys;
        // The number of places the scene has for options; an entry may hold more but not fewer.
        int options;
    } cases[] = {{"Snail_TrainFill", "Snail_Train.plist", 267, 12}, {"Pylka_Boat", "PylkaBoat.plist", 84, 8}};
    const std::set<std::string> drawn = drawnPictures();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Parsed once per file and handed to the reader for each key, so the file is not read
        // again for every entry.
        const ValueMap all = readPlistDictionary(c.file);
        EXPECT_EQ(all.size(), c.fileKeys);
        const std::set<std::string> keys = keysOf(c.sceneClass);
        // If the class name no longer matched a row, the loop below would run zero times and pass.
        // The same guard stands in the train test.
        EXPECT_FALSE(keys.empty());
        for (const std::string& key : keys) {
            SCOPED_TRACE(key);
            const sorting::HintFillData d = sorting::readHintFill(all, c.file, key);
            // Stops the whole test at the first key without an entry, as the checks below would
            // have no data to work on.
            ASSERT_TRUE(d.found);
            // A game takes four right items, and where the hint changes each needs a hint of its
            // own.
            EXPECT_GE(d.hintCount, 4);
            EXPECT_GE(d.optionCount, c.options);
            for (int i = 0; i < d.hintCount; ++i) {
                const std::string& name = d.hint(i).imageName;
                // A text card is written by the scene itself, so its name needs no recipe; other
                // names do.
                if (!kit::textCardText(name)) {
                    EXPECT_TRUE(drawn.count(name)) << name << " is drawn by no generator";
                }
            }
            for (int i = 0; i < d.optionCount; ++i) {
                const sorting::HintFillItem& o = d.option(i);
                if (!kit::textCardText(o.imageName)) {
                    EXPECT_TRUE(drawn.count(o.imageName)) << o.imageName << " is drawn by no generator";
                }
                EXPECT_GT(o.size, 0);
                // The first four options are the right ones. Only the low byte of the opacity is
                // compared, so 511 passes (511 & 255 = 255) while 254 fails and would make a right
                // option count as wrong.
                if (i < 4) {
                    EXPECT_EQ(o.opacity & 0xff, 255) << "the right options can be judged right";
                }
            }
            // The first hint is the one whose voice is played, so the others may go without.
            EXPECT_FALSE(d.hint(0).label.empty()) << "the hint voice";
        }
    }
    const sorting::HintFillData even = sorting::readHintFill("PylkaBoat.plist", "Even_Number");
    EXPECT_FALSE(even.hintAction) << "with the hint changing its tag the entry could not be won";
    // These names are listed by hand because the checks above cover only hints and options. The
    // odd spellings are the real names, so correcting one here would break the match with its
    // recipe.
    for (const char* name : {"Snail_bg.png", "Shipalu.png", "Snial_buble.png", "Apple2.png", "Small_BubblePair.png",
                             "PylkaBoat_bg.png", "Boat_WaterBehind_3.png", "Boat_WaterFront_1.png", "Boat_Belowe.png",
                             "Boat_Front.png", "bg_Number_Panal.png", "Mitti.png", "PyolkaBoat_bg_Up.png",
                             "Pylka_ItemWater_6.png"})
        EXPECT_TRUE(drawn.count(name)) << name;
}

// Finishable means that each object has a compartment to go to and each compartment receives
// something.
TEST_F(Shipped, EveryTrainKeyHasAFinishableEntry) {
    struct Case {
        const char* sceneClass;
        const char* file;
        size_t fileKeys;
        // The most objects an entry of this file may bring to its scene.
        int maxObjects;
    } cases[] = {{"FillTheTrain", "TrainView.plist", 38, 20}, {"Cloud_Train", "TrainCloud.plist", 20, 12}};
    const std::set<std::string> drawn = drawnPictures();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const ValueMap all = readPlistDictionary(c.file);
        EXPECT_EQ(all.size(), c.fileKeys);
        const std::set<std::string> keys = keysOf(c.sceneClass);
        EXPECT_FALSE(keys.empty());
        for (const std::string& key : keys) {
            SCOPED_TRACE(key);
            const sorting::TrainCompartments d = sorting::readTrainCompartments(all, c.file, key, 50);
            ASSERT_TRUE(d.found);
            EXPECT_GE(d.compartmentCount(), 2);
            EXPECT_LE(d.compartmentCount(), 5);
            EXPECT_GE(d.objectCount(), 1);
            EXPECT_LE(d.objectCount(), c.maxObjects);
            // Targets are compartment numbers from 1 up. Since each is checked to lie in range, as
            // many different targets as compartments means that none stays empty: with three
            // compartments, targets 1, 1 and 3 leave a set of two and the check fails.
            std::set<int> used;
            for (const sorting::TrainObject& o : d.objects) {
                EXPECT_GE(o.target, 1);
                EXPECT_LE(o.target, d.compartmentCount());
                used.insert(o.target);
                EXPECT_GT(o.size, 0);
                if (!kit::textCardText(o.imageName)) {
                    EXPECT_TRUE(drawn.count(o.imageName)) << o.imageName << " is drawn by no generator";
                }
            }
            EXPECT_EQ(static_cast<int>(used.size()), d.compartmentCount()) << "every compartment gets something";
            // Compartments carry pictures of their own, which need a recipe just like those of the
            // objects.
            for (const sorting::Compartment& k : d.compartments)
                if (!kit::textCardText(k.imageName)) {
                    EXPECT_TRUE(drawn.count(k.imageName)) << k.imageName << " is drawn by no generator";
                }
        }
    }
    // Keys outside ASCII are compared byte by byte, so the catalogue has to spell these letters in
    // the same encoded form as this source.
    EXPECT_TRUE(keysOf("Cloud_Train").count("ऊ"));
    EXPECT_TRUE(keysOf("Cloud_Train").count("औ"));
    for (const char* name : {"TS_bg.png", "TS_paato.png", "TS_Engine.png", "TS_Engine_Wheel1.png",
                             "TS_Engine_Wheel2.png", "TS_wheel__Part2.png", "WhiteDot.png", "railwayWheelPlate.png",
                             "TS_bogi_1.png", "TS_bogi_2.png", "TS_bogi_3.png", "TS__wheel.png",
                             "CompartmentHIdden.png", "TS_Button.png", "Cloud_TRainbackground.jpg",
                             "Cloude_object.png", "BalloonPoping_WithObject_Birds_6_kor.png"})
        EXPECT_TRUE(drawn.count(name)) << name;
}

// File and catalogue both have 31 keys and each catalogue key is found in the file, so the two
// match one to one: no entry is left over and none is lacking.
TEST_F(Shipped, EveryMissingCarriageKeyCanBeFinished) {
    const ValueMap all = readPlistDictionary("Train_MissingPlist.plist");
    EXPECT_EQ(all.size(), 31u);
    const std::set<std::string> keys = keysOf("TrainView_Missing");
    EXPECT_EQ(keys.size(), 31u);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const sorting::TrainCompartments d = sorting::readTrainCompartments(all, "Train_MissingPlist.plist", key, 50);
        ASSERT_TRUE(d.found);
        EXPECT_GE(d.compartmentCount(), 1);
        EXPECT_LE(d.compartmentCount(), 4);
        // Each carriage needs a tile of its own, so there are at least as many tiles as carriages;
        // the surplus fits nowhere.
        EXPECT_GE(d.objectCount(), d.compartmentCount());
        EXPECT_LE(d.objectCount(), 6);
        // insert() reports whether the value was new, so a repeated tag or tile picture is caught
        // at the moment it comes up again.
        std::set<int> tags;
        std::set<std::string> tiles;
        for (const sorting::Compartment& c : d.compartments) {
            EXPECT_NE(c.tag, 10);
            EXPECT_TRUE(tags.insert(c.tag).second) << "tag " << c.tag << " twice";
            EXPECT_NE(c.imageName.find('_'), std::string::npos) << c.imageName;
            // Here a tile's target is matched with the carriage's tag, not with its place in the
            // list as in the train test. Exactly one must match: with none the carriage could not
            // be filled, and with two there would be a second right answer.
            int matching = 0;
            for (const sorting::TrainObject& o : d.objects) matching += o.target == c.tag ? 1 : 0;
            EXPECT_EQ(matching, 1) << c.imageName;
        }
        for (const sorting::TrainObject& o : d.objects) EXPECT_TRUE(tiles.insert(o.imageName).second) << o.imageName;
    }
}

// Seven entries and seven different keys in the catalogue; the goods are then checked key by key,
// aisle by aisle.
TEST_F(Shipped, EverySupermarketKeyHasThreeAislesOfDrawnGoods) {
    const ValueMap all = readPlistDictionary("sortingSuperMarket.plist");
    EXPECT_EQ(all.size(), 7u);
    const std::set<std::string> keys = keysOf("Sorting_SuperMarket");
    EXPECT_EQ(keys.size(), 7u);
    const std::set<std::string> drawn = drawnPictures();
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const supermarket::Aisles aisles = supermarket::readAisles("sortingSuperMarket.plist", key);
        for (const auto& aisle : aisles) {
            // Started afresh for each aisle, so the same good may stand in two aisles but not
            // twice in one.
            std::set<std::string> names;
            for (const std::string& name : aisle) {
                EXPECT_TRUE(drawn.count(name)) << name << " is drawn by no generator";
                names.insert(name);
            }
            // The set drops repeats: an aisle that names one picture twice ends with five names
            // and fails.
            EXPECT_EQ(names.size(), 6u) << "each good of an aisle told apart by its picture";
        }
    }
    for (const char* name : {"SuperMarket_bg.png", "SuperMarket_cupboard_1.png", "SuperMarket_cupboard_2.png",
                             "SuperMarket_mainCupboard_back.png", "SuperMarket_mainCupboard_Front.png",
                             "SuperMarket_basket_front.png", "pelko_Marketing_popoup.png",
                             "SuperMarket_dummy_basket.png"})
        EXPECT_TRUE(drawn.count(name)) << name;
}

// These games come from tables in the code, not from a plist, so the test walks them by number,
// starting at 1.
TEST_F(Shipped, EveryPictureOfTheLoadingYardsGamesIsDrawn) {
    const std::set<std::string> drawn = drawnPictures();
    for (int n = 1; n <= sorting::kYardGames; ++n) {
        const sorting::YardGame* game = sorting::yardGame(n);
        ASSERT_NE(game, nullptr);
        SCOPED_TRACE(n);
        EXPECT_GE(game->cars, 2);
        EXPECT_LE(game->cars, 4);
        // Only as many categories as the game has cars are looked at; places beyond that may stay
        // blank.
        for (int k = 0; k < game->cars; ++k) {
            const sorting::YardCategory& c = game->categories[static_cast<size_t>(k)];
            // A category is marked either by a picture, which must be drawn, or by its name, which
            // then must not be empty.
            if (game->labelKind == sorting::LabelKind::Picture) {
                EXPECT_TRUE(drawn.count(c.picture)) << c.picture;
            } else {
                EXPECT_STRNE(c.name, "");
            }
        }
        // Items count from 1 up to and including the total, unlike the categories, which are
        // indexed from 0.
        for (int index = 1; index <= game->itemTotal(); ++index) {
            EXPECT_TRUE(drawn.count(game->item(index).picture)) << game->item(index).picture;
            // With a scale of zero the item would be there but could not be seen.
            EXPECT_GT(game->item(index).scale, 0);
        }
    }
    int rows = 0;
    // The second half goes the other way, from the catalogue to the tables: the number a row
    // passes must belong to a game, and that game must be marked as opened.
    for (const CatalogueRow& row : catalogue().rows) {
        if (row.sceneClass != "sorting_pattern_2") continue;
        ++rows;
        const sorting::YardGame* game = sorting::yardGame(row.args.at(0).value);
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(game->opened) << "game " << game->number;
    }
    // Counts rows, not different games, and also fails if the class name stops matching and the
    // loop finds nothing.
    EXPECT_EQ(rows, 24);
    // The names are compared exactly, down to the space before the dot in "corvel_back_part .png".
    for (const char* name : {"corvel_back-ground_1.png", "corvel_shuttal_1.png", "corvel_door_1.png",
                             "corvel_door_2.png", "corvel_back_part .png", "corvel_frant-part.png",
                             "corvel_down-part.png", "corvel_pato.png", "corvel_red_car.png", "corvel_green_car.png",
                             "corvel_blue_car.png", "corvel_yellow_car.png", "corvel_tyre.png", "corvel_shedow.png"})
        EXPECT_TRUE(drawn.count(name)) << name;
}

// Each game needs its two children as well as its items, so all three kinds of picture are looked
// up.
TEST_F(Shipped, EveryPictureOfTheTwoChildrenGamesIsDrawn) {
    const std::set<std::string> drawn = drawnPictures();
    for (int n = 1; n <= sorting::kTwoChildrenGames; ++n) {
        const sorting::TwoChildrenGame* game = sorting::twoChildrenGame(n);
        // An assertion rather than an expectation, because the pointer is used right after it.
        ASSERT_NE(game, nullptr);
        SCOPED_TRACE(n);
        EXPECT_TRUE(drawn.count(game->boyPicture)) << game->boyPicture;
        EXPECT_TRUE(drawn.count(game->girlPicture)) << game->girlPicture;
        for (const sorting::SortItem& item : game->items) EXPECT_TRUE(drawn.count(item.picture)) << item.picture;
    }
    int rows = 0;
    for (const CatalogueRow& row : catalogue().rows) {
        if (row.sceneClass != "sorting_pattern_1") continue;
        ++rows;
        // The argument is the game's number; a row with a number outside the table would get no
        // game.
        EXPECT_NE(sorting::twoChildrenGame(row.args.at(0).value), nullptr);
    }
    // Keeps the loop above from passing without having seen a row, and notices one that is added
    // or lost.
    EXPECT_EQ(rows, 19);
    // Pictures beyond those in the game table, so the loop over the games would not notice if one
    // lacked its recipe.
    for (const char* name : {"corvel_bg_Sky.png", "background_water_3.png", "corvel_sand-.png", "corvel_popup.png",
                             "Black_Fish_Ani_09.png", "corvel_leaf_2.png", "Concept_BG.png", "Concept_Boy.png",
                             "Concept_Girl_2.png", "Concept_Boy_Eye.png", "Concept_Boy_Obj_6.png",
                             "Concept_Girl_Obj_5.png"})
        EXPECT_TRUE(drawn.count(name)) << name;
}
