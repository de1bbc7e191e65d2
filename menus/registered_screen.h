#pragma once
// The menus' createScene functions reach their screens through the engine's
// scene registry (registerMenuScenes() fills it), so code that links only the
// navigation entry points builds without the menus' pictures and widgets. A
// class nobody registered opens an empty scene of its name with one log line.

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"

#include <string>

inline engine::Scene* openRegisteredScreen(const std::string& className) {
    const engine::SceneClass* cls = engine::SceneRegistry::find(className);
    if (cls && cls->built()) {
        if (engine::Scene* scene = cls->factory({})) return scene;
    }
    engine::log("not built yet: %s", className.c_str());
    engine::Scene* scene = engine::Scene::create();
    scene->setName(className);
    return scene;
}
