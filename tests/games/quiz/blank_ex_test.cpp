// Fill-in-the-blank sentences: the question table, the card order, the blank
// centres measured on the rendered sentence, drops, the chained run.

#include "games/quiz/blank_ex.h"
#include "tests/games/quiz/quiz_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"

#include <cstring>
#include <string>

using namespace engine;
using namespace quiz;

namespace {

// The tests leave open which of these voices plays and count the three together, so
// effectCount(kWrong) gives the number of voiced wrong drops.
const std::vector<const char*> kWrong = {"No.ogg", "ohono.ogg", "wrong_ans123.ogg"};

class BlankExTest : public QuizTest {
protected:
    blank_ex* open(int question, int time = 1, int runs = 1) {
        return dynamic_cast<blank_ex*>(run(blank_ex::createScene(question, time, runs)));
    }
    // A chained run replaces the scene after a question, so the pointer from open no longer shows
    // the current one. This fetches it from the director, or gives null when there is no scene or
    // no child.
    static blank_ex* running() {
        Scene* s = Director::getInstance()->getRunningScene();
        return s && s->getChildrenCount() ? dynamic_cast<blank_ex*>(s->getChildren().front()) : nullptr;
    }
    // Drags card `card` (1..4) to `to`.
    static void dropAt(blank_ex* s, int card, Vec2 to) {
        InputHarness::dragNow({s->cards[static_cast<size_t>(card - 1)]->getPosition(), to});
    }
    // Cards and blanks are numbered from 1, the vectors from 0. Card n is the right answer for
    // blank n, wherever the rotated order places it.
    static void dropOnBlank(blank_ex* s, int card, int blank) {
        dropAt(s, card, s->markers[static_cast<size_t>(blank - 1)]->getPosition());
    }
};

} // namespace

// The numbers sit at the edges of the table's gaps: 24 and 29 exist on either side of a hole, 142
// is missing, and 192 is the last row. A lookup in a hole must return null rather than a
// neighbouring row, and a found row must carry the number asked for.
TEST_F(BlankExTest, LookupsFindRowsOnlyWhereTheTableHasThem) {
    struct Case {
        int number;
        bool found;
    } cases[] = {{0, false},   {24, true},   {25, false},  {28, false},  {29, true},
                 {141, true},  {142, false}, {143, true},  {192, true},  {193, false}};
    for (const Case& c : cases) {
        const BlankQuestion* row = blankQuestion(c.number);
        EXPECT_EQ(row != nullptr, c.found) << c.number;
        if (row) {
            EXPECT_EQ(row->number, c.number);
        }
    }
    const BlankQuestion* r170 = blankQuestion(170);
    ASSERT_NE(r170, nullptr);
    EXPECT_STREQ(r170->sentence, "....ख");
    EXPECT_STREQ(r170->cards[0], "ई");
    EXPECT_STREQ(r170->cards[1], "उ");
    EXPECT_STREQ(r170->cards[2], "ए");
    EXPECT_STREQ(r170->cards[3], "ओ");
    EXPECT_EQ(r170->blanks, 1);
    // The two chosen cards differ from their rows' other cards.
    for (int n : {101, 136}) {
        const BlankQuestion* r = blankQuestion(n);
        for (int i = 0; i < 4; ++i)
            if (i != 2) {
                EXPECT_STRNE(r->cards[2], r->cards[static_cast<size_t>(i)]) << n;
            }
    }
}

TEST_F(BlankExTest, CardOrderRotatesAndCardSizeFollowsTheNumber) {
    struct Case {
        int r;
        std::array<int, 4> order;
    } cases[] = {{1, {1, 2, 3, 4}}, {2, {4, 1, 2, 3}}, {3, {3, 4, 1, 2}}, {4, {2, 3, 4, 1}}};
    // Each step of r moves the last card to the front: 1 gives 1 2 3 4, 2 gives 4 1 2 3, 3 gives 3
    // 4 1 2.
    for (const Case& c : cases) EXPECT_EQ(blankCardOrder(c.r), c.order) << c.r;

    RandomSources::shared().queueInts({3});
    blank_ex* s = open(86);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->order, (std::array<int, 4>{3, 4, 1, 2}));
    EXPECT_FLOAT_EQ(s->cardHomes[2].x, 191); // card 3 stands leftmost
    EXPECT_FLOAT_EQ(s->cards[0]->getFontSize(), 50);
    // The fixture is set up again before a second scene is opened in the same test. The font size
    // changes between questions 86 and 87.
    SetUp();
    EXPECT_FLOAT_EQ(open(87)->cards[0]->getFontSize(), 80);
}

TEST_F(BlankExTest, BlankCentres) {
    struct Case {
        int number;
        std::array<Vec2, 2> centres;
    } given[] = {{63, {{{647, 546}}}}, {123, {{{432, 553}, {540, 553}}}}, {80, {{{445, 568}, {454, 527}}}},
                 {81, {{{434, 589}, {422, 509}}}}};
    for (const Case& c : given) {
        const auto got = blankCentres(*blankQuestion(c.number));
        for (int k = 0; k < blankQuestion(c.number)->blanks; ++k)
            EXPECT_EQ(got[static_cast<size_t>(k)], c.centres[static_cast<size_t>(k)]) << c.number;
    }
    // Rows 80 and 81 put their second blank on another line.
    EXPECT_NE(blankCentres(*blankQuestion(80))[0].y, blankCentres(*blankQuestion(80))[1].y);

    // Every measured centre lies inside its dots as the sentence label draws them.
    for (int n = 1; n <= kLastBlankQuestion; ++n) {
        const BlankQuestion* row = blankQuestion(n);
        if (!row || row->centresGiven) continue;
        SCOPED_TRACE(n);
        Label* label = Label::createWithTTF(row->sentence, "GROBOLD.ttf", static_cast<float>(row->fontSize));
        // The sentence is centred on x = 509, and letter rectangles count from the label's left
        // edge. A label 400 wide starts at 309, so a letter at 100..140 stands at 409..449.
        const float left = 509 - label->getContentSize().width / 2;
        const auto centres = blankCentres(*row);
        // The dot runs, by code point (every sentence with a measured blank is one line).
        std::vector<std::pair<size_t, size_t>> runs;
        std::u32string cps;
        for (size_t i = 0; row->sentence[i];) {
            const auto c = static_cast<unsigned char>(row->sentence[i]);
            const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            // Letters are looked up by code point, not by byte, so one UTF-8 sequence adds one
            // element. Non-ASCII characters become 0x100, which cannot be taken for a dot; their
            // real value is not needed. For "....ख" the loop reads 7 bytes and stores 5 elements.
            cps.push_back(len == 1 ? c : 0x100);
            i += len;
        }
        for (size_t i = 0; i < cps.size();) {
            size_t j = i;
            while (j < cps.size() && cps[j] == '.') ++j;
            // Four or more dots make a blank; a shorter run is skipped as punctuation. "....ख"
            // gives i = 0 and j = 4, so the run 0..3 is kept.
            if (j - i >= 4) runs.emplace_back(i, j - 1);
            // Where no dot stands at i, j equals i, and the loop would never end without the step
            // to i + 1.
            i = j > i ? j : i + 1;
        }
        ASSERT_EQ(runs.size(), static_cast<size_t>(row->blanks));
        for (size_t k = 0; k < runs.size(); ++k) {
            const float from = left + label->getLetterRect(runs[k].first).getMinX();
            const float to = left + label->getLetterRect(runs[k].second).getMaxX();
            EXPECT_GT(centres[k].x, from);
            EXPECT_LT(centres[k].x, to);
            EXPECT_GE(centres[k].y, 509);
            EXPECT_LE(centres[k].y, 589);
        }
    }
}

TEST_F(BlankExTest, Drops) {
    blank_ex* s = open(123);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->blankCount, 2);
    // Before 2.0 s touches do nothing; the hand shows from 1.9 s.
    advanceTo(1.95);
    ASSERT_NE(s->hand, nullptr);
    const Vec2 home1 = s->cardHomes[0];
    dropOnBlank(s, 3, 1);
    EXPECT_EQ(_errors, 0);
    EXPECT_EQ(effectCount(kWrong), 0);
    advanceTo(2.1);
    // A wrong card on a blank: one error, home; beside every blank: a voice only.
    dropOnBlank(s, 3, 1);
    EXPECT_EQ(_errors, 1);
    dropOnBlank(s, 2, 1); // card 2 belongs on blank 2
    EXPECT_EQ(_errors, 2);
    dropAt(s, 4, {900, 400});
    EXPECT_EQ(_errors, 2);
    EXPECT_EQ(effectCount(kWrong), 3);
    advanceTo(2.8);
    EXPECT_EQ(s->cards[3]->getPosition(), s->cardHomes[3]);
    // A cancelled drag: home, no voice, no error.
    InputHarness::pressNow(0, home1);
    InputHarness::moveNow(0, {500, 300});
    InputHarness::cancelNow(0, {500, 300});
    EXPECT_EQ(s->cards[0]->getPosition(), home1);
    EXPECT_EQ(effectCount(kWrong), 3);
    // 0 stands for no selected card, which works because cards count from 1.
    EXPECT_EQ(s->selected, 0);
    // Both right under 1 s apart: one chain step, 1.0 s after the second.
    dropOnBlank(s, 1, 1);
    EXPECT_EQ(s->cards[0]->getOpacity(), 254);
    EXPECT_EQ(s->cards[0]->getLocalZOrder(), 5); // under the overlay's result screen
    EXPECT_EQ(s->filled, 1);
    advanceTo(3.3);
    dropOnBlank(s, 2, 2);
    EXPECT_EQ(s->filled, 2);
    // The right drops fall at 2.8 s and 3.3 s. A step for the first alone would have come at 3.8
    // s, but the second drop takes its place, so nothing has ended at 4.2 s and the chain moves on
    // at 4.3 s.
    advanceTo(4.2);
    EXPECT_FALSE(star_blank->isScheduled("start_screen"));
    EXPECT_TRUE(s->isScheduled("boyAnimation")); // no first-blank step ran
    advanceTo(4.4);
    EXPECT_TRUE(star_blank->isScheduled("start_screen")); // the run of one ends
}

TEST_F(BlankExTest, OverlappingMarkersAndQuestionsWithoutRows) {
    // Where the two markers overlap blank 1 decides: card 1 is right there.
    blank_ex* s = open(20);
    ASSERT_NE(s, nullptr);
    advanceTo(2.1);
    // If the markers stopped overlapping, the midpoint would no longer test the tie, so both boxes
    // are checked before the drop. The card then snaps to the centre of blank 1, not to the point
    // where it was let go.
    const Vec2 between = (s->markers[0]->getPosition() + s->markers[1]->getPosition()) * 0.5f;
    ASSERT_TRUE(s->markers[0]->getBoundingBox().containsPoint(between));
    ASSERT_TRUE(s->markers[1]->getBoundingBox().containsPoint(between));
    dropAt(s, 1, between);
    EXPECT_EQ(s->cards[0]->getOpacity(), 254);
    EXPECT_EQ(s->cards[0]->getPosition(), s->markers[0]->getPosition());

    for (int n : {25, 142, 0, 193}) {
        SCOPED_TRACE(n);
        SetUp();
        // A number in a gap or outside the table still gives a scene, but one with no blanks,
        // empty cards and no hand, even past the 1.9 s at which the hand would show.
        blank_ex* none = open(n);
        ASSERT_NE(none, nullptr);
        EXPECT_EQ(none->blankCount, 0);
        EXPECT_EQ(none->cards[0]->getString(), "");
        advanceTo(2.5);
        EXPECT_EQ(none->hand, nullptr);
    }
}

TEST_F(BlankExTest, ARunPlaysConsecutiveQuestionsAndEndsAfterTheLast) {
    struct Case {
        int first, length, last;
    } cases[] = {{48, 15, 62}, {190, 5, 192}};
    // A run covers first to first + length - 1, cut at the last row: 48 with 15 ends at 62, while
    // 190 with 5 would reach 194 but stops at 192.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        SetUp();
        open(c.first, 1, c.length);
        for (int n = c.first; n <= c.last; ++n) {
            blank_ex* s = running();
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(blank_whichgame, n);
            // The times below count from the start of the current question, so the start mark has
            // to move along with the chain.
            startedAt = Harness::now();
            advanceTo(2.1);
            ASSERT_NE(s->hand, nullptr);
            EXPECT_EQ(s->hand->getLocalZOrder(), n == c.first ? 500 : -1000);
            // The blanks are filled at the same moment, so the chain step comes 1.0 s later, at
            // 3.1 s, and by 3.2 s the next question is running.
            for (int k = 1; k <= s->blankCount; ++k) dropOnBlank(s, k, k);
            advanceTo(3.2);
        }
        EXPECT_EQ(blank_whichgame, c.last);
        EXPECT_TRUE(star_blank->isScheduled("start_screen"));
    }
}
