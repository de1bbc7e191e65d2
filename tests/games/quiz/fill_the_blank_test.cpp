// Missing letters of words: the reader's checks, the gap scan and its drop
// points, drops, the finish, and the shipped sets played in every order.

#include "games/quiz/Fill_The_Blank.h"
#include "tests/games/quiz/quiz_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/value/value.h"
#include "engine/testing/harness.h"

#include <functional>
#include <utility>

using namespace engine;
using namespace quiz;

namespace {

// The tests count plays over the whole list, so they need not know which voice a wrong drop
// picked.
const std::vector<const char*> kWrong = {"No.ogg", "ohono.ogg", "wrong_ans123.ogg"};
using Words = std::vector<std::pair<std::string, std::string>>;

// Builds one set in the file's layout from pairs of shown text and answer. Entries are numbered
// from 1, so words[0] becomes Word1. Cards stand in a row at y 190, 120 apart from x 150, so the
// third is at x 390.
ValueMap setOf(const Words& words, const std::vector<std::string>& cards) {
    ValueMap question, option, set;
    for (size_t i = 0; i < words.size(); ++i) {
        ValueMap w;
        w.set("LabelSize", 80);
        w.set("LabelWithBlank", words[i].first);
        w.set("LabelAnswer", words[i].second);
        question.set("Word" + std::to_string(i + 1), Value(std::move(w)));
    }
    for (size_t j = 0; j < cards.size(); ++j) {
        ValueMap c;
        c.set("AnswerSize", 60);
        c.set("AnswerLabel", cards[j]);
        c.set("PosX", 150.0 + 120.0 * static_cast<double>(j));
        c.set("PosY", 190.0);
        option.set("Answer" + std::to_string(j + 1), Value(std::move(c)));
    }
    set.set("Question", Value(std::move(question)));
    set.set("Option", Value(std::move(option)));
    return set;
}

Value rootWith(const std::string& key, ValueMap set) {
    ValueMap root;
    root.set(key, Value(std::move(set)));
    return Value(std::move(root));
}

class FillTheBlankTest : public QuizTest {
protected:
    // The plist has to be written before the scene is created, since the scene takes its words
    // from there. The cast gives null for any other kind of scene, so callers check the result
    // before using it.
    Fill_The_Blank* open(const Words& words, const std::vector<std::string>& cards) {
        EXPECT_TRUE(writePlist(rootWith("k", setOf(words, cards)), folder / "Fill_The_Blank.plist"));
        return dynamic_cast<Fill_The_Blank*>(run(Fill_The_Blank::createScene("k")));
    }
    // Gap numbers refer to the latest scan. Once a word is filled, a later scan can give the same
    // gap another number.
    static void dropOnGap(Fill_The_Blank* s, int card, int gap) {
        InputHarness::dragNow({s->cardLabels[static_cast<size_t>(card)]->getPosition(),
                               s->markers[static_cast<size_t>(gap)]->getPosition()});
    }
};

// Font and size must match the word labels, whose size 80 comes from setOf; otherwise the expected
// marker places would be off.
float widthOf(const std::string& text) {
    return Label::createWithTTF(text, "KGBrokenVesselsSketch.ttf", 80)->getContentSize().width;
}

} // namespace

TEST_F(FillTheBlankTest, TheReaderRefusesMalformedSets) {
    const Words good = {{"b_d", "bed"}};
    // Takes a good set and removes one part, so a refusal can be put down to that part.
    auto without = [&](const char* key) {
        ValueMap s = setOf(good, {"e"});
        s.erase(key);
        return s;
    };
    // These words have one gap each, so this case stays below the 33 gaps of the next one, which
    // reaches its total with just 11 words of three separate gaps.
    Words many(31, {"a_", "ab"});
    Words gappy;
    for (int i = 0; i < 11; ++i) gappy.push_back({"_a_a_", "babab"}); // 33 gaps
    ValueMap wrongKind = setOf(good, {"e"});
    wrongKind.set("Question", "Word1");
    // With Word1 erased, Word2 is left: the dictionary is not empty, but its numbering has a hole
    // at the start.
    ValueMap missingEntry = setOf({{"b_d", "bed"}, {"h_n", "hen"}}, {"e"});
    missingEntry.find("Question")->mapRef().erase("Word1");
    // Each row has one fault. In the single-byte row the accented letter takes two bytes, and its
    // literal is split before the d because d would otherwise be read as one more hex digit.
    struct Case {
        const char* what;
        Value root;
        const char* key;
    } cases[] = {
        {"no such key", rootWith("k", setOf(good, {"e"})), "other"},
        {"no Option", rootWith("k", without("Option")), "k"},
        {"Question not a dictionary", rootWith("k", wrongKind), "k"},
        {"a numbered entry missing", rootWith("k", missingEntry), "k"},
        {"31 words", rootWith("k", setOf(many, {"b"})), "k"},
        {"31 cards", rootWith("k", setOf(good, std::vector<std::string>(31, "e"))), "k"},
        {"33 gaps", rootWith("k", setOf(gappy, {"b"})), "k"},
        {"lengths differ", rootWith("k", setOf({{"b_d", "bead"}}, {"e"})), "k"},
        {"not single-byte", rootWith("k", setOf({{"b_d", "b\xc3\xa9" "d"}}, {"e"})), "k"},
        {"not a dictionary", Value("text"), "k"},
    };
    for (const Case& c : cases) {
        const FillBlankRead r = readFillBlankSet(c.root, c.key);
        EXPECT_FALSE(r.set.has_value()) << c.what;
        EXPECT_FALSE(r.problem.empty()) << c.what;
    }
    // The unchanged set has to pass, or the refusals above would prove nothing. Its card's home
    // comes from PosX 150 and PosY 190.
    const FillBlankRead ok = readFillBlankSet(rootWith("k", setOf(good, {"e"})), "k");
    ASSERT_TRUE(ok.set.has_value()) << ok.problem;
    EXPECT_EQ(ok.set->cards[0].home, Vec2(150, 190));

    // Malformed content builds the sheet without words; nothing is placed.
    Fill_The_Blank* s = open(many, {"b"});
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->set.words.empty());
    EXPECT_EQ(s->gapCount, 0);
    // A marker without a gap stays parked far outside the stage, where no drop can reach it.
    EXPECT_EQ(s->markers[0]->getPosition(), Vec2(10000, 10000));
}

TEST_F(FillTheBlankTest, TheGapScanMeasuresDropPoints) {
    // Covers a blank in the middle, at the end and at the start of a word, a run of two, and a
    // word with two runs. A run counts as one gap, so the words give 1 + 1 + 1 + 2 = 5.
    Fill_The_Blank* s = open({{"b_d", "bed"}, {"ca_", "cat"}, {"__t", "cat"}, {"_e__", "nest"}}, {"e"});
    ASSERT_NE(s, nullptr);
    struct Case {
        int word;
        size_t start, length;
        const char* expected;
        const char* before;
    } cases[] = {{0, 1, 1, "e", "b"}, {1, 2, 1, "t", "ca"}, {2, 0, 2, "ca", ""}, {3, 0, 1, "n", ""},
                 {3, 2, 2, "st", "_e"}};
    ASSERT_EQ(s->gapCount, 5);
    const float w = widthOf("_");
    // Gaps are numbered word by word and from left to right within a word, so the two runs of the
    // fourth word are gaps 3 and 4.
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(k);
        const Fill_The_Blank::Gap& g = s->gaps[k];
        EXPECT_EQ(g.word, c.word);
        EXPECT_EQ(g.start, c.start);
        EXPECT_EQ(g.length, c.length);
        EXPECT_EQ(g.expected, c.expected);
        EXPECT_EQ(s->markers[k]->getName(), c.expected);
        const Vec2 label = s->wordLabels[static_cast<size_t>(c.word)]->getPosition();
        // The drop point is the middle of the run: the label's x, plus the width of the text
        // before the run, plus half the run. For "ca_" that adds the width of "ca" and half a "_";
        // for "__t" it adds one whole "_".
        EXPECT_NEAR(s->markers[k]->getPositionX(),
                    label.x + widthOf(c.before) + 0.5f * w * static_cast<float>(c.length), 0.01f);
        EXPECT_FLOAT_EQ(s->markers[k]->getPositionY(), label.y);
    }
    EXPECT_EQ(s->markers[5]->getPosition(), Vec2(10000, 10000));
}

// The steps share one scene, one clock and one error count, so the numbers build on the steps
// before. At the start gap 0 wants "n", gap 1 wants "st" and gap 2 wants "e".
TEST_F(FillTheBlankTest, Drops) {
    Fill_The_Blank* s = open({{"_e__", "nest"}, {"b_d", "bed"}}, {"n", "st", "e", "ab"});
    ASSERT_NE(s, nullptr);
    // A two-letter card on a one-letter gap is never tried: home in 0.3 s, one error.
    const Vec2 home = s->cardLabels[1]->getPosition();
    dropOnGap(s, 1, 0);
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(effectCount(kWrong), 1);
    advanceTo(0.2);
    EXPECT_NE(s->cardLabels[1]->getPosition(), home);
    advanceTo(0.4);
    EXPECT_EQ(s->cardLabels[1]->getPosition(), home);
    // On empty panel space: one error. A wrong two-letter card on the two-letter gap: one more.
    InputHarness::dragNow({s->cardLabels[2]->getPosition(), {900, 300}});
    // The length fits, so this card is tried, but "_e__" would become "_eab", which does not agree
    // with "nest".
    dropOnGap(s, 3, 1);
    EXPECT_EQ(_errors, 3);
    // A cancelled drag: back, no voice, no error.
    InputHarness::pressNow(0, s->cardLabels[0]->getPosition());
    InputHarness::moveNow(0, {500, 400});
    InputHarness::cancelNow(0, {500, 400});
    EXPECT_FALSE(s->dragging);
    EXPECT_EQ(_errors, 3);
    EXPECT_EQ(effectCount(kWrong), 3);
    // Gives the returned cards time to reach home, because the next drags start from wherever the
    // cards are.
    advanceTo(1.0);
    // The first gap of the two-gap word; the next scan finds its other gap on the new text.
    dropOnGap(s, 0, 0);
    EXPECT_EQ(s->wordLabels[0]->getString(), "ne__");
    EXPECT_EQ(s->cardLabels[0]->getPosition(), Vec2(10000, 10000));
    // The new scan renumbers the gaps: "st" becomes gap 0 and the blank of "b_d" becomes gap 1.
    advanceTo(2.1);
    ASSERT_EQ(s->gapCount, 2);
    EXPECT_EQ(s->gaps[0].expected, "st");
    // Half of a two-blank run is one whole "_", hence the full width here.
    EXPECT_NEAR(s->markers[0]->getPositionX(),
                s->wordLabels[0]->getPositionX() + widthOf("ne") + widthOf("_"), 0.01f);
    // The last two fills; the finish once, 1.0 s after the last.
    dropOnGap(s, 1, 0);
    advanceTo(2.5);
    // Gap 1 still means "b_d", as no newer scan has moved its marker since "st" was filled.
    dropOnGap(s, 2, 1);
    EXPECT_EQ(s->set.words[1].text, "bed");
    // The last fill was at 2.5, so the finish is due at 3.5; the checks at 3.4 and 3.6 lie on
    // either side of it.
    advanceTo(3.4);
    EXPECT_FALSE(Fill_The_Blank_Star->isScheduled("start_screen"));
    advanceTo(3.6);
    EXPECT_TRUE(Fill_The_Blank_Star->isScheduled("start_screen"));
    // The scan must no longer be waiting to run once the finish has begun.
    EXPECT_FALSE(s->isScheduled("reArrangeWord"));
}

TEST_F(FillTheBlankTest, TheShippedSetsCannotStrand) {
    const Value root = readPlist(std::string(LUMAKIN_TEST_ASSETS) + "/Fill_The_Blank.plist");
    for (const char* key : {"e-word", "i-word"}) {
        SCOPED_TRACE(key);
        const FillBlankRead r = readFillBlankSet(root, key);
        ASSERT_TRUE(r.set.has_value()) << r.problem;
        // Without a two-letter card the search below would say nothing about cards and gaps of
        // different lengths.
        bool twoLetters = false;
        for (const FillBlankCard& c : r.set->cards) twoLetters = twoLetters || c.letters.size() == 2;
        EXPECT_TRUE(twoLetters);
        // Every order of accepted fills, as the scene judges them, ends with no gap open.
        int ends = 0;
        // Depth-first search over the fills. Words and used cards are passed by value, so each
        // branch owns its state, and std::function lets the lambda call itself. It ends because
        // every step uses up a card.
        std::function<void(std::vector<FillBlankWord>, std::vector<bool>)> play =
            [&](std::vector<FillBlankWord> words, std::vector<bool> used) {
                // open means some gap is left; moved means some unused card was accepted in this
                // state. A gap that no card fits shows up deeper down, once the other moves have
                // run out.
                bool open = false, moved = false;
                for (size_t i = 0; i < words.size(); ++i)
                    for (const GapRun& g : gapRuns(words[i].text)) {
                        open = true;
                        for (size_t j = 0; j < r.set->cards.size(); ++j) {
                            const std::string& letters = r.set->cards[j].letters;
                            // The same rule as in the scene: a card whose length differs from the
                            // gap's is not tried at all.
                            if (used[j] || letters.size() != g.length) continue;
                            std::string made = words[i].text;
                            made.replace(g.start, g.length, letters);
                            // The made word is judged with the whole list of words as it stands,
                            // not with word i alone.
                            if (!fillAccepted(words, made)) continue;
                            moved = true;
                            // Changing copies leaves this state as it was for the next card in the
                            // loop.
                            auto w = words;
                            auto u = used;
                            w[i].text = made;
                            u[j] = true;
                            play(w, u);
                        }
                    }
                if (!open) ++ends;
                EXPECT_TRUE(!open || moved) << "stranded";
                if (!open) {
                    for (const FillBlankWord& w : words) EXPECT_EQ(w.text, w.answer);
                }
            };
        play(r.set->words, std::vector<bool>(r.set->cards.size(), false));
        // If no branch reached a full set, the comparison with the answers would never have run.
        EXPECT_GT(ends, 0);
    }
}
