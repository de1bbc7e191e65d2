// The bare jigsaw on fixture content (a 300 x 200 picture): panel order, pop-in,
// layout scale, the drop table, cancel, the end and the content-error path.

#include "tests/games/puzzles/puzzle_fixture.h"

#include "games/puzzles/designs/JigsawPuzzel.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Targets are the cut rectangles' centres over a picture centred at (512, 384).
const std::vector<Vec2> kTargets4 = {{437, 434}, {587, 434}, {437, 334}, {587, 334}};
// Places are numbered from 1 in this order, and the pieces do not take them in sequence: with bit
// 0, piece 3 sits on place 4 at (900, 200) and piece 4 on place 3 at (100, 200).
const std::vector<Vec2> kPanel4 = {{100, 600}, {900, 600}, {100, 200}, {900, 200}};

std::string entry(const std::string& key, int n, const std::vector<Vec2>& targets, const std::vector<Vec2>& panel) {
    return jigsoEntry(key, "fixture_300x200.png", n, targets, panel);
}

// The x values start at 100 and rise by 150, so six places run from 100 to 850 on one row.
std::vector<Vec2> places(int n, float y) {
    std::vector<Vec2> v;
    for (int k = 0; k < n; ++k) v.push_back({100.0f + 150.0f * static_cast<float>(k), y});
    return v;
}

class JigsawTest : public PuzzleSceneTest {
protected:
    // The size override fixes the cut: 300 x 200 in four gives 150 x 100 pieces, the first centred
    // at 512 - 75 = 437 and 384 + 50 = 434, which is kTargets4[0]. "Three" is malformed on purpose
    // for the bad-content test, and "Purple" differs from "Two" in nothing but its key.
    void SetUp() override {
        PuzzleSceneTest::SetUp();
        PictureSizes::setOverride("fixture_300x200.png", {300, 200});
        writeContent("jigso_data.plist",
                     entry("Four", 4, kTargets4, kPanel4) + entry("Two", 2, places(2, 300), places(2, 100)) +
                         entry("Six", 6, places(6, 300), places(6, 100)) +
                         entry("Purple", 2, places(2, 300), places(2, 100)) +
                         entry("Three", 3, places(3, 300), places(3, 100)));
    }

    // The bit is queued before the scene is created, so that it is waiting when the panel order is
    // drawn. A second call points `layer` at the new scene, and piece() and target() follow it.
    JigsawPuzzel* open(const std::string& key, uint32_t bit = 0) {
        RandomSources::shared().queueRaw32({bit});
        layer = run<JigsawPuzzel>(JigsawPuzzel::createScene(key));
        return layer;
    }

    // Piece numbers count from 1, as in the panel order, while the vectors count from 0.
    Sprite* piece(int k) const { return layer->pieces[static_cast<size_t>(k - 1)]; }
    Sprite* target(int k) const { return layer->targets[static_cast<size_t>(k - 1)]; }

    // Down on piece k, one move to `to`, up there.
    void drag(int k, Vec2 to) { InputHarness::dragNow({piece(k)->getPosition(), to}); }

    // Null until open() has run; piece(), target() and drag() dereference it, so a test opens a
    // scene first.
    JigsawPuzzel* layer = nullptr;
};

} // namespace

TEST_F(JigsawTest, PanelOrderPopInAndScale) {
    struct Case {
        const char* key;
        int n;
        uint32_t bit;
        std::vector<int> order;
    };
    // order[k - 1] is the place number of piece k. Bit 1 swaps the first two places and, with six
    // pieces, the last two; pieces 3 and 4 take places 4 and 3 under either bit.
    const Case cases[] = {
        {"Two", 2, 0, {1, 2}},          {"Two", 2, 1, {2, 1}},
        {"Four", 4, 0, {1, 2, 4, 3}},   {"Four", 4, 1, {2, 1, 4, 3}},
        {"Six", 6, 0, {1, 2, 4, 3, 5, 6}}, {"Six", 6, 1, {2, 1, 4, 3, 6, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " bit " + std::to_string(c.bit));
        ASSERT_NE(open(c.key, c.bit), nullptr);
        ASSERT_EQ(static_cast<int>(layer->pieces.size()), c.n);
        for (int k = 1; k <= c.n; ++k) {
            EXPECT_EQ(piece(k)->getPosition(), layer->content.panel[static_cast<size_t>(c.order[k - 1] - 1)]) << k;
            EXPECT_FALSE(target(k)->isVisible());
        }
    }

    // The pieces pop in 0.2 s apart, each in 0.5 s.
    ASSERT_NE(open("Four"), nullptr);
    // Piece 1 grows from 0.2 to 0.7 s and piece 4 from 0.8 to 1.3 s. The samples fall at 0.19,
    // 0.71 and 1.71 s after opening, just before or after those edges.
    Harness::advanceTo(Harness::now() + 0.19);
    EXPECT_EQ(piece(1)->getScaleX(), 0);
    Harness::advanceTo(Harness::now() + 0.52);
    EXPECT_FLOAT_EQ(piece(1)->getScaleX(), 1);
    EXPECT_LT(piece(4)->getScaleX(), 0.01f);
    Harness::advance(1.0);
    EXPECT_FLOAT_EQ(piece(4)->getScaleX(), 1);

    // At 2048 x 1536 the pictures scale and the places stay as the file gives them.
    Director::getInstance()->overrideWinSize({2048, 1536});
    // Opened after the size change, so the scene is laid out for it: the scale is 2048 / 1024 =
    // 1536 / 768 = 2.
    ASSERT_NE(open("Four"), nullptr);
    Harness::advance(1.5);
    EXPECT_EQ(layer->wholePicture->getPosition(), (Vec2{1024, 768}));
    EXPECT_FLOAT_EQ(layer->wholePicture->getScaleX(), 2);
    EXPECT_FLOAT_EQ(piece(3)->getScaleY(), 2);
    // Bit 0 puts piece 3 on place 4, hence panel index 3 here but target index 2 on the next line.
    EXPECT_EQ(piece(3)->getPosition(), kPanel4[3]);
    EXPECT_EQ(target(3)->getPosition(), kTargets4[2]);
    Director::getInstance()->overrideWinSize({0, 0});
}

TEST_F(JigsawTest, DropTable) {
    struct Case {
        const char* what;
        Vec2 drop; // where piece 1's centre is let go (no move: its panel place)
        bool moved;
        bool right;
    };
    const Vec2 home = kTargets4[0];
    // The tolerance is 45 on either axis, the limit included, so 437 + 45 = 482 still snaps and
    // 482.5 does not. A release without a move is judged too, and counts as a wrong drop.
    const Case cases[] = {
        {"on its place", home, true, true},
        {"45 beside it", home + Vec2{45, 0}, true, true},
        {"45 below it", home + Vec2{0, -45}, true, true},
        {"45.5 beside it", home + Vec2{45.5f, 0}, true, false},
        {"45.5 above it", home + Vec2{0, 45.5f}, true, false},
        {"on another piece's place", kTargets4[1], true, false},
        {"let go without a move", kPanel4[0], false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open("Four"), nullptr);
        // Piece 4 finishes popping in at 1.3 s, so by 1.5 s the pieces are at full size and can be
        // picked up.
        Harness::advance(1.5);
        AudioEngine::getInstance().clearCalls();
        // The count is compared with its value just before the press, so errors from earlier rows
        // of the table do not matter.
        const int errors = _errors;
        InputHarness::pressNow(0, piece(1)->getPosition());
        if (c.moved) InputHarness::moveNow(0, c.drop);
        InputHarness::liftNow(0, c.drop);
        EXPECT_EQ(_errors, errors + (c.right ? 0 : 1));
        EXPECT_EQ(piece(1)->isVisible(), !c.right);
        EXPECT_EQ(target(1)->isVisible(), c.right);
        EXPECT_EQ(layer->placed, c.right ? 1 : 0);
        EXPECT_EQ(praiseCount(), c.right ? 1 : 0);
        EXPECT_EQ(wrongCount(), c.right ? 0 : 1);
        // The tap sound belongs to picking the piece up, so it is heard once whatever the verdict.
        EXPECT_EQ(effectCount("Tap Button.ogg"), 1);
        if (!c.right) {
            EXPECT_EQ(piece(1)->getPosition(), kPanel4[0]) << "back in its panel place at once";
            EXPECT_EQ(piece(1)->getLocalZOrder(), 0);
        }
        // 0 means that no piece is held, which is free as a marker because pieces count from 1.
        EXPECT_EQ(layer->selected, 0);
    }
}

TEST_F(JigsawTest, ACancelledDragGoesBackWithoutACount) {
    ASSERT_NE(open("Four"), nullptr);
    Harness::advance(1.5);
    AudioEngine::getInstance().clearCalls();
    InputHarness::pressNow(0, piece(2)->getPosition());
    // This is piece 2's own place, so a release here would have scored; the cancel must win over a
    // good position.
    InputHarness::moveNow(0, kTargets4[1]);
    InputHarness::cancelNow(0, kTargets4[1]);
    EXPECT_EQ(piece(2)->getPosition(), kPanel4[1]);
    EXPECT_EQ(piece(2)->getLocalZOrder(), 0);
    EXPECT_EQ(layer->selected, 0);
    EXPECT_EQ(_errors, 0);
    EXPECT_EQ(wrongCount() + praiseCount(), 0);
    InputHarness::liftNow(0, kTargets4[1]); // a stray release afterwards judges nothing
    EXPECT_EQ(_errors, 0);
}

TEST_F(JigsawTest, TheLastDropLightsThePictureAndEndsOnce) {
    ASSERT_NE(open("Four", 1), nullptr);
    Harness::advance(1.5);
    // drag() reads where the piece is now, so the loop works for either panel order; bit 1 has
    // piece 1 starting at (900, 600).
    for (int k = 1; k <= 4; ++k) drag(k, kTargets4[static_cast<size_t>(k - 1)]);
    EXPECT_TRUE(logged("which_move 4"));
    EXPECT_EQ(layer->placed, 4);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1) << "the overlay's end, at the last drop";
    EXPECT_EQ(layer->wholePicture->getLocalZOrder(), 5);
    // The drags use no harness time, so this is the moment of the last drop. The result is due
    // about 3.5 s later, bracketed by the checks at 3.4 and 3.6 s.
    const double end = Harness::now();
    Harness::advanceTo(end + 1.25);
    EXPECT_EQ(layer->wholePicture->getOpacity(), 255);
    Harness::advanceTo(end + 3.4);
    EXPECT_FALSE(jigso_star->resultShown());
    Harness::advanceTo(end + 3.6);
    EXPECT_TRUE(jigso_star->resultShown());
    InputHarness::tapNow(kPanel4[0]); // every touch now finds no piece
    EXPECT_EQ(_errors, 0);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
}

TEST_F(JigsawTest, PurpleIsTinted) {
    // Both entries hold the same picture and places, so a difference in colour can come from the
    // key alone. White leaves the picture untinted.
    for (const char* key : {"Purple", "Two"}) {
        ASSERT_NE(open(key), nullptr);
        const Color3B expected = std::string(key) == "Purple" ? Color3B{128, 0, 128} : Color3B{255, 255, 255};
        EXPECT_EQ(layer->wholePicture->getColor(), expected) << key;
        EXPECT_EQ(piece(1)->getColor(), expected) << key;
        EXPECT_EQ(target(2)->getColor(), expected) << key;
    }
}

TEST_F(JigsawTest, BadContentBuildsTheSceneWithoutThePuzzle) {
    for (const char* key : {"Three", "Missing"}) {
        SCOPED_TRACE(key);
        // Without this, a line logged for the first key would still be in the log while the second
        // is checked.
        clearLoggedLines();
        ASSERT_NE(open(key), nullptr);
        const std::string line = std::string("content error: jigso_data.plist ") + key +
                                 (std::string(key) == "Three" ? ": max_part 3 is not 2, 4 or 6" : ": no entry for the key");
        EXPECT_TRUE(logged(line)) << line;
        EXPECT_FALSE(layer->hasPuzzle());
        EXPECT_NE(layer->background, nullptr);
        ASSERT_NE(jigso_star, nullptr);
        InputHarness::tapNow({100, 200});
        // Far beyond the 3.5 s after which a solved puzzle shows its result, so a scene without a
        // puzzle is shown never to finish by itself.
        Harness::advance(10);
        EXPECT_FALSE(jigso_star->resultShown());
    }
}
