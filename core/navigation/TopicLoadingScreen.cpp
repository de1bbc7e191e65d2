#include "core/navigation/TopicLoadingScreen.h"

#include "core/navigation/not_built.h"
#include "engine/scene/scene_registry.h"

// Through the registry: the result screen links without the account screens.
engine::Scene* TopicLoadingScreen::createScene() {
    const engine::SceneClass* cls = engine::SceneRegistry::find("TopicLoadingScreen");
    if (cls && cls->built()) {
        if (engine::Scene* scene = cls->factory({})) return scene;
    }
    return notBuiltScene("TopicLoadingScreen");
}
