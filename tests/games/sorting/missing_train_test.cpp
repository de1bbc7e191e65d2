// The missing-carriage train on fixture content: the blank filled by a tile's
// text, judging by the carriage's tag, the tile slots in a shuffled order, drops
// taken while the train rolls, a cancelled touch and the end on the last carriage.

#include "tests/games/sorting/sorting_fixture.h"

#include "games/sorting/TrainView_Missing.h"
#include "games/sorting/common/train_compartments.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"
#include "engine/visuals/particle_system.h"

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

using Text = std::pair<std::string, int>; // a text and a tag (a carriage's "Settag", a tile's "WhicCompartment")

// Writes one key's content as property-list text. Carriages and tiles are numbered from 1 here and
// from 0 in the tests. Carriage i gets the size 50 + i, so a test can tell whose size a label
// took. The texts go in as they are, so they must not hold markup characters.
std::string missingEntry(const std::string& key, const std::vector<Text>& carriages, const std::vector<Text>& tiles) {
    std::string c = "<dict>";
    for (size_t i = 0; i < carriages.size(); ++i)
        c += "<key>Compartment" + std::to_string(i + 1) + "</key><dict><key>ImageName</key><string>" +
             carriages[i].first + "</string><key>Label</key><string>hidden</string><key>ImageSize</key><integer>" +
             std::to_string(50 + i) + "</integer><key>Settag</key><integer>" + std::to_string(carriages[i].second) +
             "</integer></dict>";
    std::string o = "<dict>";
    for (size_t j = 0; j < tiles.size(); ++j)
        o += "<key>Object" + std::to_string(j + 1) + "</key><dict><key>ImageSize</key><integer>60</integer>" +
             "<key>ImageName</key><string>" + tiles[j].first + "</string><key>WhicCompartment</key><integer>" +
             std::to_string(tiles[j].second) + "</integer></dict>";
    // The key "Comparment" is spelled this way on purpose of matching: the fixture has to use the
    // name the content is read by.
    return "<key>" + key + "</key><dict><key>Comparment</key>" + c + "</dict><key>ImageData</key>" + o +
           "</dict></dict>";
}

// Touches are given in world coordinates, while tiles and carriages have positions within their
// parents. The result holds for this moment only, since the train rolls. The node must have a
// parent.
Vec2 worldOf(const Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }

// Writes four small trains and opens one of them by key, keeping the scene in game. A test drags
// from tile(i) to carriage(d); both work out the place on screen when called, so they follow a
// rolling train. Content and picture sizes are set before any scene opens.
class MissingTrainTest : public SortingSceneTest {
protected:
    void SetUp() override {
        SortingSceneTest::SetUp();
        for (const auto& [name, size] : std::vector<std::pair<const char*, Size>>{
                 {"bg_Number_Panal.png", {140, 140}}, {"CompartmentHIdden.png", {150, 120}},
                 {"TS_bogi_1.png", {205, 200}}, {"TS_bogi_2.png", {205, 200}}, {"TS_bogi_3.png", {205, 200}}})
            PictureSizes::setOverride(name, size);
        // In "Three" each carriage tag has one matching tile, and the fourth tile, tag 9, fits
        // none. "Seven" has one tile more than the scene shows, and "NoBlank" starts with a text
        // that has nothing to fill.
        writeContent("Train_MissingPlist.plist",
                     missingEntry("Three", {{"p_g", 4}, {"c_t", 7}, {"b_s", 2}}, {{"i", 4}, {"a", 7}, {"u", 2}, {"o", 9}}) +
                         missingEntry("Six", {{"_", 1}}, {{"a", 1}, {"b", 0}, {"c", 0}, {"d", 0}, {"e", 0}, {"f", 0}}) +
                         missingEntry("Seven", {{"_", 1}},
                                      {{"a", 1}, {"b", 0}, {"c", 0}, {"d", 0}, {"e", 0}, {"f", 0}, {"g", 0}}) +
                         missingEntry("NoBlank", {{"dog", 1}, {"c_t", 2}}, {{"a", 1}, {"a", 2}}));
    }

    TrainView_Missing* open(const std::string& key) {
        game = run<TrainView_Missing>(TrainView_Missing::createScene(key));
        return game;
    }
    [[nodiscard]] Vec2 tile(int i) const { return worldOf(game->tilePanels[static_cast<size_t>(i)]); }
    [[nodiscard]] Vec2 carriage(int d) const { return worldOf(game->train.dropZones[static_cast<size_t>(d)]); }

    TrainView_Missing* game = nullptr;
};

} // namespace

TEST(MissingTrainText, TheFirstBlankTakesTheTile) {
    // Only the first blank is filled, so "b__" with "e" keeps its second one. The tile may be
    // longer than one letter or take several bytes, as the Devanagari case does, so text is
    // inserted and not a single char swapped.
    struct Case {
        const char* text;
        const char* tile;
        const char* filled;
    } cases[] = {{"C_t", "a", "Cat"},  {"b__", "e", "be_"},  {"_", "ox", "ox"},
                 {"dog", "a", "dog"}, {"क_म", "ल", "कलम"}, {"", "a", ""}};
    for (const Case& c : cases) EXPECT_EQ(sorting::fillFirstBlank(c.text, c.tile), c.filled) << c.text;
}

TEST_F(MissingTrainTest, TheSceneAndItsContent) {
    ASSERT_NE(open("Three"), nullptr);
    EXPECT_EQ(Harness::runningSceneName(), "FillTheTrain") << "the instruction entry it shares";
    EXPECT_EQ(Key_Train_Missing, "Three");
    EXPECT_TRUE(logged("TotalCompartment :: 3"));
    EXPECT_TRUE(logged("Total_Iteam :: 4"));
    EXPECT_EQ(game->carriageLabels[1]->getString(), "c_t");
    // The second carriage has i = 1, and its size in the fixture is 50 + 1.
    EXPECT_FLOAT_EQ(game->carriageLabels[1]->getSystemFontSize(), 51);
    EXPECT_EQ(game->carriageLabels[1]->getPosition(), (Vec2{102, 92}));
    // The entry's "Label" is kept beside the carriage but is not what it shows: the visible text
    // comes from "ImageName".
    EXPECT_EQ(game->carriageLabelTexts[1], "hidden");
    EXPECT_EQ(game->train.dropZones[1]->getTag(), 7);
    EXPECT_EQ(game->tileLabels[3]->getString(), "o");
    EXPECT_EQ(game->train.sortLabel, nullptr);
    ASSERT_NE(TrainView_MissingStar, nullptr);
    EXPECT_FLOAT_EQ(TrainView_MissingStar->cornerMascot->getScaleX(), 0);
    EXPECT_EQ(TrainView_MissingStar->getLocalZOrder(), 100);
}

TEST_F(MissingTrainTest, Judging) {
    struct Case {
        const char* what;
        int tile;
        int where; // a carriage, -1 outside every carriage, -2 a tap without moving
        bool fillFirst; // carriage `where` was filled before
        bool right;
    } cases[] = {{"the matching tag", 1, 1, false, true},
                 {"another tag", 0, 1, false, false},
                 {"a filled carriage", 3, 0, true, false},
                 {"outside every carriage", 2, -1, false, false},
                 {"a tap without moving", 2, -2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open("Three"), nullptr);
        // By 14 s the train stands, so these cases judge drops on carriages at rest; drops on a
        // rolling train have their own test.
        Harness::advance(14);
        if (c.fillFirst) {
            // Tile 0 and carriage 0 both have tag 4, so this drop is right and the judged one then
            // meets a carriage already filled.
            dragNow(tile(0), carriage(0));
            Harness::advance(0.15);
        }
        // Taken after the filling drop, so the differences below come from the judged drop alone.
        const int errors = _errors, wrongs = wrongCount(), praises = praiseCount(), placed = game->placedCount;
        const Vec2 from = tile(c.tile);
        // A tap that does not move the tile is judged like a drop outside the train: one error and
        // one wrong voice.
        if (c.where == -2) InputHarness::tapNow(from);
        else dragNow(from, c.where >= 0 ? carriage(c.where) : Vec2{512, 700});
        Harness::advance(0.15);
        EXPECT_EQ(game->placedCount, placed + (c.right ? 1 : 0));
        EXPECT_EQ(_errors, errors + (c.right ? 0 : 1));
        EXPECT_EQ(wrongCount(), wrongs + (c.right ? 0 : 1));
        EXPECT_EQ(praiseCount(), praises + (c.right ? 1 : 0));
        EXPECT_FALSE(game->dragLabel->isVisible());
        EXPECT_EQ(game->tileLabels[static_cast<size_t>(c.tile)]->isVisible(), !c.right);
        // Only the first case is right, so this branch names carriage 1 and panel 1 directly.
        // Another right case would need its own indices.
        if (c.right) {
            EXPECT_EQ(game->carriageLabels[1]->getString(), "cat");
            EXPECT_EQ(game->train.dropZones[1]->getTag(), TrainView_Missing::kFilledTag);
            Harness::advance(1.5);
            EXPECT_LT(game->tilePanels[1]->getPositionY(), -500) << "the panel falls away";
        } else {
            // After a wrong drop the drag label is parked far off the screen, and the tile shows
            // its own label again in the place it had.
            EXPECT_EQ(game->dragLabel->getPosition(), (Vec2{10000, 10000}));
            EXPECT_EQ(worldOf(game->tilePanels[static_cast<size_t>(c.tile)]), from);
        }
    }
}

TEST_F(MissingTrainTest, TilesTakeTheLeftmostSlotsInAShuffledOrder) {
    // Each draw picks the entry to swap with the last one of a shrinking range. Draws of 0 turn 0
    // 1 2 3 into 3 1 2 0, then 2 1 3 0, then 1 2 3 0. Draws of 3, 2, 1 swap each entry with itself
    // and change nothing.
    struct Case {
        const char* key;
        std::vector<uint32_t> draws; // arc4random, from k = M down to 2
        std::vector<int> order;
    } cases[] = {
        {"Three", {0, 0, 0}, {1, 2, 3, 0}},
        {"Three", {3, 2, 1}, {0, 1, 2, 3}},
        {"Six", {5, 4, 3, 2, 1}, {0, 1, 2, 3, 4, 5}},
        {"Six", {0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 0}},
        {"Seven", {0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Queued before the scene opens, as the slots are dealt while it is built. "Seven" needs
        // only five draws because six of its tiles are used.
        RandomSources::shared().queueRaw32(c.draws);
        ASSERT_NE(open(c.key), nullptr);
        EXPECT_EQ(game->slotOrder, c.order);
        for (size_t i = 0; i < c.order.size(); ++i)
            EXPECT_EQ(game->tilePanels[i]->getPosition(), TrainView_Missing::tileSlot(c.order[i]));
    }
    // Reads the scene left by the last case, so "Seven" has to stay at the end of the table.
    EXPECT_EQ(game->objectCount, 6) << "the first six of seven";
}

TEST_F(MissingTrainTest, ADropWhileTheTrainRollsIsTaken) {
    ASSERT_NE(open("Three"), nullptr);
    Harness::advance(5);
    EXPECT_FALSE(game->train.standing);
    // Taken before the drag, while the train is rolling. No game time passes during the drag, so
    // the sparkle has to be at exactly this point.
    const Vec2 centre = game->train.carriageCentre(2);
    dragNow(tile(2), carriage(2));
    EXPECT_EQ(game->placedCount, 1);
    EXPECT_EQ(game->sparkle->getPosition(), centre) << "where the carriage is now";
    Harness::advance(9);
    EXPECT_TRUE(game->train.standing);
    // The stops are 239, 470 and 701: filling a carriage on the way does not change where the
    // train comes to rest.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(game->train.carriageCentre(i).x, 239 + 231.0f * i);
}

TEST_F(MissingTrainTest, TheEndComesOnTheLastCarriageOnceWithTilesLeft) {
    ASSERT_NE(open("NoBlank"), nullptr);
    // Dropped right after opening, before the train has rolled in. Tile and carriage both have tag
    // 1, and the tag alone decides, so a text without a blank still accepts its tile.
    dragNow(tile(0), carriage(0));
    EXPECT_EQ(game->carriageLabels[0]->getString(), "dog") << "a text without a blank stays";
    EXPECT_EQ(game->placedCount, 1) << "and the drop counts";
    EXPECT_FALSE(game->completed);
    dragNow(tile(1), carriage(1));
    EXPECT_TRUE(game->completed);
    Harness::advance(4);
    EXPECT_TRUE(TrainView_MissingStar && TrainView_MissingStar->resultShown());
    // The end plays its applause once, although the result screen has come up by now.
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
    EXPECT_TRUE(logged("\"NoBlank\": \"dog\" has no blank"));

    ASSERT_NE(open("Three"), nullptr);
    // Tiles 0 to 2 have the tags 4, 7 and 2 of the carriages in order. The tile with tag 9 can fit
    // nowhere, so the end has to depend on the carriages and not on using up the tiles.
    for (int i = 0; i < 3; ++i) dragNow(tile(i), carriage(i));
    EXPECT_TRUE(game->completed) << "the fourth tile is left";
    EXPECT_EQ(_errors, 0);
}

TEST_F(MissingTrainTest, ACancelledTouchReturnsTheTileWithoutAnError) {
    ASSERT_NE(open("Three"), nullptr);
    InputHarness::pressNow(0, tile(0));
    InputHarness::moveNow(0, {500, 500});
    EXPECT_TRUE(game->dragging);
    InputHarness::cancelNow(0, {500, 500});
    EXPECT_FALSE(game->dragging);
    EXPECT_TRUE(game->tileLabels[0]->isVisible());
    EXPECT_FALSE(game->dragLabel->isVisible());
    // Twice the 0.15 s after which a wrong drop shows in the counts, so a late error or voice
    // would be seen here.
    Harness::advance(0.3);
    EXPECT_EQ(_errors, 0);
    EXPECT_EQ(wrongCount(), 0);
    dragNow(tile(0), carriage(0));
    EXPECT_EQ(game->placedCount, 1) << "the next touch is taken";
}
