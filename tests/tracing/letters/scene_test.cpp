// The scene's frame: overlay, background, mask and the keys that name no glyph.

#include "tests/tracing/letters/tracing_fixture.h"

#include "core/result/LevelCompleted.h"
#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/clipping_node.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_registry.h"
#include "engine/testing/harness.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

TEST_F(TracingTest, FrameOfTheScene) {
    ASSERT_NE(open("NUMBER_9", 4), nullptr);
    EXPECT_EQ(Harness::runningSceneName(), "Letter_Tracing");
    EXPECT_EQ(classStringName, "Letter_Tracing");
    EXPECT_EQ(letterTrace_Key, "NUMBER_9");
    EXPECT_EQ(layer->backgroundPicture->getFileName(), "tracing_three_line_bg.jpg");
    ASSERT_NE(o_letterTracing_star, nullptr);
    EXPECT_EQ(o_letterTracing_star->getParent(), layer);
    EXPECT_EQ(o_letterTracing_star->getLocalZOrder(), 1000);
    EXPECT_EQ(o_letterTracing_star->mascotFigure->getPosition(), (Vec2{935, -20}));
    EXPECT_FLOAT_EQ(o_letterTracing_star->mascotFigure->getScaleY(), 0.45f);
    // The mask: the background clipped to itself, with the glyph cut out of it.
    ASSERT_NE(layer->maskClip, nullptr);
    EXPECT_EQ(layer->maskClip->getLocalZOrder(), 7);
    EXPECT_EQ(layer->maskClip->getStencil(), layer->backgroundLayer);
    auto* hole = dynamic_cast<ClippingNode*>(layer->maskClip->getChildren().front());
    ASSERT_NE(hole, nullptr);
    EXPECT_TRUE(hole->isInverted());
    EXPECT_FLOAT_EQ(hole->getAlphaThreshold(), 0.05f);
    EXPECT_EQ(hole->getStencil(), layer->maskHoleStencil);
    EXPECT_EQ(layer->maskHoleStencil->getChildrenCount(), 1u);
    // One trace colour for dots, marker and sparkle.
    const Color3B c = layer->traceColors[static_cast<size_t>(layer->traceColorIndex)];
    EXPECT_EQ(layer->tracingDots[7]->getColor(), c);
    EXPECT_EQ(layer->fingerMarker->getColor(), c);
    EXPECT_FLOAT_EQ(layer->tracingSparkle->getStartColor().a, 0.1f);
    EXPECT_FLOAT_EQ(layer->tracingSparkle->getEndColor().a, 0.0f);
    EXPECT_NE(layer->skyParticle, nullptr);
    EXPECT_EQ(layer->skyParticle->getParent(), layer->backgroundPicture);
    // The generated pictures were found.
    EXPECT_EQ(layer->whiteGlyphs[0]->getContentSize(), (Size{440, 440}));
    EXPECT_EQ(layer->tracingDots[1]->getContentSize(), (Size{30, 30}));
}

// A key that names no glyph never shows an earlier scene's character: the scene
// is built without one, says so, and the child leaves with Done.
TEST_F(TracingTest, KeysWithoutAGlyph) {
    const struct {
        const char* key;
        int character; // its own index, or 0 when it names none
    } cases[] = {{"HINDI_\u091E", 0} /* ञ: no Hindi letter of the tracing set */, {"NUMBER_0", 0}, {"LETTER_A", 0},
                 {"CAPITAL_", 0}, {"SMALL_a", 0}};
    for (const auto& c : cases) {
        const std::string key = c.key;
        SCOPED_TRACE(key);
        ASSERT_NE(open("NUMBER_7"), nullptr);
        ASSERT_EQ(whichCharacter, 7);
        clearLoggedLines();
        ASSERT_NE(open(key), nullptr);
        EXPECT_TRUE(logContains("no glyph for " + key));
        EXPECT_FALSE(layer->hasGlyph());
        EXPECT_EQ(whichCharacter, c.character);
        EXPECT_EQ(layer->lastDotIndex, 0);
        InputHarness::pressNow(1, {512, 384});
        InputHarness::moveNow(1, {512, 400});
        InputHarness::liftNow(1, {512, 400});
        layer->Hintmove();
        Harness::advance(5);
        EXPECT_FALSE(o_letterTracing_star->resultShown());
        o_letterTracing_star->doneAction();
        Harness::advance(4);
        EXPECT_TRUE(o_letterTracing_star->resultShown());
    }
}

TEST_F(TracingTest, OpensThroughTheRegistry) {
    registerLetterTracingScene();
    Scene* scene = SceneRegistry::create("Letter_Tracing", {SceneArg::ofText("NUMBER_88"), SceneArg::ofInt(3)});
    ASSERT_NE(scene, nullptr);
    Director::getInstance()->replaceScene(scene);
    Harness::step(1);
    layer = dynamic_cast<Letter_Tracing*>(scene->getChildren().front());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->lastDotIndex, 103);
    EXPECT_EQ(_BgType, 3);
    // Once the scene is gone, the overlay global names nothing.
    Director::getInstance()->replaceScene(Scene::create());
    Harness::step(2);
    EXPECT_EQ(o_letterTracing_star, nullptr);
}
