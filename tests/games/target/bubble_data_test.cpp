// The bubble content file: the timed place shuffle, each reader's checks, the key
// prefixes and the shipped files against every worksheet the router opens with them.

#include "games/target/bubble_data.h"
#include "games/target/common/target_rules.h"

#include "engine/base/log.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/random/random_sources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

using namespace engine;

namespace {

// Repeats one value `n` times, since the reader's checks here depend on the length of an array.
// `kind` is the plist tag around each value.
std::string array(const std::string& kind, const std::string& value, int n) {
    std::string s = "<array>";
    for (int i = 0; i < n; ++i) s += "<" + kind + ">" + value + "</" + kind + ">";
    return s + "</array>";
}

// One entry in the reader's own field names, with `n` items and the fields changed by `edit`.
std::string entry(BubbleReader reader, int n, const std::string& extra = "", int maxImage = 4, int form = 0,
                  int sampleLength = 2) {
    // A sample length below 2 leaves out the scale, which gives the reader a "Final_ans" of one
    // element to refuse.
    std::string sample = "<key>Final_ans</key><array><string>x.png</string>" +
                         std::string(sampleLength >= 2 ? "<real>0.5</real>" : "") + "</array>";
    std::string fields;
    // Each reader has its own field names. Shell and Stage share theirs and are the only ones to
    // use `maxImage`; Cloud writes its sample as two separate fields, so `sampleLength` has no
    // effect there.
    switch (reader) {
    case BubbleReader::Bubble:
        fields = "<key>which_type</key><integer>" + std::to_string(form) + "</integer><key>image_name</key>" +
                 array("string", "x.png", n) + "<key>tag</key>" + array("integer", "1", n) + "<key>scale</key>" +
                 array("real", "0.5", n) + "<key>fontsize</key>" + array("integer", "40", n) + sample +
                 "<key>Sound</key><string>x.ogg</string>";
        break;
    case BubbleReader::Shell:
    case BubbleReader::Stage:
        fields = "<key>which_type</key><integer>" + std::to_string(form) + "</integer><key>max_image</key><integer>" +
                 std::to_string(maxImage) + "</integer><key>image_name</key>" + array("string", "x.png", n) +
                 "<key>scale</key>" + array("real", "0.5", n) + sample + "<key>tag</key>" + array("integer", "255", n) +
                 "<key>Sound</key><string>x.ogg</string>";
        break;
    case BubbleReader::Cloud:
        fields = "<key>image_name</key>" + array("string", "x.png", n) + "<key>scale</key>" + array("real", "0.5", n) +
                 "<key>tag</key>" + array("integer", "1", n) +
                 "<key>Final_ans</key><string>x.png</string><key>Final_scale</key><real>0.5</real>"
                 "<key>whichtype</key><integer>" + std::to_string(form) +
                 "</integer><key>sound</key><string>x.ogg</string><key>whichtype_image</key><integer>0</integer>";
        break;
    }
    // The extra fields go last and inside the dictionary, where a hint sound is expected.
    return "<dict>" + fields + extra + "</dict>";
}

// Parses a whole plist from text, so the entries take the same form as in a real file without one
// being written.
ValueMap fileWith(const std::string& key, const std::string& value) {
    const Value root = parsePlist("<plist version=\"1.0\"><dict><key>" + key + "</key>" + value + "</dict></plist>");
    return root.asMap();
}

// Looks for a part of a line in the whole log. The log must be cleared beforehand, or a line from
// an earlier case could answer.
bool logged(const std::string& text) {
    for (const LogLine& line : loggedLines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

} // namespace

// The expected orders are fixed results for a given time and count. The shorter order is not the
// longer one cut off: at time 0, 16 places begin 3, 13, 4 and 12 places begin 3, 10, 1.
TEST(BubblePlaces, TimedShuffleOfTheFortyEightBitSource) {
    const struct {
        int64_t seconds;
        int count;
        std::vector<int> order;
    } rows[] = {
        {0, 16, {3, 13, 4, 15, 11, 14, 2, 5, 1, 9, 7, 8, 10, 6, 12, 16}},
        {0, 12, {3, 10, 1, 11, 9, 4, 6, 5, 12, 8, 7, 2}},
        {1700000000, 16, {15, 16, 8, 6, 4, 1, 14, 11, 7, 3, 12, 5, 2, 10, 9, 13}},
        {1700000000, 12, {11, 12, 7, 5, 4, 1, 6, 9, 3, 10, 8, 2}},
    };
    RandomSources& random = RandomSources::shared();
    for (const auto& r : rows) {
        // Each row starts from the same seed, so differences between the rows come from the time
        // and the count alone.
        random.reset(7);
        // The lambda keeps its own copy of the seconds, because it stays in the shared source
        // after the row is gone.
        random.setTimeSource([s = r.seconds] { return s; });
        EXPECT_EQ(target_kit::timedPlaceOrder(r.count), r.order) << r.seconds << " " << r.count;
    }
    // The random source is shared by all tests of the program, so it is seeded again before
    // leaving.
    random.reset(7);
}

// Bubble wants exactly 16 items, so 15 and 17 both fail. Cloud wants at least 12. For Shell the
// need follows "max_image" but not below five: 2 needs 5 items and 8 needs 9. Stage needs 2 items
// even when "max_image" is 0. The hint is asked for only when the key begins with "phonics_", so
// "xphonics_is" passes without it.
TEST(BubbleReaderCheck, EachReaderItsRules) {
    using R = BubbleReader;
    const std::string hint = "<key>hint_sound</key><string>h.ogg</string>";
    const struct {
        R reader;
        const char* key;
        std::string value;
        const char* error; // empty: accepted
    } rows[] = {
        {R::Bubble, "Later_D", entry(R::Bubble, 16), ""},
        {R::Bubble, "Later_D", entry(R::Bubble, 15), "\"image_name\" holds 15 items, not 16"},
        {R::Bubble, "Later_D", entry(R::Bubble, 17), "\"image_name\" holds 17 items, not 16"},
        {R::Bubble, "Later_D", entry(R::Bubble, 16, "", 4, 2), "\"which_type\" is 2, not 0 or 1"},
        {R::Bubble, "Later_D", entry(R::Bubble, 16, "", 4, 0, 1), "\"Final_ans\" holds 1 elements, not 2"},
        {R::Bubble, "phonics_is", entry(R::Bubble, 16), "no \"hint_sound\""},
        {R::Bubble, "phonics_is", entry(R::Bubble, 16, hint), ""},
        {R::Bubble, "xphonics_is", entry(R::Bubble, 16), ""},
        {R::Shell, "Later_D", entry(R::Shell, 5, "", 2), ""},
        {R::Shell, "Later_D", entry(R::Shell, 4, "", 2), "\"image_name\" holds 4 items, needs 5"},
        {R::Shell, "Later_D", entry(R::Shell, 8, "", 8), "\"image_name\" holds 8 items, needs 9"},
        {R::Stage, "Later_D", entry(R::Stage, 1, "", 0), "\"image_name\" holds 1 items, needs 2"},
        {R::Stage, "Later_D", entry(R::Stage, 2, "", 0), ""},
        {R::Cloud, "Later_D", entry(R::Cloud, 12), ""},
        {R::Cloud, "Later_D", entry(R::Cloud, 11), "\"image_name\" holds 11 items, needs 12"},
        {R::Cloud, "Later_D", entry(R::Cloud, 12, "", 4, 2), "\"whichtype\" is 2, not 0 or 1"},
        {R::Cloud, "phonics_a", entry(R::Cloud, 12), "no \"hint_sound\""},
        {R::Cloud, "Later_D", "<string>nothing</string>", "the entry is no dictionary"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.key << " " << r.error);
        // Without this the message of an earlier row could satisfy a later one.
        clearLoggedLines();
        const BubbleRead read = bubbleEntryOf(r.reader, fileWith(r.key, r.value), r.key, "f.plist");
        // An empty error text in the table stands for an entry that must be accepted.
        EXPECT_EQ(read.check.ok, std::string(r.error).empty());
        if (!read.check.ok) {
            EXPECT_TRUE(logged(std::string("bad content ") + r.key + " in f.plist: " + r.error));
            // A refused entry comes back empty, so a caller finds no half-read items in it.
            EXPECT_EQ(read.entry.count(), 0);
        }
    }
    const BubbleRead missing = bubbleEntryOf(R::Bubble, fileWith("a", entry(R::Bubble, 16)), "b", "f.plist");
    EXPECT_FALSE(missing.check.ok);
    // The returned problem names the key and the file; the words "bad content" are added only in
    // the log line.
    EXPECT_EQ(missing.check.problem, "b in f.plist: no such entry");
    // Five and 1 differ from the values entry() uses by default, so a reader that ignored the
    // fields would be noticed.
    const BubbleRead shell = bubbleEntryOf(R::Shell, fileWith("k", entry(R::Shell, 6, "", 5, 1)), "k", "f.plist");
    ASSERT_TRUE(shell.check.ok);
    EXPECT_EQ(shell.entry.maxImage, 5);
    EXPECT_EQ(shell.entry.itemForm, 1);
    EXPECT_EQ(shell.entry.target, "x.png");
    EXPECT_FLOAT_EQ(shell.entry.targetScale, 0.5f);
}

// The look depends on the reader as well as the key, and capitals matter. "number_name_46" gives
// Bubble size 35 and width 110, while "NUMBER_NAME_94" gives Bubble nothing and Stage a width of
// 120. A sound key shows its button for Cloud but not for Stage. A prefix counts only at the very
// start.
TEST(BubbleLooks, KeyPrefixes) {
    using R = BubbleReader;
    const struct {
        R reader;
        const char* key;
        bool phonics, sound, textSample;
        float size, width;
    } rows[] = {
        {R::Bubble, "phonics_small_later_E", true, false, false, 0, 0},
        {R::Cloud, "sound_number_17", false, true, false, 0, 0},
        {R::Stage, "sound_number_17", false, false, false, 0, 0},
        {R::Bubble, "number_name_46", false, false, false, 35, 110},
        {R::Cloud, "Number_Name_97", false, false, false, 0, 120},
        {R::Cloud, "number_39", false, false, false, 0, 0},
        {R::Bubble, "xphonics_", false, false, false, 0, 0},
        {R::Shell, "even_number", false, false, true, 0, 0},
        {R::Shell, "NUMBER_NAME_80", false, false, false, 0, 120},
        {R::Stage, "NUMBER_NAME_94", false, false, false, 0, 120},
        {R::Bubble, "NUMBER_NAME_94", false, false, false, 0, 0},
    };
    for (const auto& r : rows) {
        const BubbleLook look = bubbleLookOf(r.reader, r.key);
        EXPECT_EQ(look.phonics, r.phonics) << r.key;
        EXPECT_EQ(look.soundButton, r.sound) << r.key;
        EXPECT_EQ(look.textSample, r.textSample) << r.key;
        // Zero means that the key sets no size or width of its own.
        EXPECT_EQ(look.textSize, r.size) << r.key;
        EXPECT_EQ(look.wrapWidth, r.width) << r.key;
    }
}

// Every key a worksheet passes to a reader's game has an entry that passes the
// check and can be won.
TEST(BubbleShippedContent, EveryWorksheetKeyCanBeWon) {
    const struct {
        const char* scene;
        BubbleReader reader;
    } games[] = {{"bubble_worksheet", BubbleReader::Bubble},
                 {"cloud_worksheet", BubbleReader::Cloud},
                 {"bubble_shankh_worksheet", BubbleReader::Shell},
                 {"pulka_bubble", BubbleReader::Stage}};
    std::ifstream in(std::string(LUMAKIN_TEST_ASSETS) + "/../router/catalogue.tsv");
    ASSERT_TRUE(in);
    std::stringstream text;
    // The catalogue is read once and gone through again for each game from this copy.
    text << in.rdbuf();
    for (const auto& g : games) {
        const std::string file = std::string(LUMAKIN_TEST_ASSETS) + "/" + bubbleFileOf(g.reader);
        const ValueMap root = readPlistDictionary(file);
        // Several worksheets may name the same key; the set checks each one once.
        std::set<std::string> keys;
        std::string line;
        std::istringstream lines(text.str());
        while (std::getline(lines, line)) {
            std::vector<std::string> fields;
            std::stringstream row(line);
            for (std::string f; std::getline(row, f, '\t');) fields.push_back(f);
            // The second column holds the scene. Short lines are dropped first, so that column can
            // be read without running past the end.
            if (fields.size() < 3 || fields[1] != g.scene) continue;
            for (const std::string& f : fields) {
                // rfind with position 0 matches only at the start of the field, so "T:" further
                // along does not count. "T:Later_D" gives the key Later_D.
                if (f.rfind("T:", 0) == 0) keys.insert(f.substr(2));
                if (f.rfind("pick:", 0) == 0) {
                    // A worksheet may choose among several keys, and each of them must work:
                    // "pick:a|b" adds both a and b.
                    std::stringstream picks(f.substr(5));
                    for (std::string p; std::getline(picks, p, '|');) keys.insert(p);
                }
            }
        }
        // If the catalogue were read wrongly and gave no keys, the loop below would pass without
        // checking anything.
        EXPECT_GT(keys.size(), 50u) << g.scene;
        for (const std::string& key : keys) {
            const BubbleRead read = bubbleEntryOf(g.reader, root, key, file);
            EXPECT_TRUE(read.check.ok) << g.scene << " " << key << ": " << read.check.problem;
            // The grid games need five right items; a spawning game a target its draws reach.
            const bool grid = g.reader == BubbleReader::Bubble || g.reader == BubbleReader::Cloud;
            // A grid shows all its items at once and ends at the fifth right one, so fewer than
            // five targets could never be won.
            EXPECT_GE(winnableItems(g.reader, read.entry), grid ? 5 : 1) << g.scene << " " << key;
        }
    }
}
