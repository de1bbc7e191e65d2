// Concept words on pictures: the pair table's tags and counting layouts, the
// apple markers, drops, the chained run and a cancelled drag.

#include "games/quiz/select_answer.h"
#include "tests/games/quiz/quiz_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/testing/harness.h"

#include <set>

using namespace engine;
using namespace quiz;

namespace {

constexpr double kFrame = 1.0 / 60;
const std::vector<const char*> kWrong = {"No.ogg", "ohono.ogg", "wrong_ans123.ogg"};

class SelectAnswerTest : public QuizTest {
protected:
    select_answer* open(int game, int time = 1, int runs = 1) {
        return dynamic_cast<select_answer*>(run(select_answer::createScene(game, time, runs)));
    }
    static select_answer* running() {
        Scene* s = Director::getInstance()->getRunningScene();
        return s && s->getChildrenCount() ? dynamic_cast<select_answer*>(s->getChildren().front()) : nullptr;
    }
    // Drags word card `word` (0 or 1) onto target panel `side` (0 or 1).
    static void dropOn(select_answer* s, int word, int side) {
        InputHarness::dragNow({s->cards[static_cast<size_t>(word)]->getPosition(),
                               s->targets[static_cast<size_t>(side)]->getPosition()});
    }
    // The panel (0 or 1) where word card `word` belongs.
    static int panelFor(const select_answer* s, int word) { return panelOfWord(*s->row, word + 1) - 1; }
};

} // namespace

TEST_F(SelectAnswerTest, TagsPairWordsWithPanels) {
    struct Case {
        int game;
        int panelOfWord1, panelOfWord2;
    } cases[] = {{1, 1, 2}, {2, 2, 1}, {6, 2, 1}, {59, 1, 2}, {65, 2, 1}, {40, 1, 2}};
    for (const Case& c : cases) {
        const ConceptPair& row = conceptPairs()[static_cast<size_t>(c.game - 1)];
        EXPECT_EQ(panelOfWord(row, 1), c.panelOfWord1) << c.game;
        EXPECT_EQ(panelOfWord(row, 2), c.panelOfWord2) << c.game;
    }
    // Row 65: "Many" on the left panel under the three umbrellas, "One" on the right.
    const ConceptPair& r65 = conceptPairs()[64];
    EXPECT_STREQ(r65.word2, "Many");
    EXPECT_EQ(panelOfWord(r65, 2), 1);
    // Row 40: "Left" left, the right cat turned by half a turn.
    select_answer* s = open(40);
    ASSERT_NE(s, nullptr);
    advanceTo(3.5);
    EXPECT_FLOAT_EQ(s->pictures[1]->getScaleX(), -0.6f);
    EXPECT_FLOAT_EQ(s->pictures[1]->getScaleY(), -0.6f);
    EXPECT_EQ(s->cards[0]->getString(), "Left");
    EXPECT_EQ(panelFor(s, 0), 0);
}

TEST_F(SelectAnswerTest, CountingGroupsStandAboveThePanelOfTheirWord) {
    const std::set<std::string> plural = {"More", "Many", "Plural"};
    int kindTwo = 0;
    for (size_t i = 0; i < conceptPairs().size(); ++i) {
        const ConceptPair& r = conceptPairs()[i];
        if (r.kind != 2) continue;
        ++kindTwo;
        SCOPED_TRACE(i + 1);
        const std::vector<Vec2>* groups[2] = {&r.copies1, &r.copies2};
        ASSERT_FALSE(r.copies1.empty());
        ASSERT_FALSE(r.copies2.empty());
        for (int s = 0; s < 2; ++s) {
            // All of a group on one half, within the bounds.
            const bool left = (*groups[s])[0].x < 512;
            for (Vec2 p : *groups[s]) {
                EXPECT_GE(p.y, 325.1f);
                EXPECT_LE(p.y, 542);
                EXPECT_GE(p.x, left ? 228.47f : 591.87f);
                EXPECT_LE(p.x, left ? 497.03f : 767);
            }
            // The panel under it holds the word the group fits.
            const int panel = left ? 1 : 2;
            const char* word = panelOfWord(r, 1) == panel ? r.word1 : r.word2;
            const bool larger = groups[s]->size() > groups[1 - s]->size();
            EXPECT_EQ(plural.count(word) == 1, larger) << word;
        }
    }
    EXPECT_EQ(kindTwo, 24);
    EXPECT_EQ(conceptPairs()[56].copies1.size(), 13u);
    EXPECT_EQ(conceptPairs()[82].copies2, conceptPairs()[55].copies2); // rows 83 and 56 share a layout
}

TEST_F(SelectAnswerTest, AppleMarkersGoUnderLessAndMore) {
    for (int game = 56; game <= 62; ++game) {
        SCOPED_TRACE(game);
        SetUp();
        select_answer* s = open(game);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->lessMarker, nullptr);
        auto cardOf = [&](const char* word) -> Label* {
            for (Label* c : s->cards)
                if (c->getString() == word) return c;
            return nullptr;
        };
        Label* less = cardOf("Less");
        Label* more = cardOf("More");
        if (game == 62) {
            EXPECT_EQ(s->lessMarker->getPosition(), Vec2(145263, 145263));
            EXPECT_EQ(s->moreMarker->getPosition(), Vec2(145263, 145263));
            continue;
        }
        ASSERT_TRUE(less && more);
        EXPECT_EQ(s->lessMarker->getFileName(), "Apple2.png");
        EXPECT_EQ(s->lessMarker->getPosition(), Vec2(less->getPositionX(), less->getPositionY() - 43));
        EXPECT_EQ(s->moreMarker->getPosition(), Vec2(more->getPositionX(), more->getPositionY() - 43));
        // The single pictures wait far off, keeping their tags.
        EXPECT_EQ(s->pictures[0]->getPosition(), Vec2(124356, 123456));
        EXPECT_EQ(s->pictures[0]->getTag(), s->row->pictureTags[0]);
    }
}

TEST_F(SelectAnswerTest, Drops) {
    select_answer* s = open(5, 1, 1);
    ASSERT_NE(s, nullptr);
    advanceTo(3.5);
    // Pressed and released in place: wrong, the card stays home.
    const Vec2 home = s->cards[0]->getPosition();
    InputHarness::tapNow(home);
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(effectCount(kWrong), 1);
    EXPECT_EQ(s->cards[0]->getPosition(), home);
    // On the other picture's panel: wrong.
    dropOn(s, 0, 1 - panelFor(s, 0));
    EXPECT_EQ(_errors, 2);
    EXPECT_EQ(s->cards[0]->getPosition(), home);
    // A cancelled drag goes home with no voice and no error.
    InputHarness::pressNow(0, home);
    InputHarness::moveNow(0, {500, 300});
    InputHarness::cancelNow(0, {500, 300});
    EXPECT_EQ(s->cards[0]->getPosition(), home);
    EXPECT_EQ(_errors, 2);
    EXPECT_EQ(effectCount(kWrong), 2);
    // Both right, 0.5 s apart: one chain step 1.0 s after the second.
    dropOn(s, 0, panelFor(s, 0));
    EXPECT_EQ(s->cards[0]->getOpacity(), 254);
    advanceTo(4.0);
    dropOn(s, 1, panelFor(s, 1));
    advanceTo(4.9);
    EXPECT_FALSE(concept_star->isScheduled("start_screen"));
    advanceTo(5.0 + 2 * kFrame);
    EXPECT_TRUE(concept_star->isScheduled("start_screen"));
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 2);
    // A placed card is never picked up again.
    const Vec2 placed = s->cards[0]->getPosition();
    InputHarness::dragNow({placed, {100, 100}});
    EXPECT_EQ(s->cards[0]->getPosition(), placed);
}

TEST_F(SelectAnswerTest, ARunPlaysConsecutiveGames) {
    open(5, 1, 6);
    for (int game = 5; game <= 10; ++game) {
        SCOPED_TRACE(game);
        select_answer* s = running();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(concept_whichgame, game);
        startedAt = Harness::now();
        advanceTo(3.5);
        dropOn(s, 0, panelFor(s, 0));
        dropOn(s, 1, panelFor(s, 1));
        advanceTo(4.6);
    }
    EXPECT_EQ(concept_whichgame, 10);
    EXPECT_TRUE(concept_star->isScheduled("start_screen"));

    // Outside the table: the board alone, logged; a run would not leave the table.
    SetUp();
    select_answer* none = open(104);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->cards[0], nullptr);
    SetUp();
    select_answer* last = open(103, 1, 3);
    advanceTo(3.5);
    dropOn(last, 0, panelFor(last, 0));
    dropOn(last, 1, panelFor(last, 1));
    advanceTo(4.6);
    EXPECT_EQ(running(), last);
    EXPECT_TRUE(concept_star->isScheduled("start_screen"));
}
