/*
 * Gives each catalogue class a factory that appends its name and arguments to one shared list and
 * returns an empty scene of that name, so a test can compare what was asked for. A formatter turns
 * the recorded arguments into text for those comparisons. The list is a function static and
 * outlives a test, so callers clear it.
 */
#include "tests/router/router_fixture.h"

#include "engine/scene/scene.h"
#include "router/catalogue_classes.h"
#include "router/scene_shapes.h"

std::vector<OpenedScene>& openedScenes() {
    static std::vector<OpenedScene> calls;
    return calls;
}

void registerRecordingFactories() {
    for (const SceneShape& shape : sceneShapes()) {
        const std::string name(shape.sceneClass);
        // The lambda copies name, as the loop's string is gone by the time the factory runs.
        engine::SceneRegistry::add(name, sceneArgKinds(shape), [name](const engine::SceneArgs& args) {
            openedScenes().push_back({name, args});
            engine::Scene* scene = engine::Scene::create();
            scene->setName(name);
            return scene;
        });
    }
}

std::string describeSceneArgs(const engine::SceneArgs& args) {
    using K = engine::SceneArg::Kind;
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        const engine::SceneArg& a = args[i];
        if (i)
            out += ", ";
        switch (a.kind) {
        case K::Text: out += "\"" + a.text + "\""; break;
        case K::Int: out += std::to_string(a.number); break;
        case K::Char:
            out += std::to_string(a.number) + " ('" + static_cast<char>(a.number) + "')";
            break;
        case K::Bool: out += a.number ? "true" : "false"; break;
        case K::TextArray:
            out += "[";
            for (size_t k = 0; k < a.list.size(); ++k)
                out += (k ? ", \"" : "\"") + a.list[k] + "\"";
            out += "]";
            break;
        }
    }
    return out;
}
