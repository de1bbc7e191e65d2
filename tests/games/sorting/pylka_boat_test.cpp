// The boat on fixture content: the throwing timeline, the drift and sink times
// at both ends of the 48-bit draw, the catch band, judging (the even-number
// rule, a right item released anywhere), the release block, the hint change,
// a cancelled touch and the end at the fourth right item.

#include "tests/games/sorting/sorting_fixture.h"

#include "games/sorting/Pylka_Boat.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Names count from 1 while the tests number options from 0, so option 6 in a test is p7.png.
std::vector<std::string> items(int n) {
    std::vector<std::string> v;
    for (int k = 1; k <= n; ++k) v.push_back(hintItem("p" + std::to_string(k) + ".png", 100));
    return v;
}

// The tests reach into the layer's ring of thrown items: itemCursor is the entry the next item
// takes, and an entry whose sprite is null holds no item. An entry number stays usable after its
// item is gone, which is how the sink tests see it freed.
class BoatTest : public SortingSceneTest {
protected:
    void SetUp() override {
        SortingSceneTest::SetUp();
        // The first hint is a text card and carries the voice the timeline test counts; the other
        // three are pictures, so a test can tell which hint shows by the sprite's file name.
        const std::vector<std::string> hints = {hintItem("LABELEven", 1, 1, "hint.ogg"), hintItem("p2.png"),
                                                hintItem("p3.png"), hintItem("p4.png")};
        // The three entries share hints and options and differ in key and in the flag that makes
        // the hint change after a right item. It is on for "Spin" alone, so there option 2 is
        // wrong until option 1 has been caught, while in the other two options 1 to 4 are right
        // from the start.
        writeContent("PylkaBoat.plist", hintEntry("Even_Number", false, hints, items(8)) +
                                            hintEntry("Spin", true, hints, items(8)) +
                                            hintEntry("Same", false, hints, items(8)));
    }

    // `quiet`: the boat throws nothing by itself, so only the test's items are in the water.
    Pylka_Boat* open(const char* key, bool quiet = true) {
        // Tests with a table of cases call this once per case, so each case starts with empty
        // wagons and a count of zero. The throwing is unscheduled at once, before time moves, so
        // itemCursor then advances by the test's own throws alone.
        layer = run<Pylka_Boat>(Pylka_Boat::createScene(key));
        if (layer && quiet) layer->unschedule("Pylka_Troughnimation");
        return layer;
    }
    // Counts the items in the water now, not the throws so far. The two agree in the timeline test
    // because an item lasts at least 11.5 s and the last look is at 7.05 s.
    [[nodiscard]] int thrown() const {
        int n = 0;
        for (const sorting::Card& c : layer->optionSprites) n += c.sprite != nullptr;
        return n;
    }
    // Throws option `option` at the next item and returns its ring entry, held still at `at`.
    int throwAndHold(int option, Vec2 at) {
        // The queued number settles which option the next throw picks, so it has to be queued
        // before the item is made. The cursor is read first too, because making the item moves it
        // on. Stopping the actions ends the drift; without that the item would leave `at` as soon
        // as time advances.
        RandomSources::shared().queueRaw32({static_cast<uint32_t>(option)});
        const int entry = layer->itemCursor;
        layer->Create_Boat_Item();
        Sprite* item = layer->optionSprites[static_cast<size_t>(entry)].sprite;
        item->stopAllActions();
        item->setPosition(at);
        return entry;
    }
    // A slot's position is relative to the train, while touches are given in world coordinates.
    // The result holds for the moment of the call, so tests that aim at a wagon first let the
    // train arrive.
    [[nodiscard]] Vec2 wagon(int w) const {
        const Sprite* s = layer->train.slots[static_cast<size_t>(w)];
        return s->getParent()->convertToWorldSpace(s->getPosition());
    }
    // Catches the item at `at` and lets go 50 below `to` (the item is held 50 above the finger).
    static void catchAndDrop(Vec2 at, Vec2 to) { dragNow(at, {to.x, to.y - 50}); }

    // Points to the scene opened last; another open() replaces it, so nothing taken from the
    // earlier layer may be kept across the call.
    Pylka_Boat* layer = nullptr;
};

} // namespace

// Items appear at 3, 5 and 7 s and each splashes a second later. At 7.05 s that makes three items
// but two splashes, those of 4 and 6 s.
TEST_F(BoatTest, ThrowsEveryTwoSecondsWithTheItemASecondLater) {
    ASSERT_NE(open("Same", false), nullptr);
    EXPECT_EQ(Harness::runningSceneName(), "Pylka_Boat");
    EXPECT_TRUE(InputHarness::dispatchEnabled()) << "items can be caught before the train is in";
    struct Step {
        double at;
        int items;
        int splashes;
    } steps[] = {{2.95, 0, 0}, {3.05, 1, 0}, {3.95, 1, 0}, {4.05, 1, 1}, {5.05, 2, 1}, {7.05, 3, 2}};
    // The times are absolute and must rise from step to step. They lie 0.05 s before or after an
    // event, so a shift of a tenth of a second in the timeline is noticed.
    for (const Step& s : steps) {
        Harness::advanceTo(s.at);
        EXPECT_EQ(thrown(), s.items) << s.at;
        EXPECT_EQ(effectCount("WaterPut.ogg"), s.splashes) << s.at;
    }
    EXPECT_EQ(effectCount("hint.ogg"), 1) << "the hint voice at 6 s";
    // The train stands still from 10 s on, which is why tests that drop on wagons first advance
    // 10.1 s.
    Harness::advanceTo(10.05);
    EXPECT_EQ(layer->train.layer->getPosition(), (Vec2{-100, 0}));
}

TEST_F(BoatTest, DriftAndSinkTimesAtBothEndsOfTheDraw) {
    // A draw runs from 0 to 2147483647 (2^31 - 1) and is stretched over three seconds: drifting
    // takes 10 to 13 s, sinking 3 to 6 s. The top end is compared with a tolerance because it may
    // fall just short of the full value.
    EXPECT_FLOAT_EQ(Pylka_Boat::driftSeconds(0), 10);
    EXPECT_NEAR(Pylka_Boat::driftSeconds(2147483647), 13, 1e-5);
    EXPECT_FLOAT_EQ(Pylka_Boat::sinkSeconds(0), 3);
    EXPECT_NEAR(Pylka_Boat::sinkSeconds(2147483647), 6, 1e-5);

    ASSERT_NE(open("Same"), nullptr);
    struct Case {
        int64_t draw;
        // The drift plus a fixed 1.5 s: 10 + 1.5 = 11.5 for the lowest draw and 13 + 1.5 = 14.5
        // for the highest.
        double gone; // seconds from the item's making to its end below the water
    } cases[] = {{0, 11.5}, {2147483647, 14.5}};
    for (const Case& c : cases) {
        // Queued before the item is made, since the drift time is drawn then. The option is left
        // to chance because nobody catches this item.
        RandomSources::shared().queueRand48({c.draw});
        const int entry = layer->itemCursor;
        layer->Create_Boat_Item();
        const double made = Harness::now();
        Harness::advanceTo(made + c.gone - 0.1);
        EXPECT_NE(layer->optionSprites[static_cast<size_t>(entry)].sprite, nullptr) << c.draw;
        Harness::advanceTo(made + c.gone + 0.1);
        EXPECT_EQ(layer->optionSprites[static_cast<size_t>(entry)].sprite, nullptr) << c.draw << ": entry freed";
    }

    // A wrong catch sinks for T seconds.
    const int entry = throwAndHold(6, {300, 300});
    // Queued after the throw, which would otherwise use the number up for its drift. The release
    // takes it instead, giving the longest sink of 6 s, so the entry is still held at 5.9 s and
    // free at 6.1 s.
    RandomSources::shared().queueRand48({2147483647});
    catchAndDrop({300, 300}, {300, 300});
    const double dropped = Harness::now();
    EXPECT_EQ(_errors, 1);
    Harness::advanceTo(dropped + 5.9);
    EXPECT_NE(layer->optionSprites[static_cast<size_t>(entry)].sprite, nullptr);
    Harness::advanceTo(dropped + 6.1);
    EXPECT_EQ(layer->optionSprites[static_cast<size_t>(entry)].sprite, nullptr);
}

// The band lies between 50 and 485 with both ends shut out. The press lands exactly on the item,
// so a miss can come from the height alone.
TEST_F(BoatTest, TheCatchBand) {
    struct Case {
        float y;
        bool caught;
    } cases[] = {{50, false}, {51, true}, {484, true}, {485, false}};
    for (const Case& c : cases) {
        ASSERT_NE(open("Same"), nullptr);
        const int entry = throwAndHold(6, {300, c.y});
        InputHarness::pressNow(0, {300, c.y});
        EXPECT_EQ(layer->held.dragging, c.caught) << c.y;
        if (c.caught) {
            EXPECT_EQ(layer->held.index, entry);
        }
        InputHarness::liftNow(0, {300, c.y});
    }
}

TEST_F(BoatTest, Judging) {
    struct Case {
        const char* key;
        // These catches fill wagons from the front and, for "Spin", move the hint on. With one
        // before, wagon 0 is taken and hint 2 is the one judged against.
        int before;    // right items caught first (options 0, 1, ...)
        int option;
        int where;     // wagon index, -1 far from the train
        bool right;
        bool voice;
        int wagon;     // the wagon filled
    } cases[] = {
        {"Even_Number", 0, 3, -1, true, false, 0}, // options 1 to 4 right, released anywhere
        {"Even_Number", 0, 4, 1, false, true, -1}, // option 5 over the train
        {"Even_Number", 0, 5, -1, false, false, -1},
        {"Same", 0, 2, 2, true, false, 2},         // into the wagon under it
        {"Same", 1, 3, -1, true, false, 1},        // the first free one when far off
        {"Spin", 0, 1, 0, false, true, -1},        // option 2 on hint 1
        {"Spin", 1, 1, 1, true, false, 1},         // ... right after the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " option " + std::to_string(c.option + 1));
        ASSERT_NE(open(c.key), nullptr);
        Harness::advance(10.1);
        // Each item is dropped over its own wagon k, and the 1.1 s wait outlasts the touch block
        // that follows a release.
        for (int k = 0; k < c.before; ++k) {
            throwAndHold(k, {300, 300});
            catchAndDrop({300, 300}, wagon(k));
            Harness::advance(1.1);
        }
        // The earlier catches have already raised the praise count, so the case is judged by the
        // difference from here on.
        const int errors = _errors, wrongs = wrongCount(), praises = praiseCount();
        throwAndHold(c.option, {300, 300});
        catchAndDrop({300, 300}, c.where >= 0 ? wagon(c.where) : Vec2{100, 300});
        EXPECT_EQ(layer->rightCount, c.before + (c.right ? 1 : 0));
        EXPECT_EQ(_errors, errors + (c.right ? 0 : 1));
        EXPECT_EQ(wrongCount(), wrongs + (c.voice ? 1 : 0));
        EXPECT_EQ(praiseCount(), praises + (c.right ? 1 : 0));
        // A wrong case has -1 as its wagon, which must not be used as an index.
        if (c.right) {
            EXPECT_EQ(layer->train.slots[static_cast<size_t>(c.wagon)]->getOpacity(), sorting::kFilledWagon);
        }
        EXPECT_FALSE(InputHarness::dispatchEnabled()) << "every release shuts touch";
        Harness::advance(0.25);
        EXPECT_TRUE(InputHarness::dispatchEnabled());
    }
}

// The second catch comes 0.3 s after the first: past the touch block, yet before the hint has had
// its full time to change. Option 2 counting as right shows that judging goes by the new hint and
// not by what is still on screen.
TEST_F(BoatTest, TheNextCatchIsJudgedAgainstTheNewHintAtOnce) {
    ASSERT_NE(open("Spin"), nullptr);
    Harness::advance(10.1);
    throwAndHold(0, {300, 300});
    catchAndDrop({300, 300}, wagon(0));
    Harness::advance(0.3);
    throwAndHold(1, {300, 300});
    catchAndDrop({300, 300}, wagon(1));
    EXPECT_EQ(layer->rightCount, 2);
    EXPECT_EQ(_errors, 0);
    EXPECT_EQ(layer->train.slots[2]->getOpacity(), sorting::kFreeWagon) << "one wagon per item";
    Harness::advance(1.0);
    EXPECT_EQ(layer->hint.sprite->getFileName(), "p3.png");
    EXPECT_EQ(layer->hint.sprite->getOpacity(), 255);
}

// A cancel is not a release: nothing is judged and no error is counted, but the item is let go and
// sinks. Half a second is well under the shortest sink of 3 s, so its sprite still exists when its
// height is read.
TEST_F(BoatTest, ACancelledTouchLetsTheItemSink) {
    ASSERT_NE(open("Same"), nullptr);
    const int entry = throwAndHold(0, {300, 300});
    InputHarness::pressNow(0, {300, 300});
    InputHarness::cancelNow(0, {300, 300});
    EXPECT_FALSE(layer->held.dragging);
    EXPECT_EQ(_errors, 0);
    Harness::advance(0.5);
    EXPECT_LT(layer->optionSprites[static_cast<size_t>(entry)].sprite->getPositionY(), 300) << "sinking";
    // Thrown well to the side, so the press cannot land on the first item, which is still sinking.
    const int next = throwAndHold(1, {600, 300});
    InputHarness::pressNow(0, {600, 300});
    EXPECT_TRUE(layer->held.dragging) << "touches work again";
    EXPECT_EQ(layer->held.index, next);
}

TEST_F(BoatTest, TheFourthRightItemEndsAtOnce) {
    ASSERT_NE(open("Same"), nullptr);
    Harness::advance(10.1);
    for (int k = 0; k < 4; ++k) {
        throwAndHold(k, {300, 300});
        catchAndDrop({300, 300}, {100, 300});
        // The wait lets touch come back between catches. It is left out after the fourth so that
        // the checks below see the state at the very moment of the release.
        if (k < 3) Harness::advance(0.25);
    }
    EXPECT_EQ(layer->rightCount, 4);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1) << "the completion starts at once";
    EXPECT_FALSE(layer->hint.sprite->isVisible());
    EXPECT_FALSE(layer->isScheduled("Pylka_Troughnimation"));
    Harness::advance(1.05);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 2) << "the mascot claps a second later";
    // The test makes this item itself, so there is one under the finger and the refusal must come
    // from the finished game.
    throwAndHold(5, {300, 300});
    InputHarness::pressNow(0, {300, 300});
    EXPECT_FALSE(layer->held.dragging) << "nothing more is caught";
    InputHarness::liftNow(0, {300, 300});
    Harness::advance(4);
    EXPECT_TRUE(PylkaBoat_Star && PylkaBoat_Star->resultShown());
    EXPECT_EQ(_errors, 0);
}
