#pragma once
// Turns the raw words of a `scene` command into typed arguments by the class's
// registered shape: Text takes a word or "quoted text", Int a whole number,
// Bool true/false, Char a single character or its code, TextArray [a,b,c].

#include "engine/scene/scene_registry.h"

#include <string>
#include <vector>

namespace lumakin {

bool coerceSceneArgs(const engine::SceneClass& cls, const std::vector<std::string>& raw, engine::SceneArgs& out,
                     std::string& error);

} // namespace lumakin
