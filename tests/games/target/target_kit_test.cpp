// The family kit: show rule, marks, prefixes, shared tables, spawn
// tables, the content check and the instruction lines of every scene.

#include "games/target/common/content_check.h"
#include "games/target/common/letter_pictures.h"
#include "games/target/common/spawn_table.h"
#include "games/target/common/target_rules.h"

#include "core/state/instruction_lines.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/random/random_sources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace target_kit;

// The expected counts fit a rule where every third turn shows the target and the other turns show
// their own number. With 26 items there are 8 multiples of three; target 1 also gets its own turn,
// making 9, while target 3 is itself a multiple and stays at 8.
TEST(TargetKit, ShowRuleCountsTargetShowings) {
    const struct {
        int count, target, showings;
    } cases[] = {{26, 1, 9}, {26, 3, 8}, {10, 10, 4}, {3, 2, 2}, {5, 5, 2}};
    for (const auto& c : cases) {
        int shows = 0;
        for (int b = 1; b <= c.count; ++b) shows += shownItem(b, c.target) == c.target;
        EXPECT_EQ(shows, c.showings) << c.count << " items, target " << c.target;
    }
    // Turn 6 is a multiple of three and gives the target 4; turn 7 is not and gives itself.
    EXPECT_EQ(shownItem(6, 4), 4);
    EXPECT_EQ(shownItem(7, 4), 7);
}

TEST(TargetKit, DrawItemSkipsEmptySets) {
    engine::RandomSources& random = engine::RandomSources::shared();
    random.reset(1);
    EXPECT_FALSE(drawItem(0).has_value());
    EXPECT_TRUE(random.draws().empty()); // an empty set draws nothing
    // The queued value decides the next draw, so the result is 4 whatever the seed. The recorded
    // bounds then show that items are numbered from 1 up to the count.
    random.queueInts({4});
    EXPECT_EQ(drawItem(26), 4);
    ASSERT_EQ(random.draws().size(), 1u);
    EXPECT_EQ(random.draws()[0].low, 1);
    EXPECT_EQ(random.draws()[0].high, 26);
}

TEST(TargetKit, MarksAndPrefixes) {
    const struct {
        int index;
        int opacity;
    } marks[] = {{1, 255}, {2, 254}, {90, 166}, {256, 0}, {300, 212}};
    // The mark is 256 minus the index, wrapped to a byte: 256 - 90 = 166, and 256 - 300 = -44
    // wraps to 212. Indexes 256 apart therefore share a mark.
    for (const auto& m : marks) EXPECT_EQ(opacityMark(m.index), m.opacity) << m.index;
    EXPECT_STREQ(markName(true), "Clicked");
    EXPECT_STREQ(markName(false), "UnClicked");

    const struct {
        const char* key;
        const char* prefix;
        bool starts;
    } keys[] = {{"phonics_a", "phonics_", true}, {"PHONIC_A", "phonics_", false}, {"NUMBER_NAME_7", "NUMBER_NAME", true},
                {"NUM", "NUMBER_NAME", false}, {"sound_dog", "sound_", true}, {"", "sound_", false}};
    // A key shorter than the prefix, the empty one included, is no match.
    for (const auto& k : keys) EXPECT_EQ(startsWith(k.key, k.prefix), k.starts) << k.key;
}

TEST(TargetKit, LetterPicturesAndColourVoices) {
    const struct {
        int letter, variant;
        const char* picture;
    } pictures[] = {{1, 1, "Apple.png"}, {1, 3, "Anchor.png"}, {19, 1, "Shocks.png"}, {24, 1, "Fox.png"},
                    {26, 3, "Zoo.png"},  {0, 1, ""},           {27, 1, ""},           {1, 0, ""},
                    {1, 4, ""}};
    // Letters run from 1 to 26 and variants from 1 to 3; one step outside either range gives an
    // empty name.
    for (const auto& p : pictures) EXPECT_EQ(letterPicture(p.letter, p.variant), p.picture) << p.letter;
    EXPECT_EQ(colourVoice(1), "red.ogg");
    EXPECT_EQ(colourVoice(6), "papurle.ogg");
    EXPECT_EQ(colourVoice(10), "brown.ogg");
    EXPECT_EQ(colourVoice(11), "");
}

TEST(TargetKit, SpawnTablesGrowAndForgetGoneNodes) {
    SpawnTable<int> numbers;
    numbers.put(6000, 3); // past any fixed table
    numbers.put(0, 9);    // ignored
    EXPECT_EQ(numbers.get(6000), 3);
    // Unset indexes read as 0 whether they lie below the highest one, above it or under zero, so a
    // stored 0 can't be told from an unset entry.
    EXPECT_EQ(numbers.get(5999), 0);
    EXPECT_EQ(numbers.get(6001), 0);
    EXPECT_EQ(numbers.get(-1), 0);
    EXPECT_EQ(numbers.highest(), 6000);

    NodeTable<engine::Node> nodes;
    // The parent is held by a RefPtr so that it outlives the drain below; the child is a plain
    // pointer and must not be followed after that.
    engine::RefPtr<engine::Node> parent = engine::Node::create();
    engine::Node* child = engine::Node::create();
    parent->addChild(child);
    nodes.put(1, child);
    EXPECT_EQ(nodes.get(1), child);
    // Leaving the parent may not free the child at once, as the autorelease pool can still hold
    // it. The lookup must come after the drain, and it gives null rather than the old address.
    child->removeFromParent();
    engine::AutoreleasePool::drain(); // the parent held the last reference
    EXPECT_EQ(nodes.get(1), nullptr);
    EXPECT_EQ(nodes.get(2), nullptr);
}

TEST(TargetKit, ContentCheckLogsItsProblem) {
    // Old lines are cleared first, so the match at the end can only come from this test.
    engine::clearLoggedLines();
    EXPECT_TRUE(ContentCheck::fine());
    const ContentCheck bad = ContentCheck::bad("Banana", "JumpAndCollact.plist", "no Hint in StonLine2");
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.problem, "Banana in JumpAndCollact.plist: no Hint in StonLine2");
    // The log line is the problem text with "bad content" in front. The session tests search the
    // log for those two words to prove that worksheets opened well, so a new wording here would
    // leave their checks passing on bad entries.
    EXPECT_TRUE(engine::logContains("bad content Banana in JumpAndCollact.plist: no Hint in StonLine2"));
}

TEST(TargetKit, EverySceneOfTheFamilyHasInstructions) {
    std::ifstream in(std::string(LUMAKIN_TEST_ASSETS) + "/instructions.plist", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const engine::Value root = engine::parsePlist(bytes.str());
    for (const char* scene : {"ballon_worksheet", "bubble_worksheet", "bubble_shankh_worksheet", "cloud_worksheet",
                              "pulka_bubble", "football_worksheet", "bannyhole_worksheet", "animal_jigso",
                              "CricketView", "hidden_object", "JumpAndCollect", "Run_And_Jump"}) {
        const auto lines = instructionLinesFor(root, scene);
        // Stops at the first scene without an entry, because the next line reads through the
        // optional. An entry that is present but empty fails too, yet lets the loop go on.
        ASSERT_TRUE(lines.has_value()) << scene;
        EXPECT_FALSE(lines->empty()) << scene;
    }
}
