#include "accounts/Login_Page.h"

#include "core/navigation/not_built.h"
#include "engine/scene/scene_registry.h"

// Through the registry: the navigation code links without the account screens.
engine::Scene* Login_Page::createScene() {
    const engine::SceneClass* cls = engine::SceneRegistry::find("Login_Page");
    if (cls && cls->built()) {
        if (engine::Scene* scene = cls->factory({})) return scene;
    }
    return notBuiltScene("Login_Page");
}
