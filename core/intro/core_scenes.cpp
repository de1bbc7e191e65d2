/*
 * Makes the intro, the overlay and the result screen available by class name; each factory takes
 * no arguments and creates its scene only when the registry calls it.
 */
#include "core/intro/core_scenes.h"

#include "core/result/LevelCompleted.h"
#include "core/intro/Loading_Screen.h"
#include "core/overlay/StarCount.h"
#include "engine/scene/scene_registry.h"

void registerCoreScenes() {
    using engine::SceneArgs;
    using engine::SceneRegistry;
    SceneRegistry::add("Loading_Screen", {}, [](const SceneArgs&) { return Loading_Screen::createScene(); });
    SceneRegistry::add("StarCount", {}, [](const SceneArgs&) { return StarCount::createScene(); });
    SceneRegistry::add("LevelCompleted", {}, [](const SceneArgs&) { return LevelCompleted::createScene(); });
}
