#pragma once
// Router tests: every catalogue class gets a recording factory that opens an empty
// scene named after the class and remembers the arguments it was given.

#include "engine/scene/scene_registry.h"

#include <string>
#include <vector>

struct OpenedScene {
    std::string sceneClass;
    engine::SceneArgs args;
};

// Every createScene call made through the recording factories, oldest first.
std::vector<OpenedScene>& openedScenes();

// Registers (or re-registers) the recording factory under every catalogue class.
void registerRecordingFactories();

// The arguments in the catalogue's notation: "FC_EYE", 5, 61 ('='), true, ["a", "b"].
std::string describeSceneArgs(const engine::SceneArgs& args);
