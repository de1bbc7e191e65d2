// The shipped content: every key the worksheets pass to the puzzles reads
// without a content error, the jigsaw places re-form each picture over its faint
// copy, shadow places keep apart, and every picture the files name is drawn.

#include "games/puzzles/designs/jigsaw_design.h"
#include "games/puzzles/designs/line_pairs.h"
#include "games/puzzles/designs/memory_cards.h"
#include "games/puzzles/kit/puzzle_rules.h"
#include "games/puzzles/road/road_pairs.h"
#include "games/puzzles/safe/tens_ones.h"
#include "games/puzzles/shadow/shadow_content.h"

#include "assets/pictures/generator/picture_recipe.h"
#include "engine/input/utf8.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "router/catalogue_data.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

using namespace engine;
using namespace puzzles;

namespace {

// Points the shared FileUtils instance at the shipped assets before a test body runs and resets it
// afterwards. The instance outlives the fixture, so without the reset this root would still be set
// for tests that run later in the same program.
struct Shipped : ::testing::Test {
    void SetUp() override { FileUtils::getInstance().setAssetRoots({LUMAKIN_TEST_ASSETS}); }
    void TearDown() override { FileUtils::getInstance().reset(); }
};

// Gathers the first argument of the catalogue rows that open the given scene class. Being a set,
// it merges worksheets that share a key, so the sizes expected in the tests count distinct keys
// and not worksheets. A matching row without arguments makes at(0) throw, which fails the test.
std::set<std::string> keysOf(const char* sceneClass) {
    std::set<std::string> keys;
    for (const CatalogueRow& row : catalogue().rows)
        if (row.sceneClass == sceneClass) keys.insert(row.args.at(0).text);
    return keys;
}

// Maps each recipe's name to the size it is drawn at, so a name found here is a picture the
// generator makes. No image file is opened. If two recipes share a name, the later one's size
// stays.
std::map<std::string, Size> drawnPictures() {
    std::map<std::string, Size> sizes;
    for (const pictures::Recipe& r : pictures::pictureRecipes())
        sizes[r.name] = {static_cast<float>(r.width), static_cast<float>(r.height)};
    return sizes;
}

} // namespace

// Recomputes where each piece's centre must lie from the drawn picture's size and compares it with
// the place in the file. A change to a recipe's width or height therefore fails here until the
// places in the plist move with it. An ASSERT ends the whole test at the first bad key, while an
// EXPECT lets the remaining pieces and keys be checked.
TEST_F(Shipped, EveryJigsawKeyReadsAndItsPiecesReformThePicture) {
    const std::set<std::string> keys = keysOf("JigsawPuzzel");
    EXPECT_EQ(keys.size(), 114u);
    const std::map<std::string, Size> drawn = drawnPictures();
    const Vec2 centre{512, 384}; // the faint copy stands at the window centre
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const Checked<JigsoData> read = loadJigsoData("jigso_data.plist", key);
        ASSERT_TRUE(read) << read.error().text();
        ASSERT_TRUE(drawn.count(read->imageName)) << read->imageName << " is drawn by no generator";
        const Size picture = drawn.at(read->imageName);
        const std::vector<Rect> cut = jigsawCut(picture, read->pieces, TwoPieceCut::Halves);
        // Cut rectangles count y downwards from the picture's top edge and the scene counts it
        // upwards, hence the plus for half the height and the minus for the piece's middle. A 400
        // x 300 picture whose first piece is 200 x 150 at (0, 0) has its middle at (100, 75), so
        // the target is (512 - 200 + 100, 384 + 150 - 75) = (412, 459), the upper left quarter.
        for (size_t k = 0; k < cut.size(); ++k) {
            const Vec2 expected{centre.x - picture.width / 2 + cut[k].getMidX(),
                                centre.y + picture.height / 2 - cut[k].getMidY()};
            EXPECT_EQ(read->targets[k], expected) << "piece " << k + 1;
            // The piece's full width must clear the picture, on either side, when it waits in the
            // panel; touching the edge already fails. With a 400 wide picture spanning x 312 to
            // 712, a 200 wide piece needs its centre below 212 or above 812. Height plays no part.
            const Vec2 panel = read->panel[k];
            EXPECT_TRUE(panel.x + cut[k].size.width / 2 < centre.x - picture.width / 2 ||
                        panel.x - cut[k].size.width / 2 > centre.x + picture.width / 2)
                << "panel place " << k + 1 << " lies beside the picture";
        }
    }
}

// Reads every card game the catalogue names and looks up its picture faces among the recipes. The
// two flags gather over all keys: no single game has to be strict or coloured, but the shipped set
// must hold at least one strict game and one text card in a colour other than black, or these
// branches would go untested on real content.
TEST_F(Shipped, EveryMemoryCardKeyReadsAndItsFacesAreDrawn) {
    const std::set<std::string> keys = keysOf("FlipCards_Pattern_1");
    EXPECT_EQ(keys.size(), 42u);
    const std::map<std::string, Size> drawn = drawnPictures();
    bool strictPairs = false, colourWords = false;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const Checked<MatchCardGame> read =
            loadMatchCards("Flip_The_Cards.plist", key, CardElements::WithColour, layoutPairCounts());
        ASSERT_TRUE(read) << read.error().text();
        strictPairs = strictPairs || read->gameType == 1;
        for (const MatchCardFace& c : read->cards) {
            // A face that textCardText recognises is words to write and not a file name, so the
            // search among the drawn pictures must be skipped for it.
            if (textCardText(c.face)) {
                colourWords = colourWords || c.colour != Color3B{0, 0, 0};
                continue;
            }
            EXPECT_TRUE(drawn.count(c.face)) << c.face << " is drawn by no generator";
        }
        // Opacity tells the two kinds of card apart in games of type 1, so the other types are
        // left out of the sum below.
        if (read->gameType != 1) continue;
        // Cards 2p and 2p + 1 form pair p. One card carries opacity 255 and its partner 254, which
        // makes 509; two cards of the same kind would give 510 or 508, and strict pairing would
        // never accept them.
        for (int p = 0; p < read->pairs(); ++p) // one card of each kind per pair
            EXPECT_EQ(read->cards[2 * p].opacity + read->cards[2 * p + 1].opacity, 509) << "pair " << p + 1;
    }
    EXPECT_TRUE(strictPairs);
    EXPECT_TRUE(colourWords);
}

// Checks that no two places of a worksheet overlap, neither two panel pictures, nor two shadows,
// nor one of each. Overlapping boxes would leave it unclear which picture a touch or a drop is
// meant for.
TEST_F(Shipped, EveryShadowMatchKeyReadsWithItsPlacesApart) {
    const std::set<std::string> keys = keysOf("MatchTheShedow");
    EXPECT_EQ(keys.size(), 34u);
    const std::map<std::string, Size> drawn = drawnPictures();
    // Builds the rectangle a picture covers when centred on its place. A 100 x 80 picture at scale
    // 0.5 on (200, 300) gives the origin (175, 280) and the size 50 x 40. Text has no drawn size,
    // so the size of "Apple2.png" is used for it. An unknown picture name makes at() throw.
    auto box = [&](const std::string& picture, Vec2 at, float scale) {
        const Size size = drawn.at(textCardText(picture) ? "Apple2.png" : picture);
        return Rect{at.x - size.width * scale / 2, at.y - size.height * scale / 2, size.width * scale,
                    size.height * scale};
    };
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const Checked<std::vector<ShadowItem>> read = loadShadowMatch("MatchShedow.plist", key);
        ASSERT_TRUE(read) << read.error().text();
        // Keys that begin with a digit belong to the number worksheets, whose shadows must be
        // text; for the other keys text is an error. The cast is needed because isdigit is
        // undefined for a negative char.
        const bool numbers = std::isdigit(static_cast<unsigned char>(key[0])) != 0;
        std::vector<Rect> boxes;
        for (const ShadowItem& item : *read) {
            EXPECT_EQ(textCardText(item.shadowPicture).has_value(), numbers) << item.shadowPicture;
            // These asserts must come before the box() calls below, which would throw on a picture
            // without a recipe instead of naming it.
            if (!numbers) {
                ASSERT_TRUE(drawn.count(item.panelPicture)) << item.panelPicture;
                ASSERT_TRUE(drawn.count(item.shadowPicture)) << item.shadowPicture;
            }
            // Item i fills boxes 2i (panel) and 2i + 1 (shadow), and a failure message uses these
            // indexes: "places 3 and 4" are the shadow of item 1 and the panel picture of item 2,
            // counted from 0.
            boxes.push_back(box(item.panelPicture, item.panelPlace, item.panelScale));
            boxes.push_back(box(item.shadowPicture, item.shadowPlace, item.shadowScale));
        }
        // Starting b after a compares each two boxes once and never a box with itself. Three items
        // make 6 boxes and 15 comparisons.
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(boxes[a].intersectsRect(boxes[b])) << "places " << a << " and " << b << " meet";
    }
}

// The same arithmetic as for the window jigsaw, but around the faint copy's place in the puzzle
// layer and with the MiddleThird cut in place of Halves. The cut and the centre belong to this
// scene, so they can't be taken over from another jigsaw test.
TEST_F(Shipped, EverySafeJigsawKeyReadsAndItsPiecesReformThePicture) {
    const std::set<std::string> keys = keysOf("Tijori_Worksheet_Jigshow");
    EXPECT_EQ(keys.size(), 16u);
    const std::map<std::string, Size> drawn = drawnPictures();
    const Vec2 centre{518, 319}; // the faint copy's place in the puzzle layer
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const Checked<JigsoData> read = loadJigsoData("tijori_JigsawPuzzel.plist", key);
        ASSERT_TRUE(read) << read.error().text();
        ASSERT_TRUE(drawn.count(read->imageName)) << read->imageName;
        const Size picture = drawn.at(read->imageName);
        const std::vector<Rect> cut = jigsawCut(picture, read->pieces, TwoPieceCut::MiddleThird);
        for (size_t k = 0; k < cut.size(); ++k)
            EXPECT_EQ(read->targets[k], (Vec2{centre.x - picture.width / 2 + cut[k].getMidX(),
                                              centre.y + picture.height / 2 - cut[k].getMidY()}))
                << "piece " << k + 1;
    }
}

// Lays out every count from 1 to 99 and demands that all its pictures stay on the board and off
// the boxes in the corner. Going through all counts matters because a layout that holds for one
// number can push the last picture of another over the edge.
TEST_F(Shipped, EveryCountFitsTheTensAndOnesBoard) {
    const ValueMap file = readPlistDictionary("Tijori_Tence_Once.plist");
    const std::map<std::string, Size> drawn = drawnPictures();
    ASSERT_GE(file.at("Items").size(), 14u);
    ASSERT_GE(file.at("Numbers").size(), 10u);
    for (const Value& name : file.at("Items").asVector()) EXPECT_TRUE(drawn.count(name.asString())) << name.asString();
    for (const Value& name : file.at("Numbers").asVector()) EXPECT_TRUE(drawn.count(name.asString())) << name.asString();
    // The board "Puzzle_Bigbg.png" at (589, 369); the T, O and Ok boxes in its lower right corner.
    const Size board = drawn.at("Puzzle_Bigbg.png");
    const Rect inside{589 - board.width / 2, 369 - board.height / 2, board.width, board.height};
    const Rect boxes{690, 90, 340, 190};
    for (int n = 1; n <= 99; ++n) {
        // The count is turned into a layout key first, and the entry "Total_" plus that key holds
        // the layout; a missing entry makes at() throw.
        const ValueVector& t = file.at("Total_" + std::to_string(countLayoutKey(n))).asVector();
        // Six numbers are read by index on the next line, so a shorter entry has to stop the test
        // here.
        ASSERT_GE(t.size(), 6u);
        const CountLayout layout{t[0].asInt(), t[1].asInt(), t[2].asInt(), t[3].asInt(), t[4].asInt(), t[5].asInt()};
        // The third number of the layout is the side of a square picture. With 60, half is 30, and
        // a picture placed at (400, 300) covers x 370 to 430 and y 270 to 330.
        const float half = static_cast<float>(layout[2]) / 2;
        for (const Vec2& p : countedPlaces(n, layout)) {
            const Rect picture{p.x - half, p.y - half, 2 * half, 2 * half};
            // Both rectangles are upright, so the picture lies wholly on the board as soon as its
            // lower left and upper right corners do.
            EXPECT_TRUE(inside.containsPoint(picture.origin) &&
                        inside.containsPoint({picture.getMaxX(), picture.getMaxY()}))
                << n << " pictures: one at " << p.x << ", " << p.y << " leaves the board";
            EXPECT_FALSE(picture.intersectsRect(boxes)) << n << " pictures: one at " << p.x << ", " << p.y;
        }
    }
}

// Expects at least two pairs for each key. The 4 is handed to the loader and the upper bound isn't
// tested again here, unlike in the car test, which passes 5 and then expects no more than 4.
TEST_F(Shipped, EverySafeLinePairsKeyReadsWithTwoToFourPairs) {
    const std::set<std::string> keys = keysOf("Tijori_Worksheet_MatchPair");
    EXPECT_EQ(keys.size(), 37u);
    const std::map<std::string, Size> drawn = drawnPictures();
    // Measured in code points and not in bytes: a Devanagari letter takes three bytes in UTF-8, so
    // size() would report 24 for a word of 8. The length stays 0, and the last check fails, if the
    // catalogue stops using "Hindi_Word_1".
    size_t longestHindi = 0;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const Checked<LinePairs> read = loadLinePairs("tijori_MatchPair.plist", key, 4);
        ASSERT_TRUE(read) << read.error().text();
        EXPECT_GE(read->pairs(), 2);
        for (const std::vector<std::string>* column : {&read->left, &read->right})
            for (const std::string& item : *column) {
                if (const std::optional<std::string> text = textCardText(item)) {
                    if (key == "Hindi_Word_1") longestHindi = std::max(longestHindi, engine::utf8::length(*text));
                } else {
                    EXPECT_TRUE(drawn.count(item)) << item << " is drawn by no generator";
                }
            }
    }
    EXPECT_GE(longestHindi, 8u) << "a right word of 8 code points or more";
}

// Levels are stored as numbers in the catalogue, so they are collected from value and not through
// keysOf, which reads text. The plist has string keys, and level 7 is looked up as "7".
TEST_F(Shipped, EveryHouseJigsawLevelReadsAndItsPiecesReformThePicture) {
    std::set<int> levels;
    for (const CatalogueRow& row : catalogue().rows)
        if (row.sceneClass == "house_lock_jigso") levels.insert(row.args.at(0).value);
    EXPECT_EQ(levels.size(), 24u);
    const std::map<std::string, Size> drawn = drawnPictures();
    const Vec2 centre{280, 347}; // the faint copy's place in the popup
    for (const int level : levels) {
        SCOPED_TRACE(level);
        const Checked<JigsoData> read = loadJigsoData("house_jigso_data.plist", std::to_string(level));
        ASSERT_TRUE(read) << read.error().text();
        ASSERT_TRUE(drawn.count(read->imageName)) << read->imageName;
        const Size picture = drawn.at(read->imageName);
        const std::vector<Rect> cut = jigsawCut(picture, read->pieces, TwoPieceCut::Halves);
        for (size_t k = 0; k < cut.size(); ++k)
            EXPECT_EQ(read->targets[k], (Vec2{centre.x - picture.width / 2 + cut[k].getMidX(),
                                              centre.y + picture.height / 2 - cut[k].getMidY()}))
                << "piece " << k + 1;
    }
}

// Worksheets that share a number fall together in the set, which is why 27 worksheets leave 26
// numbers. The cut is MiddleThird, as in the safe's jigsaw, around the faint copy's place in the
// road popup.
TEST_F(Shipped, EveryRoadJigsawNumberReadsAndItsPiecesReformThePicture) {
    std::set<int> numbers;
    for (const CatalogueRow& row : catalogue().rows)
        if (row.sceneClass == "road_jigso") numbers.insert(row.args.at(0).value);
    EXPECT_EQ(numbers.size(), 26u) << "27 worksheets, 17 twice";
    const std::map<std::string, Size> drawn = drawnPictures();
    const Vec2 centre{728, 325}; // the faint copy's place in the popup
    for (const int number : numbers) {
        SCOPED_TRACE(number);
        const Checked<JigsoData> read = loadJigsoData("road_jigso_data.plist", std::to_string(number));
        ASSERT_TRUE(read) << read.error().text();
        ASSERT_TRUE(drawn.count(read->imageName)) << read->imageName;
        const Size picture = drawn.at(read->imageName);
        const std::vector<Rect> cut = jigsawCut(picture, read->pieces, TwoPieceCut::MiddleThird);
        for (size_t k = 0; k < cut.size(); ++k)
            EXPECT_EQ(read->targets[k], (Vec2{centre.x - picture.width / 2 + cut[k].getMidX(),
                                              centre.y + picture.height / 2 - cut[k].getMidY()}))
                << "piece " << k + 1;
    }
}

// Ties worksheets to games first and then checks the pictures of the games. The map runs from
// worksheet to game because two worksheets can share a game, as 4174 and 4221 share game 42.
TEST_F(Shipped, TheRoadLinePairsWorksheetsAndTheirPictures) {
    std::map<int, int> gameOf;
    for (const CatalogueRow& row : catalogue().rows)
        if (row.sceneClass == "road_making") gameOf[row.worksheet] = row.args.at(0).value;
    EXPECT_EQ(gameOf.size(), 33u);
    // Spot checks of single worksheets. The index operator inserts a 0 for a worksheet that isn't
    // there, so a lost one shows up as game 0; the size must be checked before this loop, or such
    // an insertion could hide the gap.
    for (const auto& [worksheet, game] : std::map<int, int>{{552, 1}, {2864, 32}, {3165, 19}, {4174, 42}, {4221, 42}})
        EXPECT_EQ(gameOf[worksheet], game) << worksheet;
    const std::map<std::string, Size> drawn = drawnPictures();
    for (const auto& [worksheet, game] : gameOf) EXPECT_TRUE(roadGame(game)) << worksheet;
    // Walks through all games up to kRoadGames, whether or not a worksheet asks for them, so an
    // unused game with a missing picture fails too.
    for (int game = 1; game <= kRoadGames; ++game) {
        const std::optional<RoadGame> row = roadGame(game);
        ASSERT_TRUE(row) << game;
        for (const RoadPair& p : row->pairs)
            for (const std::string* picture : {&p.leftPicture, &p.rightPicture}) // hidden ones are made too
                EXPECT_TRUE(drawn.count(*picture)) << *picture << " (game " << game << ") is drawn by no generator";
    }
}

// Reads the car's line pairs, limits them to two to four and counts the games with exactly three.
TEST_F(Shipped, EveryCarLinePairsKeyReadsWithItsPicturesDrawn) {
    const std::set<std::string> keys = keysOf("Car_Reparing_MatchPair");
    EXPECT_EQ(keys.size(), 33u);
    const std::map<std::string, Size> drawn = drawnPictures();
    int threes = 0;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const Checked<LinePairs> read = loadLinePairs("carReparing_Puzzle.plist", key, 5);
        ASSERT_TRUE(read) << read.error().text();
        EXPECT_GE(read->pairs(), 2);
        EXPECT_LE(read->pairs(), 4);
        threes += read->pairs() == 3 ? 1 : 0;
        for (const std::vector<std::string>* column : {&read->left, &read->right})
            for (const std::string& item : *column)
                if (!textCardText(item)) {
                    EXPECT_TRUE(drawn.count(item)) << item << " is drawn by no generator";
                }
    }
    // Doubling the count avoids a division: with 33 keys, 17 games of three pairs pass (34 > 33)
    // and 16 fail (32).
    EXPECT_GT(threes * 2, static_cast<int>(keys.size())) << "mostly three pairs, one for each wire";
}

// Uses the Halves cut and the same centre as the house jigsaw, though here the centre is measured
// in the puzzle layer and not in a popup.
TEST_F(Shipped, EveryCarJigsawKeyReadsAndItsPiecesReformThePicture) {
    const std::set<std::string> keys = keysOf("Car_Reparing_Jigshow");
    EXPECT_EQ(keys.size(), 27u);
    const std::map<std::string, Size> drawn = drawnPictures();
    const Vec2 centre{280, 347}; // the faint copy's place in the puzzle layer
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const Checked<JigsoData> read = loadJigsoData("carReparing_Jigshow.plist", key);
        ASSERT_TRUE(read) << read.error().text();
        ASSERT_TRUE(drawn.count(read->imageName)) << read->imageName;
        const Size picture = drawn.at(read->imageName);
        const std::vector<Rect> cut = jigsawCut(picture, read->pieces, TwoPieceCut::Halves);
        for (size_t k = 0; k < cut.size(); ++k)
            EXPECT_EQ(read->targets[k], (Vec2{centre.x - picture.width / 2 + cut[k].getMidX(),
                                              centre.y + picture.height / 2 - cut[k].getMidY()}))
                << "piece " << k + 1;
    }
}

// Takes the keys from the files themselves and not from the catalogue, so games that no worksheet
// opens are read as well. Each top-level entry must therefore be a card game.
TEST_F(Shipped, EveryFramedMemoryCardGameReadsAndItsFacesAreDrawn) {
    const std::map<std::string, Size> drawn = drawnPictures();
    for (const char* file : {"tijoriView.plist", "Lock_open_MatchPair.plist", "Road_Matching_Card.plist"}) {
        SCOPED_TRACE(file);
        const ValueMap root = readPlistDictionary(file);
        ASSERT_GE(root.size(), 3u);
        // Declared inside the file loop, so each of the three files needs its own strict game and
        // its own text card, where the test of the flip cards asks for one over all its keys.
        bool strictPairs = false, textCards = false;
        for (const auto& [key, value] : root) {
            SCOPED_TRACE(key);
            const Checked<MatchCardGame> read =
                loadMatchCards(file, key, CardElements::WithoutColour, framedPairCounts());
            ASSERT_TRUE(read) << read.error().text();
            strictPairs = strictPairs || read->gameType == 1;
            for (const MatchCardFace& c : read->cards) {
                if (textCardText(c.face)) {
                    textCards = true;
                    continue;
                }
                EXPECT_TRUE(drawn.count(c.face)) << c.face << " is drawn by no generator";
            }
            if (read->gameType != 1) continue;
            for (int p = 0; p < read->pairs(); ++p)
                EXPECT_EQ(read->cards[2 * p].opacity + read->cards[2 * p + 1].opacity, 509) << "pair " << p + 1;
        }
        EXPECT_TRUE(strictPairs);
        EXPECT_TRUE(textCards);
    }
}
