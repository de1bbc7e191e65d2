// The quiz kit: layout scale, voices, the shuffle and its sources,
// and both kinds of chained runs.

#include "games/quiz/common/quiz_kit.h"
#include "tests/games/quiz/quiz_fixture.h"

#include "core/overlay/StarCount.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"

#include <array>

using namespace engine;
using namespace quiz;

namespace {
// At file scope because recordGame is a free function with nowhere else to leave its arguments.
// Each case clears it before chaining.
std::vector<std::array<int, 3>> g_created;
// Stands in for the scene factory of a run: it notes the arguments it was called with and names
// the scene after the game, so a case can check both the request and what ends up running.
Scene* recordGame(int whichgame, int time, int nooftimes) {
    g_created.push_back({whichgame, time, nooftimes});
    Scene* s = Scene::create();
    s->setName("game " + std::to_string(whichgame));
    return s;
}
} // namespace

class QuizKitTest : public QuizTest {};

TEST_F(QuizKitTest, LayoutScale) {
    // The scales are relative to 1024 by 768: 1536 by 768 gives 1536 / 1024 = 1.5 across and 1
    // down, mean (1.5 + 1) / 2 = 1.25. The portrait window is the exception and stays at 1 instead
    // of 0.75 and 1.33.
    struct Case {
        Size window;
        float sx, sy, mean;
    } cases[] = {{{1024, 768}, 1, 1, 1}, {{2048, 1536}, 2, 2, 2}, {{768, 1024}, 1, 1, 1}, {{1536, 768}, 1.5f, 1, 1.25f}};
    for (const Case& c : cases) {
        Director::getInstance()->overrideWinSize(c.window);
        const LayoutScale s = layout();
        EXPECT_FLOAT_EQ(s.sx, c.sx);
        EXPECT_FLOAT_EQ(s.sy, c.sy);
        EXPECT_FLOAT_EQ(s.mean(), c.mean);
    }
    // The override would otherwise stay at the last case's window.
    Director::getInstance()->overrideWinSize({});
}

TEST_F(QuizKitTest, VoicesDrawUniformlyAndMayStopEffectsFirst) {
    // `draw` is the number handed to the voice picker, `low` and `high` the range it must ask for:
    // 1 to 7 for the long praise, 1 to 3 for the other two.
    struct Case {
        const char* (*play)(Effects);
        Effects effects;
        int draw;
        const char* expected;
        double low, high;
    } cases[] = {
        {playPraise, Effects::StopFirst, 7, "owsome.ogg", 1, 7},
        {playPraise, Effects::Keep, 4, "amzing.ogg", 1, 7},
        {playShortPraise, Effects::Keep, 3, "Well_Done.ogg", 1, 3},
        {playShortPraise, Effects::StopFirst, 1, "perfect.ogg", 1, 3},
        {playWrong, Effects::Keep, 2, "ohono.ogg", 1, 3},
        {playWrong, Effects::StopFirst, 3, "wrong_ans123.ogg", 1, 3},
    };
    RandomSources& rnd = RandomSources::shared();
    for (const Case& c : cases) {
        AudioEngine::getInstance().clearCalls();
        // Both records are emptied for each case, so the exact sizes checked below belong to a
        // single voice.
        rnd.clearDraws();
        rnd.queueInts({c.draw});
        EXPECT_STREQ(c.play(c.effects), c.expected);
        ASSERT_EQ(rnd.draws().size(), 1u);
        EXPECT_EQ(rnd.draws()[0].low, c.low);
        EXPECT_EQ(rnd.draws()[0].high, c.high);
        const auto& calls = AudioEngine::getInstance().calls();
        // StopFirst leaves two calls, the stop and then the voice. In the other order the stop
        // would cut off the voice just started.
        ASSERT_EQ(calls.size(), c.effects == Effects::StopFirst ? 2u : 1u) << c.expected;
        if (c.effects == Effects::StopFirst) {
            EXPECT_EQ(calls.front().op, AudioCall::Op::StopAllEffects);
        }
        EXPECT_EQ(calls.back().file, c.expected);
    }
}

TEST_F(QuizKitTest, ShuffleSwapsFromTheTopWithItsSource) {
    RandomSources& rnd = RandomSources::shared();
    // n = 4: r 5 swaps 3 and 1; n = 3: r 7 swaps 2 and 1; n = 2: r 2 swaps 1 and 0.
    const std::array<int, 4> expected = {2, 0, 3, 1};
    // Each raw value is reduced modulo n: 5 % 4 = 1, 7 % 3 = 1, 2 % 2 = 0. The array goes 0 1 2 3,
    // then 0 3 2 1, then 0 2 3 1, then 2 0 3 1.
    rnd.queueRaw32({5, 7, 2});
    std::array<int, 4> a = {0, 1, 2, 3};
    randomize(a.data(), 4, ShuffleSource::System32);
    EXPECT_EQ(a, expected);

    int timeReads = 0;
    // The source counts its own reads, so the check below shows that one shuffle reads the time
    // once, not once per swap. The queued values still decide the order.
    rnd.setTimeSource([&] { return int64_t{++timeReads}; });
    rnd.queueRand48({5, 7, 2});
    std::array<int, 4> b = {0, 1, 2, 3};
    randomize(b.data(), 4, ShuffleSource::TimeSeeded48);
    EXPECT_EQ(b, expected);
    EXPECT_EQ(timeReads, 1);

    // The same second gives the same order.
    rnd.setTimeSource([] { return int64_t{1000}; });
    // Nothing is queued here, so the order comes from the seed. The second call has to seed again;
    // if it went on with the first call's sequence, the two orders could differ.
    std::array<int, 8> c1 = {0, 1, 2, 3, 4, 5, 6, 7}, c2 = c1;
    randomize(c1.data(), 8, ShuffleSource::TimeSeeded48);
    randomize(c2.data(), 8, ShuffleSource::TimeSeeded48);
    EXPECT_EQ(c1, c2);

    // Nothing to shuffle: no draw.
    rnd.clearDraws();
    // One element and a null array both return before a draw, so such a call does not shift the
    // sequence for whatever draws next.
    int one = 9;
    randomize(&one, 1, ShuffleSource::System32);
    randomize(nullptr, 4, ShuffleSource::System32);
    EXPECT_TRUE(rnd.draws().empty());
}

TEST_F(QuizKitTest, RunByGameNumber) {
    // A run ends when `time` has reached `nooftimes` or when the next game would pass `lastGame`.
    // In the last row one play of three is done, but 35 is already the last game, so it ends
    // early.
    struct Case {
        int whichgame, time, nooftimes, lastGame;
        ChainResult result;
        std::array<int, 3> next; // the created game (when NextScene)
    } cases[] = {
        {13, 1, 4, 35, ChainResult::NextScene, {14, 2, 4}},
        {15, 3, 4, 35, ChainResult::NextScene, {16, 4, 4}},
        {16, 4, 4, 35, ChainResult::Ended, {}},
        {13, 1, 1, 35, ChainResult::Ended, {}},
        {35, 1, 3, 35, ChainResult::Ended, {}}, // would leave the table
    };
    for (const Case& c : cases) {
        Scene* scene = Scene::create();
        StarCount* overlay = StarCount::create();
        scene->addChild(overlay);
        run(scene);
        // Cleared after run(), so what is checked below comes from the chaining call and the one
        // step after it.
        g_created.clear();
        AudioEngine::getInstance().clearCalls();
        // Copies, because chainByGameNumber advances its arguments in place; the table row keeps
        // the old values to compare with.
        int whichgame = c.whichgame, time = c.time;
        EXPECT_EQ(chainByGameNumber(whichgame, time, c.nooftimes, c.lastGame, recordGame, overlay), c.result);
        // The replacement scene is looked up by name after a frame has passed, not straight after
        // the call.
        Harness::step(1);
        if (c.result == ChainResult::NextScene) {
            ASSERT_EQ(g_created.size(), 1u);
            EXPECT_EQ(g_created[0], c.next);
            EXPECT_EQ(whichgame, c.next[0]);
            EXPECT_EQ(time, c.next[1]);
            EXPECT_EQ(Harness::runningSceneName(), "game " + std::to_string(c.next[0]));
        } else {
            EXPECT_TRUE(g_created.empty());
            EXPECT_EQ(whichgame, c.whichgame);
            // call_level_complete and full_paticle(0): two claps, the result on its way.
            EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 2);
            EXPECT_TRUE(overlay->isScheduled("start_screen"));
        }
    }
}

TEST_F(QuizKitTest, RunByKeyList) {
    KeyListRun<3> run3;
    const std::string five[] = {"a", "b", "c", "d", "e"};
    EXPECT_FALSE(run3.store(five, 0, 5)); // cut to the room
    EXPECT_EQ(run3.count, 3);
    EXPECT_EQ(run3.keys[2], "c");
    // Source and destination are the same array here, so store() must not clear or overwrite keys
    // it has yet to read.
    EXPECT_TRUE(run3.store(run3.keys.data(), 1, 2)); // its own array
    EXPECT_EQ(run3.count, 2);
    EXPECT_EQ(run3.current(), "b");
    // Index 2 equals the count, one past the last key, though the array itself has room for three.
    // current() goes by the count, not by the room.
    run3.index = 2;
    EXPECT_EQ(run3.current(), "");
    EXPECT_TRUE(run3.store(nullptr, 0, 0));
    EXPECT_EQ(run3.current(), "");

    Scene* first = Scene::create();
    Node* owner = Node::create();
    first->addChild(owner);
    run(first);
    int index = 0;
    int made = 0;
    // Reads `index` when it is called, not when it is handed over, so the scene's name shows
    // whether the index had already moved on.
    auto make = [&] {
        ++made;
        Scene* s = Scene::create();
        s->setName("entry " + std::to_string(index));
        return s;
    };
    // The index moves at once, but the scene is made only after the 0.5 s delay: none at 0.45 s,
    // one at 0.55 s. The margins on both sides allow for whole frames.
    EXPECT_EQ(chainByKeyList(owner, 0.5f, index, 2, make), ChainResult::NextScene);
    EXPECT_EQ(index, 1);
    advanceTo(0.45);
    EXPECT_EQ(made, 0);
    advanceTo(0.55);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Harness::runningSceneName(), "entry 1");
    EXPECT_EQ(chainByKeyList(owner, 0.5f, index, 2, make), ChainResult::Ended);
    // The index also moves on the call that ends the run: 2 is one past the last of the two
    // entries.
    EXPECT_EQ(index, 2);
}
