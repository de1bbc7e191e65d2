// The family's rules apart from any scene: the shuffle, the text card, the
// content reader and the judging of a release.

#include "games/kit/rules/timed_shuffle.h"
#include "games/kit/rules/text_card.h"
#include "games/sorting/common/hint_fill.h"
#include "games/sorting/common/judging.h"

#include "tests/support/temp_folder.h"

#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/random/rand48.h"
#include "engine/services/random/random_sources.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

using namespace engine;

namespace {

bool logged(const std::string& text) {
    for (const LogLine& l : loggedLines())
        if (l.text == text) return true;
    return false;
}

int rawDraws() {
    int n = 0;
    // The draw list mixes several sources; each comparison adds 1 for a raw 32-bit draw and 0 for
    // any other, which keeps lrand48 draws out of the count.
    for (const RandomDraw& d : RandomSources::shared().draws()) n += d.source == RandomSource::Raw32;
    return n;
}

} // namespace

TEST(SortingShuffle, ScriptedDrawsGiveTheirPermutation) {
    // i = 12 .. 1, j = draw % i: 100 % 12 = 4 swaps places 11 and 4, 7 % 11 swaps 10 and 7, ...
    const std::vector<uint32_t> draws = {100, 7, 29, 3, 0, 55, 8, 1, 4, 2, 1, 9};
    // Places 11 and 10 are settled by the first two swaps as 4 and 7. Place 0 changes twice: at i
    // = 8, 0 % 8 = 0 swaps it with place 7, which holds 10 by then, and at i = 4, 4 % 4 = 0 swaps
    // it with place 3, which holds 8.
    const std::array<int, 12> expected = {8, 11, 5, 10, 1, 2, 6, 0, 3, 9, 7, 4};
    // Both forms must end in the same order: the extra step at i = 1 can only give j = 0 and swaps
    // place 0 with itself. They differ in the draws used, 12 against 11.
    struct Case {
        kit::ShuffleDraws form;
        int draws;
    } cases[] = {{kit::ShuffleDraws::DownTo1, 12}, {kit::ShuffleDraws::DownTo2, 11}};
    for (const Case& c : cases) {
        RandomSources& random = RandomSources::shared();
        // Resetting also starts the draw list over, so the second pass counts 11 and not 23. It
        // comes before queueRaw32 so that the queue is filled on a fresh state.
        random.reset(1);
        random.queueRaw32(draws);
        std::array<int, 12> v{};
        std::iota(v.begin(), v.end(), 0);
        kit::randomize(v.data(), 12, c.form);
        EXPECT_EQ(v, expected) << c.draws;
        EXPECT_EQ(rawDraws(), c.draws) << "the short form skips the draw modulo 1";
    }
}

TEST(SortingShuffle, SmallCountsAndTheSeed) {
    // Zero and negative counts draw nothing. A single element still costs one draw, because the
    // default form goes down to i = 1.
    struct Case {
        int count;
        int draws;
    } cases[] = {{0, 0}, {-3, 0}, {1, 1}, {2, 2}};
    RandomSources& random = RandomSources::shared();
    for (const Case& c : cases) {
        random.reset(3);
        // Pins the clock, so that the seed the shuffle takes from the time is known to the test.
        random.setTimeSource([] { return int64_t{1700000000}; });
        std::array<int, 2> v{10, 20};
        kit::randomize(v.data(), c.count);
        EXPECT_EQ(rawDraws(), c.draws) << c.count;
        // With two elements the order depends on the draws, so the contents are compared only
        // where nothing can move.
        if (c.count < 2) {
            EXPECT_EQ(v, (std::array<int, 2>{10, 20})) << c.count;
        }
        // Seeded with the time in seconds, whatever the count.
        Rand48 expected;
        // A separate generator with the same seed predicts the next lrand48 value. The shared
        // sources were reset with 3, so a match shows that the shuffle itself reseeded them, even
        // for a count of -3 that moves nothing.
        expected.seed(1700000000);
        EXPECT_EQ(random.lrand48(), expected.next()) << c.count;
    }
    int a = 1, b = 2;
    kit::swap(&a, &b);
    // Packs both values into one check: after the swap a is 2 and b is 1, which gives 21.
    EXPECT_EQ(a * 10 + b, 21);
    // A null partner makes the swap do nothing, so a keeps its 2.
    kit::swap(&a, nullptr);
    EXPECT_EQ(a, 2);
    random.reset(0);
}

TEST(SortingTextCard, NamesAndTheirCards) {
    // The position is where "LABEL" starts in the name, or -1 without it, and only position 0
    // makes a text card. "CatLABEL.png" has it at 3 and stays a picture, while a bare "LABEL" is a
    // text card with empty text, so callers must ask isText() rather than test the text for
    // emptiness.
    struct Case {
        const char* name;
        bool text;
        const char* shown;
        int position;
    } cases[] = {
        {"LABELCat", true, "Cat", 0},
        {"CatLABEL.png", false, "", 3},
        {"LABEL", true, "", 0},
        {"", false, "", -1},
        {"Cat.png", false, "", -1},
    };
    for (const Case& c : cases) {
        // Cleared for each name, since "LABELCat" and "LABEL" both log position 0 and an earlier
        // line could satisfy the later check.
        clearLoggedLines();
        const kit::TextCard card = kit::testTextCard(c.name);
        EXPECT_EQ(card.isText(), c.text) << c.name;
        EXPECT_EQ(card.text, c.shown) << c.name;
        EXPECT_EQ(card.position, c.position) << c.name;
        EXPECT_TRUE(logged(std::string("String ::: ") + c.name)) << c.name;
        EXPECT_TRUE(logged("Is Label ::: " + std::to_string(c.position))) << c.name;
    }
}

// Gives the content reader a search path that holds only the temporary folder. TearDown resets the
// file service before the folder member is destroyed, so no search path outlives its folder.
class HintFillReader : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance().setSearchPaths({folder.path()});
        clearLoggedLines();
    }
    void TearDown() override { FileUtils::getInstance().reset(); }

    static std::string item(const std::string& name, int size = 100, int opacity = 255, const std::string& voice = "") {
        return "<dict><key>ImageName</key><string>" + name + "</string><key>Label</key><string>" + voice +
               "</string><key>ImageSize</key><integer>" + std::to_string(size) +
               "</integer><key>ImageOpacity</key><integer>" + std::to_string(opacity) + "</integer></dict>";
    }
    static std::string items(int n, const std::string& stem) {
        std::string s = "<dict>";
        // Key number and name number agree: items(53, "o") ends with Image53 holding "o53", which
        // lets a test tell from the name which key was read.
        for (int i = 1; i <= n; ++i) s += "<key>Image" + std::to_string(i) + "</key>" + item(stem + std::to_string(i));
        return s + "</dict>";
    }
    void write(const std::string& body) {
        // The stream closes at the end of this statement, so the file is complete when
        // readHintFill opens it.
        std::ofstream(folder.path() + "hints.plist")
            << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" << body << "</dict></plist>";
    }

    testing_support::TempFolder folder{"lumakin-hint-fill"};
};

TEST_F(HintFillReader, CountsCapsAndGaps) {
    // Keys out of order, a gap (Image2 missing) and 53 options.
    write("<key>Game_3</key><dict><key>ImageInfo</key>" + items(53, "o") +
          "<key>HintScale</key><real>0.75</real><key>HintInfo</key><dict><key>Image3</key>" + item("h3") +
          "<key>Image1</key>" + item("LABELOne", 1, 2, "first.ogg") + "<key>Image9</key>" + item("h9") +
          "</dict><key>HintAction</key><true/></dict>");
    const sorting::HintFillData d = sorting::readHintFill("hints.plist", "Game_3");
    ASSERT_TRUE(d.found);
    EXPECT_TRUE(d.hintAction);
    EXPECT_FLOAT_EQ(d.hintScale, 0.75f);
    EXPECT_TRUE(logged("TotalHintImage :: 3"));
    EXPECT_TRUE(logged("TotalImage :: 53"));
    // The count is the number of entries present (Image1, Image3 and Image9), not the highest key.
    // Reading then goes through Image1 to Image3, so the gap at Image2 takes a slot and "h9" is
    // never reached.
    EXPECT_EQ(d.hintCount, 3);
    EXPECT_EQ(d.hint(0).imageName, "LABELOne");
    EXPECT_EQ(d.hint(0).label, "first.ogg");
    EXPECT_EQ(d.hint(0).size, 1);
    EXPECT_EQ(d.hint(0).opacity, 2);
    EXPECT_EQ(d.hint(1).imageName, "") << "a gap reads as an empty item";
    EXPECT_EQ(d.hint(2).imageName, "h3");
    EXPECT_EQ(d.hint(3).imageName, "") << "past the count";
    // The log reports all 53 entries but the data stops at 50. Indexes start at 0 and keys at 1,
    // so option(49) is the item from Image50.
    EXPECT_EQ(d.optionCount, 50);
    EXPECT_EQ(d.option(49).imageName, "o50");
    EXPECT_EQ(d.option(50).imageName, "") << "never past the 50";
    // An index outside the range, below or above, gives an empty item, so callers can ask for more
    // slots than the file fills.
    EXPECT_EQ(d.option(-1).imageName, "");
    EXPECT_TRUE(logged("hints.plist \"Game_3\" ImageInfo: 53 items, only the first 50 are read"));
    EXPECT_TRUE(logged("hints.plist \"Game_3\" HintInfo: no item Image2"));

    clearLoggedLines();
    // The entry counted 3 hints while 4 are asked for, which is what triggers the message; earlier
    // lines were cleared so that it can come only from this call.
    sorting::logShortEntry(d, "Game_3", 4, 12);
    EXPECT_TRUE(logged("\"Game_3\": 3 hints of the 4 shown, the rest are empty"));
}

TEST_F(HintFillReader, AMissingEntryOrFile) {
    write("<key>Game_3</key><dict/>");
    // The first file exists without the entry and the second does not exist at all. Both must give
    // the same result and the same log line, so a caller need only look at found.
    for (const char* file : {"hints.plist", "none.plist"}) {
        clearLoggedLines();
        const sorting::HintFillData d = sorting::readHintFill(file, "Game_4");
        EXPECT_FALSE(d.found) << file;
        EXPECT_EQ(d.optionCount, 0) << file;
        EXPECT_EQ(d.option(0).imageName, "") << file;
        EXPECT_TRUE(logged(std::string(file) + ": no entry \"Game_4\"")) << file;
    }
}

TEST(SortingJudging, TagsAndVerdicts) {
    // option k -> tag, with the hint changing its tag or not.
    EXPECT_EQ(sorting::optionTag(2, true), 2);
    // With an unchanging hint option 2 falls back to the shared tag 0 while option 4 keeps its
    // own, so the tag alone separates the right options from the others.
    EXPECT_EQ(sorting::optionTag(2, false), 0);
    EXPECT_EQ(sorting::optionTag(4, false), 4);
    EXPECT_EQ(sorting::optionTag(2, false, false), 2) << "the even-number key keeps every option's own tag";

    // The inputs are whether the item is active, whether it matches the hint, and the index of a
    // free wagon and of any wagon under it, each -1 for none. A drop is right only with an active,
    // matching item over a free wagon. Any other drop gets the voice if the item matches or a
    // wagon lies under it, and a drop that is not right reports wagon -1.
    struct Snail {
        bool active, match;
        int freeUnder, anyUnder;
        bool right, voice;
        int wagon;
    } snail[] = {
        {true, true, 1, 1, true, false, 1},     // right over a free wagon
        {true, true, -1, 2, false, true, -1},   // right item on a filled wagon
        {true, true, -1, -1, false, true, -1},  // right item off the train: still the voice
        {false, true, 0, 0, false, true, -1},   // opacity 254 over a wagon
        {true, false, 0, 0, false, true, -1},   // wrong item over a wagon
        {true, false, -1, -1, false, false, -1} // wrong item elsewhere: silent
    };
    for (const Snail& c : snail) {
        const sorting::Verdict v = sorting::judgeSnailDrop(c.active, c.match, c.freeUnder, c.anyUnder);
        EXPECT_EQ(v.right, c.right);
        EXPECT_EQ(v.voice, c.voice);
        EXPECT_EQ(v.wagon, c.wagon);
    }
    // In the ordinary form the two tags must be equal. In the even-number form equality does not
    // decide: item 3 is right and item 4 wrong against hint tag 0, and item 1 is wrong against
    // hint tag 1.
    struct Boat {
        bool even;
        int hintTag, itemTag;
        bool right;
    } boat[] = {{false, 0, 0, true}, {false, 1, 0, false}, {false, 1, 1, true}, {true, 0, 3, true},
                {true, 0, 4, false}, {true, 1, 1, false}};
    for (const Boat& c : boat)
        EXPECT_EQ(sorting::boatItemRight(c.even, c.hintTag, c.itemTag), c.right) << c.even << c.hintTag << c.itemTag;
    EXPECT_EQ(sorting::judgeBoatDrop(true, -1, 2, -1).wagon, 2) << "a right item fills the first free wagon anywhere";
    // The free wagon under the item, 3, goes before the first free one, 2, which serves only when
    // the item is released off the wagons.
    EXPECT_EQ(sorting::judgeBoatDrop(true, 3, 2, 3).wagon, 3);
    EXPECT_FALSE(sorting::judgeBoatDrop(false, 3, 2, 3).right);
    EXPECT_TRUE(sorting::judgeBoatDrop(false, 3, 2, 3).voice);
    // A wrong item gets the voice over a wagon and stays silent elsewhere, the same rule as for
    // the snail.
    EXPECT_FALSE(sorting::judgeBoatDrop(false, -1, 2, -1).voice);
}
