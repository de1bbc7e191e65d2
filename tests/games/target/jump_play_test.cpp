// The stone-jump game on the virtual clock: the decoys and the order of their
// draws, the fruit rows, the jumps and their judging, the boat, the phonic form
// and content that names nothing.

#include "games/target/JumpAndCollect.h"
#include "tests/games/target/target_fixture.h"

#include "core/overlay/StarCount.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/testing/harness.h"

#include <algorithm>
#include <set>

using namespace engine;

namespace {

// Opens the game and finds its stones by what the scene shows. Opacity carries the role: 255 marks
// a target, kDecoyOpacity a decoy. `layer` is null until openJump has run and is replaced by each
// later call, so the helpers always read the scene opened last.
class JumpTest : public TargetGameTest {
protected:
    JumpAndCollect* openJump(int type, const std::string& key, bool phonic = false) {
        layer = open<JumpAndCollect>(JumpAndCollect::createScene(type, key, phonic));
        return layer;
    }
    Sprite* stone(int row, int column) const { return layer->stone(row, column); }
    Label* label(int row, int column) const {
        return layer->stoneLabels[static_cast<size_t>(row)][static_cast<size_t>(column)];
    }
    // Needs a scene whose content was accepted, as stone() gives null in the others. The result is
    // -1 if the row has no stone of full opacity.
    int targetColumn(int row) const {
        for (int c = 0; c < JumpAndCollect::columnsOf(row); ++c)
            if (stone(row, c)->getOpacity() == 255) return c;
        return -1;
    }
    // Gives the leftmost decoy only. The middle row has three stones and so two decoys; the outer
    // rows have two stones and one decoy.
    int decoyColumn(int row) const {
        for (int c = 0; c < JumpAndCollect::columnsOf(row); ++c)
            if (stone(row, c)->getOpacity() == JumpAndCollect::kDecoyOpacity) return c;
        return -1;
    }
    // The game locks touch by disabling its listener, so this flag shows the lock without sending
    // a tap.
    bool touchOn() const { return layer->touchListener->isEnabled(); }
    // Taps the stone and lets the mascot land (1.0 s) and the reaction start.
    void jumpOnto(int row, int column) {
        tapNode(stone(row, column));
        // After a right jump touch is already back by now, so calls for target stones can follow
        // one another. After a decoy it returns only about 2 s after the landing, and the next tap
        // needs a longer wait.
        Harness::advance(1.2);
    }

    JumpAndCollect* layer = nullptr;
};

} // namespace

// Builds nine sheets with forty seeds each, 360 layouts, and checks the rules that must hold
// whatever is drawn: one target per row, and four decoys that differ from the target and from one
// another.
TEST_F(JumpTest, DecoysAreDistinctAndNeverTheTarget) {
    const struct {
        int type;
        const char* key;
        const char* notShown; // a decoy never shows it
    } sheets[] = {{1, "b", "b"}, {1, "H", "H"}, {2, "13", "1"}, {2, "100", "1"}, {2, "7", "7"},
                  {3, "2", ""},  {4, "7", "\u090F"}, {5, "t", "welcome"}, {5, "N", "on"}};
    for (const auto& s : sheets) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << s.type << " " << s.key << " seed " << seed);
            // The layout is drawn while the scene is built, so the seed must be set before it
            // opens. With the seed in the trace a failing layout can be built again.
            RandomSources::shared().reset(seed);
            ASSERT_NE(openJump(s.type, s.key), nullptr);
            // Lives across the three rows: an item used in row 0 may not come back in row 2.
            std::set<int> decoys;
            int targets = 0;
            for (int row = 0; row < JumpAndCollect::kRows; ++row) {
                int rowTargets = 0;
                for (int c = 0; c < JumpAndCollect::columnsOf(row); ++c) {
                    Sprite* st = stone(row, c);
                    if (st->getOpacity() == 255) {
                        ++rowTargets;
                        EXPECT_EQ(st->getUserDataInt(), layer->content.targetIndex);
                        // Colour stones show no text, so their tint is compared further down
                        // instead.
                        if (s.type != 3) {
                            EXPECT_EQ(label(row, c)->getString(), layer->content.targetText);
                        }
                        continue;
                    }
                    EXPECT_EQ(st->getOpacity(), JumpAndCollect::kDecoyOpacity);
                    const int d = st->getUserDataInt();
                    EXPECT_NE(d, layer->content.targetIndex);
                    // insert() reports false in `second` when the item is already there, which
                    // makes this the check for repeats.
                    EXPECT_TRUE(decoys.insert(d).second) << "item " << d << " twice";
                    // Number decoys stay single digits even when the target is longer.
                    if (s.type == 2) {
                        EXPECT_EQ(label(row, c)->getString().size(), 1u);
                    }
                    // For key "13" the index check above cannot fail with digits alone, since none
                    // of them is 13. The text check is what keeps out the "1" that the target
                    // begins with; "100" works the same way.
                    if (*s.notShown) {
                        EXPECT_NE(label(row, c)->getString(), s.notShown);
                    }
                    if (s.type == 3) {
                        EXPECT_EQ(st->getColor(), layer->content.colour(d));
                    }
                }
                EXPECT_EQ(rowTargets, 1);
                targets += rowTargets;
            }
            EXPECT_EQ(targets, 3);
            // Rows of 2, 3 and 2 stones make seven; less the three targets, four are left, and the
            // set holds them all only if they differ.
            EXPECT_EQ(decoys.size(), 4u);
        }
    }
}

// Fixes the order in which the layout uses random numbers. The outer rows draw the decoy's column,
// the middle row the target's. Before each decoy's item one number is drawn and goes unused: 777
// in row 0, the 9s later, which would otherwise put "J" on a stone. In row 0, 26 falls on index 0
// of 26 letters, the target "A", so 3 is drawn at once and gives "D".
TEST_F(JumpTest, TheFirstLineDrawsItsColumnThenDiscardsOneThenRedrawsUsedItems) {
    // Row 0: decoy column 1, one number unused, "A" (the target, drawn again), then "D".
    RandomSources::shared().queueRaw32({1, 777, 26, 3, /* row 1 */ 2, 9, 4, 9, 5, /* row 2 */ 0, 9, 6});
    // Drops the record of earlier draws, so that the count at the end covers this opening alone.
    RandomSources::shared().clearDraws();
    ASSERT_NE(openJump(1, "A"), nullptr);
    EXPECT_EQ(decoyColumn(0), 1);
    EXPECT_EQ(label(0, 1)->getString(), "D");
    EXPECT_EQ(label(0, 0)->getString(), "A");
    EXPECT_EQ(targetColumn(1), 2);
    EXPECT_EQ(label(1, 0)->getString(), "E");
    EXPECT_EQ(label(1, 1)->getString(), "F");
    EXPECT_EQ(decoyColumn(2), 0);
    EXPECT_EQ(label(2, 0)->getString(), "G");
    int raw = 0;
    // Adds one for each draw that is both raw and scripted; draws from other sources may happen in
    // between without changing the count.
    for (const RandomDraw& d : RandomSources::shared().draws()) raw += d.source == RandomSource::Raw32 && d.scripted;
    // Twelve is the length of the queue, so no number was left over. An added or dropped draw in
    // the layout shifts everything after it.
    EXPECT_EQ(raw, 12);
}

// One draw turns all three rows together. The seven opacities read as rows of 2, 3 and 2: with 0
// the middle row is 254, 255, 254, and with 1 its first stone goes to the end, giving 255, 254,
// 254, so the banana comes to column 0.
TEST_F(JumpTest, FruitRowsFollowTheLowestBit) {
    const struct {
        uint32_t draw;
        std::vector<int> opacities; // row 0, row 1, row 2 by column
        const char* row1column0;
    } cases[] = {{0, {255, 254, 254, 255, 254, 254, 255}, "Mango.png"},
                 {1, {254, 255, 255, 254, 254, 255, 254}, "Banana_Yellow.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        RandomSources::shared().queueRaw32({c.draw});
        ASSERT_NE(openJump(6, "Banana"), nullptr);
        ASSERT_TRUE(layer->contentOk);
        std::vector<int> seen;
        for (int row = 0; row < JumpAndCollect::kRows; ++row)
            for (int col = 0; col < JumpAndCollect::columnsOf(row); ++col) {
                seen.push_back(stone(row, col)->getOpacity());
                // The labels exist for fruit too but stay hidden, since the pictures take their
                // place.
                EXPECT_FALSE(label(row, col)->isVisible());
            }
        EXPECT_EQ(seen, c.opacities);
        EXPECT_EQ(layer->stonePictures[1][0]->getFileName(), c.row1column0);
        EXPECT_EQ(layer->startPicture->getFileName(), "Banana_Yellow.png");
        EXPECT_FALSE(layer->flagLabel->isVisible());
    }
}

// Follows the content into the scene. "welcome" has seven characters and gets the reduced sizes,
// 50 on the start stone and 40 on a target stone. For a colour the labels are hidden, and the
// target's tint on the start stone and the flag stand says what to look for.
TEST_F(JumpTest, TextsAndTintsByType) {
    ASSERT_NE(openJump(5, "t"), nullptr);
    EXPECT_EQ(layer->startLabel->getString(), "welcome");
    EXPECT_EQ(layer->startLabel->getFontSize(), 50);
    EXPECT_EQ(label(0, targetColumn(0))->getFontSize(), 40);
    EXPECT_EQ(layer->flagLabel->getString(), "welcome");
    EXPECT_EQ(layer->flag->getColor(), (Color3B{255, 0, 0}));

    ASSERT_NE(openJump(3, "5"), nullptr);
    EXPECT_FALSE(layer->startLabel->isVisible());
    EXPECT_FALSE(layer->flagLabel->isVisible());
    EXPECT_EQ(layer->startStone->getColor(), (Color3B{255, 20, 147}));
    EXPECT_EQ(layer->flagStand->getColor(), (Color3B{255, 20, 147}));
    EXPECT_EQ(stone(0, targetColumn(0))->getFileName(), "LionStandStone2.png");

    ASSERT_NE(openJump(4, "46"), nullptr);
    EXPECT_EQ(layer->flagLabel->getString(), "\u091C\u094D\u091E");
    EXPECT_EQ(layer->startStone->getUserDataInt(), 46);
}

TEST_F(JumpTest, TheOverlayAndTheMascotAtTheStart) {
    ASSERT_NE(openJump(2, "13"), nullptr);
    ASSERT_NE(JumpAndCollectStar, nullptr);
    EXPECT_EQ(JumpAndCollectStar->getLocalZOrder(), 5000);
    // The overlay's own mascot is kept out of sight at the start by a scale of 0 and a place far
    // above the screen, so only the game's mascot is seen.
    EXPECT_EQ(JumpAndCollectStar->mascotFigure->getScaleX(), 0);
    EXPECT_EQ(JumpAndCollectStar->mascotFigure->getPositionY(), 1000000);
    EXPECT_EQ(JumpandCollactKey, "13");
    EXPECT_EQ(layer->mascot->getPosition(), layer->startStone->getPosition());
    EXPECT_FLOAT_EQ(layer->mascot->getScaleX(), 0.4f);
    EXPECT_EQ(effectCount("Lets do this worksheet.ogg"), 1);
    // The first idle gesture has replaced "hi" already; touch is on.
    const std::string first = layer->mascot->getCurrentAnimationName(0);
    EXPECT_NE(first, "hi");
    EXPECT_NE(first, "Idle");
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(touchOn());
}

TEST_F(JumpTest, OnlyTheActiveRowAnswers) {
    ASSERT_NE(openJump(2, "13"), nullptr);
    clearEffects();
    // The casts give the list one element type; without them the loop could not deduce it from
    // pointers to different node classes.
    for (Node* elsewhere : {static_cast<Node*>(stone(1, 0)), static_cast<Node*>(stone(2, 1)),
                            static_cast<Node*>(layer->flag), static_cast<Node*>(layer->boatFront)}) {
        tapNode(elsewhere);
        // Long enough for a jump to land, so one started by mistake would show in the effects, the
        // row counter or the mascot's place.
        Harness::advance(1.2);
    }
    tapAt({500, 700}); // the water
    Harness::advance(1.2);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(layer->rowCounter, 0);
    EXPECT_EQ(layer->mascot->getPosition(), layer->startStone->getPosition());
    EXPECT_TRUE(touchOn());
}

// Walks through one right jump on the clock. At about 0.92 s the mascot is still in the air, at
// 1.07 s it has landed, the row counts and touch is back, and only at 1.17 s is the praise heard.
// The landing and its voice are therefore two steps.
TEST_F(JumpTest, ARightJumpLandsAfterOneSecondAndIsPraised) {
    ASSERT_NE(openJump(2, "13"), nullptr);
    const int col = targetColumn(0);
    clearEffects();
    tapNode(stone(0, col));
    Harness::step(1);
    // The voice table has nothing for 13, so "13.ogg" comes from the text on the stone. Both
    // sounds start with the tap and not with the landing.
    EXPECT_EQ(effects(), (std::vector<std::string>{"Tap Button.ogg", "13.ogg"}));
    EXPECT_FALSE(touchOn());
    EXPECT_EQ(layer->mascot->getCurrentAnimationName(0), "Jump");
    Harness::advance(0.9);
    EXPECT_EQ(layer->rowCounter, 0);
    Harness::advance(0.15);
    EXPECT_EQ(layer->rowCounter, 1);
    EXPECT_TRUE(touchOn());
    EXPECT_EQ(praiseCount(), 0);
    EXPECT_FLOAT_EQ(layer->mascot->getScaleX(), 0.5f);
    const Vec2 at = stone(0, col)->getPosition();
    EXPECT_NEAR(layer->mascot->getPositionX(), at.x, 0.01);
    // The mascot stands 15 below the stone's own position, and lastPosition must hold that lowered
    // point.
    EXPECT_NEAR(layer->mascot->getPositionY(), at.y - 15, 0.01);
    EXPECT_EQ(layer->lastPosition, layer->mascot->getPosition());
    Harness::advance(0.1);
    EXPECT_EQ(praiseCount(), 1);
    EXPECT_EQ(wrongCount(), 0);
    EXPECT_EQ(errors(), 0);
}

// Jumps twice onto the same decoy. It stays in play and costs an error each time, while the row
// counter stays at 0. The second round works only because the first ends with touch back on.
TEST_F(JumpTest, ADecoyDropsTheMascotAndCostsAnErrorEachTime) {
    ASSERT_NE(openJump(2, "13"), nullptr);
    const int col = decoyColumn(0);
    const std::string digit = label(0, col)->getString();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        clearEffects();
        tapNode(stone(0, col));
        Harness::step(1);
        EXPECT_EQ(effects(), (std::vector<std::string>{"Tap Button.ogg", digit + ".ogg"}));
        Harness::advance(1.05);
        // The error counts at the landing, about 0.1 s before the wrong voice, so the two are
        // checked at different moments.
        EXPECT_EQ(errors(), attempt);
        EXPECT_FALSE(layer->mascot->isVisible());
        // The splash takes both the place and the scale of the stone that was jumped on.
        EXPECT_EQ(layer->splash->getPosition(), stone(0, col)->getPosition());
        EXPECT_EQ(layer->splash->getScaleX(), stone(0, col)->getScaleX());
        EXPECT_EQ(wrongCount(), 0);
        Harness::advance(0.1);
        EXPECT_EQ(wrongCount(), 1);
        EXPECT_EQ(praiseCount(), 0);
        Harness::advance(0.9); // 1.05 s after landing
        EXPECT_TRUE(layer->mascot->isVisible());
        // No row has been passed yet, so the mascot returns to the start stone and to its starting
        // scale of 0.4, not the 0.5 it has after a right landing.
        EXPECT_EQ(layer->mascot->getPosition(), layer->startStone->getPosition());
        EXPECT_FLOAT_EQ(layer->mascot->getScaleX(), 0.4f);
        // The mascot is back a second before touch is; a tap in between is not received.
        EXPECT_FALSE(touchOn());
        Harness::advance(1.0); // 2.05 s after landing
        EXPECT_TRUE(touchOn());
        EXPECT_EQ(layer->rowCounter, 0);
    }
}

TEST_F(JumpTest, TheBoatEndsTheWorksheetOnceAfterTheThirdRow) {
    // Opened in the phonic form so that the end of the worksheet can be seen to stop the repeating
    // voice as well.
    ASSERT_NE(openJump(1, "b", true), nullptr);
    jumpOnto(0, targetColumn(0));
    jumpOnto(1, targetColumn(1));
    tapNode(layer->boatFront); // too early: nothing
    Harness::advance(1.2);
    EXPECT_EQ(layer->rowCounter, 2);
    jumpOnto(2, targetColumn(2));
    ASSERT_EQ(layer->rowCounter, 3);
    // Lets the praise for the third row pass before the effects are cleared; the praise count of 0
    // below then speaks for the boat alone.
    Harness::advance(0.2);
    clearEffects();
    tapAt({250, 80});
    Harness::advance(1.05);
    EXPECT_TRUE(layer->ended);
    EXPECT_FALSE(touchOn());
    EXPECT_FLOAT_EQ(layer->mascot->getScaleX(), 0.8f);
    // -1 means that nothing is scheduled under that name any more: the end has removed the phonic
    // repeat.
    EXPECT_EQ(nextRunOf(layer, "Ponic_Vocal"), -1);
    // A second tap on the boat, with touch locked, must not start another end.
    tapAt({250, 80});
    Harness::advance(4);
    EXPECT_TRUE(JumpAndCollectStar->resultShown());
    EXPECT_EQ(praiseCount(), 0);
    EXPECT_FALSE(touchOn());
    EXPECT_EQ(errors(), 0);
    // By now about 10.05 s have passed since the scene opened, around the time the first phonic
    // voice would have come had the repeat gone on.
    EXPECT_EQ(effectCount("Latter_B_phonic.ogg"), 0);
}

TEST_F(JumpTest, ThePhonicFormSpeaksTheTargetEveryTenSeconds) {
    ASSERT_NE(openJump(1, "b", true), nullptr);
    EXPECT_FALSE(layer->flagLabel->isVisible());
    EXPECT_TRUE(layer->startLabel->isVisible());
    clearEffects();
    // The first voice comes after a full interval, not at the opening: none at 9.9 s, one at 10.1
    // s, two at 20.1 s.
    Harness::advance(9.9);
    EXPECT_EQ(effectCount("Latter_B_phonic.ogg"), 0);
    Harness::advance(0.2);
    EXPECT_EQ(effectCount("Latter_B_phonic.ogg"), 1);
    Harness::advance(10);
    EXPECT_EQ(effectCount("Latter_B_phonic.ogg"), 2);

    // Other types speak their voice; a number above 9 and fruit have none to speak.
    const struct {
        int type;
        const char* key;
        const char* voice;
    } rows[] = {{5, "t", "welcome.ogg"}, {4, "7", "hindi_vovel_8.ogg"}, {2, "13", ""}, {6, "Banana", ""}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        ASSERT_NE(openJump(r.type, r.key, true), nullptr);
        // Opening a scene plays the worksheet greeting. It has to be cleared for the check that a
        // target without a voice leaves complete silence.
        clearEffects();
        Harness::advance(10.1);
        if (*r.voice) {
            EXPECT_EQ(effectCount(r.voice), 1);
        } else {
            EXPECT_TRUE(effects().empty());
        }
    }
}

// Refused content still opens a scene with the start stone and the overlay, but with no stones to
// jump on. Each row fails at another point: an unknown type, a fruit without an entry, and a
// number outside the Hindi table.
TEST_F(JumpTest, ContentThatNamesNothingOpensWithoutStones) {
    const struct {
        int type;
        const char* key;
        const char* logged;
    } rows[] = {{9, "A", "bad content type 9 in JumpAndCollect"},
                {6, "Plum", "bad content Plum in JumpAndCollact.plist: no entry"},
                {4, "60", "bad content key \"60\" in JumpAndCollect"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.logged);
        clearLoggedLines();
        ASSERT_NE(openJump(r.type, r.key, true), nullptr);
        EXPECT_TRUE(logContains(r.logged));
        EXPECT_FALSE(layer->contentOk);
        for (int row = 0; row < JumpAndCollect::kRows; ++row)
            for (int col = 0; col < JumpAndCollect::kColumns; ++col) EXPECT_EQ(stone(row, col), nullptr);
        EXPECT_FALSE(layer->flagLabel->isVisible());
        EXPECT_NE(JumpAndCollectStar, nullptr);
        tapAt(centreOf(layer->startStone));
        tapAt({250, 80});
        // Twelve seconds go past the first phonic interval, so the scene also has to live through
        // that moment without a target to speak.
        Harness::advance(12);
        EXPECT_EQ(layer->rowCounter, 0);
        EXPECT_FALSE(layer->ended);
    }
}
