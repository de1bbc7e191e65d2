// A node drawn once through a flat, blown-up or broken transform draws nothing
// that frame and leaves nothing behind: the next frame, with the transform
// restored, is the frame that would have been drawn without the bad one.

#include "engine/render/cairo_check.h"
#include "engine/render/clipping_node.h"
#include "engine/render/draw_node.h"
#include "engine/render/label.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/visuals/particle_system.h"
#include "engine/visuals/video_player.h"
#include "assets/video/video_writer.h"
#include "visuals_fixture.h"

#include <cairo.h>

#include <functional>
#include <limits>
#include <vector>

using namespace engine;

namespace {

// One way to spoil a node's transform. The changes must stay within what restore() sets back:
// scale, skew x and position.
struct Bad {
    const char* name;
    std::function<void(Node*)> apply;
};

// The rows fail in different ways. Scale 0 on one or both axes gives a matrix without an inverse,
// and a skew of 90 degrees shears without bound. Scale 3e-6 is not zero, so a test for exact zero
// would miss it, yet a 120 unit picture shrinks to 0.00036 units. NaN compares false with
// everything, itself included, and 1e30 is far outside the coordinates cairo can hold.
const std::vector<Bad>& badTransforms() {
    static const std::vector<Bad> rows = {
        {"scale 0", [](Node* n) { n->setScale(0); }},
        {"scale x 0", [](Node* n) { n->setScaleX(0); }},
        {"skew 90", [](Node* n) { n->setSkewX(90); }},
        {"scale 3e-6", [](Node* n) { n->setScale(3e-6f); }},
        {"NaN", [](Node* n) { n->setScale(std::numeric_limits<float>::quiet_NaN()); }},
        {"infinity", [](Node* n) { n->setScale(std::numeric_limits<float>::infinity()); }},
        {"scale 1e30", [](Node* n) { n->setScale(1e30f); }},
        {"position 1e30", [](Node* n) { n->setPosition(1e30f, -1e30f); }},
    };
    return rows;
}

// Assigns plain values instead of undoing the change, because no factor brings a scale of 0, NaN
// or infinity back to 1. The position is 0, 0 since the holders are built without one.
void restore(Node* n) {
    n->setScale(1);
    n->setSkewX(0);
    n->setPosition(0, 0);
}

class DegenerateTransformTest : public VisualsTest {
protected:
    void SetUp() override {
        VisualsTest::SetUp();
        // The failure count is shared state outside the fixture, so it starts from zero for each
        // test.
        resetCairoFailures();
        writeSolid("pic.png", 120, 80, 0.9, 0.3, 0.1);
        writeSolid("mask.png", 300, 200, 1, 1, 1);
    }
    // Draws the scene and returns a copy of the buffer's bytes. The copy is needed because the
    // buffer belongs to the renderer and a later draw may change it. No engine time is stepped, so
    // two calls differ only by what was changed on the nodes in between, even with particles or a
    // video. The size is stride times height, as a row may be wider than its pixels.
    std::vector<unsigned char> pixels() {
        const FrameBuffer& fb = renderer.renderScene();
        const unsigned char* d = fb.data();
        return {d, d + static_cast<size_t>(fb.stride()) * fb.height()};
    }
    // The drawing kinds, each built under `holder` (whose transform the rows
    // break), which it puts in the scene or makes a clipping node's stencil.
    struct Kind {
        const char* name;
        std::function<void(Node* holder, Scene* scene)> build;
    };
    // Builders run after this function has returned, so they capture the local helpers `picture`
    // and `label` by value; a reference would dangle. The particle and video builders capture
    // `this` for the clock and the folder, so the list must not outlive the test.
    std::vector<Kind> kinds() {
        auto picture = [] {
            Sprite* s = Sprite::create("pic.png");
            s->setPosition(400, 300);
            return s;
        };
        auto label = [](const char* text) {
            Label* l = Label::createWithSystemFont(text, "DejaVu Sans", 40);
            l->setPosition(500, 400);
            return l;
        };
        return {
            {"picture", [=](Node* h, Scene* s) { h->addChild(picture()); s->addChild(h); }},
            {"part of a picture", [=](Node* h, Scene* s) {
                 // Cuts the same 60 x 40 rectangle that the frame buffer test below takes from a
                 // cairo surface.
                 Sprite* part = picture();
                 part->setTextureRect(Rect(10, 10, 60, 40));
                 h->addChild(part);
                 s->addChild(h);
             }},
            {"text", [=](Node* h, Scene* s) { h->addChild(label("Plain")); s->addChild(h); }},
            {"text with outline", [=](Node* h, Scene* s) {
                 Label* l = label("Outline");
                 l->enableOutline({0, 0, 255, 255}, 3);
                 h->addChild(l);
                 s->addChild(h);
             }},
            {"text with glow", [=](Node* h, Scene* s) {
                 Label* l = label("Glow");
                 l->enableGlow({255, 255, 0, 255});
                 h->addChild(l);
                 s->addChild(h);
             }},
            {"draw node", [](Node* h, Scene* s) {
                 DrawNode* d = DrawNode::create();
                 // The dots run from x 100 to 490 in steps of 10 with radius 6, so neighbours
                 // overlap into one band; the segment below crosses much of the picture.
                 for (int i = 0; i < 40; ++i) d->drawDot({100.0f + 10 * i, 200}, 6, {0, 1, 0, 1});
                 d->drawSegment({50, 50}, {700, 600}, 8, {1, 0, 1, 1});
                 h->addChild(d);
                 s->addChild(h);
             }},
            {"clipping node stencil", [=](Node* h, Scene* s) {
                 Sprite* stencil = Sprite::create("mask.png");
                 // Centred here, the 300 x 200 mask spans x 300 to 600 and y 250 to 450, which
                 // covers the whole 120 x 80 picture at 400, 300. The good frame therefore shows
                 // the full picture.
                 stencil->setPosition(450, 350);
                 h->addChild(stencil);
                 // The holder is the stencil and not a child of the scene, so the bad transform
                 // reaches the mask alone while the content keeps its place.
                 ClippingNode* clip = ClippingNode::create(h);
                 clip->addChild(picture());
                 s->addChild(clip);
             }},
            {"clipping node content", [=](Node* h, Scene* s) {
                 Sprite* stencil = Sprite::create("mask.png");
                 stencil->setPosition(450, 350);
                 // The reverse arrangement: the whole clipping node sits under the holder, so mask
                 // and content are spoilt together.
                 ClippingNode* clip = ClippingNode::create(stencil);
                 clip->addChild(picture());
                 h->addChild(clip);
                 s->addChild(h);
             }},
            {"particle system", [this](Node* h, Scene* s) {
                 ParticleConfig c;
                 c.maxParticles = 30;
                 c.life = 3;
                 ParticleSystem* p = ParticleSystem::createWithConfig(c);
                 // The seed is set before any frame runs, so the particles are the same on each
                 // run of the test.
                 p->setRandomSeed(7);
                 p->setPosition(300, 300);
                 h->addChild(p);
                 s->addChild(h);
                 // Has to come after the holder is in the scene: the system needs running time to
                 // emit, and without particles the good frame would be empty.
                 frames(20);
             }},
            {"render texture", [=](Node* h, Scene* s) {
                 RenderTexture* rt = RenderTexture::create(256, 256);
                 // Filled with a colour so that the texture has something to show in the good
                 // frame.
                 rt->clear(0.2f, 0.4f, 0.8f, 1);
                 rt->setPosition(600, 300);
                 h->addChild(rt);
                 s->addChild(h);
             }},
            {"video picture", [this](Node* h, Scene* s) {
                 video::VideoRecipe recipe;
                 recipe.width = 64;
                 recipe.height = 48;
                 recipe.fps = 4;
                 recipe.frames = 2;
                 recipe.paint = [](cairo_t* cr, int) {
                     cairo_set_source_rgb(cr, 0.1, 0.8, 0.3);
                     cairo_paint(cr);
                 };
                 std::string error;
                 // ASSERT_TRUE returns from this lambda, not from the test: a failed write is
                 // recorded, the holder never gets into the scene, and the loop goes on with the
                 // next row.
                 ASSERT_TRUE(video::writeVideo(folder + "/v.m4v", recipe, error)) << error;
                 VideoPlayer* v = VideoPlayer::create();
                 v->setPosition(512, 384);
                 v->setContentSize({400, 300});
                 v->setFileName("v.m4v");
                 v->play();
                 h->addChild(v);
                 s->addChild(h);
             }},
        };
    }
};

} // namespace

// Pairs each drawing kind with each bad transform: a good frame, a spoilt one, then a restored one
// that must equal the first byte for byte. The scene is emptied and the failure count cleared per
// pair, so a fault is reported under the names in the trace.
TEST_F(DegenerateTransformTest, ABadFrameLeavesNothingBehind) {
    for (const Kind& kind : kinds()) {
        for (const Bad& bad : badTransforms()) {
            SCOPED_TRACE(std::string(kind.name) + " at " + bad.name);
            scene->removeAllChildren();
            resetCairoFailures();
            Node* holder = Node::create();
            kind.build(holder, scene);
            const std::vector<unsigned char> good = pixels();
            bad.apply(holder);
            (void)pixels();
            restore(holder);
            // Compared inside EXPECT_TRUE so that a mismatch prints the message and not the pixel
            // bytes.
            EXPECT_TRUE(pixels() == good) << "the frame after the bad one differs";
            // The pixels alone cannot prove this: as the next test shows, a failed buffer is
            // replaced and the following frame still comes out right. The count shows that the bad
            // drawing never put cairo into an error.
            EXPECT_EQ(cairoFailures(), 0) << "cairo failed on the way";
        }
    }
    scene->removeAllChildren();
}

TEST_F(DegenerateTransformTest, AFailedFrameBufferIsMadeAgainAndTheNextStateDraws) {
    Sprite* s = Sprite::create("pic.png");
    s->setPosition(400, 300);
    scene->addChild(s);
    const std::vector<unsigned char> good = pixels();
    // Fail the buffer's surface as a picture painted straight at a tiny scale does
    // (cairo keeps such an error on the surface for good).
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 120, 80);
    cairo_surface_t* part = cairo_surface_create_for_rectangle(picture, 10, 10, 60, 40);
    // Draws on the renderer's own surface, because the error has to stick to that surface and not
    // to a separate one.
    cairo_t* cr = cairo_create(renderer.frameBuffer().surface());
    cairo_scale(cr, 3e-6, 3e-6);
    cairo_set_source_surface(cr, part, 10, 10);
    cairo_paint(cr);
    // The context goes first, as it still holds `part` as its source, and `part` in turn refers to
    // `picture`. Cairo counts these references, so each destroy gives up just the one taken here.
    cairo_destroy(cr);
    cairo_surface_destroy(part);
    cairo_surface_destroy(picture);
    // Guards the setup: if the surface were still usable, the checks below would pass without
    // showing any recovery.
    ASSERT_NE(cairo_surface_status(renderer.frameBuffer().surface()), CAIRO_STATUS_SUCCESS);
    // Empties the log so that the message found below must come from the next draw.
    clearLoggedLines();
    // A single pixels() call has to notice the failed surface, replace it and draw the scene
    // again, so no broken frame is handed out in between.
    EXPECT_TRUE(pixels() == good) << "the frame was not drawn again on a fresh buffer";
    EXPECT_TRUE(logContains("cairo error on frame buffer"));
    EXPECT_EQ(cairo_surface_status(renderer.frameBuffer().surface()), CAIRO_STATUS_SUCCESS);
}
