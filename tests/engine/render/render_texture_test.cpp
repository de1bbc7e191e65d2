#include "engine/render/draw_node.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "render_fixture.h"

using namespace engine;

TEST_F(RenderTest, RenderTextureStampsAndShowsItsImage) {
    writeSolid("brush.png", 8, 8, 1, 0, 0);
    writeSolid("tint.png", 8, 8, 1, 1, 1, 0.5);
    RenderTexture* rt = RenderTexture::create(64, 48);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->getContentSize(), Size(64, 48));
    EXPECT_TRUE(near(rt->pixel(10, 10), kClear));

    // Stamps of a sprite that is not in the scene graph, at image points (y up).
    Sprite* brush = Sprite::create("brush.png");
    rt->begin();
    brush->setPosition(8, 8);
    rt->visitNode(brush);
    brush->setPosition(40, 30);
    rt->visitNode(brush);
    rt->end();
    struct Probe {
        int x, y; // image pixels, origin top-left
        Color4B expected;
    } probes[] = {{8, 40, kRed}, {40, 18, kRed}, {24, 24, kClear}, {8, 18, kClear}, {63, 0, kClear}};
    for (const Probe& p : probes) EXPECT_TRUE(near(rt->pixel(p.x, p.y), p.expected)) << p.x << "," << p.y << " " << str(rt->pixel(p.x, p.y));

    // Stamping without clear keeps earlier stamps; with clear it starts over.
    rt->begin();
    brush->setPosition(56, 40);
    rt->visitNode(brush);
    rt->end();
    EXPECT_TRUE(near(rt->pixel(8, 40), kRed));
    EXPECT_TRUE(near(rt->pixel(56, 8), kRed));
    Sprite* half = Sprite::create("tint.png");
    half->setPosition(24, 24);
    rt->beginWithClear(0, 0, 1, 1);
    rt->visitNode(half);
    rt->end();
    EXPECT_TRUE(near(rt->pixel(8, 40), kBlue));
    EXPECT_TRUE(near(rt->pixel(24, 24), {128, 128, 255, 255}, 4)) << str(rt->pixel(24, 24));

    // The render texture is a node drawn with its image.
    rt->clear(0, 0, 0, 0);
    rt->visitNode(brush); // at (56, 40): image pixel (56, 8)
    rt->setPosition(512, 384);
    scene->addChild(rt, 1);
    renderer.renderScene();
    EXPECT_TRUE(near(at(512 - 32 + 56, 384 - 24 + 40), kRed)) << str(at(536, 400));
    EXPECT_TRUE(near(at(512, 384), kBlack));

    // Saved with alpha, read back by the picture loader.
    const std::string path = folder + "/ScreenShot.png";
    ASSERT_TRUE(rt->saveToFile(path));
    EXPECT_EQ(PictureSizes::readHeader(path), std::optional<Size>(Size(64, 48)));
    RefPtr<Texture> back = Texture::createFromFile(path, "ScreenShot.png");
    ASSERT_TRUE(back);
    EXPECT_TRUE(near(back->pixel(56, 8), kRed));
    EXPECT_TRUE(near(back->pixel(20, 20), kClear));
    EXPECT_FALSE(rt->saveToFile("/nonexistent-dir/x.png"));
}

TEST_F(RenderTest, DrawNodeKeepsPrimitivesUntilCleared) {
    DrawNode* d = DrawNode::create();
    EXPECT_FLOAT_EQ(d->getLineWidth(), 2);
    const Color4F green{0.2f, 0.45f, 0.04f, 1.0f};
    d->drawRect({100, 100}, {200, 160}, green);
    d->setLineWidth(6);
    d->drawSegment({300, 100}, {400, 100}, 4, {0, 0, 0, 1});
    for (int i = 0; i < 3000; ++i) d->drawDot({500.0f + i % 100, 300.0f + i / 100}, 15, {1, 0, 0, 1});
    d->drawDot({800, 600}, 10, {0, 0, 1, 1});
    scene->addChild(d);
    renderer.setClearColor(kWhite);

    const auto& prims = d->primitives();
    ASSERT_EQ(prims.size(), 3003u);
    EXPECT_EQ(prims[0].type, DrawPrimitive::Type::RectOutline);
    EXPECT_FLOAT_EQ(prims[0].lineWidth, 2);
    EXPECT_EQ(prims[0].color, green);
    EXPECT_EQ(prims[1].type, DrawPrimitive::Type::Segment);
    EXPECT_FLOAT_EQ(prims[1].radius, 4);
    EXPECT_EQ(prims[1].to, Vec2(400, 100));
    EXPECT_EQ(prims[3002].type, DrawPrimitive::Type::Dot);
    EXPECT_EQ(prims[3002].from, Vec2(800, 600));

    renderer.renderScene();
    renderer.renderScene(); // primitives stay for later frames
    struct Probe {
        Vec2 at;
        Color4B expected;
    } probes[] = {
        {{100, 130}, {51, 115, 10, 255}}, // rectangle edge
        {{150, 130}, kWhite},             // inside the outline
        {{350, 102}, kBlack},             // segment, 4 on each side
        {{350, 106}, kWhite},
        {{402, 100}, kBlack},             // round end
        {{550, 310}, kRed},
        {{800, 600}, kBlue},
        {{815, 600}, kWhite},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(near(at(p.at.x, p.at.y), p.expected, 4)) << p.at.x << "," << p.at.y << " " << str(at(p.at.x, p.at.y));

    // Dots added later show with the earlier ones; moving the node moves them all.
    d->drawDot({900, 100}, 8, {0, 0, 1, 1});
    renderer.renderScene();
    EXPECT_TRUE(near(at(900, 100), kBlue));
    EXPECT_TRUE(near(at(550, 310), kRed));
    d->setPosition(-50, 0);
    renderer.renderScene();
    EXPECT_TRUE(near(at(850, 100), kBlue));
    EXPECT_TRUE(near(at(900, 100), kWhite));
    d->setOpacity(0);
    renderer.renderScene();
    EXPECT_TRUE(near(at(850, 100), kWhite));
    d->setOpacity(255);

    d->clear();
    EXPECT_TRUE(d->primitives().empty());
    renderer.renderScene();
    EXPECT_TRUE(near(at(500, 310), kWhite));
    // A list refilled to the same length after a clear shows the new primitives.
    for (int i = 0; i < 3004; ++i) d->drawDot({100, 600}, 5, {0, 1, 0, 1});
    renderer.renderScene();
    EXPECT_TRUE(near(at(50, 600), kGreen));
    EXPECT_TRUE(near(at(500, 310), kWhite));
}

TEST_F(RenderTest, LayerColorAndFadeOverlay) {
    LayerColor* layer = LayerColor::create({0, 255, 0, 255});
    scene->addChild(layer);
    renderer.renderScene();
    EXPECT_TRUE(near(at(10, 10), kGreen));
    EXPECT_TRUE(near(at(1000, 760), kGreen));

    Scene* next = Scene::create();
    next->addChild(LayerColor::create({0, 0, 255, 255}));
    director()->replaceScene(next, FadeTransition{0.1, Color3B::WHITE});
    director()->step(1);
    ASSERT_EQ(director()->getRunningScene(), next);
    // Over the 6 frames the overlay goes up to the colour and back.
    std::vector<double> alphas;
    while (director()->fadeProgress() >= 0) {
        const double a = Renderer::fadeAlpha(director()->fadeProgress());
        alphas.push_back(a);
        renderer.renderScene();
        const auto mix = [a](int scene, int fade) { return static_cast<uint8_t>(scene + (fade - scene) * a + 0.5); };
        EXPECT_TRUE(near(at(500, 400), {mix(0, 255), mix(0, 255), mix(255, 255), 255}, 3)) << a << " " << str(at(500, 400));
        director()->step(1);
        ASSERT_LT(alphas.size(), 20u);
    }
    ASSERT_GE(alphas.size(), 3u);
    EXPECT_GT(*std::max_element(alphas.begin(), alphas.end()), 0.6);
    renderer.renderScene();
    EXPECT_TRUE(near(at(500, 400), kBlue));
    EXPECT_DOUBLE_EQ(Renderer::fadeAlpha(0.5), 1.0);
    EXPECT_DOUBLE_EQ(Renderer::fadeAlpha(1.0), 0.0);
    EXPECT_DOUBLE_EQ(Renderer::fadeAlpha(-1), 0.0);
}

// A large picture turning frame after frame passes over the parts it knew clear;
// what is drawn into them later shows as soon as it is drawn and while it turns.
TEST_F(RenderTest, TurningRenderTextureShowsWhatIsDrawnIntoItLater) {
    writeSolid("brush.png", 8, 8, 1, 0, 0);
    const RefPtr<RenderTexture> rt = RenderTexture::create(400, 400); // kept over frames, outside the scene
    ASSERT_TRUE(rt);
    const RefPtr<Sprite> brush = Sprite::create("brush.png");
    rt->begin();
    brush->setPosition(20, 20);
    rt->visitNode(brush.get());
    rt->end();
    Sprite* turning = Sprite::createWithTexture(rt->getTexture());
    turning->setPosition(512, 384);
    scene->addChild(turning);
    int angle = 0;
    auto turnAndDraw = [&] {
        turning->setRotation(static_cast<float>(angle += 7));
        frames(1);
        renderer.renderScene();
    };
    for (int i = 0; i < 5; ++i) turnAndDraw();
    EXPECT_TRUE(near(at(512, 384), kBlack)) << str(at(512, 384));
    // The middle, clear so far, gets a stamp.
    rt->begin();
    brush->setPosition(200, 200);
    rt->visitNode(brush.get());
    rt->end();
    for (int i = 0; i < 5; ++i) {
        turnAndDraw();
        EXPECT_TRUE(near(at(512, 384), kRed)) << "frame " << i << ": " << str(at(512, 384));
    }
}
