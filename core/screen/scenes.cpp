/*
 * Puts a layer into a scene of its own and makes a scene the running one; if the scene can't be
 * created, sceneWith returns null and replaceWith leaves the running scene alone.
 */
#include "core/screen/scenes.h"

#include "engine/scene/director.h"

namespace kit {

engine::Scene* sceneWith(engine::Layer* layer, const char* name) {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    if (name) scene->setName(name);
    if (layer)
        scene->addChild(layer, 0);
    else
        engine::log("%s: the layer could not be built", name ? name : "scene");
    return scene;
}

void replaceWith(engine::Scene* scene) {
    if (scene) engine::Director::getInstance()->replaceScene(scene);
}

} // namespace kit
