// The three shipped missing-number files against the worksheets that open them:
// every key the router passes is there, its levels run from "Level_1" without
// holes, and every level can be played to its end by the rules of the game.

#include "engine/base/log.h"
#include "engine/services/plist/plist_file.h"
#include "games/numbers/missing_number/missing_number_levels.h"
#include "router/catalogue_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// Walks from the router's catalogue to the content files and on into their levels. Each entry ties
// a scene class to its plist and to the totals expected of both. The catalogue rows of that class
// yield the keys and the level each one asks for; then each level of those keys is read and
// checked for a tile to fill every gap. The collected key set links the two halves, so the loop
// over the rows has to come first.
struct ContentFile {
    const char* cls;
    const char* file;
    int routerRows;
    int keys;
};

} // namespace

TEST(MissingNumberContent, EveryRoutedLevelIsPlayable) {
    const ContentFile files[] = {
        {"Board_MissingNumber", "board_missingNumber.plist", 41, 38},
        {"TV_MissingNumber", "tv_missingNumber.plist", 40, 37},
        {"Magic_MissingNumber", "magic_missingNumber.plist", 41, 38},
    };
    for (const ContentFile& f : files) {
        SCOPED_TRACE(f.file);
        const engine::Value root = engine::readPlist(std::string(LUMAKIN_TEST_ASSETS) + "/" + f.file);
        ASSERT_TRUE(root.isMap());
        std::set<std::string> keys;
        int rows = 0;
        for (const CatalogueRow& row : catalogue().rows) {
            if (row.sceneClass != f.cls) continue;
            ++rows;
            // Several rows may share a key, which the set keeps once: the board has 41 rows but 38
            // keys.
            keys.insert(row.args.at(0).text);
            const int level = row.args.at(1).value;
            const engine::Value* levels = root.find(row.args.at(0).text);
            ASSERT_NE(levels, nullptr) << row.worksheet;
            EXPECT_GE(static_cast<int>(levels->size()), level) << row.worksheet;
        }
        EXPECT_EQ(rows, f.routerRows);
        EXPECT_EQ(static_cast<int>(keys.size()), f.keys);
        EXPECT_EQ(root.size(), keys.size()); // nothing the router never opens

        // Cleared here so that the check after the loop sees the messages for this file's levels
        // alone.
        engine::clearLoggedLines();
        for (const std::string& key : keys) {
            const engine::Value& levels = root.at(key);
            EXPECT_GE(levels.size(), 2u) << key;
            EXPECT_LE(levels.size(), 5u) << key;
            // The size alone would not show a hole: Level_1, Level_2 and Level_4 also make three.
            // Asking for each name up to the size does.
            for (int n = 1; n <= static_cast<int>(levels.size()); ++n) {
                SCOPED_TRACE(key + " Level_" + std::to_string(n));
                ASSERT_NE(levels.find("Level_" + std::to_string(n)), nullptr);
                const std::optional<MissingNumberLevel> level = readMissingNumberLevel(f.file, root, key, n);
                ASSERT_TRUE(level.has_value());
                EXPECT_EQ(level->levelCount, static_cast<int>(levels.size()));
                const std::set<std::string> tiles(level->tiles.begin(), level->tiles.end());
                EXPECT_EQ(tiles.size(), level->tiles.size()) << "two equal options";
                // Compares with the raw list in the file, so an option that the reader left out
                // shows up here.
                EXPECT_EQ(levels.at("Level_" + std::to_string(n)).at("Options").at("Numbers").size(),
                          level->tiles.size()) << "more options than slots";
                const std::set<int> gaps(level->gaps.begin(), level->gaps.end());
                EXPECT_EQ(gaps.size(), level->gaps.size()) << "a gap named twice";
                for (int g : level->gaps) {
                    // Gaps count from 1 and the row from 0: gap 3 hides row[2]. Without a tile of
                    // that text the level could not be finished.
                    const std::string& hidden = level->row[static_cast<size_t>(g - 1)];
                    EXPECT_TRUE(tiles.count(hidden)) << "no tile for " << hidden;
                }
                // Options that equal a shown number of the row would only confuse.
                for (size_t k = 0; k < level->row.size(); ++k)
                    if (!gaps.count(static_cast<int>(k) + 1)) {
                        EXPECT_FALSE(tiles.count(level->row[k])) << level->row[k];
                    }
            }
        }
        EXPECT_FALSE(engine::logContains("content: ")) << "a level breaks the format";
    }
    // One worksheet opens the TV's "ASCENDING_1" at its second level.
    EXPECT_GE(engine::readPlist(std::string(LUMAKIN_TEST_ASSETS) + "/tv_missingNumber.plist").at("ASCENDING_1").size(), 2u);
}
