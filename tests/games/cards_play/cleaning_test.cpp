// The two cleaning scenes: the washing steps and their tools, the hit squares,
// the dirt, the rub sound's one-second gate, the count kept while the tools
// arrive, the bath's timeline, cancelled touches and the content reader.

#include "games/cards_play/common/cleaning_kit.h"
#include "games/cards_play/pulka_bath_view.h"
#include "games/cards_play/wash_view.h"
#include "tests/games/cards_play/cards_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/input/input_harness.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/testing/harness.h"

using namespace engine;
namespace cleaning = cards_kit::cleaning;

namespace {

// SetUp supplies this file through useContent, and the log lines expected in the last test repeat
// its name, so a rename must reach both.
constexpr const char* kFile = "washing_data.plist";

ValueVector numbers(const std::vector<float>& v) {
    ValueVector out;
    for (float f : v) out.emplace_back(static_cast<double>(f));
    return out;
}

// x and y are separate lists because the content stores them as two arrays. Their lengths may
// differ, and the ShortY entry depends on that.
struct Places {
    std::vector<float> x, y;
};

// Builds one worksheet entry. The key spellings are a contract with the reader: its log messages
// quote buuble_positionx and drop_positiony as written here.
Value washEntry(const Places& bubbles, const Places& drops, const Places& dirt) {
    ValueMap m;
    m.set("Vehical_name", "wash_car.png");
    m.set("Vehical_posx", 512);
    m.set("Vehical_posy", 400);
    m.set("buuble_positionx", numbers(bubbles.x));
    m.set("buuble_positiony", numbers(bubbles.y));
    m.set("drop_positionx", numbers(drops.x));
    m.set("drop_positiony", numbers(drops.y));
    m.set("dirt_positionx", numbers(dirt.x));
    m.set("dirt_positiony", numbers(dirt.y));
    return m;
}

// Four spots, since the reader logs an entry with fewer. They stand 60 apart, so a tool working on
// the first leaves the second at full opacity, which the fading test checks.
const Places kDirt{{600, 660, 720, 780}, {250, 250, 250, 250}};

// Counts the recorded stops of one sound id, so stops of other effects do not blur the answer.
int stopsOf(int id) {
    int n = 0;
    for (const AudioCall& c : AudioEngine::getInstance().calls())
        if (c.op == AudioCall::Op::StopEffect && c.id == id) ++n;
    return n;
}

// The held tool's centre to `p`: the finger stands 50 below it.
void toolTo(Vec2 p) { InputHarness::moveNow(0, {p.x, p.y - 50}); }

} // namespace

class CleaningTest : public CardsSceneTest {
protected:
    void SetUp() override {
        CardsSceneTest::SetUp();
        ValueMap file;
        // Neighbouring bubbles are 40 apart, so the tool centred on one raises only that one; the
        // tests that expect counts of 1, then 2, rely on this.
        file.set("Fixture", washEntry({{400, 440, 480}, {400, 400, 400}}, {{400, 460}, {330, 330}}, kDirt));
        Places row;
        for (int i = 0; i < 15; ++i) {
            row.x.push_back(static_cast<float>(150 + 50 * i));
            row.y.push_back(450);
        }
        // Fifteen bubbles from x = 150 to 850. The step has to outlast several seconds of rubbing
        // for the sound gate to be seen.
        file.set("Row", washEntry(row, {{400}, {330}}, kDirt));
        // Two faults in one entry: three bubble x values against two y values, and only three dirt
        // spots.
        file.set("ShortY", washEntry({{400, 440, 480}, {400, 400}}, {{400}, {330}}, {{600, 660, 720}, {250, 250, 250}}));
        ValueMap noDrops = washEntry({{400}, {400}}, {{}, {}}, kDirt).asMap();
        // An empty array would still be present, so the key itself is removed. Losing one of the
        // pair is enough for the reader to report both names.
        noDrops.erase("drop_positiony");
        file.set("NoDrops", noDrops);
        useContent(kFile, file);
    }
    // Keeps the scene in w as well as returning it, so a test can check the result for null and
    // then work through w.
    wash_view* openWash(const std::string& key) { return w = openAs<wash_view>("wash_view", {SceneArg::ofText(key)}); }
    pulka_bath_view* openBath() { return b = openAs<pulka_bath_view>("pulka_bath_view", {}); }
    // Presses on the middle of `tool`.
    static void press(const Node* tool) { InputHarness::pressNow(0, centreOf(tool)); }
    static void lift() { InputHarness::liftNow(0, {0, 0}); }
    // Raises, rinses or wipes the places in order with the held tool.
    static void over(const std::vector<Sprite*>& places) {
        // Only moves: the caller must already hold the tool. If the last place ends the step, the
        // hold is gone when this returns, though the finger is still down.
        for (Sprite* p : places) toolTo(p->getPosition());
    }
    wash_view* w = nullptr;
    pulka_bath_view* b = nullptr;
};

// Walks through all the steps in their order, tools 1, 3, 2, and before each one tries to pick up
// every tool, so both the permitted and the refused holds are seen.
TEST_F(CleaningTest, WashingStepsLetOnlyTheLitToolBeHeld) {
    ASSERT_NE(openWash("Fixture"), nullptr);
    EXPECT_EQ(Harness::runningSceneName(), "wash_view");
    EXPECT_EQ(Wash_Star->getLocalZOrder(), 100);
    EXPECT_EQ(Wash_Star->mascotFigure->getScaleX(), 0);
    EXPECT_EQ(played("Lets do this worksheet.ogg"), 1);
    // The tools have arrived by now. Pressing one earlier is covered by
    // BubblesRaisedWhileTheToolsArriveStillCount.
    Harness::advanceTo(2.5);
    auto opacities = [this] {
        return std::vector<int>{w->toolSprites[1]->getOpacity(), w->toolSprites[2]->getOpacity(),
                                w->toolSprites[3]->getOpacity()};
    };
    // Tools are numbered from 1 but these lists start at 0, hence the "- 1" on each lookup: tool 3
    // is lit[2] and holdable[2].
    struct Stage {
        const char* what;
        std::vector<int> lit; // tools 1..3
        int currentTool;
        std::vector<int> holdable; // of tools 1, 2, 3
    };
    // An opacity of 255 marks the lit tool and 150 a resting one. In the last row currentTool
    // stays 2 although nothing is lit, so currentTool alone does not tell that the washing is
    // over.
    const Stage stages[] = {
        {"step 1", {255, 150, 150}, 1, {1, 0, 0}},
        {"step 2: the shower", {150, 150, 255}, 3, {0, 0, 1}},
        {"step 3: wiping", {150, 255, 150}, 2, {0, 1, 0}},
        {"complete", {150, 150, 150}, 2, {0, 0, 0}},
    };
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(opacities(), s.lit);
        EXPECT_EQ(w->currentTool, s.currentTool);
        // A step that is about to begin must start from zero. The completed row has no lit tool
        // and is left out.
        if (s.lit[s.currentTool - 1] == 255) {
            EXPECT_EQ(w->rubCount, 0);
        }
        EXPECT_TRUE(w->touchListener->isEnabled());
        for (int k = 1; k <= 3; ++k) {
            press(w->toolSprites[k]);
            // Lifting after each press returns heldTool to 0, so a refused press cannot be
            // mistaken for a hold left from the tool before.
            EXPECT_EQ(w->heldTool, s.holdable[k - 1] ? k : 0) << "tool " << k;
            lift();
        }
        // Picks out the completed row. Both conditions are needed: tool 2 is also at 150 during
        // steps 1 and 2, but is not the current tool then.
        if (s.currentTool == 2 && s.lit[1] == 150) break;
        press(w->toolSprites[s.currentTool]);
        over(s.currentTool == 2 ? w->drops : w->bubbles);
        // The move over the last place ends the step by itself, so the tool is released before the
        // finger lifts.
        EXPECT_EQ(w->heldTool, 0) << "the step ended";
        EXPECT_FALSE(w->touchListener->isEnabled()) << "touches rest for a second";
        lift();
        // Just past the one-second rest, so the next pass finds the listener enabled again.
        Harness::advance(1.05);
    }
    Harness::advance(3.5);
    EXPECT_TRUE(Wash_Star->resultShown());
    EXPECT_EQ(_errors, 0);
    for (Sprite* d : w->dirtSpots) EXPECT_EQ(d->getOpacity(), 0);
}

// Pins down the geometry of squareFromCentre: the square starts at the node's centre and runs
// right from it, rather than being centred on it. A 30-wide square for a tool at x = 55 covers 55
// to 85 and just meets the box, whose left edge is 85; at 54.5 it ends at 84.5 and misses.
TEST_F(CleaningTest, HitSquaresTouchOnSharedEdges) {
    // A scale of 1 keeps the side lengths in the table equal to the sides tested.
    const LayoutScale s{1, 1};
    auto node = [](Vec2 at, Size size) {
        Node* n = Node::create();
        n->setAnchorPoint({0.5f, 0.5f});
        n->setContentSize(size);
        n->setPosition(at);
        return n;
    };
    // Pairs on either side of a limit show that a shared edge counts as touching. With both
    // squares 20 wide, the place covers x 100 to 120: a tool at 120 meets it and one at 120.01
    // does not.
    const struct {
        const char* what;
        float toolSide;
        Vec2 tool;
        bool placeSquare; // the place's 20 x 20 from its centre, else its whole 30 x 40 box
        bool touches;
    } cases[] = {
        {"centres 20 apart in x", 20, {120, 100}, true, true},
        {"centres 20 apart in y, below", 20, {100, 80}, true, true},
        {"20.01 apart", 20, {120.01f, 100}, true, false},
        {"wiping 30 x 30, 45 left of the box's right edge", 30, {55, 100}, false, true},
        {"wiping 30 x 30, beyond the left edge by 30.5", 30, {54.5f, 100}, false, false},
        {"the bath's point on the box's right edge", 1, {115, 100}, false, true},
        {"the bath's point just past it", 1, {115.01f, 100}, false, false},
        {"the towel's 5 x 5 five left of the box", 5, {80, 100}, false, true},
        {"the towel's 5 x 5 six left", 5, {79, 100}, false, false},
    };
    // The box covers x 85 to 115 and y 80 to 120, which the edge cases are measured against.
    Node* place = node({100, 100}, {30, 40});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The tool's own 90 x 120 size must not matter; only the side passed to squareFromCentre
        // decides.
        Node* tool = node(c.tool, {90, 120});
        const Rect placeBox = c.placeSquare ? cleaning::squareFromCentre(place, 20, 20, s) : place->getBoundingBox();
        EXPECT_EQ(cleaning::touches(cleaning::squareFromCentre(tool, c.toolSide, c.toolSide, s), placeBox), c.touches);
    }
}

TEST_F(CleaningTest, DirtFadesByFiveAndVanishesAtTheStepEnd) {
    ASSERT_NE(openWash("Fixture"), nullptr);
    Harness::advanceTo(2.5);
    press(w->toolSprites[1]);
    const Vec2 spot = w->dirtSpots[0]->getPosition();
    // Each move takes 5 off, so 50 moves leave 255 - 250 = 5. Shifting x by 1 on alternate moves
    // makes every move a real change of place while staying on the spot.
    for (int i = 0; i < 50; ++i) toolTo({spot.x + static_cast<float>(i % 2), spot.y});
    EXPECT_EQ(w->dirtSpots[0]->getOpacity(), 5);
    EXPECT_TRUE(logged("Corvel opactiyuuuu 10"));
    // The 51st move takes the last 5 and reaches 0 exactly.
    toolTo(spot);
    EXPECT_EQ(w->dirtSpots[0]->getOpacity(), 0);
    EXPECT_EQ(w->dirtSpots[1]->getOpacity(), 255);
    EXPECT_EQ(w->rubCount, 0) << "dirt does not count";
    // The three bubbles end step 1, and that clears the spots that were never rubbed too.
    over(w->bubbles);
    for (Sprite* d : w->dirtSpots) EXPECT_EQ(d->getOpacity(), 0);
    EXPECT_TRUE(w->sparkleParticle->isActive());
}

TEST_F(CleaningTest, TheRubSoundStartsAtMostOnceASecond) {
    struct Scene {
        const char* what;
        // Opens the scene, waits for the tools and leaves the first one held, so the caller can
        // start moving at once.
        std::function<std::vector<Sprite*>()> open;
        const char* sound;
    };
    const Scene scenes[] = {
        {"wash", [this] { openWash("Row"); Harness::advanceTo(2.5); press(w->toolSprites[1]); return w->bubbles; },
         "shampoo rub.ogg"},
        {"bath", [this] {
             openBath();
             Harness::advanceTo(2.5);
             press(b->toolSprites[0]);
             return std::vector<Sprite*>(b->lowerBubbles.begin(), b->lowerBubbles.end());
         }, "shampoo rub.ogg"},
    };
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.what);
        // Drops the previous scene's calls, as both scenes use the same sound file.
        AudioEngine::getInstance().clearCalls();
        const std::vector<Sprite*> places = s.open();
        // The last place is left out so that the step does not end. Fourteen moves 0.2 s apart
        // span 2.6 s, which leaves room for three starts, at about 0, 1 and 2 s. The lower bound
        // of 2 shows that the gate reopens.
        for (size_t i = 0; i + 1 < places.size(); ++i) {
            toolTo(places[i]->getPosition());
            Harness::advance(0.2);
        }
        EXPECT_LE(played(s.sound), 3);
        EXPECT_GE(played(s.sound), 2);
    }
}

TEST_F(CleaningTest, BubblesRaisedWhileTheToolsArriveStillCount) {
    ASSERT_NE(openWash("Fixture"), nullptr);
    // Touches already work here while the tools are still on their way in; the count must not be
    // reset when they arrive.
    Harness::advanceTo(1.05);
    press(w->toolSprites[1]);
    ASSERT_EQ(w->heldTool, 1);
    const double at[] = {1.2, 1.7, 2.2};
    for (int i = 0; i < 3; ++i) {
        Harness::advanceTo(at[i]);
        toolTo(w->bubbles[static_cast<size_t>(i)]->getPosition());
        // The third bubble ends the step, so the count is checked only after the first two.
        if (i < 2) {
            EXPECT_EQ(w->rubCount, i + 1);
        }
    }
    EXPECT_EQ(w->currentTool, 3) << "the last bubble ended step 1";
    EXPECT_EQ(w->heldTool, 0);
}

// The order is lower foam, shower, upper foam, shower, towel. Tools 0 and 1 raise the foam, 2 is
// the towel and 3 the shower; each step must light the next tool and dim the one just used.
TEST_F(CleaningTest, BathRunsItsFiveStepsToOneCompletion) {
    ASSERT_NE(openBath(), nullptr);
    EXPECT_EQ(Harness::runningSceneName(), "pulka_bath_view");
    EXPECT_EQ(star_bath->getLocalZOrder(), 10000);
    for (float rest : b->lowerBubbleScales) {
        EXPECT_GE(rest, 0.6f);
        EXPECT_LE(rest, 0.7f);
    }
    Harness::advanceTo(2.1);
    auto lit = [this] {
        std::vector<int> v;
        for (Sprite* t : b->toolSprites) v.push_back(t->getOpacity());
        return v;
    };
    EXPECT_EQ(lit(), (std::vector<int>{255, 150, 150, 150}));

    press(b->toolSprites[0]);
    // All but the last bubble: at 14 the shower must still be dim, so that the next move alone can
    // be seen to light it.
    over({b->lowerBubbles.begin(), b->lowerBubbles.end() - 1});
    EXPECT_EQ(b->rubCount, 14);
    EXPECT_EQ(lit()[3], 150);
    toolTo(b->lowerBubbles[14]->getPosition());
    EXPECT_EQ(lit(), (std::vector<int>{150, 150, 150, 255})) << "the 15th lower bubble lights the shower";
    EXPECT_EQ(b->rubCount, 0);
    EXPECT_EQ(b->stepsDone, 1);
    lift();

    // Noted before the showers, because the lower bubbles are moved away afterwards and the upper
    // ones must not be.
    const Vec2 upperPlace = b->upperBubbles[3]->getPosition();
    for (int shower = 1; shower <= 2; ++shower) {
        SCOPED_TRACE(shower);
        // The counts below must belong to this shower only.
        AudioEngine::getInstance().clearCalls();
        // Taken before the tap, so the later times are measured from the start of the shower.
        const double tap = Harness::now();
        tapAt(centreOf(b->toolSprites[3]));
        EXPECT_EQ(played("shower.ogg"), 1);
        EXPECT_EQ(lit()[3], 150);
        tapAt(centreOf(b->toolSprites[3]));
        EXPECT_EQ(played("shower.ogg"), 1) << "a second tap does nothing";
        if (shower == 1) {
            Harness::advanceTo(tap + 1.2);
            EXPECT_LT(b->lowerBubbles[0]->getOpacity(), 255);
            EXPECT_EQ(b->lowerBubbles[5]->getOpacity(), 255) << "bubble 5 starts at 1.5 s";
        }
        // The checks at 3.9 s and 4.05 s close in on the shower's end at about 4 s. The tool lit
        // then is number 1 after the first shower and 2 after the second, which is why the loop
        // counter serves as the index.
        Harness::advanceTo(tap + 3.9);
        EXPECT_EQ(lit()[shower], 150);
        Harness::advanceTo(tap + 4.05);
        EXPECT_NE(b->stepReward, nullptr);
        EXPECT_GE(stopsOf(b->rubSoundId), 1) << "the shower's sound stops";
        EXPECT_EQ(lit()[shower], 255);
        // Raising the upper foam lights the shower again, which the second pass needs.
        if (shower == 1) {
            press(b->toolSprites[1]);
            over({b->upperBubbles.begin(), b->upperBubbles.end()});
            EXPECT_EQ(b->stepsDone, 2);
            lift();
        }
    }
    for (Sprite* bubble : b->lowerBubbles) EXPECT_GT(bubble->getPositionX(), 100000) << "moved away";
    for (Sprite* bubble : b->upperBubbles) EXPECT_EQ(bubble->getOpacity(), 0);
    EXPECT_EQ(b->upperBubbles[3]->getPosition(), upperPlace) << "the upper foam stays in place";

    press(b->toolSprites[2]);
    for (Sprite* d : b->drops) EXPECT_TRUE(d->isVisible());
    for (Sprite* d : b->drops) {
        // One towel position can dry several drops, so some are already hidden when their turn
        // comes.
        if (!d->isVisible()) continue;
        EXPECT_LT(b->rubCount, 15);
        toolTo(d->getPosition());
        // The step ends on a count of 15, not when the list runs out, and hides the drops that are
        // left.
        if (b->stepsDone == 3) break;
    }
    EXPECT_EQ(b->rubCount, 15) << "the 15th drop ends the towelling";
    for (Sprite* d : b->drops) EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(b->stepsDone, 3);
    EXPECT_EQ(lit()[2], 150);
    const int claps = played("clapping-beginning-and-e.ogg");
    EXPECT_GE(claps, 2) << "full_paticle and the level-complete call each clap";
    lift();
    Harness::advance(4);
    EXPECT_TRUE(star_bath->resultShown());
    EXPECT_EQ(_errors, 0);
}

TEST_F(CleaningTest, ACancelledTouchEndsTheHoldAsALiftDoes) {
    ASSERT_NE(openWash("Fixture"), nullptr);
    Harness::advanceTo(2.5);
    press(w->toolSprites[1]);
    // Away from home first, otherwise the return to toolHomes would prove nothing.
    toolTo({300, 300});
    InputHarness::cancelNow(0, {300, 250});
    EXPECT_EQ(w->heldTool, 0);
    EXPECT_EQ(w->toolSprites[1]->getPosition(), w->toolHomes[1]);
    press(w->toolSprites[1]);
    // Finishes step 1 to reach the shower, whose sound loops until something stops it.
    over(w->bubbles);
    Harness::advance(1.05);
    press(w->toolSprites[3]);
    // Copied before the cancel, so the check does not depend on what the cancel does to
    // rubSoundId.
    const int shower = w->rubSoundId;
    ASSERT_EQ(lastPlayed(), "shower.ogg");
    InputHarness::cancelNow(0, {0, 0});
    EXPECT_EQ(stopsOf(shower), 1) << "the looping shower stops";
    EXPECT_EQ(w->heldTool, 0);
    EXPECT_FALSE(w->showerParticle->isActive());

    ASSERT_NE(openBath(), nullptr);
    Harness::advance(2.5);
    press(b->toolSprites[0]);
    toolTo({300, 300});
    InputHarness::cancelNow(0, {0, 0});
    EXPECT_FALSE(b->isDragging);
    EXPECT_EQ(b->toolSprites[0]->getPosition(), b->toolHomes[0]);
    EXPECT_GT(b->toolSprites[0]->getNumberOfRunningActions(), 0u) << "it pulses again";
}

TEST_F(CleaningTest, ContentThatDoesNotFitIsLoggedAndCut) {
    // ShortY appears twice because it gives two separate messages. Its bubble count is that of the
    // shorter list: three x and two y make 2.
    const struct {
        const char* key;
        int bubbles, drops, dirt;
        const char* logged;
    } cases[] = {
        {"ShortY", 2, 1, 3, "content: washing_data.plist ShortY: buuble_positiony is shorter than buuble_positionx"},
        {"ShortY", 2, 1, 3, "content: washing_data.plist ShortY: fewer than four dirt places"},
        {"NoDrops", 1, 0, 4, "content: washing_data.plist NoDrops: no arrays drop_positionx / drop_positiony"},
        {"Missing", 0, 0, 0, "content: washing_data.plist Missing: no entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        ASSERT_NE(openWash(c.key), nullptr);
        EXPECT_EQ(w->bubbleCount, c.bubbles);
        EXPECT_EQ(w->dropCount, c.drops);
        EXPECT_EQ(static_cast<int>(w->dirtSpots.size()), c.dirt);
        EXPECT_TRUE(logged(c.logged));
        Harness::advance(2.5);
        press(w->toolSprites[1]);
        // Crosses the bubble at (400, 400) in the entries that have one. For the missing entry it
        // shows that moving over empty lists does no harm.
        toolTo({400, 400});
        lift();
    }
    EXPECT_EQ(w->vehicleSprite, nullptr) << "a missing entry shows no vehicle";
    // With no bubbles or drops the steps cannot be worked through, so Done has to be a way out; w
    // still points at the missing entry's scene here.
    tapAt(centreOf(Wash_Star->doneItem));
    Harness::advance(4);
    EXPECT_TRUE(Wash_Star->resultShown()) << "Done leaves";
}
