// A frame's draw state tells a frame that would draw the same pixels from one
// that would not, without drawing it.

#include "engine/render/clipping_node.h"
#include "engine/render/draw_node.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"

#include <cstring>
#include <functional>
#include <vector>
#include "render_fixture.h"

using namespace engine;

// Adds a way to keep a copy of the drawn pixels, so that two draws can be compared after the
// buffer has been drawn over.
class FrameStateTest : public RenderTest {
protected:
    // The buffer's pixels as they are now.
    std::vector<unsigned char> pixels() const {
        const FrameBuffer& fb = renderer.frameBuffer();
        const auto* p = fb.data();
        // The braces pick the vector's constructor from two pointers, as pointers cannot become
        // unsigned char elements. The length uses the stride, so any padding at the row ends is
        // copied too.
        return {p, p + static_cast<size_t>(fb.stride()) * fb.height()};
    }
};

TEST_F(FrameStateTest, ChangesThatDrawDifferentlyChangeTheState) {
    writeSolid("red.png", 40, 40, 1, 0, 0);
    writeSolid("blue.png", 40, 40, 0, 0, 1);
    struct Built {
        Sprite* sprite;
        Sprite* other;
        DrawNode* marks;
        ClippingNode* clip;
        Label* label;
    };
    // Builds the same tree for each case. The red square covers 80..120 and the blue one 90..130
    // on both axes, so they overlap in 90..120 and swapping their order is visible.
    auto build = [&] {
        Built b{};
        b.sprite = Sprite::create("red.png");
        b.sprite->setPosition(100, 100);
        scene->addChild(b.sprite);
        b.other = Sprite::create("blue.png");
        b.other->setPosition(110, 110);
        scene->addChild(b.other);
        b.marks = DrawNode::create();
        b.marks->drawDot({300, 300}, 10, {0, 1, 0, 1});
        scene->addChild(b.marks);
        Sprite* stencil = Sprite::create("red.png");
        b.clip = ClippingNode::create(stencil);
        b.clip->setPosition(500, 300);
        b.clip->addChild(Sprite::create("blue.png"));
        scene->addChild(b.clip);
        b.label = Label::createWithSystemFont("ab", "Sans", 20);
        b.label->setPosition(600, 600);
        scene->addChild(b.label);
        return b;
    };
    // `drawsDifferently` is the expected verdict of the state, which is stricter than the pixels.
    // An added empty node, a mirrored plain red square or a red tint on red must change the state
    // even though the picture looks the same. Marks cleared and drawn again identically must not,
    // so the state has to depend on what the marks are, not on their having been touched.
    struct Case {
        const char* what;
        std::function<void(Built&)> change;
        bool drawsDifferently;
    } cases[] = {
        {"nothing", [](Built&) {}, false},
        {"a node moves", [](Built& b) { b.sprite->setPositionX(101); }, true},
        {"a node hides", [](Built& b) { b.sprite->setVisible(false); }, true},
        {"a node fades", [](Built& b) { b.sprite->setOpacity(128); }, true},
        {"a node is tinted", [](Built& b) { b.sprite->setColor({255, 0, 0}); }, true},
        {"a node turns", [](Built& b) { b.sprite->setRotation(10); }, true},
        {"draw order changes", [](Built& b) { b.sprite->setLocalZOrder(5); }, true},
        {"a child is added", [](Built& b) { b.other->addChild(Node::create()); }, true},
        {"a child is removed", [](Built& b) { b.other->removeFromParent(); }, true},
        {"a sprite shows another picture", [](Built& b) { b.sprite->setTexture("blue.png"); }, true},
        {"a sprite is mirrored", [](Built& b) { b.sprite->setFlippedX(true); }, true},
        {"a sprite shows a part of its picture", [](Built& b) { b.sprite->setTextureRect(Rect(0, 0, 20, 20)); }, true},
        {"marks are drawn again the same",
         [](Built& b) {
             b.marks->clear();
             b.marks->drawDot({300, 300}, 10, {0, 1, 0, 1});
         },
         false},
        {"a mark is added", [](Built& b) { b.marks->drawDot({320, 300}, 4, {0, 1, 0, 1}); }, true},
        {"the stencil moves", [](Built& b) { b.clip->getStencil()->setPositionX(5); }, true},
        {"the clip inverts", [](Built& b) { b.clip->setInverted(true); }, true},
        {"a text changes", [](Built& b) { b.label->setString("abc"); }, true},
        {"a hidden node moves", [](Built& b) {
             b.sprite->setVisible(false);
             b.sprite->setPositionX(101);
         },
         true}, // hiding itself draws differently
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's changed nodes, so that each change is applied to a fresh
        // tree.
        scene->removeAllChildren();
        Built b = build();
        frames(1);
        // The state is read before the scene is drawn, here and after the change, because it has
        // to describe the coming draw.
        const DrawState before = renderer.frameState();
        renderer.renderScene();
        const std::vector<unsigned char> drawn = pixels();
        c.change(b);
        frames(1);
        const DrawState after = renderer.frameState();
        EXPECT_EQ(!after.drawsLike(before), c.drawsDifferently);
        renderer.renderScene();
        // Equal states always mean equal pixels.
        if (after.drawsLike(before)) {
            // Checked in this direction only: a differing state may still give equal pixels, but
            // an equal one must never hide a change.
            EXPECT_TRUE(pixels() == drawn);
        }
    }
}

TEST_F(FrameStateTest, FadeAndSceneSwapDrawDifferently) {
    const DrawState first = renderer.frameState();
    // Asking twice with no frame in between must give the same answer, so reading the state may
    // not alter it.
    EXPECT_TRUE(renderer.frameState().drawsLike(first));
    director()->replaceScene(Scene::create(), FadeTransition{0.5});
    frames(1);
    const DrawState fading = renderer.frameState();
    EXPECT_FALSE(fading.drawsLike(first));
    frames(1);
    EXPECT_FALSE(renderer.frameState().drawsLike(fading)); // the fade deepens
    // Enough frames for the fade to end. If it were still running, the two states compared below
    // would differ, as they did one frame into it.
    frames(60);
    const DrawState settled = renderer.frameState();
    frames(1);
    EXPECT_TRUE(renderer.frameState().drawsLike(settled));
}

TEST_F(FrameStateTest, LargeTurningPictureRedrawsOnceAfterItStops) {
    writeQuarters("big.png", 800, 800);
    Sprite* big = Sprite::create("big.png");
    big->setPosition(512, 384);
    scene->addChild(big);
    for (int i = 0; i < 5; ++i) {
        // A new angle before every frame keeps the picture turning up to the last pass, which
        // draws it at 4 degrees.
        big->setRotation(static_cast<float>(i));
        frames(1);
        renderer.renderScene();
    }
    // Drawn coarsely while it turned: the first still frame looks different.
    const DrawState stopped = renderer.frameState();
    // Nothing moves any more, yet the state must report a change, because the buffer still holds
    // the coarse drawing. A caller that skipped this draw would leave the coarse picture on
    // screen.
    EXPECT_TRUE(stopped.isChanging());
    // Has to be copied before the next renderScene, which draws the same angle again without a
    // frame in between and must give different pixels.
    const std::vector<unsigned char> moving = pixels();
    renderer.renderScene();
    EXPECT_FALSE(pixels() == moving);
    frames(1);
    const DrawState still = renderer.frameState();
    EXPECT_FALSE(still.isChanging());
    renderer.renderScene();
    const std::vector<unsigned char> settled = pixels();
    frames(1);
    // From here on the picture is settled: a further frame gives an equal state, and drawing it
    // again must reproduce the same pixels.
    EXPECT_TRUE(renderer.frameState().drawsLike(still));
    renderer.renderScene();
    EXPECT_TRUE(pixels() == settled);
}
