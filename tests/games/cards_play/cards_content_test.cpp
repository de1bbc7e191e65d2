// The shipped content: every flash-card key a worksheet passes has an entry
// that passes the sheet's checks, and every fish-tank key has two good cards.

#include "games/cards_play/flash_card_sheet.h"

#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "router/catalogue_data.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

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
    EXPECT_EQ(keys.size(), 370u);
    EXPECT_TRUE(keys.contains("FC_HINDI_क्ष"));
    keys.insert({"FC_LISTEN_SOUND", "FC_GIRL_EYE", "FC_BOY_HAIR"});
    for (const std::string& key : keys) {
        std::vector<std::string> problems;
        const FlashCardSheet sheet = readFlashCardSheet(root, key, problems);
        EXPECT_TRUE(sheet.found) << key;
        EXPECT_TRUE(problems.empty()) << key << ": " << (problems.empty() ? "" : problems.front());
        for (const auto& o : sheet.objects)
            if (o && !o->isLabel) {
                EXPECT_FALSE(o->name.empty()) << key;
            }
    }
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
        ASSERT_TRUE(entry.isMap()) << key;
        for (const char* card : {"Image1", "Image2"}) {
            const Value& c = entry.asMap().at(card);
            ASSERT_TRUE(c.isMap()) << key << " " << card;
            const int type = c.asMap().at("whichtype").asInt();
            EXPECT_TRUE(type == 0 || type == 1) << key;
            EXPECT_FALSE(c.asMap().at("ImageName").asString().empty()) << key;
            EXPECT_GT(c.asMap().at("scale").asFloat(), 0) << key;
            EXPECT_FALSE(c.asMap().at("Imagesound").asString().empty()) << key;
        }
    }
}
