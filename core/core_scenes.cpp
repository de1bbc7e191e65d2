/*
 * Registers three core screens under their class names, each with an empty argument list and a
 * factory that ignores its arguments and builds a new scene per call.
 */
#include "core/core_scenes.h"

#include "core/LevelCompleted.h"
#include "core/Loading_Screen.h"
#include "core/StarCount.h"
#include "engine/scene/scene_registry.h"

void registerCoreScenes() {
    using engine::SceneArgs;
    using engine::SceneRegistry;
    SceneRegistry::add("Loading_Screen", {}, [](const SceneArgs&) { return Loading_Screen::createScene(); });
    SceneRegistry::add("StarCount", {}, [](const SceneArgs&) { return StarCount::createScene(); });
    SceneRegistry::add("LevelCompleted", {}, [](const SceneArgs&) { return LevelCompleted::createScene(); });
}
