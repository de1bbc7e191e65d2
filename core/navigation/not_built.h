#pragma once
// Stand-in for a screen whose own code has not landed yet: an empty scene named
// after the class, so navigation to it is visible in dumps and logs.

#include "engine/scene/scene.h"

// Logs "not built yet: <className>" and returns an empty scene of that name.
[[nodiscard]] engine::Scene* notBuiltScene(const char* className);
