/*
 * Runs progress bars in the fixture's scene and checks them in two ways. The action tests step the
 * clock at 60 frames a second and compare the bar's percentage with hand-worked values. The
 * drawing test writes a two-colour picture, renders bars that show part of it and reads single
 * pixels back. Each table case takes its bar out of the scene again, so the next case starts
 * alone.
 */
#include "engine/actions/actions.h"
#include "engine/visuals/progress_actions.h"
#include "engine/visuals/progress_timer.h"
#include "visuals_fixture.h"

#include <vector>

using namespace engine;

namespace {
// A bar showing a picture that is red on its left half and green on its right.
ProgressTimer* makeBar(VisualsTest& t, Vec2 midpoint, Vec2 rate) {
    // The picture must be on disk by now, so a test calls writePicture first.
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("halves.png"));
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint(midpoint);
    bar->setBarChangeRate(rate);
    return bar;
}
} // namespace

TEST_F(VisualsTest, ProgressToStartsFromTheBarValueWhenItStarts) {
    struct Probe {
        int frame; // frames of running time
        float percent;
    };
    struct Case {
        const char* what;
        float initial;
        float wait;          // seconds of delay before the progress-to
        // Compared before the frame is stepped; -1 cannot match because counting starts at 0.
        int setAtFrame;      // the game sets the bar during the wait (-1: never)
        float setTo;
        float duration, target;
        // Probe frames must rise within a case, as the loop steps forward only. In the second case
        // the wait ends at frame 60 with the bar at 60, so frame 90 is halfway from 60 to 100,
        // which is 80; a start from the initial 20 would give 60.
        std::vector<Probe> probes;
    } cases[] = {
        {"from the value at start", 100, 0, -1, 0, 2, 0, {{60, 50}, {120, 0}, {150, 0}}},
        {"a change during the wait is the start", 20, 1, 30, 60, 1, 100,
         {{45, 60}, {60, 60}, {90, 80}, {120, 100}, {130, 100}}},
        {"target fixed at creation, going down", 80, 0.5f, -1, 0, 0.5f, 30, {{30, 80}, {45, 55}, {60, 30}}},
        {"zero time sets at once", 10, 0, -1, 0, 0, 75, {{1, 75}}},
    };
    for (const Case& c : cases) {
        ProgressTimer* bar = ProgressTimer::create(Sprite::create());
        bar->setPercentage(c.initial);
        scene->addChild(bar);
        FiniteTimeAction* to = ProgressTo::create(c.duration, c.target);
        ASSERT_NE(to, nullptr);
        bar->runAction(c.wait > 0 ? Sequence::create(DelayTime::create(c.wait), to) : to);
        frames(1); // the frame an action starts in counts no time
        int frame = 0;
        for (const Probe& p : c.probes) {
            while (frame < p.frame) {
                if (frame == c.setAtFrame) bar->setPercentage(c.setTo);
                frames(1);
                ++frame;
            }
            EXPECT_NEAR(bar->getPercentage(), p.percent, 0.01f) << c.what << " at frame " << p.frame;
        }
        bar->removeFromParent();
    }
}

TEST_F(VisualsTest, TwoProgressActionsRunOnOneBarAtOnce) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create());
    scene->addChild(bar);
    bar->runAction(ProgressTo::create(2, 100));
    bar->runAction(ProgressTo::create(1, 40));
    frames(1); // the frame they start in counts no time
    // The later-started one updates last each frame and so shows while both run.
    const struct {
        int frames;
        float percent;
        // After 30 frames the long action stands at 25 and the short one at 20, so 20 shows. At 60
        // the short one writes its 40 over 50 and ends; then the long one shows, with 75 at frame
        // 90 and 100 at 120.
        size_t running;
    } timeline[] = {{30, 20, 2}, {30, 40, 1}, {30, 75, 1}, {30, 100, 0}};
    for (const auto& step : timeline) {
        frames(step.frames);
        EXPECT_NEAR(bar->getPercentage(), step.percent, 0.01f);
        EXPECT_EQ(bar->getNumberOfRunningActions(), step.running);
    }
}

TEST_F(VisualsTest, BarDrawsOnlyItsShownPart) {
    writePicture("halves.png", 100, 40, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_rectangle(cr, 0, 0, 50, 40);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 1, 0);
        cairo_rectangle(cr, 50, 0, 50, 40);
        cairo_fill(cr);
    });
    constexpr Color4B kGreen{0, 255, 0, 255};
    struct Probe {
        Vec2 at;
        Color4B expected;
    };
    struct Case {
        const char* what;
        // The midpoint is the edge the shown part holds on to, and the rate picks the axis that
        // shrinks. At 30 % from the left, x 462..492 shows, so 488 is red and 496 black; at 25 %
        // from the bottom, 10 of the 40 rows show, y 364..374.
        Vec2 midpoint, rate, anchor;
        float percent;
        std::vector<Probe> probes;
    } cases[] = {
        // The bar covers x 462..562, y 364..404 in every case.
        {"from the left, 30 %", {0, 0}, {1, 0}, {0.5f, 0.5f}, 30,
         {{{466, 384}, kRed}, {{488, 400}, kRed}, {{496, 384}, kBlack}, {{540, 384}, kBlack}}},
        {"from the left, half shows the left half", {0, 0}, {1, 0}, {0.5f, 0.5f}, 50,
         {{{505, 384}, kRed}, {{518, 384}, kBlack}}},
        {"from the bottom, 25 %", {0.5f, 0}, {0, 1}, {0.5f, 0.5f}, 25,
         {{{466, 367}, kRed}, {{558, 367}, kGreen}, {{466, 378}, kBlack}, {{558, 400}, kBlack}}},
        {"from the right, full", {1, 0.5f}, {1, 0}, {0, 0.5f}, 100, {{{466, 384}, kRed}, {{558, 384}, kGreen}}},
        {"from the right, 40 %", {1, 0.5f}, {1, 0}, {0, 0.5f}, 40,
         {{{526, 384}, kGreen}, {{558, 400}, kGreen}, {{518, 384}, kBlack}, {{466, 384}, kBlack}}},
        {"empty", {0, 0}, {1, 0}, {0.5f, 0.5f}, 0, {{{466, 384}, kBlack}, {{512, 384}, kBlack}}},
    };
    for (const Case& c : cases) {
        ProgressTimer* bar = makeBar(*this, c.midpoint, c.rate);
        bar->setAnchorPoint(c.anchor);
        // An anchor x of 0 puts the left edge on the position and 0.5 the middle, so 462 and 512 -
        // 50 give the same box.
        bar->setPosition(c.anchor.x == 0 ? 462 : 512, 384);
        bar->setPercentage(c.percent);
        scene->addChild(bar);
        renderer.renderScene();
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(at(p.at.x, p.at.y), p.expected))
                << c.what << " at " << p.at.x << "," << p.at.y << ": " << str(at(p.at.x, p.at.y));
        bar->removeFromParent();
    }

    // The timer's opacity and colour act on the sprite's own.
    ProgressTimer* faded = makeBar(*this, {0, 0}, {1, 0});
    faded->setPosition(512, 384);
    faded->setPercentage(100);
    faded->setOpacity(128);
    // The two colours multiply: {255, 255, 0} by {255, 0, 255} leaves red alone. The red half
    // stays red, dimmed to 128 over black by the opacity, and the green half turns black.
    faded->getSprite()->setColor({255, 255, 0});
    faded->setColor({255, 0, 255});
    scene->addChild(faded);
    renderer.renderScene();
    EXPECT_TRUE(near(at(466, 384), {128, 0, 0, 255})) << str(at(466, 384));
    EXPECT_TRUE(near(at(558, 384), kBlack)) << str(at(558, 384));
    // The timer's 128 is combined at drawing and not written into the sprite.
    EXPECT_EQ(faded->getSprite()->getOpacity(), 255);
}
