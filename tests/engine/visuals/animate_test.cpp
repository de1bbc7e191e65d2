/*
 * Plays picture animations on sprites, expands numbered frame names and flips sprites, checking
 * the sprite's visible state after a set number of frames. Time moves through frames(n) at 60
 * frames a second, and the first frame of an action counts no time, so the tests step one frame
 * more than the action lasts. The pictures differ in size, which lets file name and content size
 * confirm each other. Animations hold the frames and timing, while the actions made from them
 * drive the sprite.
 */
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/visuals/animate.h"
#include "engine/visuals/flip_actions.h"
#include "engine/visuals/frame_animation.h"
#include "engine/visuals/frame_names.h"
#include "visuals_fixture.h"

#include <functional>
#include <vector>

using namespace engine;

namespace {
// The order here is the play order, and the digit in each name is also its frame number, from
// which the expected width is worked out.
const std::vector<std::string> kFrames{"f1.png", "f2.png", "f3.png"};
} // namespace

class AnimateTest : public VisualsTest {
protected:
    void SetUp() override {
        VisualsTest::SetUp();
        // Frame i is (10 * i) x 10, so the content size tells which frame shows.
        for (int i = 1; i <= 3; ++i) writeSolid(kFrames[static_cast<size_t>(i - 1)], 10 * i, 10, 1, 0, 0);
        // No animation frame is 50 x 50, so a sprite that never started, or got its picture back,
        // can be told from one showing a frame.
        writeSolid("start.png", 50, 50, 0, 0, 1);
    }
};

// At 0.1 s a picture lasts 6 frames and one pass 18. Frame 25 of a repeated run is 7 frames into
// the second pass, so f2.png shows; frame 1000 is 55 passes (990 frames) and 10 more, again
// f2.png. A finite run ends on the exact frame its time is up, 18, 36 or 54, and then the last
// picture stays.
TEST_F(AnimateTest, PlaysOnceNTimesOrForeverAndKeepsTheLastFrame) {
    struct Probe {
        // Counted from the start of the action, not from the previous probe, so the probes of a
        // case must be in rising order.
        int frame; // frames of running time
        // The character at index 1 is read as the expected width in tens: "f2.png" gives 20.
        const char* file;
        size_t running;
    };
    struct Case {
        const char* what;
        std::function<Action*(FrameAnimation*)> make;
        // Goes into the animation itself; a repeat built by `make` multiplies on top of it, which
        // is why the repeat rows use 1.
        unsigned loops;
        std::vector<Probe> probes;
    } cases[] = {
        {"once", [](FrameAnimation* a) { return Animate::create(a); }, 1,
         {{1, "f1.png", 1}, {6, "f2.png", 1}, {12, "f3.png", 1}, {18, "f3.png", 0}, {60, "f3.png", 0}}},
        {"three times by the animation's loops", [](FrameAnimation* a) { return Animate::create(a); }, 3,
         {{19, "f1.png", 1}, {30, "f3.png", 1}, {53, "f3.png", 1}, {54, "f3.png", 0}, {90, "f3.png", 0}}},
        {"twice by a repeat", [](FrameAnimation* a) { return Repeat::create(Animate::create(a), 2); }, 1,
         {{12, "f3.png", 1}, {19, "f1.png", 1}, {25, "f2.png", 1}, {36, "f3.png", 0}, {50, "f3.png", 0}}},
        {"forever by a repeat", [](FrameAnimation* a) { return RepeatForever::create(Animate::create(a)); }, 1,
         {{19, "f1.png", 1}, {1000, "f2.png", 1}, {1004, "f3.png", 1}}},
        {"forever by the animation's loops", [](FrameAnimation* a) { return Animate::create(a); },
         FrameAnimation::kLoopForever, {{19, "f1.png", 1}, {1000, "f2.png", 1}, {1004, "f3.png", 1}}},
    };
    for (const Case& c : cases) {
        FrameAnimation* animation = FrameAnimation::createWithFiles(kFrames, 0.1f, c.loops);
        ASSERT_NE(animation, nullptr);
        Sprite* sprite = Sprite::create("start.png");
        scene->addChild(sprite);
        sprite->runAction(c.make(animation));
        frames(1); // the frame an action starts in counts no time
        int frame = 0;
        for (const Probe& p : c.probes) {
            // Steps just the difference to the last probe: from 12 to 19 is 7 frames.
            frames(p.frame - frame);
            frame = p.frame;
            EXPECT_EQ(sprite->getFileName(), p.file) << c.what << " at frame " << p.frame;
            // The sprite takes each frame's size, like a picture replacement.
            const float width = static_cast<float>(10 * (p.file[1] - '0'));
            EXPECT_EQ(sprite->getContentSize(), (Size{width, 10})) << c.what << " at frame " << p.frame;
            EXPECT_EQ(sprite->getNumberOfRunningActions(), p.running) << c.what << " at frame " << p.frame;
        }
        // The forever rows still have an action running here, so the sprite leaves the scene
        // before the next case starts.
        sprite->removeFromParent();
    }
}

TEST_F(AnimateTest, KeptAnimationsAndActionsRunAgain) {
    // Held by RefPtr so that the animation and the action outlive the first run and can be started
    // again. At 0.2 s a picture lasts 12 frames and a whole pass 36.
    RefPtr<FrameAnimation> animation = FrameAnimation::createWithFiles(kFrames, 0.2f);
    RefPtr<Animate> animate = Animate::create(animation);
    Sprite* a = Sprite::create("start.png");
    Sprite* b = Sprite::create("start.png");
    scene->addChild(a);
    scene->addChild(b);
    for (int run = 0; run < 2; ++run) {
        // On the second pass the same finished action object is started again; it must begin at
        // f1.png although the sprite still shows f3.png.
        a->runAction(animate);
        // One animation drives a second action at the same time.
        b->runAction(Animate::create(animation));
        frames(1);
        EXPECT_EQ(a->getFileName(), "f1.png") << "run " << run;
        frames(12);
        EXPECT_EQ(a->getFileName(), "f2.png") << "run " << run;
        frames(60);
        EXPECT_EQ(a->getFileName(), "f3.png") << "run " << run;
        EXPECT_EQ(b->getFileName(), "f3.png") << "run " << run;
        EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    }

    // Restoring: the sprite gets its picture back at the end and when stopped early.
    animation->setRestoreOriginalFrame(true);
    // 100 stands for running past the end: 40 frames are stepped, more than the 36 of a pass, and
    // the action itself restores the picture. With 10, 9 frames have counted, f1.png still shows,
    // and stopping has to restore it.
    for (int stopAfter : {100, 10}) {
        // The picture shown when the action starts is the one it gives back, so it has to be set
        // before runAction.
        a->setTexture("start.png");
        a->runAction(Animate::create(animation));
        frames(stopAfter > 36 ? 40 : stopAfter);
        if (stopAfter < 36) {
            EXPECT_EQ(a->getFileName(), "f1.png");
            a->stopAllActions();
        }
        EXPECT_EQ(a->getFileName(), "start.png") << stopAfter;
        EXPECT_EQ(a->getContentSize(), (Size{50, 50}));
    }

    // Frames cut from one texture show its rectangles.
    Texture* sheet = TextureCache::getInstance().addImage("start.png");
    FrameAnimation* cuts = FrameAnimation::create();
    cuts->addSpriteFrame(sheet, {0, 0, 25, 50});
    cuts->addSpriteFrame(sheet, {25, 0, 25, 20});
    cuts->setDelayPerUnit(0.1f);
    b->runAction(Animate::create(cuts));
    // Eleven frames count, which lies between 6 and 12: the second rectangle shows and the action
    // has not ended.
    frames(12);
    EXPECT_EQ(b->getTextureRect(), (Rect{25, 0, 25, 20}));
    EXPECT_EQ(b->getContentSize(), (Size{25, 20}));

    // An animation without frames, a null one and a negative delay are refused with a null result,
    // so callers have to check what they get.
    EXPECT_EQ(Animate::create(FrameAnimation::create()), nullptr);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    EXPECT_EQ(FrameAnimation::createWithFiles(kFrames, -1), nullptr);
}

// The pattern is treated as text with number slots, not as a printf format. "%s" and "%n" come out
// unchanged, where printf given one int would have undefined behaviour. Width, zero padding and
// left alignment do apply to %d and %i, "%%" becomes one percent sign, and a second slot gets the
// same number again.
TEST(FrameNames, PatternsExpandOnlyTheirNumber) {
    const struct {
        const char* pattern;
        int number;
        const char* expected;
    } cases[] = {
        {"Blue_Fish_Ani_0%d.png", 10, "Blue_Fish_Ani_010.png"}, // the 0 is a literal, not a flag
        {"Blue_Fish_Ani_0%d.png", 5, "Blue_Fish_Ani_05.png"},
        {"Fish_%d.png", 3, "Fish_3.png"},
        {"Cap_%02d.png", 7, "Cap_07.png"},
        {"Cap_%03i.png", 42, "Cap_042.png"},
        {"%-3d|", 5, "5  |"},
        {"a%%b%d", 5, "a%b5"},
        {"%s_%d", 1, "%s_1"},
        {"%n%d", 2, "%n2"},
        {"%d-%d", 4, "4-4"},
        {"end%", 2, "end%"},
        {"%5", 1, "%5"},
        {"plain.png", 9, "plain.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatFrameName(c.pattern, c.number), c.expected) << c.pattern;
    // Both ends belong to the range: 10 to 12 makes three names, and a start beyond the end makes
    // none.
    EXPECT_EQ(frameNames("Blue_Fish_Ani_0%d", 10, 12),
              (std::vector<std::string>{"Blue_Fish_Ani_010", "Blue_Fish_Ani_011", "Blue_Fish_Ani_012"}));
    EXPECT_TRUE(frameNames("x%d", 3, 2).empty());
}

// Each row starts from the opposite of the flag it expects, so an action that did nothing would
// fail.
TEST_F(AnimateTest, FlipXSetsTheSpriteFlag) {
    const struct {
        const char* what;
        std::function<FiniteTimeAction*()> make;
        bool startFlipped, expected;
    } cases[] = {
        {"flip on", [] { return FlipX::create(); }, false, true},
        {"flip off", [] { return FlipX::create(false); }, true, false},
        {"the off variant", [] { return FlipXOff::create(); }, true, false},
        {"reverse of on", [] { return FlipX::create()->reverse(); }, true, false},
        {"after a wait in a sequence", [] { return Sequence::create(DelayTime::create(0.5f), FlipX::create()); }, false,
         true},
    };
    for (const auto& c : cases) {
        Sprite* s = Sprite::create("start.png");
        s->setFlippedX(c.startFlipped);
        scene->addChild(s);
        s->runAction(c.make());
        frames(1); // the start frame counts no time
        // 29 frames of counted time, one short of the 0.5 s wait; the single frame stepped below
        // completes 30 and lets the sequence reach its flip.
        frames(29);
        // The row is picked by the word "wait" in its label, so another delayed row needs that
        // word to get this check.
        if (std::string(c.what).find("wait") != std::string::npos) {
            EXPECT_EQ(s->isFlippedX(), c.startFlipped) << c.what;
        }
        frames(1);
        EXPECT_EQ(s->isFlippedX(), c.expected) << c.what;
        s->removeFromParent();
    }
    // A target that is no sprite has no flag to set; the action must leave a log line and not
    // crash.
    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(FlipX::create());
    frames(1);
    EXPECT_TRUE(logContains("FlipX: the target is no sprite"));
}
