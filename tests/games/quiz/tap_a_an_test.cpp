// Choosing a or an: the right boxes of every set, wrong taps, a ticked box
// tapped again, the end running once, and a set outside 1..4.

#include "games/quiz/tap_a_an_1.h"
#include "tests/games/quiz/quiz_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/testing/harness.h"

using namespace engine;
using namespace quiz;

namespace {
class ArticleTest : public QuizTest {
protected:
    tap_a_an_1* open(int set) { return dynamic_cast<tap_a_an_1*>(run(tap_a_an_1::createScene(set))); }
    static void tapBox(tap_a_an_1* s, int box) {
        InputHarness::tapNow(s->articleLabels[static_cast<size_t>(box)]->getPosition());
    }
};
} // namespace

TEST_F(ArticleTest, EverySetIsWonOnItsFixedRightBoxes) {
    for (int set = 1; set <= kArticleSets; ++set) {
        SCOPED_TRACE(set);
        SetUp();
        tap_a_an_1* s = open(set);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(Harness::runningSceneName(), "tap_a_an_1");
        EXPECT_FALSE(star_article->mascotFigure->isVisible());
        EXPECT_EQ(effectCount("(47) Help Pelkon select the right answers.ogg"), 1);
        advanceTo(1.1);
        // The boxes of each word hold its two articles; the right one is "an" before a vowel sound.
        const ArticleSet* words = articleWords(set);
        for (int w = 0; w < kArticleWords; ++w) {
            const std::string right = s->articleLabels[static_cast<size_t>(kRightArticleBox[static_cast<size_t>(w)])]->getString();
            const char first = words->words[static_cast<size_t>(w)].word[0];
            const bool vowel = std::string("AEIOU").find(first) != std::string::npos;
            EXPECT_EQ(right, vowel ? "an" : "a") << words->words[static_cast<size_t>(w)].word;
        }
        // Every wrong box counts, however often.
        int errors = 0;
        for (int box : {1, 3, 5, 6, 1}) {
            tapBox(s, box);
            EXPECT_EQ(_errors, ++errors);
        }
        EXPECT_EQ(effectCount("girl-oops-try-again.ogg"), 5);
        // A tap between boxes or on a picture does nothing.
        InputHarness::tapNow(s->buttons[0]->getPosition() + Vec2(0, -28));
        InputHarness::tapNow(s->pictures[0]->getPosition());
        EXPECT_EQ(effectCount("save_sfx.ogg"), 5);
        for (int w = 0; w < 3; ++w) {
            tapBox(s, kRightArticleBox[static_cast<size_t>(w)]);
            EXPECT_TRUE(s->ticks[static_cast<size_t>(w)]->isVisible());
        }
        EXPECT_EQ(s->rightAnswers, 3);
        // A ticked box only pulses.
        tapBox(s, 0);
        EXPECT_EQ(effectCount("save_sfx.ogg"), 9);
        EXPECT_EQ(s->rightAnswers, 3);
        EXPECT_EQ(_errors, 5);
        EXPECT_FALSE(s->ticks[3]->isVisible());
        tapBox(s, 7);
        EXPECT_EQ(s->rightAnswers, 50);
        EXPECT_EQ(effectCount("Thank_You.ogg"), 1);
        EXPECT_TRUE(star_article->isScheduled("start_screen"));
        tapBox(s, 7);
        tapBox(s, 0);
        EXPECT_EQ(effectCount("Thank_You.ogg"), 1);
        EXPECT_EQ(s->rightAnswers, 50);
    }
}

TEST_F(ArticleTest, AnotherSetShowsAnEmptySheet) {
    clearLoggedLines();
    tap_a_an_1* s = open(5);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(logContains("no word set 5"));
    EXPECT_EQ(s->articleLabels[0], nullptr);
    ASSERT_NE(s->background, nullptr);
    advanceTo(1.1);
    InputHarness::tapNow({96, 376});
    EXPECT_EQ(_errors, 0);
}
