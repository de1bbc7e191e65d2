// A scripted session's "scene ReplaceLevelScreen <n>" reaches the router.

#include "app/scene_args.h"
#include "core/state/globals.h"
#include "engine/scene/director.h"
#include "engine/scene/scene_registry.h"
#include "engine/testing/harness.h"
#include "router/router_scenes.h"
#include "tests/router/router_fixture.h"

#include <gtest/gtest.h>

using namespace engine;

// Follows a typed word all the way: it is coerced to the argument kinds the class declares, the
// registry builds the router from them, and the dispatch opens the game or keeps the picture. It
// uses no fixture, so it resets the harness itself at both ends.
TEST(RouterSession, SceneCommandOpensTheRouterForAnyNumber) {
    Harness::resetAll();
    registerRouterScenes();
    registerRecordingFactories();
    const SceneClass* cls = SceneRegistry::find("ReplaceLevelScreen");
    ASSERT_NE(cls, nullptr);

    const struct {
        const char* word;
        const char* opened; // "" when the loading picture stays
    } cases[] = {{"5200", "Letter_Tracing"}, {"1", "Flash_Card"}, {"0", ""}, {"-5", ""}, {"99", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        SceneArgs args;
        std::string error;
        ASSERT_TRUE(lumakin::coerceSceneArgs(*cls, {c.word}, args, error)) << error;
        Scene* scene = SceneRegistry::create("ReplaceLevelScreen", args);
        ASSERT_NE(scene, nullptr);
        Director::getInstance()->replaceScene(scene);
        // One frame for the router's swap, 29 to the dispatch and one for the game's swap.
        Harness::step(31);
        EXPECT_EQ(worksheetId, std::stoi(c.word));
        EXPECT_EQ(Harness::runningSceneName(), *c.opened ? c.opened : "ReplaceLevelScreen");
    }
    SceneArgs args;
    std::string error;
    // A word that is not a number is refused during coercion, before any scene is created.
    EXPECT_FALSE(lumakin::coerceSceneArgs(*cls, {"five"}, args, error));
    Harness::resetAll();
}
