#pragma once
// The achievement screens are opened through the engine's scene registry
// (registerAchievementScenes() fills it), so the subject menu and the
// certificate over the result screen can open them without linking their
// pictures and widgets. A screen nobody registered opens an empty scene of its
// name with one log line, as a screen not built yet would.

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"

#include <string>

// Puts "AchivementSubjectScreen", "AchivementLevelScreen" and "AchivementScreen"
// into the registry. Idempotent.
void registerAchievementScenes();

// The registered screen's new scene, or an empty scene named after the class.
inline engine::Scene* openAchievementScreen(const std::string& className) {
    if (const engine::SceneClass* cls = engine::SceneRegistry::find(className); cls && cls->built()) {
        if (engine::Scene* scene = cls->factory({})) return scene;
    }
    engine::log("not built yet: %s", className.c_str());
    engine::Scene* scene = engine::Scene::create();
    scene->setName(className);
    return scene;
}
