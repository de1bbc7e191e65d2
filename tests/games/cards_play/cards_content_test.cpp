// The shipped content: every flash-card key a worksheet passes has an entry
// that passes the sheet's checks, and every fish-tank key has two good cards.

#include "games/cards_play/flash_card_sheet.h"
#include "games/cards_play/wash_view.h"

#include "assets/pictures/tables/wash_vehicles.h"

#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "router/catalogue_data.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

// Gathers the first argument of the catalogue rows for one scene class. Rows without arguments are
// passed over, and a key shared by several worksheets is kept once.
std::set<std::string> keysOf(const std::string& cls) {
    std::set<std::string> keys;
    for (const CatalogueRow& row : catalogue().rows)
        if (row.sceneClass == cls && !row.args.empty()) keys.insert(row.args.front().text);
    return keys;
}

} // namespace

TEST(CardsContent, EveryFlashCardKeyHasAGoodSheet) {
    const ValueMap root = readPlistDictionary(std::string(LUMAKIN_TEST_ASSETS) + "/flash_card.plist");
    std::set<std::string> keys = keysOf("Flash_Card");
    // The exact count keeps the loop below from passing on an empty or shortened set. It has to
    // change whenever the catalogue gains or loses a key.
    EXPECT_EQ(keys.size(), 370u);
    // A key outside ASCII must come through the catalogue byte for byte, or the lookup in the
    // plist would miss it.
    EXPECT_TRUE(keys.contains("FC_HINDI_क्ष"));
    // Added after the count, so that 370 covers the catalogue's keys alone. Any of these already
    // in the set would change nothing.
    keys.insert({"FC_LISTEN_SOUND", "FC_GIRL_EYE", "FC_BOY_HAIR"});
    for (const std::string& key : keys) {
        // A fresh list for each key, so a reported problem belongs to the key named in the
        // message.
        std::vector<std::string> problems;
        const FlashCardSheet sheet = readFlashCardSheet(root, key, problems);
        EXPECT_TRUE(sheet.found) << key;
        EXPECT_TRUE(problems.empty()) << key << ": " << (problems.empty() ? "" : problems.front());
        // A slot can be null, and a label is exempt from this check, so just the pictures must
        // have a name.
        for (const auto& o : sheet.objects)
            if (o && !o->isLabel) {
                EXPECT_FALSE(o->name.empty()) << key;
            }
    }
    // Takes the problems of both reads below; they were checked in the loop for the first key, and
    // here the parsed values matter.
    std::vector<std::string> problems;
    EXPECT_GE(readFlashCardSheet(root, "FC_GIRL_EYE", problems).objectCount, 10);
    EXPECT_TRUE(readFlashCardSheet(root, "FC_FULL_HALF_EMPTY", problems).isAction);
}

TEST(CardsContent, EveryFishTankKeyHasTwoCards) {
    const ValueMap root = readPlistDictionary(std::string(LUMAKIN_TEST_ASSETS) + "/flashcard.plist");
    const std::set<std::string> keys = keysOf("flashcard_alphabet");
    EXPECT_EQ(keys.size(), 112u);
    for (const std::string& key : keys) {
        const Value& entry = root.at(key);
        // Stops the whole test at the first bad key, because the lines below read the entry as a
        // map.
        ASSERT_TRUE(entry.isMap()) << key;
        for (const char* card : {"Image1", "Image2"}) {
            const Value& c = entry.asMap().at(card);
            ASSERT_TRUE(c.isMap()) << key << " " << card;
            const int type = c.asMap().at("whichtype").asInt();
            EXPECT_TRUE(type == 0 || type == 1) << key;
            EXPECT_FALSE(c.asMap().at("ImageName").asString().empty()) << key;
            // At scale 0 a card would have no size, and a negative scale would mirror it.
            EXPECT_GT(c.asMap().at("scale").asFloat(), 0) << key;
            EXPECT_FALSE(c.asMap().at("Imagesound").asString().empty()) << key;
        }
    }
}

TEST(CardsContent, EveryColouringGameAndKeyHasAnEntry) {
    const ValueMap zones = readPlistDictionary(std::string(LUMAKIN_TEST_ASSETS) + "/ColorZone.plist");
    int games = 0;
    for (const CatalogueRow& row : catalogue().rows) {
        // Rows of the class without an argument are left out of the count as well as the checks.
        if (row.sceneClass != "ColorFill" || row.args.empty()) continue;
        ++games;
        // Built from the argument's number, where keysOf takes its text: a value of 18 looks up
        // Game_18.
        const std::string key = "Game_" + std::to_string(row.args.front().value);
        const Value& e = zones.at(key);
        ASSERT_TRUE(e.isMap()) << key;
        for (const char* list : {"OtherImages", "ImageData", "LabelData", "singleLabel"})
            EXPECT_TRUE(e.asMap().at(list).isMap()) << key << " " << list;
        EXPECT_TRUE(e.asMap().at("OtherImages").asMap().at("Image1").isMap()) << key;
        const ValueMap& images = e.asMap().at("ImageData").asMap();
        EXPECT_LE(images.size(), 50u) << key;
        EXPECT_GE(images.size(), 2u) << key << ": no mask";
        // Names must run from Image1 without a gap. With three entries, Image1, Image2 and Image4
        // would fail at k = 3.
        for (size_t k = 1; k <= images.size(); ++k) EXPECT_TRUE(images.contains("Image" + std::to_string(k))) << key;
    }
    // Counts rows, not distinct games, so two worksheets with the same game add 2.
    EXPECT_EQ(games, 308);
    EXPECT_EQ(zones.at("Game_18").asMap().at("singleLabel").asMap().size(), 1u);
    EXPECT_EQ(zones.at("Game_19").asMap().at("singleLabel").asMap().size(), 1u);

    const ValueMap pictures = readPlistDictionary(std::string(LUMAKIN_TEST_ASSETS) + "/Coloring_paint.plist");
    const std::set<std::string> keys = keysOf("color_flashcard");
    EXPECT_EQ(keys.size(), 74u);
    for (const std::string& key : keys) {
        const Value& e = pictures.at(key);
        ASSERT_TRUE(e.isMap()) << key;
        // The number of colours in use, which sets the least length of the five arrays below;
        // longer arrays pass. With 4 colours, a Red list of 3 fails.
        const int colours = e.asMap().at("max_color").asInt();
        EXPECT_GE(colours, 1) << key;
        EXPECT_LE(colours, 9) << key;
        // The check on the lower bound does not stop the loop, but a negative count would become a
        // huge size_t here and fail too.
        for (const char* array : {"Red", "Green", "Blue", "panel_posx", "panel_posy"})
            EXPECT_GE(e.asMap().at(array).asVector().size(), static_cast<size_t>(colours)) << key << " " << array;
    }
}

// Every vehicle a worksheet washes: its picture is drawn, 8 to 20 bubbles, 6 to
// 15 drops and four dirt spots, every place on the vehicle's picture.
TEST(CardsContent, EveryVehicleHasItsPlacesOnThePicture) {
    const ValueMap root = readPlistDictionary(std::string(LUMAKIN_TEST_ASSETS) + "/washing_data.plist");
    // Compared as a whole set, so a vehicle added to or dropped from the worksheets fails until
    // this list follows.
    const std::set<std::string> keys = keysOf("wash_view");
    EXPECT_EQ(keys, (std::set<std::string>{"Car_wash", "Bus_wash", "Cycle_wash", "Scooter_wash", "autoriksa_wash",
                                           "Taxi_wash", "Truck_wash", "Van_wash"}));
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const WashEntry e = readWashEntry(root, key);
        ASSERT_TRUE(e.found);
        // Stays null when no table row has the entry's file name. Otherwise it points into the
        // table itself, which is why the loop takes its rows by reference.
        const pictures::WashVehicle* picture = nullptr;
        for (const pictures::WashVehicle& v : pictures::kWashVehicles)
            if (e.vehiclePicture == v.file) picture = &v;
        // Must stop here on null, as the box below reads the picture's size.
        ASSERT_NE(picture, nullptr) << e.vehiclePicture;
        EXPECT_GE(e.bubbles.size(), 8u);
        EXPECT_LE(e.bubbles.size(), 20u);
        EXPECT_GE(e.drops.size(), 6u);
        EXPECT_LE(e.drops.size(), 15u);
        EXPECT_EQ(e.dirt.size(), 4u);
        // The entry gives the centre, while a Rect starts at its low corner, so half the size is
        // taken off: a picture 300 wide centred at x 500 covers 350 to 650. Dividing by 2.0f keeps
        // the half pixel of an odd size.
        const Rect box{e.vehicleCentre.x - picture->width / 2.0f, e.vehicleCentre.y - picture->height / 2.0f,
                       static_cast<float>(picture->width), static_cast<float>(picture->height)};
        // Pointers let the one loop walk the three lists without copying them.
        for (const auto* places : {&e.bubbles, &e.drops, &e.dirt})
            for (Vec2 p : *places) EXPECT_TRUE(box.containsPoint(p)) << p.x << ", " << p.y;
    }
}
