/*
 * Ties two screen names to factories in the scene registry; both factories ignore the scene
 * arguments and call the screen's own createScene.
 */
#include "menus/menu_scenes.h"

#include "engine/scene/scene_registry.h"
#include "menus/MainLevelScreen.h"
#include "menus/TopicLevelScreen.h"

void registerMenuScenes() {
    using engine::SceneArgs;
    using engine::SceneRegistry;
    SceneRegistry::add("MainLevelScreen", {}, [](const SceneArgs&) { return MainLevelScreen::createScene(); });
    SceneRegistry::add("TopicLevelScreen", {}, [](const SceneArgs&) { return TopicLevelScreen::createScene(); });
}
