// Numbers: one digit, or two digits joined into one chain of dots, one list of
// stroke starts and one run of numbered badges.

#include "tests/tracing/letters/tracing_fixture.h"

#include "core/state/globals.h"
#include "tracing/letters/glyph_table.h"

#include "engine/base/log.h"
#include "engine/render/clipping_node.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/render/sprite.h"

#include <vector>

using namespace engine;

namespace {

const Vec2 kParkedDot{512000, 512000};

std::vector<int> startsOf(const Letter_Tracing& l) {
    std::vector<int> s;
    for (int v : l.strokeStarts)
        if (v) s.push_back(v);
    return s;
}

int badgesShown(const Letter_Tracing& l) {
    int n = 0;
    for (Sprite* b : l.strokeBadges) n += b->getPositionX() < 1024;
    return n;
}

} // namespace

TEST_F(TracingTest, NumberTwelveJoinsTheOneAndTheTwo) {
    ASSERT_NE(open("NUMBER_12"), nullptr);
    EXPECT_TRUE(layer->isTwoDigit);
    EXPECT_EQ(layer->firstNo, 1);
    EXPECT_EQ(layer->secondNo, 2);
    EXPECT_EQ(layer->lastDotIndex, 85);
    EXPECT_EQ(startsOf(*layer), (std::vector<int>{1, 8, 26, 41, 42, 74, 84}));
    const Vec2 badges[] = {{270, 502}, {390, 547}, {275, 221}, {538, 515}, {537, 219}};
    for (size_t b = 0; b < 5; ++b) EXPECT_EQ(layer->strokeBadges[b]->getPosition(), badges[b]) << b;
    EXPECT_EQ(badgesShown(*layer), 5);
    EXPECT_EQ(dotAt(0), (Vec2{387 - 125, 501}));
    EXPECT_EQ(dotAt(41), (Vec2{637 - 125, 217}));
    EXPECT_EQ(dotAt(42), (Vec2{401 + 125, 508})); // the 2's start dot is traced
    EXPECT_EQ(dotAt(85), (Vec2{616 + 125, 218}));
    EXPECT_EQ(dotAt(86), kParkedDot);
    EXPECT_EQ(whichCharacter, 2); // the part built last
    // Two white pictures and their holes, one each side of the centre.
    EXPECT_EQ(layer->whiteGlyphs[0]->getPosition(), (Vec2{387, 384}));
    EXPECT_EQ(layer->whiteGlyphs[1]->getPosition(), (Vec2{637, 384}));
    ASSERT_EQ(layer->maskHoleStencil->getChildrenCount(), 2u);
    EXPECT_EQ(layer->maskHoleStencil->getChildren()[1]->getPosition(), (Vec2{637, 384}));
    EXPECT_EQ(static_cast<Sprite*>(layer->dottedGlyph)->getFileName(), "Digitdotted_2.png");
}

// Every number 1 .. 90: the chain is both digits' dots, the stroke list rises and
// stays within the chain, every badge of both digits shows, and nothing past the
// chain or the badges is touched.
TEST_F(TracingTest, EveryNumberBuildsOneChain) {
    for (int n = 1; n <= 90; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(open("NUMBER_" + std::to_string(n)), nullptr);
        const GlyphEntry* tens = n >= 10 ? digitGlyph(n / 10) : nullptr;
        const GlyphEntry* units = digitGlyph(n >= 10 ? n % 10 : n);
        const int expectedLast = tens ? tens->lastDot() + units->lastDot() + 1 : units->lastDot();
        ASSERT_EQ(layer->lastDotIndex, expectedLast);
        const std::vector<int> starts = startsOf(*layer);
        ASSERT_FALSE(starts.empty());
        EXPECT_EQ(starts.front(), 1);
        for (size_t k = 1; k < starts.size(); ++k) EXPECT_LT(starts[k - 1], starts[k]);
        EXPECT_LE(starts.back(), expectedLast);
        const size_t expectedBadges = units->badges.size() + (tens ? tens->badges.size() : 0);
        EXPECT_EQ(badgesShown(*layer), static_cast<int>(expectedBadges));
        for (int d = 0; d <= expectedLast; ++d) {
            const Vec2 p = dotAt(d);
            EXPECT_TRUE(p.x > 100 && p.x < 924 && p.y > 150 && p.y < 620) << "dot " << d;
        }
        for (int d = expectedLast + 1; d < Letter_Tracing::kDotPool; ++d) ASSERT_EQ(dotAt(d), kParkedDot) << "dot " << d;
        for (int d = Letter_Tracing::kDotPool; d < Letter_Tracing::kDotSlots; ++d)
            ASSERT_EQ(layer->tracingDots[static_cast<size_t>(d)], nullptr);
        // The fields behind the badges are intact.
        ASSERT_NE(layer->maskClip, nullptr);
        EXPECT_STREQ(layer->maskClip->kind(), "ClippingNode");
        EXPECT_EQ(layer->currentStroke, 0);
        EXPECT_FALSE(layer->hintHand->isVisible());
        // And the whole chain can be traced: one completion, at its last dot.
        const int strokeEnds = static_cast<int>(starts.size()) - 1; // every later entry ends a stroke
        clearLoggedLines();
        AudioEngine::getInstance().clearCalls();
        traceDotsDirect(1, expectedLast - 1);
        EXPECT_FALSE(logContains("Tracing Over"));
        traceDotsDirect(expectedLast, expectedLast);
        EXPECT_EQ(litCount(), expectedLast);
        EXPECT_TRUE(logContains("Tracing Over"));
        EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
        EXPECT_EQ(layer->currentStroke, strokeEnds);
    }
}

TEST_F(TracingTest, LettersWithChainsAndOffsets) {
    const struct {
        const char* key;
        int last;
        std::vector<int> starts;
        Vec2 firstDot;
        float dotScale;
    } cases[] = {
        {"SMALL_I", 17, {1, 17, 17}, {512, 463}, 1.2f},
        {"SMALL_C", 34, {1, 34}, {609, 521}, 1.2f},
        {"CAPITAL_E", 54, {1, 23, 34, 43, 54}, {426, 547 + 83}, 1.2f},
        {"HINDI_\u0915", 68, {1, 15, 49, 68}, {515, 493}, 0.7f},
        {"HINDI_\u0905", 51, {1, 14, 30, 34, 45, 51}, {415, 462}, 0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(open(c.key, 2), nullptr);
        EXPECT_TRUE(layer->hasGlyph());
        EXPECT_EQ(layer->lastDotIndex, c.last);
        EXPECT_EQ(startsOf(*layer), c.starts);
        EXPECT_EQ(dotAt(0), c.firstDot);
        EXPECT_FLOAT_EQ(layer->tracingDots[5]->getScaleX(), c.dotScale);
        EXPECT_EQ(dotAt(c.last + 1), kParkedDot);
    }
}
