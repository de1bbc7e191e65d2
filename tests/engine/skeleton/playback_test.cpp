// Track rules on the virtual clock: a table of timelines, each a short script
// of calls, frame steps and expectations on the fixture figure.

#include "figure_fixture.h"

#include "engine/base/log.h"
#include "engine/scene/draw_context.h"
#include "engine/skeleton/figure_clock.h"

#include <cmath>
#include <optional>

using namespace engine;

namespace {

// Runs scripted timelines against the fixture figure, then tests its slots, bounds, drawing and
// shared data one by one. Small helper functions build Steps, kTimelines strings them into
// scripts, and the Playback test carries them out in order on one figure, so a step sees the state
// left by those before it. Time moves only through director steps of 1/60 s, which makes elapsed
// times exact enough to compare. The later tests use the same fixture directly, and a recording
// draw context stands in for the renderer where fills are checked.
enum class Op { Set, Add, Frames, ClearTrack, ClearAll, Scale, Expect };

// The helpers below fill this by position, so the order of the fields must not change without
// them. Which fields count depends on op.
struct Step {
    Op op;
    // -1 in an Expect step skips the track checks and leaves just the arm's turn.
    int track = 0;
    std::string name;
    bool loop = false;
    double value = 0;                  // delay, frames, scale or expected elapsed seconds
    bool ok = true;                    // what set / add return
    // nullopt means not checked, while an empty list demands an empty queue.
    std::optional<std::vector<std::string>> queue = std::nullopt;
    std::optional<float> turn = std::nullopt; // expected arm turn in degrees
};

Step set(int t, const char* n, bool loop, bool ok = true) { return {Op::Set, t, n, loop, 0, ok}; }
Step add(int t, const char* n, bool loop, double delay = 0, bool ok = true) { return {Op::Add, t, n, loop, delay, ok}; }
// The frame count travels in the double value and is cast back to int when the step runs.
Step frames(int n) { return {Op::Frames, 0, "", false, static_cast<double>(n)}; }
Step clearTrack(int t) { return {Op::ClearTrack, t}; }
Step clearAll() { return {Op::ClearAll}; }
Step scale(double s) { return {Op::Scale, 0, "", false, s}; }
// Current name on the track (empty: none) and its elapsed seconds (NaN: not checked).
Step expect(int t, const char* n, double elapsed = NAN, std::optional<std::vector<std::string>> queue = std::nullopt,
            std::optional<float> turn = std::nullopt) {
    return {Op::Expect, t, n, false, elapsed, true, std::move(queue), turn};
}
Step expectTurn(float turn) { return {Op::Expect, -1, "", false, NAN, true, std::nullopt, turn}; }

// The title also becomes the gtest name once its other characters are turned into underscores, so
// titles must still differ after that.
struct Timeline {
    const char* title;
    std::vector<Step> steps;
};

using Names = std::vector<std::string>;

// Frame counts follow from the durations. Spin lasts 0.5 s, or 30 frames, so Wave queued at frame
// 20 starts at frame 30. Wave (60 frames) plus a 0.5 s delay puts Idle at frame 90. On an empty
// track a 0.25 s delay shows as elapsed -0.25 and reaches 0 after 15 frames. At time scale 0.8, 60
// frames give 0.8 s and a turn of 72 degrees, and 15 more end the Wave. Track 31 is the highest
// accepted here; 32 is refused.
const std::vector<Timeline> kTimelines = {
    {"queue after a one-shot starts when it ends",
     {set(0, "Wave", false), add(0, "Idle", true), frames(59), expect(0, "Wave", 59 / 60.0, Names{"Idle"}),
      frames(1), expect(0, "Idle", 0, Names{})}},
    {"queue after a loop waits for the cycle in progress",
     {set(0, "Spin", true), frames(20), add(0, "Wave", false), frames(9), expect(0, "Spin", 29 / 60.0), frames(1),
      expect(0, "Wave", 0)}},
    {"queued delay counts from the end",
     {set(0, "Wave", false), add(0, "Idle", true, 0.5), frames(89), expect(0, "Wave", 89 / 60.0), frames(1),
      expect(0, "Idle", 0)}},
    {"queue on an empty track waits its delay",
     {add(1, "Wave", false, 0.25), expect(1, "Wave", -0.25), frames(15), expect(1, "Wave", 0), frames(30),
      expect(1, "Wave", 0.5, Names{}, 45.0f)}},
    {"queued entries run in order",
     {set(0, "Wave", false), add(0, "Spin", false), add(0, "Idle", true), frames(60),
      expect(0, "Spin", 0, Names{"Idle"}), frames(30), expect(0, "Idle", 0, Names{})}},
    {"queued after a long-ended one-shot starts from its beginning",
     {set(0, "Wave", false), frames(180), add(0, "Idle", true), frames(1), expect(0, "Idle", 1 / 60.0)}},
    {"a one-shot holds its last pose",
     {set(0, "Wave", false), frames(120), expect(0, "Wave", 2.0, Names{}, 90.0f)}},
    {"a loop wraps", {set(0, "Wave", true), frames(90), expect(0, "Wave", 1.5, std::nullopt, 45.0f)}},
    {"set replaces the entry and its queue",
     {set(0, "Wave", false), add(0, "Idle", true), set(0, "Spin", true), expect(0, "Spin", 0, Names{})}},
    {"clearing a track keeps the pose",
     {set(0, "Wave", false), frames(30), expectTurn(45), clearTrack(0), expect(0, ""), frames(30), expectTurn(45)}},
    {"clear all tracks",
     {set(0, "Wave", false), set(2, "Spin", true), frames(5), clearAll(), expect(0, ""), expect(2, ""), frames(5),
      expect(0, "")}},
    {"time scale 0.8", {scale(0.8), set(0, "Wave", false), add(0, "Idle", true), frames(60),
                        expect(0, "Wave", 0.8, std::nullopt, 72.0f), frames(15), expect(0, "Idle", 0)}},
    {"time scale 0.7", {scale(0.7), set(0, "Wave", false), frames(30), expect(0, "Wave", 0.35, std::nullopt, 31.5f)}},
    {"time scale 0 freezes", {scale(0), set(0, "Wave", false), frames(30), expect(0, "Wave", 0, std::nullopt, 0.0f)}},
    {"nonsense time scales freeze",
     {scale(-1), set(0, "Wave", false), frames(3), scale(INFINITY), frames(3), scale(NAN), frames(3),
      expect(0, "Wave", 0, std::nullopt, 0.0f)}},
    {"unknown and misspelt names set nothing",
     {set(0, "Wave", false), frames(6), set(0, "wave", true, false), set(0, "Wave ", true, false),
      add(0, "Idel", true, 0, false), set(0, "", true, false), expect(0, "Wave", 0.1, Names{})}},
    {"unknown name on an empty track leaves it empty", {set(0, "Clap", true, false), frames(2), expect(0, "")}},
    {"track 2 plays on its own", {set(2, "Idle", true), frames(30), expect(2, "Idle", 0.5), expect(0, "")}},
    {"wild track indexes are refused",
     {set(-1, "Idle", true, false), set(1000000000, "Idle", true, false), add(32, "Idle", true, 0, false),
      set(31, "Idle", true), expect(31, "Idle", 0)}},
    {"a new gesture returns what the last one moved",
     {set(0, "Wave", false), frames(30), expectTurn(45), set(0, "Idle", true), frames(1), expectTurn(0)}},
};

// Takes WithParamInterface and not TestWithParam, because FigureTest already derives from
// testing::Test and a second copy of that base would be ambiguous.
class Playback : public FigureTest, public ::testing::WithParamInterface<Timeline> {};

TEST_P(Playback, FollowsTheTimeline) {
    int index = 0;
    for (const Step& s : GetParam().steps) {
        // The index names the failing step, since checks from many steps share the same source
        // lines.
        SCOPED_TRACE(::testing::Message() << "step " << index++);
        switch (s.op) {
        case Op::Set: EXPECT_EQ(figure->setAnimation(s.track, s.name, s.loop), s.ok); break;
        case Op::Add:
            EXPECT_EQ(figure->addAnimation(s.track, s.name, s.loop, static_cast<float>(s.value)), s.ok);
            break;
        case Op::Frames: director()->step(static_cast<int>(s.value)); break;
        case Op::ClearTrack: figure->clearTrack(s.track); break;
        case Op::ClearAll: figure->clearTracks(); break;
        case Op::Scale: figure->setTimeScale(static_cast<float>(s.value)); break;
        case Op::Expect:
            // The name is compared for any real track, so an empty name in an Expect step demands
            // that nothing plays there.
            if (s.track >= 0) {
                EXPECT_EQ(figure->getCurrentAnimationName(s.track), s.name);
                if (!std::isnan(s.value)) {
                    EXPECT_NEAR(figure->getTrackElapsed(s.track), s.value, 1e-6);
                }
                if (s.queue) {
                    EXPECT_EQ(figure->getQueuedAnimationNames(s.track), *s.queue);
                }
            }
            if (s.turn) {
                // Looser than the elapsed check because the turn is a float in degrees,
                // interpolated between keys.
                EXPECT_NEAR(armTurn(), *s.turn, 1e-3);
            }
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, Playback, ::testing::ValuesIn(kTimelines), [](const auto& info) {
    std::string n;
    // gtest accepts only letters, digits and underscores in these names. The cast is needed
    // because isalnum is undefined for negative char values.
    for (const char* c = info.param.title; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return n;
});

TEST_F(FigureTest, QueriesReadTheState) {
    EXPECT_FLOAT_EQ(figure->getTimeScale(), 1.0f);
    figure->setTimeScale(0.8f);
    EXPECT_FLOAT_EQ(figure->getTimeScale(), 0.8f);
    figure->setAnimation(0, "Spin", true);
    EXPECT_TRUE(figure->isTrackLooping(0));
    EXPECT_FALSE(figure->isTrackLooping(1));
    // Still 0.5 at time scale 0.8: the duration is the animation's own length, not the time it
    // takes to play.
    EXPECT_FLOAT_EQ(figure->getAnimationDuration("Spin"), 0.5f);
    // An unknown name gives 0, so a caller cannot tell it from an animation of no length.
    EXPECT_FLOAT_EQ(figure->getAnimationDuration("Nope"), 0.0f);
}

TEST_F(FigureTest, UnknownNameLogsOneDebugLine) {
    clearLoggedLines();
    // The log was cleared first, so lines from the fixture's set-up cannot add to the count.
    EXPECT_FALSE(figure->setAnimation(0, "Idle_sleep_left", false));
    int lines = 0;
    for (const LogLine& l : loggedLines())
        if (l.stream == LogStream::Debug && l.text.find("Idle_sleep_left") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(FigureTest, SetupPoseResetsBonesSlotsOrBoth) {
    struct Case {
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*reset)(Figure&);
        bool bonesBack, slotsBack;
    };
    const Case cases[] = {{[](Figure& f) { f.setToSetupPose(); }, true, true},
                          {[](Figure& f) { f.setBonesToSetupPose(); }, true, false},
                          {[](Figure& f) { f.setSlotsToSetupPose(); }, false, true}};
    for (const Case& c : cases) {
        figure->setAnimation(0, "Wave", false);
        director()->step(30);
        // Clearing the track keeps the pose at 45 degrees (half of Wave), so a return to 0 below
        // can only come from the reset.
        figure->clearTracks();
        // The hat's setup colour ff000000 ends in alpha 00. Raising it to 1 gives the slot reset
        // something to undo.
        ASSERT_TRUE(figure->setSlotAlpha("Hat/Red", 1.0f));
        c.reset(*figure);
        EXPECT_NEAR(armTurn(), c.bonesBack ? 0.0f : 45.0f, 1e-3);
        EXPECT_FLOAT_EQ(*figure->getSlotAlpha("Hat/Red"), c.slotsBack ? 0.0f : 1.0f);
    }
    const FigureCallCounts& n = figure->getCallCounts();
    // setToSetupPose() resets both parts but is counted only under its own name; otherwise the two
    // counts below would be 2.
    EXPECT_EQ(n.setupPose, 1);
    EXPECT_EQ(n.bonesToSetupPose, 1);
    EXPECT_EQ(n.slotsToSetupPose, 1);
    EXPECT_EQ(n.clearTracks, 3);
    figure->clearTrack(0);
    EXPECT_EQ(figure->getCallCounts().clearTrack, 1);
}

TEST_F(FigureTest, SlotsByExactName) {
    struct Case {
        const char* slot;
        float alpha;
        bool known;
        float stored;
    };
    // Alpha is clamped to 0..1, so 7 is stored as 1, and NaN is stored as 0. Names must match in
    // full and in case: "Hat/red" and "Hat" are unknown, and stored is not looked at for them.
    const Case cases[] = {{"Hat/Red", 1.0f, true, 1.0f}, {"arm", 0.0f, true, 0.0f},   {"arm", 7.0f, true, 1.0f},
                          {"arm", NAN, true, 0.0f},      {"Hat/red", 1.0f, false, 0}, {"Hat", 1.0f, false, 0},
                          {"", 0.0f, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(figure->setSlotAlpha(c.slot, c.alpha), c.known);
        if (c.known) {
            EXPECT_FLOAT_EQ(*figure->getSlotAlpha(c.slot), c.stored);
        } else {
            EXPECT_FALSE(figure->getSlotAlpha(c.slot).has_value());
        }
    }
    EXPECT_TRUE(figure->setSlotColor("body", {0.5f, 0.25f, 1, 0.75f}));
    EXPECT_EQ(*figure->getSlotColor("body"), (Color4F{0.5f, 0.25f, 1, 0.75f}));
}

TEST_F(FigureTest, SlotColourTimelinesAndAttachmentSwaps) {
    figure->setAnimation(0, "Fade", false);
    director()->step(15);
    // 15 frames are 0.25 s of a 1 s fade from alpha 1 to 0, which leaves 0.75.
    EXPECT_NEAR(*figure->getSlotAlpha("arm"), 0.75f, 1e-4);
    figure->setAnimation(0, "Idle", true);
    // 31 frames are about 0.517 s, just past the 0.5 s key that swaps arm to arm_up.
    director()->step(31);
    // One index serves both the pose's slots and the data's slots, so the two lists must keep the
    // same order.
    const int arm = data->findSlot("arm");
    EXPECT_EQ(figure->getPose().getSlots()[static_cast<size_t>(arm)].attachment,
              data->getSlots()[static_cast<size_t>(arm)].findAttachment("arm_up"));
}

TEST_F(FigureTest, FigureOnSharedDataDoesNotCopyIt) {
    const unsigned before = data->getReferenceCount();
    Figure* second = Figure::createWithData(figure->getSkeletonData());
    scene->addChild(second);
    EXPECT_EQ(second->getSkeletonData(), figure->getSkeletonData());
    // A second figure adds one reference to the data and makes no copy.
    EXPECT_EQ(data->getReferenceCount(), before + 1);
    // Each figure has its own tracks and slot colours over the same data.
    second->setAnimation(0, "Spin", true);
    second->setSlotAlpha("arm", 0.0f);
    EXPECT_EQ(figure->getCurrentAnimationName(0), "");
    EXPECT_FLOAT_EQ(*figure->getSlotAlpha("arm"), 1.0f);
    second->removeFromParent();
    // The count is checked after a frame step, not straight after the removal, so the removed
    // figure has that frame in which to let go of the data.
    director()->step(1);
    EXPECT_EQ(data->getReferenceCount(), before);
}

TEST_F(FigureTest, OnlyRunningFiguresAdvance) {
    // Held by a RefPtr because it never joins the scene and so has no parent to keep it alive.
    RefPtr<Figure> loose = Figure::createWithData(data.get());
    loose->setAnimation(0, "Wave", false);
    figure->setAnimation(0, "Wave", false);
    director()->step(30);
    EXPECT_DOUBLE_EQ(loose->getTrackElapsed(0), 0.0);
    EXPECT_NEAR(figure->getTrackElapsed(0), 0.5, 1e-9);
    // Keeps the figure alive after the scene gives up its reference, as it is still read below.
    RefPtr<Figure> keep(figure);
    const size_t ticking = FigureClock::attachedCount();
    // Leaving the scene must take the figure off the clock even without cleanup; its track stays
    // at 0.5 s.
    figure->removeFromParentAndCleanup(false);
    EXPECT_EQ(FigureClock::attachedCount(), ticking - 1);
    director()->step(30);
    EXPECT_NEAR(figure->getTrackElapsed(0), 0.5, 1e-9);
}

TEST_F(FigureTest, BoundingBoxIsTheSetupBoxThroughTheNodeTransform) {
    // Setup attachments: body 40 x 40 centred at (0, 20); arm 10 x 20 centred at
    // (10, 15); the hat has alpha 0 and does not count.
    EXPECT_EQ(data->getSetupBounds(), Rect(-20, 0, 40, 40));
    struct Case {
        Vec2 position;
        float sx, sy;
        Rect box;
    };
    // A corner is scaled and then moved: at 0.5 and (100, 50), x is 100 - 20 * 0.5 = 90 and the
    // width is 20. A negative scale mirrors the box but the size stays positive: -0.3 gives 94 to
    // 106. Scale 0 shrinks the box to the node's position.
    const Case cases[] = {{{0, 0}, 1, 1, Rect(-20, 0, 40, 40)},
                          {{100, 50}, 0.5f, 0.5f, Rect(90, 50, 20, 20)},
                          {{100, 50}, -0.3f, 0.3f, Rect(94, 50, 12, 12)},
                          {{10, 10}, 0, 0, Rect(10, 10, 0, 0)}};
    for (const Case& c : cases) {
        figure->setPosition(c.position);
        figure->setScale(c.sx, c.sy);
        const Rect b = figure->getBoundingBox();
        EXPECT_NEAR(b.origin.x, c.box.origin.x, 1e-4);
        EXPECT_NEAR(b.origin.y, c.box.origin.y, 1e-4);
        EXPECT_NEAR(b.size.width, c.box.size.width, 1e-4);
        EXPECT_NEAR(b.size.height, c.box.size.height, 1e-4);
    }
    // The box is the setup one: playing a jump-like move does not change it,
    // while an action moving the node moves it.
    figure->setScale(1);
    figure->setPosition(0, 0);
    figure->setAnimation(0, "Idle", true);
    // At 30 frames Idle has the body at its peak of 1.5, so a box taken from the pose would be 60
    // wide.
    director()->step(30);
    EXPECT_EQ(figure->getBoundingBox(), Rect(-20, 0, 40, 40));
}

// Records what a figure asks the renderer to fill.
class RecordingContext : public DrawContext {
public:
    struct Fill {
        Affine transform;
        Color4B color;
    };
    // Drops the rectangle: the tests read a fill's place by sending (0, 0), the centre of the
    // quad, through its transform.
    void fillRect(const Affine& t, const Rect&, const Color4B& c) override { fills.push_back({t, c}); }
    std::vector<Fill> fills;
};

TEST_F(FigureTest, DrawsVisibleSlotsInOrderThroughThePose) {
    figure->setPosition(100, 0);
    figure->setOpacity(128);
    RecordingContext ctx;
    scene->visit(ctx, Affine::identity());
    // body and arm; the hat's alpha is 0.
    ASSERT_EQ(ctx.fills.size(), 2u);
    // The node's (100, 0) plus the body bone's (0, 20).
    EXPECT_EQ(ctx.fills[0].transform.apply({0, 0}), Vec2(100, 20));
    EXPECT_EQ(ctx.fills[0].color.a, 128);
    // The arm's quad centre follows the arm bone: at 90 degrees its (0, -10) offset points along +x.
    figure->setAnimation(0, "Wave", false);
    director()->step(60);
    // The context only appends, so old fills must go before the next visit is counted.
    ctx.fills.clear();
    figure->setSlotAlpha("Hat/Red", 1);
    scene->visit(ctx, Affine::identity());
    ASSERT_EQ(ctx.fills.size(), 3u);
    // Index 1 is still the arm, since the hat is the last slot. Its bone sits at (110, 25), and
    // the offset turned by 90 degrees adds (10, 0), which gives (120, 25).
    const Vec2 arm = ctx.fills[1].transform.apply({0, 0});
    EXPECT_NEAR(arm.x, 120, 1e-3);
    EXPECT_NEAR(arm.y, 25, 1e-3);
    figure->setVisible(false);
    ctx.fills.clear();
    scene->visit(ctx, Affine::identity());
    EXPECT_TRUE(ctx.fills.empty());
}

TEST_F(FigureTest, ActionsAndNodePropertiesStayTheNodes) {
    figure->setLocalZOrder(500);
    figure->setOpacity(254);
    EXPECT_EQ(figure->getOpacity(), 254);
    EXPECT_EQ(figure->getLocalZOrder(), 500);
    EXPECT_STREQ(figure->kind(), "Figure");
    EXPECT_EQ(figure->getNumberOfRunningActions(), 0u);
}

} // namespace
