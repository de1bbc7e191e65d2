// The snail train on fixture content: the arrival that keeps touch off, the hint
// voice, judging of every kind of release, the hint change (the next drop judged
// against the new hint at once), the keys with looks of their own, a cancelled
// touch, a missing entry and the single end.

#include "tests/games/sorting/sorting_fixture.h"

#include "games/sorting/Snail_TrainFill.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/testing/harness.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// lowOpacityAt counts from 1 like the names, and its default of -1 matches no picture.
// pictures(12, 4) gives p4.png an opacity of 254 and the other eleven 255.
std::vector<std::string> pictures(int n, int lowOpacityAt = -1) {
    std::vector<std::string> v;
    for (int k = 1; k <= n; ++k) v.push_back(hintItem("p" + std::to_string(k) + ".png", 100, k == lowOpacityAt ? 254 : 255));
    return v;
}

// The first hint gets a voice of its own, so a single play of other.ogg would betray that a later
// hint was spoken.
std::vector<std::string> hints(std::vector<std::string> names) {
    std::vector<std::string> v;
    for (size_t i = 0; i < names.size(); ++i) v.push_back(hintItem(names[i], 1, 1, i == 0 ? "hint.ogg" : "other.ogg"));
    return v;
}

// The options and the train's slots are read straight from the layer, but moves go through the
// input harness, so the scene's own touch handling and judging decide each result.
class SnailTest : public SortingSceneTest {
protected:
    void SetUp() override {
        SortingSceneTest::SetUp();
        const std::vector<std::string> four = hints({"p1.png", "p2.png", "p3.png", "p4.png"});
        // "Spin" is the entry with twelve options whose hint changes, starting from a text hint.
        // "Same" keeps its hint and has one option of opacity 254. "Short" has too few options for
        // the twelve places, and the last entry has long names in place of pictures.
        std::string entries = hintEntry("Spin", true, hints({"LABELOne", "p2.png", "p3.png", "p4.png"}), pictures(12)) +
                              hintEntry("Same", false, four, pictures(12, 4)) +
                              hintEntry("Short", false, four, pictures(5)) +
                              hintEntry("NUMBER_NAME_53", true, four,
                                        {hintItem("LABELFifty three"), hintItem("LABELFifty four")});
        // These five entries have the same content, so a difference in colour or text size between
        // them can come from the key alone.
        for (const char* key : {"Game_28", "Game_32", "Game_5", "Number_0", "Number_8"})
            entries += hintEntry(key, false, hints({"LABEL8", "p2.png", "p3.png", "p4.png"}), pictures(12));
        writeContent("Snail_Train.plist", entries);
    }

    // The train needs 10 s to come in and touch is off until then, so waiting is the default.
    // Tests of the arrival itself or of looks pass false.
    Snail_TrainFill* open(const char* key, bool arrive = true) {
        layer = run<Snail_TrainFill>(Snail_TrainFill::createScene(key));
        if (layer && arrive) Harness::advance(10.1);
        return layer;
    }
    // Where option k can be taken (its bottom centre is its position).
    [[nodiscard]] Vec2 grip(int k) const {
        // The point lies 5 above the bottom centre, just inside the picture rather than on its
        // edge. It follows the sprite, so for an option that has been dropped on a wagon it no
        // longer gives a place within reach.
        const Sprite* o = layer->options[static_cast<size_t>(k)].sprite;
        return {o->getPositionX(), o->getPositionY() + 5};
    }
    // Slots are placed relative to the train, so the point is valid while the train stands still
    // and must be asked for again once it has moved.
    [[nodiscard]] Vec2 wagon(int w) const {
        const Sprite* s = layer->train.slots[static_cast<size_t>(w)];
        return s->getParent()->convertToWorldSpace(s->getPosition());
    }
    // Press, move and lift happen with no time passing, so the result of the drop can be checked
    // right after the call. The lift is at `at` itself, without the offset the boat needs.
    void drop(int k, Vec2 at) { dragNow(grip(k), at); }

    Snail_TrainFill* layer = nullptr;
};

} // namespace

TEST_F(SnailTest, TheArrivalKeepsTouchOffAndTheHintVoiceRepeats) {
    // The string is changed after the scene has been made from its characters. A scene that had
    // stored the pointer would now read something other than "Spin".
    std::string key = "Spin";
    ASSERT_NE(open(key.c_str(), false), nullptr);
    key = "Other";
    EXPECT_EQ(snailTrainKey, "Spin") << "the key is copied";
    EXPECT_EQ(Harness::runningSceneName(), "Snail_TrainFill");
    EXPECT_TRUE(logged("TotalHintImage :: 4"));
    EXPECT_TRUE(logged("TotalImage :: 12"));
    // Just before the arrival at 10 s. The drop that follows would be right at any later time, so
    // a count of zero shows that touch is really off.
    Harness::advanceTo(9.9);
    EXPECT_FALSE(InputHarness::dispatchEnabled()) << "nothing, Done included, before the train is in";
    drop(0, wagon(0));
    EXPECT_FALSE(layer->held.dragging);
    EXPECT_EQ(layer->rightCount, 0);
    EXPECT_EQ(effectCount("hint.ogg"), 1) << "at 6 s";
    Harness::advanceTo(10.05);
    EXPECT_TRUE(InputHarness::dispatchEnabled());
    EXPECT_EQ(layer->train.layer->getPosition(), (Vec2{0, 0}));
    // One more look just after a multiple of six: 18 / 6 = 3 plays, so the voice keeps its rhythm
    // through the arrival.
    Harness::advanceTo(18.05);
    EXPECT_EQ(effectCount("hint.ogg"), 3) << "at 6, 12 and 18 s";
    EXPECT_EQ(effectCount("other.ogg"), 0) << "only the first hint's voice plays";
}

TEST_F(SnailTest, Judging) {
    struct Case {
        const char* key;
        int option;
        int before;      // right drops first (options 0, 1, ...)
        // -1 releases at (500, 700), away from the wagons. -2 goes back to wagon 0, which the one
        // earlier drop has filled.
        int where;       // wagon index, -1 off the train, -2 a filled wagon, -3 a tap without moving
        // Right needs both a matching option and a free wagon. In each other case an error is
        // counted, but the voice is spared when an option that does not match is let go off the
        // train: option 7 of "Same" is silent there and heard over a wagon, while a matching
        // option is heard in both places.
        bool right;
        bool voice;
    } cases[] = {
        {"Spin", 0, 0, 2, true, false},   // option 1 on hint 1, into wagon 3
        {"Spin", 1, 0, 0, false, true},   // option 2 while hint 1 shows
        {"Spin", 1, 1, 1, true, false},   // ... right after the first drop
        {"Spin", 0, 0, -1, false, true},  // a right option off the train
        {"Spin", 1, 1, -2, false, true},  // ... or on a filled wagon
        {"Same", 2, 0, 0, true, false},   // one category: option 3 for hint 1
        {"Same", 3, 0, 0, false, true},   // option 4 has opacity 254
        {"Same", 6, 0, 1, false, true},   // option 7 never matches
        {"Same", 6, 0, -1, false, false}, // ... and off the train it is silent
        {"Same", 6, 0, -3, false, false}, // a tap without moving still counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " option " + std::to_string(c.option + 1));
        ASSERT_NE(open(c.key), nullptr);
        // For "Spin" these drops also move the hint on, so with one before, option 2 has become
        // the right one.
        for (int k = 0; k < c.before; ++k) {
            drop(k, wagon(k));
            Harness::advance(1.2);
        }
        // Earlier drops have added to the praises, and counts may carry over between cases, so
        // differences are compared.
        const int errors = _errors, wrongs = wrongCount(), praises = praiseCount();
        // Read before the drop, to be compared with where the option ends up.
        const Vec2 home = layer->homeOf(c.option);
        if (c.where == -3) InputHarness::tapNow(grip(c.option));
        else drop(c.option, c.where >= 0 ? wagon(c.where) : c.where == -1 ? Vec2{500, 700} : wagon(0));
        EXPECT_EQ(layer->rightCount, c.before + (c.right ? 1 : 0));
        EXPECT_EQ(_errors, errors + (c.right ? 0 : 1));
        EXPECT_EQ(wrongCount(), wrongs + (c.voice ? 1 : 0));
        EXPECT_EQ(praiseCount(), praises + (c.right ? 1 : 0));
        // A refused option travels back rather than jumping, so its place is checked after it has
        // had time to arrive.
        Harness::advance(0.3);
        const Sprite* option = layer->options[static_cast<size_t>(c.option)].sprite;
        if (c.right) {
            // The right cases all name a real wagon, so `where` can serve as the index here.
            EXPECT_EQ(layer->train.slots[static_cast<size_t>(c.where)]->getOpacity(), sorting::kFilledWagon);
            EXPECT_EQ(option->getOpacity(), 200);
            // The used option is not removed but put far outside the scene, so it can't be picked
            // up twice while its entry in `options` stays valid.
            EXPECT_GT(option->getPositionX(), 1e7f) << "out of reach";
        } else {
            EXPECT_EQ(option->getPosition(), home) << "back on its shell";
        }
    }
}

TEST_F(SnailTest, TheNextDropIsJudgedAgainstTheNewHintAtOnce) {
    ASSERT_NE(open("Spin"), nullptr);
    // The prefix LABEL marks a text card and is not shown: "LABELOne" reads "One". The sprite is
    // still there for such a hint but fully clear, and has to become opaque again when a picture
    // follows.
    EXPECT_EQ(layer->hint.text->getString(), "One");
    EXPECT_EQ(layer->hint.sprite->getOpacity(), 0) << "a text hint";
    drop(0, wagon(0));
    Harness::advance(0.3); // the hint still spins
    drop(1, wagon(1));
    EXPECT_EQ(layer->rightCount, 2);
    EXPECT_EQ(_errors, 0);
    // Two right drops lead to the third hint, p3.png. The wait lets the change finish before the
    // picture is read.
    Harness::advance(1.0);
    EXPECT_EQ(layer->hint.sprite->getFileName(), "p3.png");
    EXPECT_EQ(layer->hint.sprite->getOpacity(), 255) << "a picture hint after a text one is seen";
    EXPECT_FALSE(layer->hint.text->isVisible());
}

TEST_F(SnailTest, TheEndComes11Point2SecondsAfterTheFourth) {
    ASSERT_NE(open("Spin"), nullptr);
    for (int k = 0; k < 4; ++k) {
        drop(k, wagon(k));
        Harness::advance(1.1);
    }
    // The loop waits 1.1 s after the fourth drop as well, so that wait is taken off again to get
    // the moment of the drop.
    const double fourth = Harness::now() - 1.1;
    EXPECT_FALSE(layer->hint.sprite->isVisible());
    drop(5, wagon(0));
    EXPECT_FALSE(layer->held.dragging) << "touches are ignored while the train leaves";
    EXPECT_EQ(_errors, 0);
    // The checks stand 0.05 s on either side of 11.2 s, which covers the leaving of the train;
    // `done` must not be set before it is over.
    Harness::advanceTo(fourth + 11.15);
    EXPECT_FALSE(layer->done);
    Harness::advanceTo(fourth + 11.25);
    EXPECT_TRUE(layer->done);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1);
    // 3.6 s after the end the result is up, and the clapping has still been heard once, so the
    // completion did not run a second time in between.
    Harness::advanceTo(fourth + 14.8);
    EXPECT_TRUE(s_Snail_TrainFill && s_Snail_TrainFill->resultShown());
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1) << "one completion";
}

TEST_F(SnailTest, KeysWithTheirOwnLook) {
    struct Case {
        const char* key;
        // Two options are sampled because a key may colour its options in two groups: Game_28 has
        // option 1 yellow and option 6 red, and Game_32 has them the other way round. In all five
        // the hint has the colour of option 1.
        Color3B option1, option6, hint, hintText;
        float hintSize;
    } cases[] = {
        {"Game_28", Color3B::YELLOW, Color3B::RED, Color3B::YELLOW, Color3B::BLACK, 120},
        {"Game_32", Color3B::RED, Color3B::YELLOW, Color3B::RED, Color3B::BLACK, 120},
        {"Game_5", Color3B::WHITE, Color3B::WHITE, Color3B::WHITE, Color3B::RED, 120},
        {"Number_0", Color3B::WHITE, Color3B::WHITE, Color3B::WHITE, Color3B::BLACK, 80},
        {"Number_8", Color3B::WHITE, Color3B::WHITE, Color3B::WHITE, Color3B::BLACK, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Looks are set while the scene is being made, so there is no need to wait for the train.
        ASSERT_NE(open(c.key, false), nullptr);
        EXPECT_EQ(layer->options[0].sprite->getColor(), c.option1);
        EXPECT_EQ(layer->options[5].sprite->getColor(), c.option6);
        EXPECT_EQ(layer->hint.sprite->getColor(), c.hint);
        EXPECT_EQ(layer->hint.text->getColor(), c.hintText);
        EXPECT_FLOAT_EQ(layer->hint.text->getFontSize(), c.hintSize);
        EXPECT_EQ(layer->hint.text->getString(), "8");
        EXPECT_TRUE(layer->hint.text->isGlowEnabled());
    }
    ASSERT_NE(open("NUMBER_NAME_53", false), nullptr);
    const Label* name = layer->options[0].text;
    EXPECT_EQ(name->getString(), "Fifty three");
    // The name wraps (at most at 500) and shrinks to its place: on screen it covers at most 180 x 84.
    EXPECT_LE(name->getDimensions().width, 500);
    EXPECT_EQ(name->getLineCount(), 2);
    // The ink box is in the label's own coordinates. Taking it through the node's transform
    // includes the scaling, so this measures what is seen; the extra half unit allows for
    // rounding.
    const Rect shown = transformRect(name->getInkBox(), name->getNodeToWorldTransform());
    EXPECT_LE(shown.size.width, 180.5f);
    EXPECT_LE(shown.size.height, 84.5f);
    EXPECT_EQ(name->getHorizontalAlignment(), TextHAlignment::CENTER);
    // The sprite that carries a name is clear while the name itself is opaque, so the opacity of
    // the one must not be passed on to the other.
    EXPECT_EQ(layer->options[0].sprite->getOpacity(), 0);
    EXPECT_EQ(name->getOpacity(), 255);
}

TEST_F(SnailTest, ACancelledTouchSendsTheOptionHome) {
    ASSERT_NE(open("Spin"), nullptr);
    const Vec2 home = layer->homeOf(0);
    // Has to be read before the press, which lifts the option to 10 so that it is drawn above its
    // neighbours.
    const int z = layer->options[0].sprite->getLocalZOrder();
    InputHarness::pressNow(0, grip(0));
    EXPECT_EQ(layer->options[0].sprite->getLocalZOrder(), 10);
    InputHarness::moveNow(0, wagon(0));
    // The cancel comes over a free wagon with the matching option in hand, where a lift would have
    // scored. No score, error or voice shows that a cancel skips the judging altogether.
    InputHarness::cancelNow(0, wagon(0));
    EXPECT_FALSE(layer->held.dragging);
    Harness::advance(0.25);
    EXPECT_EQ(layer->options[0].sprite->getPosition(), home);
    EXPECT_EQ(layer->options[0].sprite->getLocalZOrder(), z) << "home, drawn as before it was held";
    EXPECT_EQ(_errors, 0);
    EXPECT_EQ(wrongCount(), 0);
    drop(0, wagon(0));
    EXPECT_EQ(layer->rightCount, 1) << "touches work again";
}

// Places without content still get a sprite, of size zero, so code that walks through `options`
// finds one in each place.
TEST_F(SnailTest, MissingItemsAreEmptyAndAMissingEntryShowsNoOptions) {
    ASSERT_NE(open("Short", false), nullptr);
    EXPECT_TRUE(logged("\"Short\": 5 options of the 12 shown, the rest are empty"));
    // Index 7 is the eighth place, beyond the five options the entry has.
    EXPECT_EQ(layer->options[7].sprite->getContentSize(), (Size{0, 0}));
    ASSERT_NE(open("Nope"), nullptr);
    EXPECT_TRUE(logged("Snail_Train.plist: no entry \"Nope\""));
    for (const sorting::Card& o : layer->options) EXPECT_EQ(o.sprite->getContentSize(), (Size{0, 0}));
    // With nothing to take hold of, a tap must not be judged as a failed drop.
    InputHarness::tapNow({216, 549});
    EXPECT_EQ(_errors, 0);
    EXPECT_TRUE(InputHarness::dispatchEnabled()) << "Done is there to leave";
}
