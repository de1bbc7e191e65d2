/*
 * Draws scenes that hold clipping nodes and checks what reaches the frame buffer. The first three
 * tests probe single pixels, and the child picture lies under every probe expected to be black, so
 * only the clip can make it black. The last test builds many scenes and compares the whole buffer
 * drawn with the clipping shortcuts on against the same frame drawn with them off. That switch is
 * shared by all clipping nodes, so the test turns it back on after each comparison. Pictures are
 * written before the sprites that name them are created.
 */
#include "engine/render/clipping_node.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <functional>
#include <vector>
#include "render_fixture.h"

using namespace engine;

class ClippingTest : public RenderTest {
protected:
    // A stencil picture 40 x 40: the left half barely drawn (alpha 10/255 = 0.04),
    // the right half clearly (alpha 200/255).
    void writeStencil(const std::string& name) {
        writePicture(name, 40, 40, [](cairo_t* cr) {
            // SOURCE replaces the pixels instead of blending over them, so the stored alpha is the
            // given one (10 or 200 of 255), whatever the picture held before.
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_rectangle(cr, 0, 0, 20, 40);
            cairo_set_source_rgba(cr, 1, 1, 1, 10 / 255.0);
            cairo_fill(cr);
            cairo_rectangle(cr, 20, 0, 20, 40);
            cairo_set_source_rgba(cr, 1, 1, 1, 200 / 255.0);
            cairo_fill(cr);
        });
    }
    // A clipping node at (200, 200) with the stencil centred on it and a red
    // 200 x 200 square as its child.
    ClippingNode* makeClip(bool inverted, float threshold) {
        // Both "stencil.png" and "red.png" must have been written by the test before this runs.
        // The stencil keeps position (0, 0), which is the clip's own origin, so the 40 x 40
        // picture covers x and y 180..220 of the scene, while the red child covers 100..300.
        Sprite* stencil = Sprite::create("stencil.png");
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setInverted(inverted);
        clip->setAlphaThreshold(threshold);
        clip->setPosition(200, 200);
        Sprite* content = Sprite::create("red.png");
        clip->addChild(content);
        scene->addChild(clip);
        return clip;
    }
};

TEST_F(ClippingTest, StencilAlphaDecidesWhereChildrenShow) {
    writeStencil("stencil.png");
    writeSolid("red.png", 200, 200, 1, 0, 0);
    // The stencil's faint half covers x 180..200 and its strong half 200..220, so x = 190 and x =
    // 210 fall in the middle of each. x = 260 is past the stencil but still over the red square,
    // which ends at 300.
    const Vec2 faint{190, 200}, strong{210, 200}, outside{260, 200};
    // A threshold of 0.05 corresponds to 12.75 of 255: the faint alpha 10 falls below it and 200
    // above it. The expected columns for an inverted case are the exact opposite of the uninverted
    // case with the same threshold, because the red square lies under all three probes.
    struct Case {
        bool inverted;
        float threshold;
        bool atFaint, atStrong, atOutside; // red shows
    } cases[] = {
        {false, 1.0f, true, true, false},   // every drawn stencil pixel counts
        {false, 0.05f, false, true, false}, // the faint half is below the threshold
        {true, 0.05f, true, false, true},   // inverted: only outside the counted stencil
        {true, 1.0f, false, false, true},
    };
    for (const Case& c : cases) {
        ClippingNode* clip = makeClip(c.inverted, c.threshold);
        renderer.renderScene();
        // Black is what the buffer shows where the clip lets no red through.
        const Color4B want[] = {c.atFaint ? kRed : kBlack, c.atStrong ? kRed : kBlack, c.atOutside ? kRed : kBlack};
        const Vec2 where[] = {faint, strong, outside};
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(near(at(where[i].x, where[i].y), want[i]))
                << "inverted " << c.inverted << " threshold " << c.threshold << " probe " << i << ": "
                << str(at(where[i].x, where[i].y));
        // The clip has to leave the scene before the next case, otherwise red left showing by this
        // one would also show under the next one's probes.
        clip->removeFromParent();
    }
}

TEST_F(ClippingTest, StructureNestingAndSharedStencil) {
    writeSolid("red.png", 400, 400, 1, 0, 0);
    writeSolid("half.png", 100, 200, 1, 1, 1);  // outer window: x 100..200 of the clip at (200, 200)
    writeSolid("hole.png", 20, 20, 1, 1, 1);

    // The outer stencil is also drawn in the scene, as a background.
    Sprite* background = Sprite::create("half.png");
    // Far enough from the clipped content to be probed by itself: the red picture ends up covering
    // only x -50..350 and y 0..400.
    background->setPosition(600, 600);
    scene->addChild(background);

    ClippingNode* outer = ClippingNode::create();
    // The background is already a child of the scene, and it stays one while it also serves as the
    // stencil. Its position (600, 600) is then read in two spaces: the scene's when drawn as a
    // picture, the clip's when used as the stencil.
    outer->setStencil(background);
    outer->setPosition(-450, -400); // the stencil at (600, 600) in the clip's space lands at (150, 200)
    scene->addChild(outer);

    Sprite* holeStencil = Sprite::create("hole.png");
    ClippingNode* inner = ClippingNode::create(holeStencil);
    inner->setInverted(true);
    inner->setAlphaThreshold(0.05f);
    // The same arithmetic as for the stencil: 600 - 450 = 150 and 600 - 400 = 200. The 20 x 20
    // hole therefore covers x 140..160 and y 190..210, in the middle of the outer window of x
    // 100..200 and y 100..300.
    inner->setPosition(600, 600);
    outer->addChild(inner);
    Sprite* content = Sprite::create("red.png");
    inner->addChild(content);

    EXPECT_EQ(outer->getStencil(), background);
    EXPECT_EQ(inner->getStencil(), holeStencil);
    EXPECT_TRUE(inner->isInverted());
    EXPECT_FLOAT_EQ(inner->getAlphaThreshold(), 0.05f);
    // The outer clip never had a threshold set, so this pins the default of 1.0, at which every
    // drawn stencil pixel counts.
    EXPECT_FLOAT_EQ(outer->getAlphaThreshold(), 1.0f);
    ASSERT_EQ(outer->getChildrenCount(), 1u);
    EXPECT_EQ(outer->getChildren()[0], inner);
    // The stencil is retained by the clip, not adopted as a child.
    EXPECT_EQ(holeStencil->getParent(), nullptr);
    // Having no parent, the stencil can only be running because the clip that holds it passed the
    // running state on.
    EXPECT_TRUE(holeStencil->isRunning());

    // The probes at x = 120 and 180 lie in the window but beside the hole. Those at x = 220 and 80
    // lie 20 pixels outside the window's right and left edges, still over the red picture.
    renderer.renderScene();
    EXPECT_TRUE(near(at(600, 600), kWhite)) << "background drawn as itself";
    EXPECT_TRUE(near(at(120, 200), kRed)) << str(at(120, 200));
    EXPECT_TRUE(near(at(180, 260), kRed));
    EXPECT_TRUE(near(at(150, 200), kBlack)) << "inner hole " << str(at(150, 200));
    EXPECT_TRUE(near(at(220, 200), kBlack)) << "outside the outer window " << str(at(220, 200));
    EXPECT_TRUE(near(at(80, 200), kBlack));

    // Taking out the outer clip must stop the inner one and, through it, the hole stencil. The
    // background has to keep running, because the scene still holds it as a child of its own.
    outer->removeFromParent();
    EXPECT_FALSE(holeStencil->isRunning());
    EXPECT_TRUE(background->isRunning());
}

TEST_F(ClippingTest, DrawnShapesServeAsStencils) {
    writeSolid("red.png", 300, 300, 1, 0, 0);
    DrawNode* dot = DrawNode::create();
    // Radius 30 around the clip's origin: the probe 20 pixels to the right is inside the dot,
    // those 40 pixels to the right and 40 along y are outside. The 300 x 300 red child reaches 150
    // pixels each way, so it lies under all of them.
    dot->drawDot({0, 0}, 30, {1, 1, 1, 1});
    ClippingNode* clip = ClippingNode::create(dot);
    clip->setPosition(400, 400);
    clip->addChild(Sprite::create("red.png"));
    scene->addChild(clip);
    renderer.renderScene();
    EXPECT_TRUE(near(at(400, 400), kRed));
    EXPECT_TRUE(near(at(420, 400), kRed));
    EXPECT_TRUE(near(at(440, 400), kBlack));
    EXPECT_TRUE(near(at(400, 360), kBlack));
}

// The fast ways (a kept mask, no mask for a covering or an empty stencil) draw
// exactly what the plain way draws, frame after frame while things change.
TEST_F(ClippingTest, ShortcutsDrawWhatThePlainWayDraws) {
    writeStencil("stencil.png");
    writeSolid("red.png", 200, 200, 1, 0, 0);
    // The sizes matter here: "sky.png" is larger than the 1024 x 768 screen and "screen.png"
    // matches it exactly. Centred at (512, 384), the first hangs over by 38 pixels at the left and
    // right and by 16 at the top and bottom. "ghost.png" and "mist.png" are see-through (alpha 0.5
    // and 0.3), so what was drawn beneath them affects the result.
    writeSolid("sky.png", 1100, 800, 0.2, 0.5, 0.9);
    writeSolid("ghost.png", 60, 60, 0.9, 0.9, 0.2, 0.5);
    writeSolid("screen.png", 1024, 768, 0.6, 0.3, 0.1);
    writeSolid("mist.png", 300, 200, 0.1, 0.4, 0.8, 0.3);
    writeSolid("pale.png", 300, 300, 0.9, 0.9, 0.9);

    struct Case {
        const char* label;
        // Builds the clip into the scene; returns what changes it between frames.
        std::function<std::function<void(int)>(Scene*)> build;
    };
    // The order is relied on: red becomes child 0 and the ghost child 1 when the clip was empty,
    // and one case below fetches the ghost by that index. The ghost lies over the red square, so
    // it blends with content of the same clip.
    auto content = [](ClippingNode* clip) {
        clip->addChild(Sprite::create("red.png"));
        Sprite* ghost = Sprite::create("ghost.png");
        ghost->setPosition(30, 20);
        clip->addChild(ghost);
    };
    // What lies under the clip: a pale opaque picture and a faint one, so a group
    // of faint pictures blended over them rounds otherwise than painting them
    // straight would.
    auto backdrop = [](Scene* s) {
        Sprite* under = Sprite::create("pale.png");
        under->setPosition(420, 330);
        s->addChild(under, -10);
        Sprite* mist = Sprite::create("mist.png");
        mist->setPosition(480, 380);
        s->addChild(mist, -9);
    };
    // The letter tracing layers: a screen-sized background (with a shape that has
    // no size) as the outer stencil and as the first child of an inverted hole.
    auto tracingLayers = [&](Scene* s, Node* first, bool screenExact) {
        backdrop(s);
        Node* back = Node::create();
        Sprite* screen = Sprite::create(screenExact ? "screen.png" : "sky.png");
        screen->setPosition(512, 384);
        back->addChild(screen);
        DrawNode* spark = DrawNode::create();
        spark->drawDot({300, 300}, 8, {1, 1, 1, 0.5f});
        back->addChild(spark);
        // `back` is used twice, as the stencil of the outer clip and as a child of the inner one,
        // so a change to the spark in it alters both the stencil and the picture.
        ClippingNode* outer = ClippingNode::create(back);
        Node* holes = Node::create();
        Sprite* hole = Sprite::create("stencil.png");
        hole->setPosition(500, 400);
        holes->addChild(hole);
        ClippingNode* inner = ClippingNode::create(holes);
        inner->setInverted(true);
        inner->setAlphaThreshold(0.05f);
        // Without `first`, the background is the first thing drawn inside the hole's clip. With
        // it, something see-through lies beneath the background.
        if (first) inner->addChild(first);
        inner->addChild(back);
        Sprite* ghost = Sprite::create("ghost.png");
        ghost->setPosition(490, 390);
        inner->addChild(ghost);
        outer->addChild(inner);
        s->addChild(outer);
        // The node pointers are captured by value because this function is called after the
        // builder has returned; the scene keeps the nodes alive. The hole moves by 7 and the ghost
        // by 11 a frame, so they shift against each other, and each call adds one more dot to the
        // spark.
        return std::function<void(int)>([hole, ghost, spark](int f) {
            hole->setPosition(500.0f + 7 * f, 400);
            ghost->setPosition(490.0f + 11 * f, 390);
            spark->drawDot({320.0f + 20 * f, 310}, 6, {1, 1, 0, 0.7f});
        });
    };
    const Case cases[] = {
        {"letter tracing's layers over a backdrop",
         [&](Scene* s) { return tracingLayers(s, nullptr, true); }},
        {"the same with a faint picture drawn before the background",
         [&](Scene* s) {
             Sprite* mist = Sprite::create("mist.png");
             mist->setPosition(500, 400);
             return tracingLayers(s, mist, true);
         }},
        {"the same with a larger background hanging over the edges",
         [&](Scene* s) { return tracingLayers(s, nullptr, false); }},
        {"a moving picture stencil over a screen-sized picture and faint ones",
         [&](Scene* s) -> std::function<void(int)> {
             backdrop(s);
             Sprite* stencil = Sprite::create("stencil.png");
             ClippingNode* clip = ClippingNode::create(stencil);
             clip->setAlphaThreshold(0.05f);
             clip->setPosition(480, 380);
             Sprite* screen = Sprite::create("screen.png");
             // Places the picture exactly over the screen: 480 + 32 = 512 and 380 + 4 = 384. The
             // case below does the same with 400 + 112 and 300 + 84.
             screen->setPosition(32, 4);
             clip->addChild(screen);
             content(clip);
             s->addChild(clip);
             return [stencil](int f) { stencil->setPosition(7.0f * f, 2.0f * f); };
         }},
        {"inverted, an opaque stencil over its whole box above a screen-sized picture",
         [&](Scene* s) -> std::function<void(int)> {
             backdrop(s);
             Sprite* stencil = Sprite::create("red.png");
             ClippingNode* clip = ClippingNode::create(stencil);
             clip->setInverted(true);
             clip->setPosition(400, 300);
             Sprite* screen = Sprite::create("screen.png");
             screen->setPosition(112, 84);
             clip->addChild(screen);
             content(clip);
             s->addChild(clip);
             // In frame 0 the stencil lies exactly over the red child and hides all of it. In
             // frame 1 it has moved 9 pixels and uncovers a 9 pixel strip at the left, and by
             // frame 3 the strip is 27 wide.
             return [stencil](int f) { stencil->setPosition(9.0f * f, 0); };
         }},
        {"a covering stencil, a scaled opaque picture first, then faint ones",
         [&](Scene* s) -> std::function<void(int)> {
             backdrop(s);
             ClippingNode* clip = ClippingNode::create(Sprite::create("sky.png"));
             clip->setPosition(512, 384);
             Sprite* sky = Sprite::create("sky.png");
             clip->addChild(sky);
             content(clip);
             s->addChild(clip);
             // The scale runs from 1.0 to 1.15, so the picture covers the whole screen in every
             // frame although its size changes.
             return [sky](int f) { sky->setScale(1.0f + 0.05f * f); };
         }},
        {"a covering stencil, the opaque picture under a faint child of its own",
         [&](Scene* s) -> std::function<void(int)> {
             backdrop(s);
             ClippingNode* clip = ClippingNode::create(Sprite::create("sky.png"));
             clip->setPosition(512, 384);
             Sprite* screen = Sprite::create("screen.png");
             Sprite* mist = Sprite::create("mist.png");
             mist->setPosition(100, 100);
             screen->addChild(mist, -1);
             clip->addChild(screen);
             content(clip);
             s->addChild(clip);
             return [mist](int f) { mist->setPosition(100.0f + 30 * f, 100); };
         }},
        {"a covering stencil, faint pictures only",
         [&](Scene* s) -> std::function<void(int)> {
             backdrop(s);
             ClippingNode* clip = ClippingNode::create(Sprite::create("screen.png"));
             clip->setPosition(512, 384);
             Sprite* ghost = Sprite::create("ghost.png");
             ghost->setPosition(-150, -100);
             clip->addChild(ghost);
             Sprite* mist = Sprite::create("mist.png");
             clip->addChild(mist);
             s->addChild(clip);
             // The mist overlaps both the ghost and the pale backdrop in all four frames, so faint
             // pictures are blended over each other and over what lies under the clip.
             return [mist](int f) { mist->setPosition(12.0f * f - 100, -60); };
         }},
        {"an opaque picture covering the screen",
         [&](Scene* s) -> std::function<void(int)> {
             ClippingNode* clip = ClippingNode::create(Sprite::create("sky.png"));
             clip->setPosition(512, 384);
             content(clip);
             s->addChild(clip);
             // Child 1 is the ghost, added second by `content`. The stencil stays still, so only
             // the clipped content changes.
             return [clip](int f) { clip->getChildren()[1]->setPosition(30 + 10 * f, 20); };
         }},
        {"inverted, the stencil empty and then drawn into",
         [&](Scene* s) -> std::function<void(int)> {
             Node* holder = Node::create();
             DrawNode* dots = DrawNode::create();
             holder->addChild(dots);
             ClippingNode* clip = ClippingNode::create(holder);
             clip->setInverted(true);
             clip->setAlphaThreshold(0.05f);
             clip->setPosition(300, 300);
             content(clip);
             s->addChild(clip);
             return [dots](int f) {
                 // Nothing is drawn in frame 0, so the inverted clip hides nothing. The later
                 // frames add dots at x = -25, -10 and 5, which overlap, as they are 15 apart with
                 // radius 12. This covers the change from an empty stencil to a filled one.
                 if (f > 0) dots->drawDot({f * 15.0f - 40, 0}, 12, {1, 1, 1, 1});
             };
         }},
        {"a faint and strong picture moving under a threshold",
         [&](Scene* s) -> std::function<void(int)> {
             Sprite* stencil = Sprite::create("stencil.png");
             ClippingNode* clip = ClippingNode::create(stencil);
             clip->setAlphaThreshold(0.05f);
             clip->setPosition(200, 200);
             content(clip);
             s->addChild(clip);
             // The steps of 5.5 put the stencil half a pixel off the grid in frames 1 and 3, and
             // on it in frames 0 and 2.
             return [stencil](int f) { stencil->setPosition(5.5f * f, 3.0f * f); };
         }},
        {"nested: a covering outer stencil around an inverted hole",
         [&](Scene* s) -> std::function<void(int)> {
             Node* back = Node::create();
             back->addChild(Sprite::create("sky.png"));
             back->getChildren()[0]->setPosition(512, 384);
             ClippingNode* outer = ClippingNode::create(back);
             Node* holeStencil = Node::create();
             DrawNode* dots = DrawNode::create();
             dots->drawDot({500, 400}, 30, {1, 1, 1, 1});
             holeStencil->addChild(dots);
             ClippingNode* hole = ClippingNode::create(holeStencil);
             hole->setInverted(true);
             hole->setAlphaThreshold(0.5f);
             hole->addChild(back);
             outer->addChild(hole);
             s->addChild(outer);
             return [dots, back](int f) {
                 dots->drawDot({500.0f + 40 * f, 420}, 25, {1, 1, 1, 1});
                 // The node whose opacity drops (255, 215, 175, 135) is both the outer stencil and
                 // the content of the hole.
                 back->setOpacity(static_cast<uint8_t>(255 - 40 * f));
             };
         }},
        {"a picture stencil whose pixels are painted over",
         [&](Scene* s) -> std::function<void(int)> {
             Texture* t = Texture::createEmpty(80, 80);
             Sprite* stencil = Sprite::createWithTexture(t);
             ClippingNode* clip = ClippingNode::create(stencil);
             clip->setPosition(600, 300);
             content(clip);
             s->addChild(clip);
             return [t](int f) {
                 cairo_t* cr = cairo_create(t->surface());
                 cairo_rectangle(cr, 0, 0, 20.0 * (f + 1), 80);
                 cairo_set_source_rgba(cr, 1, 1, 1, 1);
                 cairo_fill(cr);
                 cairo_destroy(cr);
                 cairo_surface_mark_dirty(t->surface());
                 // No node property changes in this case: the sprite keeps its texture, place and
                 // size, and only the pixels differ. This call is how the texture learns of
                 // painting done directly on its surface. The painted part grows from 20 to all 80
                 // columns over the four frames.
                 t->markPixelsChanged();
             };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Scene* s = Scene::create();
        director()->replaceScene(s);
        frames(1);
        const std::function<void(int)> change = c.build(s);
        // Several frames are needed because a mask kept from one frame could only turn out stale
        // in a later one. Most changes are multiples of f, so frame 0 often draws the scene just
        // as it was built.
        for (int f = 0; f < 4; ++f) {
            change(f);
            frames(1);
            ClippingNode::setShortcutsEnabled(true);
            const FrameBuffer& shown = renderer.renderScene();
            const size_t bytes = static_cast<size_t>(shown.stride()) * 768;
            // The pixels are copied because the second renderScene draws the same frame again and
            // could overwrite the buffer this reference points to.
            const std::vector<unsigned char> fast(shown.data(), shown.data() + bytes);
            ClippingNode::setShortcutsEnabled(false);
            const unsigned char* plain = renderer.renderScene().data();
            ClippingNode::setShortcutsEnabled(true);
            size_t differing = 0;
            // Every byte has to match, without the tolerance the pixel probes above allow, so a
            // rounding difference of 1 in one channel already fails.
            for (size_t i = 0; i < bytes; ++i) differing += fast[i] != plain[i];
            EXPECT_EQ(differing, 0u) << "frame " << f;
        }
    }
}
