// The capital letter crayon sheet: its opening voice and background, the crayon
// row, the guide-dot rule on a two-part fixture, the undo of a lifted part, the
// completion, the shipped content and what bad content builds.

#include "tests/tracing/crayon/crayon_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/scene/director.h"
#include "engine/services/plist/plist_file.h"
#include "engine/testing/harness.h"
#include "engine/visuals/particle_system.h"
#include "tracing/crayon/Tracing_Capital_Alphabet.h"
#include "tracing/crayon/capital_content.h"
#include "tracing/crayon/kit/crayon_kit.h"
#include "tracing/crayon/tools/capital_layout.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace engine;

namespace {

using Entry = Tracing_Capital_Alphabet;

// A picture entry is an array of picture name, x and y, in that order. An array cut to two
// elements is refused, as the "a short array" case below shows.
Value placed(const char* picture, int x, int y) { return Value(ValueVector{Value(picture), Value(x), Value(y)}); }
Value point(int x, int y) { return Value(ValueVector{Value(x), Value(y)}); }

// Two parts: dots 0 .. 2 along y 400 and dots 3 .. 5 along y 550, dots 3 and 4 close together.
ValueMap twoPartEntry() {
    // Keys in the entry count from 1 while the layer's indexes count from 0: Dummy_1 becomes guide
    // dot 0, and Image_1 and Part_1 become arrow 0 and fill 0. The End values are already 0-based
    // dot indexes.
    ValueMap arrows, parts, dots, e;
    arrows.set("Image_1", placed("CrayonArrow_A_1.png", 488, 425));
    arrows.set("Image_2", placed("CrayonArrow_A_2.png", 488, 425));
    parts.set("Part_1", placed("CrayonFill_A_1.png", 488, 425));
    parts.set("Part_2", placed("CrayonFill_A_2.png", 488, 425));
    // Dots 3 and 4 are 30 units apart, less than the 35 units at which a touch still meets a dot.
    // A touch at x 315 is 15 from both, which lets a test check that one move traces one dot.
    const int places[][2] = {{300, 400}, {400, 400}, {500, 400}, {300, 550}, {330, 550}, {500, 550}};
    for (int i = 0; i < 6; ++i) dots.set("Dummy_" + std::to_string(i + 1), point(places[i][0], places[i][1]));
    e.set("BG", Value("Letter_Tracing_BG.png"));
    e.set("Alphabet_Image", Value("CrayonLetter_A.png"));
    e.set("Arrow", Value(arrows));
    e.set("Parts", Value(parts));
    e.set("Hidden_Dummy", Value(dots));
    // Part 1 covers dots 0 to 2 and part 2 dots 3 to 5. With two parts End_3 and End_4 stay 0, but
    // they must still be integers: a string there makes the whole entry bad.
    e.set("End_1", Value(2));
    e.set("End_2", Value(5));
    e.set("End_3", Value(0));
    e.set("End_4", Value(0));
    return e;
}

// The entry is filed under the given key. Passing a key other than the one a test opens gives a
// readable file in which the opened sheet has no entry.
std::string fileWith(const ValueMap& entry, const std::string& key = "FIX") {
    ValueMap root;
    root.set(key, Value(entry));
    return plistToXml(Value(root));
}

// Keeps the layer opened last, so that the helpers and the tests read its dots, crayons and
// counters directly. A test that opens several sheets in a loop sees the newest one through the
// same pointer.
class CapitalTest : public CrayonTest {
protected:
    Entry* open(const std::string& key, int bg = 1) { return layer = run<Entry>(Entry::createScene(key.c_str(), bg)); }
    // The substitute content is put in place before the scene is created, so the sheet is built
    // from it. The entry is passed in by tests that change the two-part fixture first.
    Entry* openFixture(const ValueMap& entry = twoPartEntry()) {
        useContent(kCapitalContentFile, fileWith(entry));
        return open("FIX");
    }
    // The guide dots are invisible, so their opacity serves as a mark and not as something the
    // child sees: 255 is untraced, crayon::kTraced is traced. The dot index must exist in the
    // opened sheet, as it isn't checked here.
    [[nodiscard]] uint8_t opacity(int dot) const { return layer->guideDots[static_cast<size_t>(dot)]->getOpacity(); }
    [[nodiscard]] Vec2 dotAt(int dot) const { return layer->guideDots[static_cast<size_t>(dot)]->getPosition(); }

    Entry* layer = nullptr;
};

// The resting place of crayon i, 120 units apart from x 95, so crayon 3 is at 455. The chosen
// crayon stands 25 units higher at y 95, yet a touch at y 70 still lands on it.
Vec2 crayonAt(int i) { return {95.0f + 120.0f * static_cast<float>(i), 70}; }

} // namespace

TEST_F(CapitalTest, OpeningVoiceByKey) {
    // The numbers voice needs "TRACE_" in capitals followed by a single digit. TRACE_10 has a
    // digit too many and trace_1 the wrong case, so both get the letters voice.
    const struct {
        const char* key;
        bool numbers;
    } cases[] = {{"TRACE_1", true}, {"TRACE_9", true}, {"TRACE_10", false}, {"trace_1", false}, {"TRACE_A", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The recorded calls are dropped before each open; otherwise a voice from an earlier key
        // would add to the counts and the expected 0 and 1 would fail.
        AudioEngine::getInstance().clearCalls();
        ASSERT_NE(open(c.key), nullptr);
        EXPECT_EQ(effectCount("(46) Help Pelkon trace the numbers.ogg"), c.numbers ? 1 : 0);
        EXPECT_EQ(effectCount("(45)Help Pelkon trace the letters.ogg"), c.numbers ? 0 : 1);
        // The instruction says what is traced.
        Harness::advance(1.2);
        ASSERT_NE(o_tracing_capitalAlpha_star, nullptr);
        EXPECT_EQ(o_tracing_capitalAlpha_star->instructionLabel->getString(),
                  c.numbers ? "Pick a crayon and trace the number!" : "Pick a crayon and trace the letter!");
    }
}

TEST_F(CapitalTest, BackgroundByType) {
    // Types 2 and 3 have pictures of their own. The other values tried, 0 and 4 and 7 among them,
    // fall back to the picture of type 1 and are not refused.
    const struct {
        int bg;
        const char* picture;
    } cases[] = {{2, "JigsawBg.png"}, {3, "A_BG.png"}, {0, "Letter_Tracing_BG.png"}, {1, "Letter_Tracing_BG.png"},
                 {4, "Letter_Tracing_BG.png"}, {7, "Letter_Tracing_BG.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bg);
        ASSERT_NE(open("TRACE_A", c.bg), nullptr);
        EXPECT_EQ(layer->background->getFileName(), c.picture);
        EXPECT_EQ(layer->background->getPosition(), Vec2(512, 384));
    }
}

TEST_F(CapitalTest, BuildsInOrder) {
    ASSERT_NE(openFixture(), nullptr);
    ASSERT_NE(o_tracing_capitalAlpha_star, nullptr);
    EXPECT_EQ(o_tracing_capitalAlpha_star->getParent(), layer);
    EXPECT_EQ(o_tracing_capitalAlpha_star->getLocalZOrder(), 100);
    ASSERT_NE(o_tracing_capitalAlpha_star->mascotFigure, nullptr);
    EXPECT_EQ(o_tracing_capitalAlpha_star->mascotFigure->getPosition(), Vec2(930, 0));
    EXPECT_FLOAT_EQ(o_tracing_capitalAlpha_star->mascotFigure->getScaleX(), 0.45f);
    EXPECT_EQ(layer->bottomPanel->getFileName(), "Letter_Tracing_Bottom_Panel.png");
    EXPECT_EQ(layer->bottomPanel->getPosition(), Vec2(512, 27));
    EXPECT_EQ(layer->letterPicture->getPosition(), Vec2(488, 425));

    // Drawn in the order of the build: background, panel, crayons, letter, then arrow, fill and dot of
    // each part's index, the remaining dots and the pen.
    std::vector<std::string> order;
    // The star overlay is left out because its place in front comes from its z order of 100,
    // checked above, and not from its turn in the build.
    for (Node* n : layer->getChildren())
        if (n != o_tracing_capitalAlpha_star) order.push_back(n->getName());
    // The index shared by arrow, fill and dot is a loop index, not a part's range of dots:
    // guideDot_1 follows fill_1 although dot 1 is traced in the first part. Once the two parts run
    // out, dots 2 to 5 follow alone.
    const std::vector<std::string> expected = {
        "background", "bottomPanel", "crayon_0", "crayon_1", "crayon_2", "crayon_3", "crayon_4", "crayon_5",
        "crayon_6", "letter", "arrow_0", "fill_0", "guideDot_0", "arrow_1", "fill_1", "guideDot_1", "guideDot_2",
        "guideDot_3", "guideDot_4", "guideDot_5", "penDot"};
    EXPECT_EQ(order, expected);

    for (int i = 0; i < crayon::kCrayons; ++i) {
        Sprite* c = layer->crayons.crayon(i);
        EXPECT_EQ(c->getFileName(), "Pencil_Grey.png");
        EXPECT_EQ(c->getColor(), crayon::kPalette[static_cast<size_t>(i)]);
        // Crayon 0 is chosen from the start, so it is already raised to 95 before any touch, and a
        // child who picks no crayon traces in its colour.
        EXPECT_EQ(c->getPosition(), Vec2(95.0f + 120.0f * static_cast<float>(i), i == 0 ? 95.0f : 70.0f));
    }
    EXPECT_EQ(crayon::kPalette[0], (Color3B{96, 53, 15}));
    EXPECT_EQ(crayon::kPalette[6], (Color3B{129, 40, 240}));
    Sprite* dot = layer->guideDots[0];
    EXPECT_EQ(dot->getFileName(), "dummy_dot.png");
    EXPECT_FALSE(dot->isVisible());
    EXPECT_EQ(dot->getColor(), (Color3B{255, 0, 0}));
    EXPECT_EQ(dot->getOpacity(), 255);
    EXPECT_FLOAT_EQ(dot->getScaleX(), 2);
    EXPECT_EQ(layer->penDot->getPosition(), Vec2(491, 722));
    EXPECT_FLOAT_EQ(layer->penDot->getScaleY(), 1.5f);
    EXPECT_FALSE(layer->penDot->isVisible());
    // Fills and arrows are shown and hidden by scale: an untraced part has its fill at 0 and its
    // arrow at 1, and finishing the part swaps the two.
    EXPECT_FLOAT_EQ(layer->fills[0]->getScaleX(), 0);
    EXPECT_FLOAT_EQ(layer->arrows[1]->getScaleX(), 1);
}

TEST_F(CapitalTest, CrayonChoice) {
    ASSERT_NE(openFixture(), nullptr);
    // The rows run in order on one layer, so each starts from the choice the row before left. The
    // gap row touches x 515, midway between crayons 3 at 455 and 4 at 575, and expects crayon 3 to
    // stay chosen.
    const struct {
        const char* what;
        Vec2 at;
        int chosen;
    } cases[] = {{"the chosen crayon", crayonAt(0), 0}, {"another crayon", crayonAt(3), 3},
                 {"the gap between two", {crayonAt(3).x + 60, 70}, 3}, {"the chosen one again", crayonAt(3), 3},
                 {"the first one back", crayonAt(0), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        down(c.at);
        up(c.at);
        EXPECT_EQ(layer->crayons.chosen(), c.chosen);
        for (int i = 0; i < crayon::kCrayons; ++i)
            EXPECT_FLOAT_EQ(layer->crayons.crayon(i)->getPositionY(), i == c.chosen ? 95.0f : 70.0f) << i;
    }
    // Five lifts have happened by now with no dot traced. A lift costs a star only when it breaks
    // off a part already begun.
    EXPECT_EQ(_errors, 0);

    // The finger that picks a crayon goes on to trace.
    down(crayonAt(2));
    move(dotAt(0));
    EXPECT_EQ(layer->crayons.chosen(), 2);
    EXPECT_EQ(opacity(0), crayon::kTraced);
    EXPECT_TRUE(layer->dotHit);
}

TEST_F(CapitalTest, TracingTheTwoPartFixture) {
    ASSERT_NE(openFixture(), nullptr);
    AudioEngine::getInstance().clearCalls();
    // This touch starts away from both the dots and the crayons, so what is traced below comes
    // from the moves alone.
    down({600, 300});
    move(dotAt(1)); // dot 0 skipped: nothing later counts
    move(dotAt(2));
    EXPECT_EQ(opacity(1), 255);
    // Dots count only in rising order. The touch passed dots 1 and 2, but nextDot still waits for
    // 0, so neither was marked.
    EXPECT_EQ(layer->nextDot, 0);
    move({300 + 35.5f, 400}); // a half unit apart: the boxes do not meet
    EXPECT_EQ(opacity(0), 255);
    move({300 + 35, 400}); // edges touching count
    EXPECT_EQ(opacity(0), crayon::kTraced);
    move(dotAt(1));
    move(dotAt(2));
    // currentPart is 0-based and moves on with the part's last dot, before the finger lifts. The
    // fill takes the crayon chosen at that moment, here crayon 0.
    EXPECT_EQ(layer->currentPart, 1);
    EXPECT_EQ(praiseCount(), 1);
    EXPECT_FLOAT_EQ(layer->fills[0]->getScaleX(), 1);
    EXPECT_EQ(layer->fills[0]->getColor(), (Color3B{96, 53, 15}));
    EXPECT_FLOAT_EQ(layer->arrows[0]->getScaleX(), 0);
    up(dotAt(2)); // right after a part's last dot: no cost
    EXPECT_EQ(_errors, 0);

    // Crayon 3 for part 2; one move over dots 3 and 4 traces only dot 3, then the lift undoes part 2 only.
    down(crayonAt(3));
    // At x 315 the touch meets dots 3 and 4 at once, but a move traces at most the one dot that is
    // next. The part is now begun and unfinished, so the lift that follows counts as an error.
    move({315, 550});
    EXPECT_EQ(opacity(3), crayon::kTraced);
    EXPECT_EQ(opacity(4), 255);
    up({315, 550});
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(opacity(3), 255);
    // The undo goes back to the first dot of the current part, one past the previous part's end:
    // End_1 is 2, so nextDot returns to 3. Finished parts keep their marks and their colour.
    EXPECT_EQ(layer->nextDot, 3);
    for (int d = 0; d <= 2; ++d) EXPECT_EQ(opacity(d), crayon::kTraced) << d;
    EXPECT_EQ(layer->fills[0]->getColor(), (Color3B{96, 53, 15}));

    // A new touch away from the crayons leaves crayon 3 chosen, which is why the second fill gets
    // that crayon's colour below.
    down({600, 300});
    move({315, 550});
    move({315, 550}); // the next move traces the next dot
    EXPECT_EQ(opacity(4), crayon::kTraced);
    move(dotAt(5));
    EXPECT_EQ(layer->currentPart, 2);
    EXPECT_EQ(layer->fills[1]->getColor(), (Color3B{251, 60, 153}));
    EXPECT_EQ(praiseCount(), 2);
    // The completion is reported with the last dot, while the falling stars come between 1.4 and
    // 1.6 seconds later. The two checks around the short second advance pin that delay.
    EXPECT_EQ(completions(), 1); // at once
    EXPECT_EQ(layer->getChildByName("fallingStars"), nullptr);
    Harness::advance(1.4);
    EXPECT_EQ(layer->getChildByName("fallingStars"), nullptr);
    Harness::advance(0.2);
    auto* stars = layer->getChildByName<ParticleSystem>("fallingStars");
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getFileName(), "fallingstar.plist");
    EXPECT_EQ(stars->getLocalZOrder(), 1000);
    EXPECT_EQ(stars->getPosition(), Vec2(512, 384));

    // After the end a touch changes nothing, not even the crayon.
    const int chosen = layer->crayons.chosen();
    // Guards the check that follows: if crayon 5 were already the chosen one, touching it could
    // not show that the crayons have stopped answering.
    EXPECT_NE(chosen, 5);
    down(crayonAt(5));
    for (int d = 0; d < 6; ++d) move(dotAt(d));
    up(dotAt(5));
    EXPECT_EQ(layer->crayons.chosen(), chosen);
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(layer->fills[1]->getColor(), (Color3B{251, 60, 153}));
    EXPECT_EQ(completions(), 1);
    Harness::advance(3);
    ASSERT_NE(level_complete, nullptr);
    // Five stars less the one error from the lift in part 2. The lift after the end added none.
    EXPECT_EQ(level_complete->starCount, 4);
}

TEST_F(CapitalTest, MalformedEntriesBuildTheFrameWithoutParts) {
    using Change = std::function<void(ValueMap&)>;
    // Makes a change that replaces the dots with n of them and moves End_2 to the new last dot.
    // With n = 31, End_2 is 30, so the number of dots is the only rule broken and the logged
    // reason can't come from the End check.
    auto manyDots = [](int n) {
        return [n](ValueMap& e) {
            ValueMap dots;
            for (int i = 1; i <= n; ++i) dots.set("Dummy_" + std::to_string(i), point(300, 300 + i));
            e.set("Hidden_Dummy", Value(dots));
            e.set("End_2", Value(n - 1));
        };
    };
    // Each row breaks one rule of an otherwise valid fixture and names the reason that must be
    // logged. In the "not rising" row End_2 equals End_1, both 2: equal values are refused too,
    // since the second part would have no dots.
    const struct {
        const char* what;
        Change change;
        const char* reason;
        const char* key;
    } cases[] = {
        {"no entry", [](ValueMap&) {}, "no entry", "OTHER"},
        {"a missing field", [](ValueMap& e) { e.erase("BG"); }, "BG missing", "FIX"},
        {"a wrong type", [](ValueMap& e) { e.set("End_3", Value("0")); }, "End_3 is not an integer", "FIX"},
        {"a short array",
         [](ValueMap& e) { e["Arrow"].mapRef().set("Image_1", Value(ValueVector{Value("a.png"), Value(1)})); },
         "Arrow/Image_1 has 2 of 3 elements", "FIX"},
        {"five parts",
         [](ValueMap& e) {
             // Adds Image_3 to Image_5 to the arrows only. Parts still holds two pictures, yet the
             // reason must give 5 parts.
             for (int i = 3; i <= 5; ++i) e["Arrow"].mapRef().set("Image_" + std::to_string(i), placed("a.png", 1, 1));
         },
         "5 parts (1 to 4)", "FIX"},
        {"31 dots", manyDots(31), "31 guide dots (2 to 30)", "FIX"},
        {"End values not rising", [](ValueMap& e) { e.set("End_2", Value(2)); }, "End_2 2 does not rise", "FIX"},
        {"a last End short of the last dot", [](ValueMap& e) { e.set("End_2", Value(4)); }, "End_2 is not the last dot 5",
         "FIX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a line logged by an earlier row could satisfy the check for this one.
        clearLoggedLines();
        ValueMap e = twoPartEntry();
        c.change(e);
        useContent(kCapitalContentFile, fileWith(e, c.key));
        ASSERT_NE(open("FIX"), nullptr);
        EXPECT_TRUE(loggedLine(std::string("bad content for FIX: ") + c.reason));
        // Bad content still gives a layer. The letter and the parts are left out, while the
        // background, panel, crayons and overlay are built, so the child gets a screen that can be
        // left.
        EXPECT_FALSE(layer->hasParts());
        EXPECT_EQ(layer->getChildByName("guideDot_0"), nullptr);
        EXPECT_EQ(layer->letterPicture, nullptr);
        EXPECT_NE(layer->background, nullptr);
        EXPECT_NE(layer->bottomPanel, nullptr);
        EXPECT_NE(layer->crayons.crayon(6), nullptr);
        EXPECT_NE(o_tracing_capitalAlpha_star, nullptr);
    }
    // Nothing can be traced; the crayons still answer and the Done button leaves.
    down(crayonAt(4));
    // This is where dot 0 of the fixture would be. With no parts built, the move traces nothing
    // and the lift costs nothing.
    move({300, 400});
    up({300, 400});
    EXPECT_EQ(layer->crayons.chosen(), 4);
    EXPECT_EQ(_errors, 0);
    o_tracing_capitalAlpha_star->doneAction();
    Harness::advance(4);
    EXPECT_TRUE(o_tracing_capitalAlpha_star->resultShown());
}

TEST_F(CapitalTest, AValidEntryAtTheLimits) {
    ValueMap e = twoPartEntry();
    ValueMap dots;
    // Thirty dots is the most an entry may have. End_1 keeps its value of 2, so the second part
    // runs from dot 3 to dot 29, and End_2 must be 29 to name the last dot.
    for (int i = 1; i <= 30; ++i) dots.set("Dummy_" + std::to_string(i), point(200 + 20 * i, 300));
    e.set("Hidden_Dummy", Value(dots));
    e.set("End_2", Value(29));
    ASSERT_NE(openFixture(e), nullptr);
    EXPECT_EQ(layer->dotCount, 30);
    EXPECT_EQ(layer->partCount, 2);
}

TEST_F(CapitalTest, NoOverlayNoLayer) {
    // The overlay maker is shared beyond this test, so it is reset straight after the scene is
    // made and before the first ASSERT. A failed ASSERT returns at once and would leave the null
    // maker in place for later tests.
    crayon::setOverlayMaker([]() -> StarCount* { return nullptr; });
    clearLoggedLines();
    Scene* scene = Entry::createScene("TRACE_A", 1);
    crayon::setOverlayMaker(nullptr);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getName(), "Tracing_Capital_Alphabet");
    // A failed overlay gives an empty scene that still has its name, not a null scene, so the
    // caller has something to show.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_TRUE(loggedLine("no overlay for Tracing_Capital_Alphabet"));
}

// Every shipped sheet passes the check, and each guide dot lies on its part's fill picture.
TEST_F(CapitalTest, ShippedContent) {
    const std::string assets = LUMAKIN_TEST_BUILD_ASSETS;
    const Value root = readPlist(assets + "/" + kCapitalContentFile);
    ASSERT_TRUE(root.isMap());
    std::vector<std::string> keys;
    for (int d = 1; d <= 9; ++d) keys.push_back("TRACE_" + std::to_string(d));
    for (char c = 'A'; c <= 'Z'; ++c) keys.push_back(std::string("TRACE_") + c);
    // Nine digits and 26 letters make 35 keys. The equal size together with the lookup of each key
    // below shows that the file has no entry besides these.
    EXPECT_EQ(root.size(), keys.size());
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        std::string reason;
        const auto entry = readCapitalEntry(root, key, reason);
        ASSERT_TRUE(entry) << reason;
        EXPECT_EQ(entry->background, "Letter_Tracing_BG.png");
        for (int part = 0; part < entry->parts(); ++part) {
            const PlacedPicture& fill = entry->fills[static_cast<size_t>(part)];
            EXPECT_EQ(fill.at, Vec2(488, 425));
            EXPECT_EQ(entry->arrows[static_cast<size_t>(part)].at, Vec2(488, 425));
            cairo_surface_t* png = cairo_image_surface_create_from_png((assets + "/" + fill.picture).c_str());
            ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << fill.picture;
            const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
            const unsigned char* data = cairo_image_surface_get_data(png);
            // A part begins one past the end of the part before. With ends 2 and 5, the second
            // part's dots are 3 to 5.
            const int first = part == 0 ? 0 : entry->ends[static_cast<size_t>(part - 1)] + 1;
            for (int d = first; d <= entry->ends[static_cast<size_t>(part)]; ++d) {
                const Vec2 dot = entry->dots[static_cast<size_t>(d)];
                // The picture is centred on fill.at, so half its size is added to the offset from
                // there. The scene's y runs up and the picture's rows run down, hence the reversed
                // sign for y. In a 200 by 100 picture at (488, 425), a dot at (498, 435) falls on
                // pixel (110, 40).
                const int x = static_cast<int>(std::lround(dot.x - fill.at.x + w / 2.0f));
                const int y = static_cast<int>(std::lround(h / 2.0f - (dot.y - fill.at.y)));
                ASSERT_TRUE(x >= 0 && y >= 0 && x < w && y < h) << d;
                // Rows are stepped by the stride, since Cairo may pad them beyond 4 * w bytes. An
                // ARGB32 pixel is a 32-bit word with alpha in its top byte, which is byte 3 on a
                // little-endian machine.
                const unsigned char alpha = data[y * cairo_image_surface_get_stride(png) + 4 * x + 3];
                EXPECT_GT(alpha, 128) << "dot " << d << " off " << fill.picture;
            }
            cairo_surface_destroy(png);
        }
    }
}

// A child's clean trace of every shipped sheet: each part in one touch along its stroke's centre line from
// the stroke's start (where its arrow begins) to its end, a move every two units, a little run past the
// end as the finger lifts. No part may light the next one's first dot on its way: five stars on each.
TEST_F(CapitalTest, EveryShippedSheetTracedCleanlyGivesFiveStars) {
    const std::vector<crayon::CapitalLayout> layouts = crayon::capitalLayouts();
    ASSERT_EQ(layouts.size(), 35u);
    for (const crayon::CapitalLayout& l : layouts) {
        SCOPED_TRACE(l.key);
        ASSERT_NE(open(l.key), nullptr);
        ASSERT_TRUE(layer->hasParts());
        ASSERT_EQ(layer->partCount, static_cast<int>(l.parts.size()));
        // The count starts again for each sheet, so an error on one letter is not reported against
        // those after it.
        _errors = 0;
        auto at = [&](int dot) {
            const GlyphPoint p = l.glyph->dots[static_cast<size_t>(dot)];
            return Vec2{crayon::designX(p), crayon::designY(p)};
        };
        for (size_t k = 0; k < l.parts.size(); ++k) {
            // The first part starts from the glyph's dot 0, whatever its own firstDot says. Later
            // parts start from their firstDot.
            const int first = k == 0 ? 0 : l.parts[k].firstDot, last = l.parts[k].lastDot;
            Vec2 pen = at(first);
            down(pen);
            move(pen);
            for (int d = first + 1; d <= last; ++d) {
                const Vec2 to = at(d), step = to - pen;
                // Rounding up keeps each move at two units or less: a step of 7 gives 4 moves of
                // 1.75. At least one move is made, so two dots in the same place don't lead to a
                // division by zero.
                const int moves = std::max(1, static_cast<int>(std::ceil(step.length() / 2)));
                for (int m = 1; m <= moves; ++m) move(pen + step * (static_cast<float>(m) / static_cast<float>(moves)));
                pen = to;
            }
            // The direction of the last segment, scaled to length 1, carries the finger on past
            // the end. A part with a single dot, or a last segment of no length, gives a zero
            // vector, and the finger then stays where it is.
            const Vec2 back = last > first ? at(last) - at(last - 1) : Vec2{};
            const Vec2 onward = back.length() > 0 ? back * (1 / back.length()) : Vec2{};
            for (int m = 1; m <= 3; ++m) move(pen + onward * (2.0f * static_cast<float>(m)));
            up(pen + onward * 6.0f);
            EXPECT_EQ(layer->currentPart, static_cast<int>(k) + 1) << "part " << k + 1;
            // This catches a next part begun by accident. If the run past the end lit that part's
            // first dot, the lift would undo it and count an error, although currentPart would
            // still look right.
            EXPECT_EQ(_errors, 0) << "part " << k + 1;
        }
        Harness::advance(5);
        ASSERT_TRUE(o_tracing_capitalAlpha_star && o_tracing_capitalAlpha_star->resultShown());
        ASSERT_NE(level_complete, nullptr);
        EXPECT_EQ(level_complete->starCount, 5);
    }
}

// The layout keeps the parts apart: every next part's first dot out of the finger's reach while it
// finishes the part before, and a stroke too short for that (J's upturn) joined to the one it continues.
TEST(CapitalLayout, PartsStartBeyondTheReachOfTheirPredecessors) {
    for (const crayon::CapitalLayout& l : crayon::capitalLayouts()) {
        SCOPED_TRACE(l.key);
        EXPECT_EQ(crayon::capitalStartTooClose(l), 0);
        ASSERT_EQ(l.ends.size(), l.parts.size());
        // The ends index guideChain, and guideChain holds the glyph's own dot numbers. Ends of 11,
        // 17, 22 and 28 mean a chain of 29 dots, with the second part starting at chain index 12.
        EXPECT_EQ(static_cast<int>(l.guideChain.size()), l.ends.back() + 1);
        EXPECT_LE(l.guideChain.size(), static_cast<size_t>(crayon::kCapitalMaxDots));
        for (size_t k = 0; k < l.parts.size(); ++k) {
            const int first = l.guideChain[static_cast<size_t>(k == 0 ? 0 : l.ends[k - 1] + 1)];
            // A part's first guide dot may lie further along the stroke than the glyph's first
            // dot, which keeps it out of reach of the part before. The last guide dot has no such
            // freedom and must be the stroke's end.
            EXPECT_GE(first, l.parts[k].firstDot);
            EXPECT_EQ(l.guideChain[static_cast<size_t>(l.ends[k])], l.parts[k].lastDot);
        }
    }
    const struct {
        const char* key;
        size_t parts;
    } cases[] = {{"TRACE_J", 1}, {"TRACE_B", 3}}; // B's lower bowl continues the upper one, far enough to start apart
    // The list is kept in a local because the iterators from find_if point into it; a search over
    // a fresh return value would leave them dangling.
    const std::vector<crayon::CapitalLayout> layouts = crayon::capitalLayouts();
    for (const auto& c : cases) {
        const auto l = std::find_if(layouts.begin(), layouts.end(), [&](const auto& x) { return x.key == c.key; });
        ASSERT_NE(l, layouts.end());
        EXPECT_EQ(l->parts.size(), c.parts) << c.key;
    }
}
