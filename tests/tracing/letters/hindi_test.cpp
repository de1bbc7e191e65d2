// The Hindi letters in the scene: the given entries where they must stand, the
// rows that differ from one badge per stroke, the keys and their pictures, and
// every letter traced to its end.

#include "tests/tracing/letters/tracing_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/testing/harness.h"
#include "tracing/letters/glyph_table.h"
#include "tracing/letters/letter_keys.h"

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

const Vec2 kParkedDot{512000, 512000};
const Vec2 kParkedBadge{5000, 384};

std::string hindiKey(int index) { return "HINDI_" + std::string(hindiLetter(index)); }

Vec2 badgeAt(const Letter_Tracing& l, int badge) { return l.strokeBadges[static_cast<size_t>(badge - 1)]->getPosition(); }

} // namespace

// The two entries given in full (Hindi letters take no glyph offset).
TEST_F(TracingTest, GivenHindiEntriesStandWhereGiven) {
    const struct {
        int index;
        std::vector<int> dots;
        std::vector<Vec2> dotPlaces;
        std::vector<Vec2> badges; // badges 1 .. B, then the first parked one
    } cases[] = {
        {1, {15, 49, 69}, {{481, 413}, {347, 520}, kParkedDot}, {{517, 501}, {481, 412}, {349, 519}, kParkedBadge}},
        {34, {0, 51, 52}, {{415, 462}, {650, 488}, kParkedDot},
         {{417, 461}, {501, 397}, {546, 372}, {597, 470}, {546, 486}, kParkedBadge}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ASSERT_NE(open(hindiKey(c.index)), nullptr);
        for (size_t i = 0; i < c.dots.size(); ++i) EXPECT_EQ(dotAt(c.dots[i]), c.dotPlaces[i]) << "dot " << c.dots[i];
        for (size_t b = 0; b < c.badges.size(); ++b) EXPECT_EQ(badgeAt(*layer, static_cast<int>(b + 1)), c.badges[b]) << "badge " << b + 1;
    }
}

// Rows with more badges than strokes, starts at a turn, lifts inside a stroke,
// and the shortest, longest and most-stroked chains.
TEST_F(TracingTest, IrregularHindiRows) {
    const struct {
        int index;
        int last;
        std::vector<int> starts;
        int badges;
        std::vector<int> liftsBefore; // dots that lie over 40 units from the one before, inside a stroke
    } cases[] = {
        {10, 56, {1, 38, 56}, 3, {}},
        {30, 61, {1, 19, 42, 61}, 4, {27}},
        {35, 69, {1, 14, 30, 34, 46, 69}, 6, {58}},
        {36, 50, {1, 3, 39, 50}, 3, {}},
        {37, 50, {1, 3, 35, 46, 50}, 4, {}},
        {7, 58, {1, 18, 27, 40, 58}, 4, {26}},
        {39, 72, {1, 12, 37, 52, 72}, 4, {13}},
        {25, 33, {1, 22, 33}, 2, {}},
        {40, 87, {1, 15, 28, 36, 67, 87}, 5, {}},
        {44, 78, {1, 14, 31, 34, 45, 56, 67, 73, 78}, 8, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(hindiKey(c.index));
        ASSERT_NE(open(hindiKey(c.index)), nullptr);
        EXPECT_EQ(layer->lastDotIndex, c.last);
        std::vector<int> starts(layer->strokeStarts.begin(), layer->strokeStarts.begin() + static_cast<long>(c.starts.size()));
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(layer->strokeStarts[c.starts.size()], 0);
        for (int b = 1; b <= Letter_Tracing::kBadges; ++b) EXPECT_EQ(badgeAt(*layer, b) == kParkedBadge, b > c.badges) << "badge " << b;
        EXPECT_EQ(dotAt(c.last + 1), kParkedDot);
        EXPECT_FLOAT_EQ(layer->tracingDots[1]->getScaleX(), 0.7f);
        for (int d : c.liftsBefore) EXPECT_GT(dotAt(d).distance(dotAt(d - 1)), 40.0f) << "dot " << d;
    }
}

// Keys as the worksheets spell them: their row and their pictures.
TEST_F(TracingTest, HindiKeysOpenTheirRowsAndPictures) {
    const struct {
        const char* key;
        int index; // 0: no glyph
    } cases[] = {
        {"HINDI_\u0915\u094D\u0937", 32}, // क्ष
        {"HINDI_\u091C\u094D\u091E", 33}, // ज्ञ
        {"HINDI_\u0924\u094D\u0930", 47}, // त्र
        {"HINDI_\u0905\u0902", 45},       // अं
        {"HINDI_\u0905:", 46},            // अ with an ASCII colon
        {"HINDI_\u0905\u0903", 0},        // अ with the visarga
        {"HINDI_\u0936\u094D\u0930", 48}, // श्र, after the table's 47
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        clearLoggedLines();
        ASSERT_NE(open(c.key), nullptr);
        EXPECT_EQ(layer->hasGlyph(), c.index > 0);
        if (c.index == 0) {
            EXPECT_TRUE(logContains(std::string("no glyph for ") + c.key));
            EXPECT_EQ(layer->lastDotIndex, 0);
            continue;
        }
        EXPECT_EQ(whichCharacter, c.index);
        EXPECT_EQ(layer->lastDotIndex, hindiGlyph(c.index)->lastDot());
        for (const char* pattern : {"Hindi_White_%d.png", "Hindi_Dotted_%d.png", "Hindi_Border_%d.png"}) {
            char name[64];
            std::snprintf(name, sizeof name, pattern, c.index);
            EXPECT_TRUE(std::filesystem::exists(std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/" + name)) << name;
        }
        EXPECT_EQ(layer->whiteGlyphs[0]->getContentSize(), (Size{440, 440}));
    }
    EXPECT_FALSE(std::filesystem::exists(std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/Hindi_White_49.png"));
}

// Every letter traced to its end: one praise per stroke end (क 3, औ 8, श्र 5), one
// completion, five stars.
TEST_F(TracingTest, EveryHindiLetterTracesToFiveStars) {
    for (int index = 1; index <= kHindiGlyphs; ++index) {
        const std::string key = hindiKey(index);
        SCOPED_TRACE(key);
        ASSERT_NE(open(key), nullptr);
        ASSERT_TRUE(layer->hasGlyph());
        const int ends = expectTracedToFiveStars(*hindiGlyph(index));
        if (index == 1 || index == 44 || index == 48) {
            EXPECT_EQ(ends, index == 1 ? 3 : index == 44 ? 8 : 5);
        }
    }
}

TEST_F(TracingTest, HindiIndexOutsideTheTableChangesNothing) {
    ASSERT_NE(open(hindiKey(1)), nullptr);
    const Vec2 dot5 = dotAt(5);
    const Vec2 badge1 = badgeAt(*layer, 1);
    for (int index : {0, kHindiGlyphs + 1, -1}) {
        clearLoggedLines();
        layer->setDummyOfHindiTracingObject(index);
        EXPECT_TRUE(logContains("no Hindi glyph " + std::to_string(index)));
        EXPECT_EQ(layer->lastDotIndex, 68);
        EXPECT_EQ(layer->strokeStarts[3], 68);
        EXPECT_EQ(dotAt(5), dot5);
        EXPECT_EQ(badgeAt(*layer, 1), badge1);
    }
}
