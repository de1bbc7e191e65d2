// The Latin letters in the scene: the given entries where they must stand, the
// rows that differ from the usual form, and every letter traced to its end.

#include "tests/tracing/letters/tracing_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/testing/harness.h"
#include "tracing/letters/glyph_table.h"

#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

const Vec2 kParkedDot{512000, 512000};

std::string latinKey(int index) {
    return index <= 26 ? std::string("CAPITAL_") + char('A' + index - 1) : std::string("SMALL_") + char('A' + index - 27);
}

Vec2 badgeAt(const Letter_Tracing& l, int badge) { return l.strokeBadges[static_cast<size_t>(badge - 1)]->getPosition(); }

} // namespace

// The entries given in full, after the glyph offset (capitals 83 higher).
TEST_F(TracingTest, GivenLatinEntriesStandWhereGiven) {
    const struct {
        const char* key;
        bool badge; // else a dot
        int number;
        Vec2 at;
    } cases[] = {
        {"CAPITAL_E", false, 0, {426, 630}}, {"CAPITAL_E", false, 54, {598, 303}}, {"CAPITAL_E", true, 4, {452, 302}},
        {"SMALL_I", false, 17, {513, 532}},  {"SMALL_I", true, 2, {512, 534}},     {"SMALL_C", false, 34, {608, 248}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.badge ? " badge " : " dot ") + std::to_string(c.number));
        ASSERT_NE(open(c.key), nullptr);
        EXPECT_EQ(c.badge ? badgeAt(*layer, c.number) : dotAt(c.number), c.at);
    }
}

// Rows whose badges or lists differ from one badge per stroke and a closing N,
// and the places that repeat on purpose.
TEST_F(TracingTest, IrregularLatinRows) {
    const struct {
        const char* key;
        int last;
        std::vector<int> starts;
        int badges;                 // placed; the rest stay parked
        std::vector<int> samePlace; // dots that share one place
    } cases[] = {
        {"CAPITAL_J", 32, {1, 30, 32}, 1, {}},
        {"CAPITAL_W", 86, {1, 24, 65, 86}, 4, {}},
        {"SMALL_X", 45, {1, 23, 37, 45}, 2, {34, 35, 36}},
        {"SMALL_I", 17, {1, 17, 17}, 2, {}},
        {"SMALL_J", 23, {1, 23, 23}, 2, {}},
        {"CAPITAL_B", 72, {1, 26, 49, 72}, 3, {49, 50}},
        {"SMALL_S", 33, {1, 33}, 1, {14, 15}},
        {"SMALL_Z", 37, {1, 11, 29, 37}, 3, {17, 18}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(open(c.key), nullptr);
        const float dy = static_cast<float>(layer->glyphOffsetY);
        EXPECT_EQ(layer->lastDotIndex, c.last);
        std::vector<int> starts(layer->strokeStarts.begin(), layer->strokeStarts.begin() + static_cast<long>(c.starts.size()));
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(layer->strokeStarts[c.starts.size()], 0);
        for (int b = 1; b <= Letter_Tracing::kBadges; ++b) {
            const bool parked = badgeAt(*layer, b) == Vec2(5000, 384 + dy);
            EXPECT_EQ(parked, b > c.badges) << "badge " << b;
        }
        EXPECT_EQ(dotAt(c.last + 1), kParkedDot);
        EXPECT_NE(dotAt(c.last), kParkedDot);
        for (int d : c.samePlace) EXPECT_EQ(dotAt(d), dotAt(c.samePlace.front())) << "dot " << d;
    }
}

// The dot over i and j is a stroke of one dot: after the stem the hand shows it
// and never goes beyond it.
TEST_F(TracingTest, TheDotOverIAndJ) {
    for (const char* key : {"SMALL_I", "SMALL_J"}) {
        SCOPED_TRACE(key);
        ASSERT_NE(open(key), nullptr);
        const int n = layer->lastDotIndex;
        traceDotsDirect(1, n - 1);
        EXPECT_EQ(layer->currentStroke, 1);
        std::set<int> handOn;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            Harness::step(1);
            if (!layer->hintHand->isVisible()) continue;
            int on = -1;
            for (int d = 0; d <= 399 && on < 0; ++d)
                if (dotAt(d) == layer->hintHand->getPosition()) on = d;
            handOn.insert(on);
        }
        ASSERT_FALSE(handOn.empty());
        EXPECT_EQ(*handOn.begin(), n);
        EXPECT_EQ(*handOn.rbegin(), n);
        traceDotsDirect(n, n);
        EXPECT_TRUE(logContains("Tracing Over"));
    }
}

// Every letter traced to its end: one praise per stroke end ("CAPITAL_A" 3,
// "CAPITAL_E" 4, "SMALL_I" 1), one completion, five stars.
TEST_F(TracingTest, EveryLatinLetterTracesToFiveStars) {
    for (int index = 1; index <= 52; ++index) {
        const std::string key = latinKey(index);
        SCOPED_TRACE(key);
        ASSERT_NE(open(key, 1 + index % 4), nullptr);
        ASSERT_TRUE(layer->hasGlyph());
        const int ends = expectTracedToFiveStars(*latinGlyph(index));
        if (index == 1 || index == 5 || index == 35) {
            EXPECT_EQ(ends, index == 1 ? 3 : index == 5 ? 4 : 1);
        }
    }
}

TEST_F(TracingTest, LatinIndexOutsideTheTableChangesNothing) {
    ASSERT_NE(open("CAPITAL_A"), nullptr);
    const Vec2 dot5 = dotAt(5);
    const int last = layer->lastDotIndex;
    for (int index : {0, 53, -1, 1000}) {
        clearLoggedLines();
        layer->setDummyOfTracingObject(index);
        EXPECT_TRUE(logContains("no Latin glyph " + std::to_string(index)));
        EXPECT_EQ(layer->lastDotIndex, last);
        EXPECT_EQ(dotAt(5), dot5);
    }
}
