#pragma once
// The pickers' createScene entry points are built with the core's navigation
// library, which has no pictures or input: they open the picker registered
// under the class name (registerPickerScenes), or, when none is, an empty scene
// of that name with one log line.

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"

inline engine::Scene* openRegisteredPicker(const char* className) {
    const engine::SceneClass* cls = engine::SceneRegistry::find(className);
    if (cls && cls->built()) {
        if (engine::Scene* scene = cls->factory({})) return scene;
    }
    engine::log("not built yet: %s", className);
    engine::Scene* scene = engine::Scene::create();
    scene->setName(className);
    return scene;
}
