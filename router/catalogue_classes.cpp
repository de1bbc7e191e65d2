/*
 * Carries types and values from the catalogue's side to the scene registry's: a shape's parameter
 * list becomes registry kinds, and parsed arguments become registry values, both in the order of
 * their input.
 */
#include "router/catalogue_classes.h"

#include <string>

using engine::SceneArg;

// The switch has no default: a kind without a case here would add nothing, and the list would come
// out shorter than the shape's.
std::vector<SceneArg::Kind> sceneArgKinds(const SceneShape& shape) {
    std::vector<SceneArg::Kind> kinds;
    kinds.reserve(shape.params.size());
    for (SceneParam p : shape.params) {
        switch (argKindOf(p)) {
        case CatalogueArg::Text: kinds.push_back(SceneArg::Kind::Text); break;
        case CatalogueArg::Int: kinds.push_back(SceneArg::Kind::Int); break;
        case CatalogueArg::Char: kinds.push_back(SceneArg::Kind::Char); break;
        case CatalogueArg::Bool: kinds.push_back(SceneArg::Kind::Bool); break;
        case CatalogueArg::TextArray: kinds.push_back(SceneArg::Kind::TextArray); break;
        }
    }
    return kinds;
}

engine::SceneArgs toSceneArgs(const std::vector<CatalogueArg>& args) {
    engine::SceneArgs out;
    out.reserve(args.size());
    for (const CatalogueArg& a : args) {
        switch (a.kind) {
        case CatalogueArg::Text: out.push_back(SceneArg::ofText(a.text)); break;
        case CatalogueArg::Int: out.push_back(SceneArg::ofInt(a.value)); break;
        case CatalogueArg::Char: out.push_back(SceneArg::ofChar(a.value)); break;
        // A Bool argument keeps its truth in value as 0 or 1, so it is turned back into a bool
        // here.
        case CatalogueArg::Bool: out.push_back(SceneArg::ofBool(a.value != 0)); break;
        case CatalogueArg::TextArray: out.push_back(SceneArg::ofList(a.texts)); break;
        }
    }
    return out;
}

void registerCatalogueClasses() {
    for (const SceneShape& shape : sceneShapes())
        engine::SceneRegistry::addNotBuilt(std::string(shape.sceneClass), sceneArgKinds(shape));
}
