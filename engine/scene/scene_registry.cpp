/*
 * Keeps one map from class name to argument shape and factory, and builds scenes from it. Both
 * create and open look up the entry and check its factory and shape before calling it. On failure
 * create returns null, while open falls back to an empty scene bearing the name.
 */
#include "engine/scene/scene_registry.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"

#include <map>

namespace engine {

namespace {
// Built on first call, so registrations made during static initialisation find a ready map.
std::map<std::string, SceneClass>& classes() {
    static std::map<std::string, SceneClass> map;
    return map;
}
} // namespace

void SceneRegistry::add(const std::string& name, std::vector<SceneArg::Kind> shape, SceneFactory factory,
                        std::vector<std::string> contentFiles) {
    // Replaces an existing entry in place, so a pointer from find stays valid but shows the new
    // values.
    classes()[name] = SceneClass{name, std::move(shape), std::move(factory), std::move(contentFiles)};
}

void SceneRegistry::addNotBuilt(const std::string& name, std::vector<SceneArg::Kind> shape) {
    auto it = classes().find(name);
    // A later add still replaces a placeholder, so the two can come in either order.
    if (it != classes().end() && it->second.built()) return; // a real scene stays
    classes()[name] = SceneClass{name, std::move(shape), nullptr, {}};
}

const SceneClass* SceneRegistry::find(const std::string& name) {
    auto it = classes().find(name);
    return it == classes().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::names() {
    std::vector<std::string> out;
    for (const auto& [name, cls] : classes()) out.push_back(name);
    return out;
}

bool SceneRegistry::matches(const SceneClass& cls, const SceneArgs& args) {
    // Equal lengths keep the index below valid for both; kinds then compare by position, so Int,
    // Text does not fit Text, Int.
    if (args.size() != cls.shape.size()) return false;
    for (size_t i = 0; i < args.size(); ++i)
        if (args[i].kind != cls.shape[i]) return false;
    return true;
}

Scene* SceneRegistry::create(const std::string& name, const SceneArgs& args) {
    const SceneClass* cls = find(name);
    if (!cls) {
        log("no scene class %s", name.c_str());
        return nullptr;
    }
    if (!cls->built()) {
        log("not built yet: %s", name.c_str());
        return nullptr;
    }
    if (!matches(*cls, args)) {
        log("arguments do not fit %s", name.c_str());
        return nullptr;
    }
    return cls->factory(args);
}

Scene* SceneRegistry::open(const std::string& name, const SceneArgs& args) {
    const SceneClass* cls = find(name);
    if (cls && cls->built()) {
        if (!matches(*cls, args)) {
            log("arguments do not fit %s", name.c_str());
        } else if (Scene* scene = cls->factory(args)) {
            return scene;
        }
    }
    // Unknown names, missing factories, misfitting arguments and null factory results all end
    // here.
    log("not built yet: %s", name.c_str());
    Scene* scene = Scene::create();
    scene->setName(name);
    return scene;
}

} // namespace engine
