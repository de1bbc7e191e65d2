// The magic show: the content readers and their checks, the fit scale, the
// odd-one-out timeline from the opening tap and its judging, and word building
// (start places, random letters, the any-order flag, the end, the timeline, a
// cancelled drag and a second finger).

#include "games/quiz/Magic_FillBlanks.h"
#include "games/quiz/Magic_OddOneOut.h"
#include "tests/games/quiz/catalogue_keys.h"
#include "tests/games/quiz/quiz_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/value/value.h"
#include "engine/testing/harness.h"
#include "engine/visuals/particle_system.h"

#include <algorithm>
#include <set>

using namespace engine;
using namespace quiz;

namespace {

// A point on the big pot, whose tap starts the show.
const Vec2 kBigPot{612, 392};
// The order matters: the fourth name is the odd picture, here the star, and the first three are
// the group.
const std::vector<std::string> kPictures = {"quiz_apple.png", "quiz_ball.png", "quiz_egg.png", "quiz_star.png"};

Value list(const std::vector<Value>& items) { return Value(ValueVector(items)); }

// The position in the list is the format: three words with a blank, their three missing letters in
// the same order, then the any-order flag.
Value wordsEntry(const std::string& w1, const std::string& w2, const std::string& w3, const std::string& l1,
                 const std::string& l2, const std::string& l3, bool anyOrder) {
    return list({Value(w1), Value(w2), Value(w3), Value(l1), Value(l2), Value(l3), Value(anyOrder)});
}

class MagicTest : public QuizTest {
protected:
    // The count is handed on to the scene so that a test can show what the scene makes of a number
    // other than 1.
    Magic_OddOneOut* openOdd(int count = 1) {
        ValueMap root;
        ValueVector names;
        for (const std::string& n : kPictures) names.emplace_back(n);
        root.set("K", Value(names));
        EXPECT_TRUE(writePlist(Value(std::move(root)), folder / "MagicOddOut.plist"));
        return dynamic_cast<Magic_OddOneOut*>(run(Magic_OddOneOut::createScene("K", count)));
    }
    // The words are cat, dog and sun, so "a", "o" and "u" belong to words 0, 1 and 2.
    Magic_FillBlanks* openFill(bool anyOrder) {
        ValueMap root;
        root.set("K", wordsEntry("c_t", "d_g", "s_n", "a", "o", "u", anyOrder));
        EXPECT_TRUE(writePlist(Value(std::move(root)), folder / "magic_fillBlanks.plist"));
        return dynamic_cast<Magic_FillBlanks*>(run(Magic_FillBlanks::createScene("K", 1)));
    }
    // The opening tap, then the clock from it.
    void openShow() {
        InputHarness::tapNow(kBigPot);
        // Times given to advanceTo after this count from the tap, while those before it count from
        // the scene's start.
        startedAt = Harness::now();
    }
    // Pictures are shuffled, so a slot is found by its tag. The result is -1 when no slot has the
    // tag, which cannot be mistaken for a slot number.
    static int slotWithTag(const Magic_OddOneOut* s, int tag) {
        for (size_t j = 0; j < s->slots.size(); ++j)
            if (s->slots[j]->getTag() == tag) return static_cast<int>(j);
        return -1;
    }
    // Works for letters on offer. Any other letter gives options.size(), which is no valid button
    // index.
    static size_t button(const Magic_FillBlanks* s, char letter) {
        return static_cast<size_t>(std::find(s->options.begin(), s->options.end(), letter) - s->options.begin());
    }
    // A point where the drag letter (its foot at the finger) covers word r's blank.
    static Vec2 blankOf(const Magic_FillBlanks* s, int r) {
        // The candidate letters lie on the word's blank, so the box of the first one will do for
        // whichever letter is dropped.
        const Rect b = s->candidates[static_cast<size_t>(r)][0]->getBoundingBox();
        return {b.getMidX(), b.getMinY()};
    }
    static void dropLetter(Magic_FillBlanks* s, char letter, Vec2 to) {
        InputHarness::dragNow({s->buttons[button(s, letter)]->getPosition(), to});
    }
};

} // namespace

// Each bad entry breaks one rule and leaves the rest good, so the refusal can come from nothing
// else. The end of the test opens both scenes without content to show that they still run.
TEST_F(MagicTest, ReadersRefuseBadEntries) {
    ValueMap odd;
    odd.set("three", list({Value("a.png"), Value("b.png"), Value("c.png")}));
    odd.set("number", list({Value("a.png"), Value("b.png"), Value(3), Value("d.png")}));
    odd.set("text", Value("a.png"));
    odd.set("five", list({Value("a.png"), Value("b.png"), Value("c.png"), Value("d.png"), Value("e.png")}));
    const Value oddRoot(odd);
    for (const char* key : {"three", "number", "text", "missing"}) {
        const OddOutRead r = readOddOut(oddRoot, key);
        EXPECT_FALSE(r.names) << key;
        EXPECT_FALSE(r.problem.empty()) << key;
    }
    const OddOutRead five = readOddOut(oddRoot, "five");
    ASSERT_TRUE(five.names);
    EXPECT_EQ((*five.names)[3], "d.png"); // the fourth is the odd one; a fifth is never read

    ValueMap words;
    words.set("ok", wordsEntry("c_t", "d_g", "s_n", "a", "o", "u", false));
    words.set("six", list({Value("c_t"), Value("d_g"), Value("s_n"), Value("a"), Value("o"), Value("u")}));
    words.set("eight", list({Value("c_t"), Value("d_g"), Value("s_n"), Value("a"), Value("o"), Value("u"),
                             Value(true), Value(true)}));
    // This word is 21 characters long and has a proper blank, so its length is what gets it
    // refused.
    words.set("long", wordsEntry("abcdefghijklmnopqrs_u", "d_g", "s_n", "a", "o", "u", false));
    words.set("no gap", wordsEntry("cat", "d_g", "s_n", "a", "o", "u", false));
    words.set("capital", wordsEntry("c_t", "d_g", "s_n", "A", "o", "u", false));
    words.set("two letters", wordsEntry("c_t", "d_g", "s_n", "a", "oo", "u", false));
    words.set("flag text", list({Value("c_t"), Value("d_g"), Value("s_n"), Value("a"), Value("o"), Value("u"),
                                 Value("yes")}));
    words.set("word number", list({Value(1), Value("d_g"), Value("s_n"), Value("a"), Value("o"), Value("u"),
                                   Value(false)}));
    const Value wordsRoot(words);
    for (const char* key : {"six", "eight", "long", "no gap", "capital", "two letters", "flag text", "word number",
                            "missing"}) {
        const MagicWordsRead r = readMagicWords(wordsRoot, key);
        EXPECT_FALSE(r.entry) << key;
        EXPECT_FALSE(r.problem.empty()) << key;
    }
    ASSERT_TRUE(readMagicWords(wordsRoot, "ok").entry);
    // The letters keep the order of the words, so index 1 is the one missing from "d_g".
    EXPECT_EQ(readMagicWords(wordsRoot, "ok").entry->missing[1], 'o');

    // Without content the stage still opens, and Done still ends the sheet.
    clearLoggedLines();
    Magic_FillBlanks* s = dynamic_cast<Magic_FillBlanks*>(run(Magic_FillBlanks::createScene("missing", 1)));
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->entry);
    // The log was cleared just before this scene opened, so the line must come from it and not
    // from an earlier one.
    EXPECT_TRUE(logContains("the stage shows no words"));
    Harness::advance(1);
    openShow();
    EXPECT_FALSE(s->openingFlag);
    // Late enough for touches to be back on, which with content happens between 12.45 and 12.6
    // seconds after the tap.
    advanceTo(13);
    EXPECT_TRUE(s->stage.listener->isEnabled());
    // A null key ends like a missing one: there are no names, yet the opening tap works and
    // touches come back.
    Magic_OddOneOut* o = dynamic_cast<Magic_OddOneOut*>(run(Magic_OddOneOut::createScene(nullptr, 1)));
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->names);
    openShow();
    advanceTo(11);
    EXPECT_TRUE(o->stage.listener->isEnabled());
}

TEST_F(MagicTest, RescaleImageFitsTheLongerSide) {
    // The side that overshoots sets the scale: 50x80 in 100x60 gives 60 / 80 = 0.75, and 200x100
    // in 100x100 gives 100 / 200 = 0.5. A picture that already fits, such as 50x40, keeps scale 1
    // and is not enlarged.
    struct Case {
        Size picture;
        float maxW, maxH, scale;
    } cases[] = {{{50, 80}, 100, 60, 0.75f}, {{200, 100}, 100, 100, 0.5f}, {{50, 40}, 100, 100, 1.0f},
                 {{100, 300}, 100, 100, 1.0f / 3}, {{120, 120}, 100, 100, 1.0f / 1.2f}};
    for (const Case& c : cases) {
        Node* n = Node::create();
        n->setContentSize(c.picture);
        EXPECT_FLOAT_EQ(StarCount::rescaleImage(n, c.maxW, c.maxH), c.scale) << c.picture.width << "x" << c.picture.height;
    }
}

TEST_F(MagicTest, TheOddOneOutShowAndItsJudging) {
    // Turn 1 deals the odd picture into slot 0, turn 2 into slot 3 (the shuffle's draws).
    RandomSources::shared().queueRaw32({0, 2, 1, 3, 2, 1});
    Magic_OddOneOut* s = openOdd(5);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->names);
    EXPECT_EQ(i_totalLimit, 1); // one answered turn whatever the worksheet passes
    EXPECT_EQ(s->turn, 1);
    EXPECT_EQ(slotWithTag(s, 10), 0);
    EXPECT_EQ(s->stage.pots[2]->getTag(), 3000);
    EXPECT_EQ(s->stage.title->getString(), "Select the ODD one out");
    advanceTo(1);
    InputHarness::tapNow({300, 300}); // not the pot
    EXPECT_TRUE(s->openingFlag);
    openShow();
    EXPECT_FALSE(s->openingFlag);
    EXPECT_EQ(s->stage.bigPot->getOpacity(), 254);
    Sprite* hand = s->stage.hand.sprite();
    EXPECT_EQ(hand->getPosition(), Vec2(9999, 9999));

    advanceTo(5); // taps during the show do nothing
    // Taps a group picture and then the odd one, so both a counted error and an accepted answer
    // would show up below.
    InputHarness::tapNow(s->slots[1]->getPosition());
    InputHarness::tapNow(s->slots[0]->getPosition());
    EXPECT_EQ(_errors, 0);
    EXPECT_EQ(slotWithTag(s, 10), 0);

    // From here on most times come in pairs just before and just after an event; 9.95 and 10.05
    // place the hand's entry at about 10 seconds.
    advanceTo(9.95);
    EXPECT_EQ(hand->getPosition(), Vec2(9999, 9999));
    advanceTo(10.05);
    EXPECT_LT(hand->getPosition().distance(s->slots[0]->getPosition()), 20);
    advanceTo(13.35);
    EXPECT_LT(hand->getPosition().distance(s->slots[0]->getPosition()), 1); // on the odd picture
    // Kept from before the jump, so that the picture can be shown resting at 14.95 and raised at
    // 15.05.
    const Vec2 oddAt = s->slots[0]->getPosition();
    advanceTo(14.95);
    EXPECT_EQ(s->slots[0]->getPosition(), oddAt);
    advanceTo(15.05);
    EXPECT_GT(s->slots[0]->getPositionY(), oddAt.y); // its jump
    // Looks the sprite up again on each call instead of keeping a pointer over the time steps,
    // during which the scene might remove it. It is null when no such child exists.
    auto rightSign = [&]() -> Sprite* {
        for (Node* n : s->getChildren())
            if (auto* sp = dynamic_cast<Sprite*>(n); sp && sp->getFileName() == "Right_Sign.png") return sp;
        return nullptr;
    };
    ASSERT_NE(rightSign(), nullptr);
    EXPECT_FLOAT_EQ(rightSign()->getScaleX(), 0);
    // Growing and fading overlap, so the sign is already larger than full size while its opacity
    // is going down.
    advanceTo(15.4);
    EXPECT_GT(rightSign()->getScaleX(), 1);
    EXPECT_LT(rightSign()->getOpacity(), 255);
    // Slot 0 has lost tag 10 after being shown, so it no longer counts as holding the odd picture
    // until a new deal sets the tags again.
    EXPECT_EQ(s->slots[0]->getTag(), 100);
    advanceTo(16.75);
    EXPECT_EQ(s->turn, 1);
    // Touches stay off until turn 2 is dealt; a tap in this gap would be judged against the old
    // pictures.
    EXPECT_FALSE(s->stage.listener->isEnabled());
    advanceTo(16.85);
    EXPECT_EQ(s->turn, 2);
    EXPECT_TRUE(s->stage.listener->isEnabled());
    // This follows from the second three queued draws.
    EXPECT_EQ(slotWithTag(s, 10), 3);
    advanceTo(17.6);

    // Slot 0 was the odd one in turn 1 and shows a group picture now: wrong.
    InputHarness::tapNow(s->slots[0]->getPosition());
    EXPECT_EQ(_errors, 1);
    // The same wrong slot counts again, and a wrong tap does not end the turn.
    InputHarness::tapNow(s->slots[0]->getPosition());
    EXPECT_EQ(_errors, 2);
    EXPECT_FALSE(o_magicStar->isScheduled("start_screen"));
    // Earlier errors do not stop the right answer from finishing the sheet.
    InputHarness::tapNow(s->slots[3]->getPosition());
    EXPECT_TRUE(o_magicStar->isScheduled("start_screen"));
    EXPECT_EQ(effectCount("aabra ka daabra.ogg"), 1);
    // The burst belongs to the tapped slot, so slot 3 sets off burst 3 and the other three stay
    // quiet.
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(s->stage.bursts[k]->isActive(), k == 3) << k;
    // With touches off, a further tap cannot be judged after the answer.
    EXPECT_FALSE(s->stage.listener->isEnabled());
}

TEST_F(MagicTest, WordsStartWhereTheirLengthSays) {
    // Lengths 4 and 5 have start places of their own; 3 and 7 share one row, which shows that an
    // unlisted length falls back to the places for 3.
    struct Case {
        size_t length;
        float xs[3];
    } cases[] = {{4, {308, 530, 752}}, {5, {305, 510, 750}}, {3, {313, 536, 757}}, {7, {313, 536, 757}}};
    for (const Case& c : cases)
        for (int w = 0; w < 3; ++w) EXPECT_FLOAT_EQ(magicWordStartX(w, c.length), c.xs[w]) << c.length;

    Magic_FillBlanks* s = openFill(false);
    ASSERT_TRUE(s->entry);
    EXPECT_EQ(s->stage.title->getString(), "Word Building");
    EXPECT_EQ(s->stage.pots.size(), 3u);
    EXPECT_EQ(s->stage.pots[0]->getTag(), -1);
    EXPECT_EQ(s->letters[1][0]->getPosition(), Vec2(536, 297));
    // A letter starts where the one before it ends, cut down to a whole number: after a letter at
    // 536 that is 23.7 wide, the next stands at 559, not 559.7.
    for (size_t i = 1; i < 3; ++i) {
        const Label* prev = s->letters[1][i - 1];
        EXPECT_FLOAT_EQ(s->letters[1][i]->getPositionX(),
                        static_cast<float>(static_cast<long>(prev->getPositionX() + prev->getContentSize().width)));
    }
    EXPECT_EQ(s->candidates[1][0]->getPosition(), s->letters[1][1]->getPosition()); // on the "_"
    EXPECT_EQ(s->candidates[1][1]->getOpacity(), 255); // its own letter "o"
    // On screen 254 looks the same as 255; the difference sets the word's own letter apart from
    // the other candidates.
    EXPECT_EQ(s->candidates[1][0]->getOpacity(), 254);

    // The random letters are never a missing letter nor each other.
    std::array<bool, 26> missing{};
    for (char c : {'a', 'o', 'u'}) missing[static_cast<size_t>(c - 'a')] = true;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        // A fixed seed per round makes a failure repeatable from the number in its message.
        RandomSources::shared().reset(seed);
        // Each round starts with just the three missing letters barred; otherwise marks left by
        // the round before could carry over.
        s->usedLetters = missing;
        s->randomNoGenerator();
        // The random letters are options 3 to 5. A letter drawn twice would leave fewer than three
        // in the set.
        std::set<char> drawn(s->options.begin() + 3, s->options.end());
        EXPECT_EQ(drawn.size(), 3u) << seed;
        for (char c : drawn) EXPECT_FALSE(missing[static_cast<size_t>(c - 'a')]) << seed << c;
    }
}

TEST_F(MagicTest, DropsFollowTheAnyOrderFlag) {
    // Without the flag a letter fills its own word alone, so "o" on "c_t" is an error. With it,
    // any of the three missing letters fills any open blank, so the same drop is accepted.
    struct Case {
        bool anyOrder;
        char letter;
        int word;
        bool fills;
    } cases[] = {{false, 'a', 0, true}, {false, 'o', 0, false}, {false, 'u', 1, false}, {true, 'o', 0, true},
                 {true, 'u', 2, true},  {true, 'a', 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter) + " on word " + std::to_string(c.word) + (c.anyOrder ? " any" : ""));
        // The framework calls SetUp once per test, so it is called again here to start each case
        // with no errors and a fresh scene.
        SetUp();
        Magic_FillBlanks* s = openFill(c.anyOrder);
        openShow();
        // Touches come on shortly before this time; an earlier drop would not be picked up.
        advanceTo(12.6);
        dropLetter(s, c.letter, blankOf(s, c.word));
        EXPECT_EQ(s->filledCount, c.fills ? 1 : 0);
        EXPECT_EQ(_errors, c.fills ? 0 : 1);
        const Label* on = s->optionLetters[button(s, c.letter)];
        EXPECT_FLOAT_EQ(on->getScaleX(), c.fills ? 0 : 1); // used, or back on its button
        EXPECT_EQ(s->dragLetter->getPosition(), Vec2(5555, 5555));
    }
    // A right letter on a filled blank is wrong; a random letter always is.
    SetUp();
    // The flag is on so that "o" would be welcome on word 0 if its blank were open; the error can
    // then come only from the blank being filled.
    Magic_FillBlanks* s = openFill(true);
    openShow();
    advanceTo(12.6);
    dropLetter(s, 'a', blankOf(s, 0));
    dropLetter(s, 'o', blankOf(s, 0));
    EXPECT_EQ(_errors, 1);
    dropLetter(s, 'u', blankOf(s, 0));
    EXPECT_EQ(_errors, 2);
    // Three random letters go to word 1, whose blank is still open, and take the errors from 2 to
    // 5.
    for (char c : s->options)
        if (c != 'a' && c != 'o' && c != 'u') dropLetter(s, c, blankOf(s, 1));
    EXPECT_EQ(_errors, 5);
    EXPECT_EQ(s->filledCount, 1);
}

TEST_F(MagicTest, WordBuildingTimelineAndEnd) {
    Magic_FillBlanks* s = openFill(false);
    EXPECT_EQ(effectCount("Fill in the blanks with correct answer.ogg"), 1);
    EXPECT_FLOAT_EQ(o_magicFillStar->instructionLabel->getScaleX(), 0);
    advanceTo(1);
    openShow();
    // The buttons appear one after another: at 6.45 the first is still hidden, and at 6.7 it is
    // growing while the sixth has not begun.
    advanceTo(6.45);
    EXPECT_FLOAT_EQ(s->buttons[0]->getScaleX(), 0);
    advanceTo(6.7);
    EXPECT_GT(s->buttons[0]->getScaleX(), 0);
    EXPECT_FLOAT_EQ(s->buttons[5]->getScaleX(), 0);
    // Touches come on between this check and the next, after the buttons have appeared, and by
    // then the hand is parked off the stage.
    advanceTo(12.45);
    EXPECT_FALSE(s->stage.listener->isEnabled());
    advanceTo(12.6);
    EXPECT_TRUE(s->stage.listener->isEnabled());
    EXPECT_EQ(s->stage.hand.sprite()->getPosition(), Vec2(5555, 5555));

    // A cancelled drag puts the letter back, counting nothing.
    const size_t a = button(s, 'a');
    InputHarness::pressNow(0, s->buttons[a]->getPosition());
    EXPECT_TRUE(s->dragging);
    // The letter on the button is hidden while the drag letter stands in for it, so it is not seen
    // twice.
    EXPECT_FLOAT_EQ(s->optionLetters[a]->getScaleX(), 0);
    // The letter is over its own blank when the cancel comes, so a cancel handled like a lift
    // would fill the word.
    InputHarness::moveNow(0, blankOf(s, 0));
    InputHarness::cancelNow(0, blankOf(s, 0));
    EXPECT_FALSE(s->dragging);
    EXPECT_FLOAT_EQ(s->optionLetters[a]->getScaleX(), 1);
    EXPECT_EQ(s->dragLetter->getPosition(), Vec2(5555, 5555));
    EXPECT_EQ(_errors, 0);

    // A second finger while a letter is held does nothing; the first finger's drop counts.
    const size_t o = button(s, 'o');
    InputHarness::pressNow(0, s->buttons[a]->getPosition());
    InputHarness::pressNow(1, s->buttons[o]->getPosition());
    // The held letter must not change to "o", or the first finger would drop the wrong letter on
    // word 0.
    EXPECT_EQ(s->selectedOption, static_cast<int>(a));
    EXPECT_FLOAT_EQ(s->optionLetters[o]->getScaleX(), 1);
    InputHarness::moveNow(1, {500, 600});
    InputHarness::moveNow(0, blankOf(s, 0));
    // The second finger lifts first and away from the blanks; if its lift ended the drag, an error
    // would be counted and the letter lost from the first finger.
    InputHarness::liftNow(1, {500, 600});
    EXPECT_TRUE(s->dragging);
    InputHarness::liftNow(0, blankOf(s, 0));
    EXPECT_EQ(s->filledCount, 1);

    dropLetter(s, 'o', blankOf(s, 1));
    dropLetter(s, 'u', blankOf(s, 2));
    EXPECT_EQ(_errors, 0);
    // The third fill starts the finish at once, with no time step in between.
    EXPECT_TRUE(o_magicFillStar->isScheduled("start_screen"));
    EXPECT_TRUE(s->openingFlag);
    EXPECT_EQ(effectCount("aabra ka daabra.ogg"), 1);
    // Restarts the clock at the last fill, so the times below count from there.
    startedAt = Harness::now();
    // The first six times enclose the three bursts in pairs, at about 0.3, 1.1 and 1.9 seconds,
    // 0.8 apart. The last, 3.0, shows that no fourth follows.
    const double at[] = {0.25, 0.35, 1.05, 1.15, 1.85, 1.95, 3.0};
    const int bursts[] = {0, 1, 1, 2, 2, 3, 3};
    for (size_t i = 0; i < std::size(at); ++i) {
        advanceTo(at[i]);
        EXPECT_EQ(s->burstIndex, bursts[i]) << at[i];
        // burstIndex is the number of bursts set off so far, so the newest one is at burstIndex -
        // 1.
        if (i > 0 && bursts[i] != bursts[i - 1]) {
            EXPECT_TRUE(s->stage.bursts[static_cast<size_t>(bursts[i] - 1)]->isActive()) << at[i];
        }
    }
    InputHarness::tapNow(s->buttons[0]->getPosition()); // after the end nothing is picked
    EXPECT_FALSE(s->dragging);
}

TEST_F(MagicTest, TheShippedFilesAnswerEveryCatalogueKey) {
    const Value odd = readPlist(std::string(LUMAKIN_TEST_ASSETS) + "/MagicOddOut.plist");
    const std::set<std::string> oddKeys = quiz_testing::catalogueKeysOf("Magic_OddOneOut");
    // The count of distinct keys is checked first, because an empty set of keys would pass the
    // content check without testing anything.
    EXPECT_EQ(oddKeys.size(), 17u);
    EXPECT_EQ(quiz_testing::contentProblems(oddKeys, [&](const std::string& k) { return readOddOut(odd, k).problem; }),
              "");
    const Value words = readPlist(std::string(LUMAKIN_TEST_ASSETS) + "/magic_fillBlanks.plist");
    const std::set<std::string> wordKeys = quiz_testing::catalogueKeysOf("Magic_FillBlanks");
    EXPECT_EQ(wordKeys.size(), 60u);
    EXPECT_EQ(quiz_testing::contentProblems(wordKeys,
                                            [&](const std::string& k) {
                                                const MagicWordsRead r = readMagicWords(words, k);
                                                // Has to come before the words are read, since a
                                                // refused key has no entry.
                                                if (!r.entry) return r.problem;
                                                for (size_t i = 0; i < 3; ++i) {
                                                    const std::string& w = r.entry->words[i];
                                                    // The blank counts as a character: "c_t" has length
                                                    // 3 and passes, while a word of six would be
                                                    // reported.
                                                    if (w.size() < 3 || w.size() > 5)
                                                        return "\"" + w + "\" does not fit over its pot";
                                                }
                                                return std::string();
                                            }),
              "");
}
