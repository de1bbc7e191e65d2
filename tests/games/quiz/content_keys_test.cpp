// The shipped question content files answer every key the catalogue passes
// their scene classes with an entry the reader takes and a scene can win.

#include "games/quiz/common/que_ans.h"
#include "tests/games/quiz/catalogue_keys.h"

#include "engine/services/plist/plist_file.h"
#include "engine/services/value/value.h"

#include <gtest/gtest.h>

using namespace quiz;

TEST(QuestionContent, EveryCatalogueKeyHasAPlayableEntry) {
    struct Case {
        const char* sceneClass;
        const char* file;
        // Counts distinct keys, because the set merges keys that several rows share. Adding a row
        // with a new key means raising this number.
        size_t keys;
    } cases[] = {{"new_car_select_answer", "New_CarQueAns.plist", 84},
                 {"new_tijori_select_answer", "New_TijoryQueAns.plist", 72},
                 {"new_road_select_answer", "new_road_QueAns.plist", 50},
                 {"New_House_QusAns", "house_QueAns.plist", 29}};
    for (const Case& c : cases) {
        const std::string path = std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/" + c.file;
        const engine::Value root = engine::readPlist(path);
        // Stops the whole test, so the cases after an unreadable file are not tried.
        ASSERT_TRUE(root.isMap()) << path;
        const std::set<std::string> keys = quiz_testing::catalogueKeysOf(c.sceneClass);
        EXPECT_EQ(keys.size(), c.keys) << c.sceneClass;
        EXPECT_TRUE(keys.count("Game_2") || keys.count("Game_31")) << c.sceneClass;
        const std::string problems = quiz_testing::contentProblems(keys, [&](const std::string& key) {
            const QueRead r = readQueEntry(root, key);
            // Must come first: the checks below read through the entry.
            if (!r.entry) return r.problem;
            const QueEntry& e = *r.entry;
            // Spare panels are accepted; an option without a panel is not.
            if (e.panels.size() < e.options.size()) return std::string("fewer panels than options");
            // RightAns counts from 1: with four options 1 to 4 pass, while 0 and 5 are refused.
            if (e.rightAns < 1 || e.rightAns > static_cast<int>(e.options.size()))
                return std::string("RightAns names no option");
            if (e.question.text.empty()) return std::string("no question");
            return std::string();
        });
        // Comparing the text itself, not just whether it is empty, makes a failure print the
        // faulty keys.
        EXPECT_EQ(problems, "") << c.file;
    }
}
