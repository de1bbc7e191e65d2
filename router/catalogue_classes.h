#pragma once
// Where the catalogue meets the engine's scene registry: every scene class the
// catalogue opens is known to the registry, and catalogue arguments become the
// registry's typed arguments.

#include "engine/scene/scene_registry.h"
#include "router/catalogue_data.h"
#include "router/scene_shapes.h"

#include <vector>

// The registry's parameter kinds of a class's createScene.
[[nodiscard]] std::vector<engine::SceneArg::Kind> sceneArgKinds(const SceneShape& shape);

// The same values as registry arguments, texts and key arrays copied.
[[nodiscard]] engine::SceneArgs toSceneArgs(const std::vector<CatalogueArg>& args);

// Registers every class of the shapes table as "not built", so opening one logs
// "not built yet: <class>" and opens nothing. A class already registered with a
// real scene keeps it; calling this again changes nothing.
void registerCatalogueClasses();
