// The question content reader: numbers of every kind, colours, numbered groups,
// limits and the problems that leave a scene without a question.

#include "games/quiz/common/que_ans.h"
#include "tests/games/quiz/que_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quiz;
using namespace quiz_testing;
using engine::Value;
using engine::ValueMap;

namespace {
// Feeds the question reader entries built in memory, mostly a valid one with a single change, and
// checks that it returns either an entry or a problem text. Entries are found by name, so this
// helper wraps each one in a root dictionary under "Q" and reads it back by that name. Changes are
// made in place on nested dictionaries before the entry is passed on.
QueRead readOne(const ValueMap& entry) {
    ValueMap root;
    root.set("Q", Value(entry));
    return readQueEntry(Value(std::move(root)), "Q");
}

// Returns a reference into m, so edits reach the entry itself. The key must exist, because the
// result of find() is dereferenced unchecked.
ValueMap& mapAt(ValueMap& m, const std::string& key) { return m.find(key)->mapRef(); }
} // namespace

TEST(QueAnsReader, NumbersOfEveryKindAndColours) {
    struct Case {
        const char* what;
        Value rightAns;
        int expected;
    } cases[] = {{"integer", Value(2), 2}, {"real, cut toward zero", Value(2.9), 2}, {"numeric text", Value("3"), 3}};
    for (const Case& c : cases) {
        ValueMap e = queEntry(3, 3, 1);
        e.set("RightAns", c.rightAns);
        const QueRead r = readOne(e);
        // Stops the test here when reading failed, since the next line dereferences the entry.
        ASSERT_TRUE(r.entry) << c.what << ": " << r.problem;
        EXPECT_EQ(r.entry->rightAns, c.expected) << c.what;
    }

    // Colours: red from "Red", green from "Blue", blue from "Green", low 8 bits each.
    ValueMap e = queEntry(2, 2, 1);
    ValueMap& label = mapAt(mapAt(mapAt(e, "Answer"), "Option1"), "Label");
    // Only the low 8 bits are kept: 300 - 256 = 44.
    label.set("Red", 300);
    label.set("Blue", 7);
    label.set("Green", 9);
    const QueRead r = readOne(e);
    ASSERT_TRUE(r.entry) << r.problem;
    EXPECT_EQ(r.entry->options[0].label.colour, (engine::Color3B{44, 7, 9}));
    EXPECT_EQ(r.entry->question.colour, (engine::Color3B{1, 2, 3}));
    // The fixture writes Blue 255 and Green 0, and the swapped keys turn that into pure green.
    EXPECT_EQ(r.entry->options[1].label.colour, (engine::Color3B{0, 255, 0}));
}

TEST(QueAnsReader, GroupsAreNumberedFromOne) {
    ValueMap empty = queEntry(3, 3, 2);
    // An empty group is valid and gives no fixed pictures.
    empty.set("NormalObject", Value(ValueMap{}));
    const QueRead ok = readOne(empty);
    ASSERT_TRUE(ok.entry) << ok.problem;
    EXPECT_TRUE(ok.entry->fixed.empty());
    EXPECT_EQ(ok.entry->panels.size(), 3u);
    EXPECT_EQ(ok.entry->options.size(), 3u);
    // Option 3 stands at 150 + 200 * 2 = 550, which shows that the options keep their number
    // order.
    EXPECT_EQ(ok.entry->options[2].picture.posX, 550);

    using Change = std::function<void(ValueMap&)>;
    // Moves item 3 to key 4, so the count stays at three but the numbering has a gap.
    auto renumber = [](const char* group, const char* stem) {
        return Change([=](ValueMap& e) {
            ValueMap& g = mapAt(e, group);
            // A copy and not a reference, because the erase below destroys the stored value.
            const Value third = g.at(std::string(stem) + "3");
            g.erase(std::string(stem) + "3");
            g.set(std::string(stem) + "4", third);
        });
    };
    struct Case {
        const char* what;
        Change change;
    } cases[] = {
        {"fixed pictures keyed 1, 2, 4", [](ValueMap& e) {
             // The fixture has only Image1 here, so adding 2 and 4 leaves 3 missing.
             ValueMap& g = mapAt(e, "NormalObject");
             g.set("Image2", Value(queItem("a.png", 1, 1)));
             g.set("Image4", Value(queItem("a.png", 1, 1)));
         }},
        {"panels keyed 1, 2, 4", renumber("AnsPanal", "Image")},
        {"options keyed 1, 2, 4", renumber("Answer", "Option")},
        {"no entry", [](ValueMap& e) { e.clear(); }},
        {"no RightAns", [](ValueMap& e) { e.erase("RightAns"); }},
        {"Question not a dictionary", [](ValueMap& e) { e.set("Question", Value("text")); }},
        {"Answer not a dictionary", [](ValueMap& e) { e.set("Answer", Value(3)); }},
        {"no label size", [](ValueMap& e) { mapAt(mapAt(mapAt(e, "Answer"), "Option1"), "Label").erase("LabelSize"); }},
        {"picture name not text", [](ValueMap& e) { mapAt(mapAt(e, "AnsPanal"), "Image1").set("imageName", Value(5)); }},
        {"11 options", [](ValueMap& e) {
             ValueMap& a = mapAt(e, "Answer");
             // Three options exist already; adding 4 to 11 makes eleven, one over the limit of 10.
             for (int i = 4; i <= 11; ++i) a.set("Option" + std::to_string(i), Value(queOption(i, 0, 0)));
         }},
        {"51 panels", [](ValueMap& e) {
             ValueMap& p = mapAt(e, "AnsPanal");
             for (int i = 4; i <= 51; ++i) p.set("Image" + std::to_string(i), Value(queItem("p.png", 0, 0)));
         }},
        {"51 fixed pictures", [](ValueMap& e) {
             ValueMap& f = mapAt(e, "NormalObject");
             // Starts at 2 because the entry holds a single fixed picture.
             for (int i = 2; i <= 51; ++i) f.set("Image" + std::to_string(i), Value(queItem("f.png", 0, 0)));
         }},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so one change cannot hide another.
        ValueMap e = queEntry(3, 3, 2);
        c.change(e);
        const QueRead r = readOne(e);
        EXPECT_FALSE(r.entry) << c.what;
        EXPECT_FALSE(r.problem.empty()) << c.what;
    }

    // At the limits: 50 panels and 10 options read.
    ValueMap full = queEntry(50, 10, 10);
    // The right answer is option 10, so the highest allowed number is covered as well.
    const QueRead r = readOne(full);
    ASSERT_TRUE(r.entry) << r.problem;
    EXPECT_EQ(r.entry->panels.size(), 50u);
    EXPECT_EQ(r.entry->options.size(), 10u);
}

TEST(QueAnsReader, MissingFileOrEntry) {
    EXPECT_FALSE(readQueFile("no_such_quiz_file.plist", "Game_1").entry);
    const QueRead r = readQueEntry(Value(ValueMap{}), "Game_1");
    EXPECT_FALSE(r.entry);
    // The problem must name the entry that was looked for, so a log line points to the missing
    // content.
    EXPECT_NE(r.problem.find("Game_1"), std::string::npos);
}
