/*
 * Logs the class name, then returns a fresh empty scene carrying that name.
 */
#include "core/navigation/not_built.h"

#include "engine/base/log.h"

engine::Scene* notBuiltScene(const char* className) {
    engine::log("not built yet: %s", className);
    engine::Scene* scene = engine::Scene::create();
    scene->setName(className);
    return scene;
}
