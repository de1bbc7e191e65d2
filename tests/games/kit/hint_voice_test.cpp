/*
 * Plays a repeating hint on the virtual clock and counts how often its voice file reached the
 * audio engine. One test ends the hint in four ways and checks that no further voice follows; the
 * other covers a separate first delay and a game without an overlay. The hint and the overlay meet
 * through the global pointer below, which start() receives before attachOverlay() fills it.
 */
#include "games/kit/hint_voice.h"
#include "games/kit/overlay.h"

#include "tests/games/kit/kit_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/screen/voices.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

StarCount* o_hintGameStar = nullptr;

class RepeatingHintTest : public KitTest {
protected:
    void TearDown() override {
        KitTest::TearDown();
        o_hintGameStar = nullptr;
    }
    // Counts since the last clearCalls(), so a test that opens a second game has to clear the
    // calls first.
    [[nodiscard]] static int hintsPlayed() {
        int n = 0;
        for (const AudioCall& c : AudioEngine::getInstance().calls()) n += c.file == "Find the toys.ogg" ? 1 : 0;
        return n;
    }
};

TEST_F(RepeatingHintTest, RepeatsUntilItsGameEnds) {
    struct Case {
        const char* what;
        std::function<void(kit::RepeatingHint&)> end; // at 13 s
        bool leaves;
    } cases[] = {
        {"the game is won", [](kit::RepeatingHint& h) { h.stop(); }, false},
        {"Done", [](kit::RepeatingHint&) { o_hintGameStar->doneAction(); }, false},
        {"the game calls the level complete", [](kit::RepeatingHint&) { o_hintGameStar->call_level_complete(); }, false},
        {"the scene is left", [](kit::RepeatingHint&) { runGame("next_screen"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game = runGame("kit_game");
        AudioEngine::getInstance().clearCalls();
        kit::RepeatingHint hint; // a member of the game layer in a game
        hint.start(game, o_hintGameStar, "Ponics", 6, [] { kit::playOnce("Find the toys.ogg"); });
        ASSERT_NE(kit::attachOverlay(game, o_hintGameStar), nullptr) << "the overlay may come after the hint";
        Harness::advance(5.9);
        EXPECT_EQ(hintsPlayed(), 0);
        Harness::advance(0.2);
        EXPECT_EQ(hintsPlayed(), 1) << "first after one interval";
        // The clock now stands at 13.0 s: voices came at 6 and 12, the next would be due at 18.
        // The 30 s after the end would therefore hold five more if the hint went on.
        Harness::advance(6.9);
        EXPECT_EQ(hintsPlayed(), 2);
        c.end(hint);
        Harness::advance(30);
        EXPECT_EQ(hintsPlayed(), 2) << "none after the end, none under the result screen";
        if (!c.leaves) {
            EXPECT_FALSE(hint.running());
        }
    }
}

TEST_F(RepeatingHintTest, AFirstDelayAndAGameWithoutOverlay) {
    kit::RepeatingHint hint;
    hint.start(game, o_hintGameStar, "hint", 10, [] { kit::playOnce("Find the toys.ogg"); }, 1.5f);
    EXPECT_TRUE(hint.running());
    Harness::advance(1.6);
    EXPECT_EQ(hintsPlayed(), 1);
    // With a first delay of 1.5 and an interval of 10 the second voice falls at 11.5; the clock is
    // at 11.6.
    Harness::advance(10);
    EXPECT_EQ(hintsPlayed(), 2);
    hint.stop();
    EXPECT_FALSE(hint.running());
    hint.stop(); // twice is harmless
}

} // namespace
