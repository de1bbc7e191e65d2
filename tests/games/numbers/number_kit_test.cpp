// The number games' kit: layout scale, shuffle, voice pickers, the hint hand
// and what the content reader says about content that does not fit.

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"
#include "games/numbers/common/content_reader.h"
#include "games/numbers/common/number_hint_hand.h"
#include "games/numbers/common/number_layout.h"
#include "games/numbers/common/number_voices.h"
#include "games/numbers/common/shuffle.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

using namespace engine;
using namespace number_kit;

TEST(NumberKit, LayoutScaleByWindowShape) {
    struct Case {
        Size window;
        float sx, sy;
    };
    const Case cases[] = {
        {{1024, 768}, 1, 1},         {{2048, 1536}, 2, 2},       {{768, 1024}, 1, 1},
        {{1536, 1024}, 1.5f, 4.0f / 3}, {{1024, 1024}, 1, 1},    {{2048, 2048}, 2, 2}, // a square divides both by 1024
        {{0, 768}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.width) + " x " + std::to_string(c.window.height));
        const NumberLayout s = NumberLayout::forWindow(c.window);
        EXPECT_FLOAT_EQ(s.sx, c.sx);
        EXPECT_FLOAT_EQ(s.sy, c.sy);
        EXPECT_FLOAT_EQ(s.mean(), (c.sx + c.sy) / 2);
        EXPECT_EQ(s.at(100, 10), (Vec2{100 * c.sx, 10 * c.sy}));
    }
}

TEST(NumberKit, RandomizeAgainstScriptedDraws) {
    struct Case {
        std::vector<int> values;
        std::vector<uint32_t> draws; // in the order they are asked for: n = count, count - 1, .. 2
        std::vector<int> shuffled;
    };
    const Case cases[] = {
        {{0, 1, 2, 3}, {3, 0, 1}, {2, 1, 0, 3}},
        {{0, 1, 2, 3}, {5, 7, 9}, {0, 2, 3, 1}},
        {{0, 1, 2, 3}, {0, 0, 0}, {1, 2, 3, 0}},
        {{4, 9}, {4000000000u}, {9, 4}},
        {{7}, {}, {7}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> v = c.values;
        std::deque<uint32_t> draws(c.draws.begin(), c.draws.end());
        int asked = 0;
        randomize(v.data(), static_cast<int>(v.size()), [&] {
            ++asked;
            const uint32_t d = draws.front();
            draws.pop_front();
            return d;
        });
        EXPECT_EQ(v, c.shuffled);
        EXPECT_EQ(asked, static_cast<int>(c.draws.size()));
    }
    // By default the system's 32-bit source is drawn.
    RandomSources::shared().reset(1);
    RandomSources::shared().queueRaw32({3, 0, 1});
    std::vector<int> v = {0, 1, 2, 3};
    randomize(v.data(), 4);
    EXPECT_EQ(v, (std::vector<int>{2, 1, 0, 3}));
}

TEST(NumberKit, VoicePickers) {
    struct Case {
        const char* what;
        void (*pick)();
        int draw;
        const char* voice;
        bool stopsFirst;
        int upTo;
    };
    const Case cases[] = {
        {"praise 1", praiseVoice, 1, "perfect.ogg", true, 7},
        {"praise 7", praiseVoice, 7, "owsome.ogg", true, 7},
        {"wrong 3", wrongVoice, 3, "wrong_ans123.ogg", true, 3},
        {"pattern praise 3", patternPraiseVoice, 3, "Well_Done.ogg", false, 3},
        {"pattern wrong 2", patternWrongVoice, 2, "ohono.ogg", false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness::resetAll();
        AudioEngine::getInstance().clearCalls();
        RandomSources::shared().queueInts({c.draw});
        c.pick();
        const std::vector<AudioCall>& calls = AudioEngine::getInstance().calls();
        ASSERT_EQ(calls.size(), c.stopsFirst ? 2u : 1u);
        if (c.stopsFirst) {
            EXPECT_EQ(calls.front().op, AudioCall::Op::StopAllEffects);
        }
        EXPECT_EQ(calls.back().op, AudioCall::Op::PlayEffect);
        EXPECT_EQ(calls.back().file, c.voice);
        EXPECT_FALSE(calls.back().loop);
        EXPECT_FLOAT_EQ(calls.back().pitch, 1);
        EXPECT_FLOAT_EQ(calls.back().gain, 1);
        ASSERT_FALSE(RandomSources::shared().draws().empty());
        EXPECT_EQ(RandomSources::shared().draws().back().low, 1);
        EXPECT_EQ(RandomSources::shared().draws().back().high, c.upTo);
    }
    AudioEngine::getInstance().clearCalls();
    numberVoice(14);
    EXPECT_EQ(AudioEngine::getInstance().calls().back().file, "14.ogg");
}

TEST(NumberKit, HintHandStartsInvisible) {
    Harness::resetAll();
    RefPtr<Node> parent = Node::create();
    kit::HintHand hand;
    Sprite* sprite = hand.create(parent.get(), {100, 200}, hiddenHand());
    EXPECT_EQ(sprite->getAnchorPoint(), (Vec2{0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(sprite->getRotation(), -50);
    EXPECT_EQ(sprite->getOpacity(), 0);
    EXPECT_EQ(sprite->getPosition(), (Vec2{100, 200}));
    sprite = hand.create(parent.get(), {0, 0}, hiddenHand({0.5f, 0.5f}, 0));
    EXPECT_EQ(sprite->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(sprite->getRotation(), 0);
    EXPECT_EQ(sprite->getOpacity(), 0);
    hand = {};
    parent.reset();
    AutoreleasePool::drain();
}

TEST(NumberKit, ContentReaderNamesEveryFault) {
    ValueMap level;
    level.set("Numbers", ValueVector{Value(4), Value("five"), Value(ValueVector{})});
    level.set("Font_Size", Value("70"));
    ValueMap root;
    root.set("KEY", Value(level));

    clearLoggedLines();
    ContentReader in("fixture.plist", Value(root));
    const ContentDict key = in.dictionary(in.root(), "KEY");
    ASSERT_TRUE(key);
    const ContentList numbers = in.list(key, "Numbers");
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.text(numbers, 0), "4");
    EXPECT_EQ(in.text(numbers, 1), "five");
    EXPECT_TRUE(in.ok());

    struct Fault {
        std::function<bool()> read; // true when something came back
        const char* logged;
    };
    const Fault faults[] = {
        {[&] { return in.text(numbers, 2).has_value(); }, "content: fixture.plist KEY/Numbers[2]: neither a number nor a string"},
        {[&] { return in.text(numbers, 3).has_value(); }, "content: fixture.plist KEY/Numbers[3]: missing"},
        {[&] { return in.integer(numbers, 1).has_value(); }, "content: fixture.plist KEY/Numbers[1]: not an integer"},
        {[&] { return in.integer(key, "Font_Size").has_value(); }, "content: fixture.plist KEY/Font_Size: not an integer"},
        {[&] { return static_cast<bool>(in.dictionary(key, "Numbers")); }, "content: fixture.plist KEY/Numbers: not a dictionary"},
        {[&] { return static_cast<bool>(in.list(key, "Font_Size")); }, "content: fixture.plist KEY/Font_Size: not an array"},
        {[&] { return static_cast<bool>(in.dictionary(in.root(), "OTHER")); }, "content: fixture.plist OTHER: missing"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.logged);
        clearLoggedLines();
        EXPECT_FALSE(f.read());
        EXPECT_TRUE(logContains(f.logged));
        EXPECT_FALSE(in.ok());
    }

    clearLoggedLines();
    ContentReader missing("no_such_file.plist");
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(missing.root());
    EXPECT_TRUE(logContains("content: no_such_file.plist (root): no dictionary in the file"));
}
