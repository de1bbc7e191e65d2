/*
 * Checks how the instruction lines of a scene are read from a property list and turned into text,
 * size, position, colour and delay. Small builders make the dictionaries in memory; a test puts
 * them under a scene name in a root map and passes that to instructionLinesFor. The result tells
 * two cases apart: no value when the entry can't be used, and an empty list when the entry holds
 * no lines. The last test runs the same reader over the shipped list for all the scene names in a
 * text file.
 */
#include "core/state/instruction_lines.h"

#include "engine/base/log.h"
#include "engine/services/plist/plist_file.h"

#include "tests/core/test_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using engine::Value;
using engine::ValueMap;

namespace {

// The colours come in the order red, blue, green, like the keys, and not as RGB. Numbers are
// stored in mixed forms on purpose, a real font size and a position as text, so that the reader
// has to convert them.
Value line(const char* text, Value red, Value blue, Value green, Value delay = 0.5) {
    ValueMap m;
    m.set("Text", text);
    m.set("Font_size", 28.9);
    m.set("Pos_X", "512.5");
    m.set("Pos_Y", 600);
    m.set("RED", std::move(red));
    m.set("BLUE", std::move(blue));
    m.set("GREEN", std::move(green));
    m.set("Visible_delay", std::move(delay));
    return Value(std::move(m));
}

Value entry(std::initializer_list<std::pair<const char*, Value>> lines) {
    ValueMap m;
    for (const auto& [k, v] : lines) m.set(k, v);
    return Value(std::move(m));
}

// Blank lines and lines starting with '#' are skipped. A file that can't be opened gives an empty
// list, which the caller has to check for.
std::vector<std::string> sceneNames() {
    std::ifstream in(std::string(CORE_TEST_DIR) + "/scene_names.txt");
    std::vector<std::string> names;
    for (std::string l; std::getline(in, l);)
        if (!l.empty() && l[0] != '#') names.push_back(l);
    return names;
}

} // namespace

TEST(InstructionColour, ChannelsAreCrosswiseAndKeepTheLowByte) {
    struct Case { int red, blueKey, greenKey; engine::Color3B want; };
    // Only the low eight bits count: 300 - 256 = 44, 256 becomes 0, 511 becomes 255 and -1 becomes
    // 255. Values are wrapped, not clamped.
    const Case cases[] = {
        {300, 0, 0, {44, 0, 0}},
        {0, 255, 0, {0, 255, 0}},     // "BLUE" 255 draws green
        {0, 0, 255, {0, 0, 255}},     // "GREEN" 255 draws blue
        {-1, 256, 511, {255, 0, 255}},
    };
    for (const Case& c : cases) EXPECT_EQ(instructionColour(c.red, c.blueKey, c.greenKey), c.want) << c.red;
}

TEST(InstructionLines, ReadsEveryLineInOrderWithValueConversions) {
    ValueMap root;
    // The second line is given first, so the order of the result has to come from the keys and not
    // from the order of insertion.
    root.set("Game", entry({{"Instruction_2", line("second", 1, 2, 3, 1.0)}, {"Instruction_1", line("first", 300, 0, 0, -2.0)}}));
    auto lines = instructionLinesFor(Value(root), "Game");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[0].text, "first");
    EXPECT_EQ((*lines)[0].fontSize, 28); // a real read as an int loses its fraction
    // Pos_X was stored as the text "512.5" and still keeps its fraction, unlike the font size.
    EXPECT_FLOAT_EQ((*lines)[0].position.x, 512.5f);
    EXPECT_EQ((*lines)[0].color, (engine::Color3B{44, 0, 0}));
    EXPECT_FLOAT_EQ((*lines)[0].visibleDelay, 0.0f); // a negative delay shows the line at once
    EXPECT_EQ((*lines)[1].text, "second");
    EXPECT_FLOAT_EQ((*lines)[1].visibleDelay, 1.0f);
}

TEST(InstructionLines, MalformedEntriesAreLoggedAndGiveNoLines) {
    ValueMap missingKey;
    missingKey.set("Text", "no colour");
    ValueMap root;
    root.set("Gap", entry({{"Instruction_1", line("a", 0, 0, 0)}, {"Instruction_3", line("c", 0, 0, 0)}}));
    root.set("MissingKey", entry({{"Instruction_1", Value(missingKey)}}));
    root.set("NotADictionary", Value("text"));
    root.set("Empty", Value(ValueMap()));
    const Value r(root);

    struct Case { const char* scene; bool logged; };
    // An empty dictionary is valid and gives a present but empty list without a log line. The
    // other four are logged and give no value at all.
    const Case cases[] = {{"Unknown", true}, {"Gap", true}, {"MissingKey", true}, {"NotADictionary", true},
                          {"Empty", false}};
    for (const Case& c : cases) {
        engine::clearLoggedLines();
        auto lines = instructionLinesFor(r, c.scene);
        const bool logged = engine::logContains(std::string("no instruction for ") + c.scene);
        EXPECT_EQ(logged, c.logged) << c.scene;
        if (c.logged) EXPECT_FALSE(lines) << c.scene;
        else EXPECT_TRUE(lines && lines->empty()) << c.scene;
    }
}

TEST(InstructionList, ShippedFileHoldsAWellFormedEntryForEverySceneName) {
    const Value root = engine::parsePlist([&] {
        std::ifstream in(sourceAssets() + "/instructions.plist", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }());
    ASSERT_TRUE(root.isMap());
    const auto names = sceneNames();
    // Guards the loop below, which would pass without checking anything if the name file were
    // missing or cut short.
    ASSERT_GT(names.size(), 70u);
    for (const std::string& name : names) {
        auto lines = instructionLinesFor(root, name);
        ASSERT_TRUE(lines) << name;
        ASSERT_FALSE(lines->empty()) << name;
        for (const InstructionLine& l : *lines) {
            EXPECT_FALSE(l.text.empty()) << name;
            EXPECT_GE(l.fontSize, 16) << name;
            // Positions must lie strictly inside a 1024 x 768 area; a line on the very edge fails
            // too.
            EXPECT_TRUE(l.position.x > 0 && l.position.x < 1024 && l.position.y > 0 && l.position.y < 768) << name;
            EXPECT_GE(l.visibleDelay, 0.0f) << name;
        }
    }
}
