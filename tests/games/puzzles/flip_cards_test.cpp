// The memory cards on fixture content: text cards, the right and the wrong
// pair's timelines, strict pairing, the bar, the single end and bad content.

#include "tests/games/puzzles/puzzle_fixture.h"

#include "games/puzzles/designs/FlipCards_Pattern_1.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/input/event_listener_touch.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/testing/harness.h"
#include "engine/visuals/progress_timer.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes one card as the plist holds it: face, size, opacity, pair key and colour, in this order.
// The size 40.9 is deliberate in its fraction, since the text card test expects a font size of 40.
std::string card(const std::string& face, const std::string& key, int opacity = 255, const char* colour = "RED") {
    return "<array><string>" + face + "</string><real>40.9</real><real>" + std::to_string(opacity) +
           "</real><string>" + key + "</string><string>" + colour + "</string></array>";
}

// Makes n pairs that differ in nothing but their key: pictures(2) has the keys "1", "1", "2", "2".
// All faces look alike, so a match can come from the key alone.
std::vector<std::pair<std::string, std::string>> pictures(int n) {
    std::vector<std::pair<std::string, std::string>> v;
    for (int p = 1; p <= n; ++p) v.push_back({card("face.png", std::to_string(p)), card("face.png", std::to_string(p))});
    return v;
}

// Runs the real scene on a content file written for the test. The games cover the cases the tests
// need: "Seven" has a number of pairs without a layout, and the second pair of "Strict" has equal
// keys but equal opacities too.
class FlipCardsTest : public PuzzleSceneTest {
protected:
    void SetUp() override {
        PuzzleSceneTest::SetUp();
        PictureSizes::setOverride("face.png", {200, 100});
        writeContent("Flip_The_Cards.plist",
                     matchCardGame("Three", 0, pictures(3)) + matchCardGame("Eight", 0, pictures(8)) +
                         matchCardGame("Seven", 0, pictures(7)) +
                         matchCardGame("Text", 0, {{card("LABELCat", "cat"), card("LABELCat", "cat")}, pictures(1)[0]}) +
                         matchCardGame("Strict", 1,
                                       {{card("LABEL1", "1", 255), card("face.png", "1", 254)},
                                        {card("LABEL2", "2", 255), card("face.png", "2", 255)}}));
    }

    // Keeps the running layer for tap() and listening(), so a test must open a scene before it
    // uses either. The layer may come back null, which the callers check.
    FlipCards_Pattern_1* open(const char* key) {
        layer = run<FlipCards_Pattern_1>(FlipCards_Pattern_1::createScene(key));
        return layer;
    }

    // Cards are numbered as in the content, so 2p and 2p + 1 are a right pair wherever the deal
    // has laid them.
    void tap(int card) {
        InputHarness::tapNow(layer->cards[static_cast<size_t>(card)].back->getPosition());
    }
    [[nodiscard]] bool listening() const { return layer->listener->isEnabled(); }

    FlipCards_Pattern_1* layer = nullptr;
};

} // namespace

// "Other" is as long as "Three", so the assignment reuses the string's storage; had createScene
// kept the pointer, FlipCard_key would now read "Other".
TEST_F(FlipCardsTest, TheKeyIsCopied) {
    std::string key = "Three";
    FlipCards_Pattern_1::createScene(key.c_str());
    key = "Other";
    EXPECT_EQ(FlipCard_key, "Three");
}

// "LABELCat" must become the label "Cat" and never be looked for as a picture file. Card 2 is the
// first card of the second pair, a picture of 200 x 100, and its scale is the smaller of 100 / 200
// and 100 / 100.
TEST_F(FlipCardsTest, TextCardsShowOnlyTheirText) {
    ASSERT_NE(open("Text"), nullptr);
    const puzzles::CardNodes& text = layer->cards[0];
    EXPECT_EQ(text.label->getString(), "Cat");
    EXPECT_TRUE(text.label->isVisible());
    EXPECT_FALSE(text.face->isVisible());
    EXPECT_EQ(text.face->getFileName(), "");
    EXPECT_EQ(text.face->getContentSize(), (Size{0, 0}));
    EXPECT_FLOAT_EQ(layer->fitScales[0], 1);
    EXPECT_FLOAT_EQ(text.label->getFontSize(), 40);
    EXPECT_EQ(text.label->getColor(), (Color3B{255, 0, 0}));
    const Size plate = text.front->getContentSize();
    EXPECT_EQ(text.label->getPosition(), (Vec2{plate.width / 2, plate.height / 2}));
    EXPECT_FALSE(logged("picture not found: LABELCat"));

    const puzzles::CardNodes& picture = layer->cards[2];
    EXPECT_FALSE(picture.label->isVisible());
    EXPECT_TRUE(picture.face->isVisible());
    EXPECT_FLOAT_EQ(layer->fitScales[2], 0.5f) << "a 200 x 100 face fits 100 x 100";
    EXPECT_EQ(picture.face->getName(), "1");
}

// Follows one right pair from its second tap. Moments are bracketed by a check shortly before and
// one shortly after: praise near 0.9 s, touch back near 1.6 s, and the bar filling from then until
// about 2.2 s. The share of one pair is 33, as 100 / 3 is cut to a whole number.
TEST_F(FlipCardsTest, ARightPairsTimeline) {
    ASSERT_NE(open("Three"), nullptr);
    tap(0);
    EXPECT_TRUE(listening()) << "between the two taps touch stays on";
    tap(1);
    const double t0 = Harness::now();
    EXPECT_FALSE(listening());
    Harness::advanceTo(t0 + 0.85);
    EXPECT_EQ(praiseCount(), 0);
    Harness::advanceTo(t0 + 0.95);
    EXPECT_EQ(praiseCount(), 1);
    Harness::advanceTo(t0 + 1.55);
    EXPECT_FALSE(listening());
    EXPECT_EQ(layer->bar->getPercentage(), 0);
    Harness::advanceTo(t0 + 1.65);
    EXPECT_TRUE(listening());
    EXPECT_EQ(layer->cards[1].face->getOpacity(), 150);
    EXPECT_EQ(layer->cards[0].face->getOpacity(), 160);
    Harness::advanceTo(t0 + 1.9);
    EXPECT_GT(layer->bar->getPercentage(), 0);
    EXPECT_LT(layer->bar->getPercentage(), 33);
    Harness::advanceTo(t0 + 2.25);
    EXPECT_EQ(layer->bar->getPercentage(), 33);
    EXPECT_EQ(_errors, 0);
}

// Cards 0 and 2 have the keys "1" and "2". The error counts at the second tap, but the voice waits
// until about 1.6 s. Touch returns near 1.7 s, while the backs are still widening, so a player can
// tap before the cards are fully closed.
TEST_F(FlipCardsTest, AWrongPairsTimeline) {
    ASSERT_NE(open("Three"), nullptr);
    // Read before the taps, because the shake doesn't return the plate to where it stood.
    const float plateX = layer->cards[2].front->getPositionX();
    tap(0);
    tap(2);
    const double t0 = Harness::now();
    EXPECT_EQ(_errors, 1);
    EXPECT_FALSE(listening());
    Harness::advanceTo(t0 + 1.55);
    EXPECT_EQ(wrongCount(), 0);
    Harness::advanceTo(t0 + 1.65);
    EXPECT_EQ(wrongCount(), 1);
    EXPECT_FALSE(listening());
    Harness::advanceTo(t0 + 1.75);
    EXPECT_TRUE(listening());
    EXPECT_LT(layer->cards[2].back->getScaleX(), 1);
    Harness::advanceTo(t0 + 1.85);
    EXPECT_FLOAT_EQ(layer->cards[2].back->getScaleX(), 1);
    EXPECT_FLOAT_EQ(layer->cards[0].back->getScaleX(), 1);
    EXPECT_FLOAT_EQ(layer->cards[2].front->getScaleX(), 0);
    EXPECT_FLOAT_EQ(layer->cards[2].front->getPositionX(), plateX - 1) << "the shake ends 1 unit left";
    tap(2); // a closed card turns again
    EXPECT_FLOAT_EQ(layer->cards[2].back->getScaleX(), 1);
    Harness::advance(0.25);
    EXPECT_FLOAT_EQ(layer->cards[2].back->getScaleX(), 0);
    EXPECT_EQ(_errors, 1);
}

// Equal keys aren't enough in a game of type 1: 255 with 254 is right, 255 with 255 counts as an
// error. The wait of 1.7 s between the pairs lets touch come back.
TEST_F(FlipCardsTest, StrictPairsNeedOneCardOfEachKind) {
    ASSERT_NE(open("Strict"), nullptr);
    tap(0);
    tap(1); // keys "1", opacities 255 and 254
    EXPECT_EQ(_errors, 0);
    Harness::advance(1.7);
    tap(2);
    tap(3); // keys "2", both 255
    EXPECT_EQ(_errors, 1);
}

// Plays two games to the end and notes the bar after each pair. Eight pairs add 12 each, since 100
// / 8 is cut to 12, and the 96 they reach is raised to 100. The clap falls between 1.95 and 2.25 s
// after the last pair, the result between 5.45 and 5.6 s.
TEST_F(FlipCardsTest, TheBarAndASingleEnd) {
    struct Case {
        const char* key;
        int pairs;
        std::vector<float> shown; // after each pair's fill (1.6 - 2.2 s)
    };
    const Case cases[] = {
        {"Three", 3, {33, 66, 100}},                  // 99 is topped up to 100
        {"Eight", 8, {12, 24, 36, 48, 60, 72, 84, 100}}, // 96 is topped up to 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(open(c.key), nullptr);
        std::vector<float> shown;
        double last = 0;
        for (int p = 0; p < c.pairs; ++p) {
            tap(2 * p);
            tap(2 * p + 1);
            last = Harness::now();
            if (p + 1 == c.pairs) {
                Harness::advanceTo(last + 1.95);
                EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 0);
            }
            Harness::advanceTo(last + 2.25);
            shown.push_back(layer->bar->getPercentage());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
        Harness::advanceTo(last + 5.45);
        EXPECT_FALSE(o_flipcardPattern_1->resultShown());
        Harness::advanceTo(last + 5.6);
        EXPECT_TRUE(o_flipcardPattern_1->resultShown());
        // Five more seconds would reveal a second ending, which would clap again.
        Harness::advance(5);
        EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
        // The recorded sounds would otherwise carry over, and the next game would start with a
        // clap already counted.
        AudioEngine::getInstance().clearCalls();
    }
    // Only a bar above 95 % is topped up.
    for (const auto& [at, after] : {std::pair{95.0f, 95.0f}, std::pair{95.5f, 100.0f}}) {
        // Sets the bar by hand on the layer left from the last game and calls the completion step
        // directly, to test both sides of the limit: 95 stays, 95.5 becomes 100.
        layer->bar->setPercentage(at);
        layer->progresComplete();
        EXPECT_EQ(layer->bar->getPercentage(), after) << at;
    }
}

// A key whose game can't be used must still give a scene with its background, an error in the log
// and no cards. The log is cleared for each key so that an earlier message can't pass for the new
// one. Ten seconds exceed the time a finished game takes to show its result.
TEST_F(FlipCardsTest, BadContentBuildsTheSceneWithoutCards) {
    for (const char* key : {"Seven", "Missing"}) {
        SCOPED_TRACE(key);
        clearLoggedLines();
        ASSERT_NE(open(key), nullptr);
        EXPECT_FALSE(layer->hasPuzzle());
        EXPECT_NE(layer->background, nullptr);
        const std::string what = std::string(key) == "Seven" ? "7 pairs have no layout" : "no entry for the key";
        EXPECT_TRUE(logged("content error: Flip_The_Cards.plist " + std::string(key) + ": " + what));
        InputHarness::tapNow({432, 450});
        Harness::advance(10);
        EXPECT_FALSE(o_flipcardPattern_1->resultShown());
    }
}
