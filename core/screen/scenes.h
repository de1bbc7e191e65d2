#pragma once
// Making and swapping scenes: every screen and game is one layer in a scene of
// its own, and moving on replaces the running scene.

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace kit {

// A new scene named `name` (unnamed when null) holding `layer` at z 0. A null
// layer (its init failed) is logged and leaves the scene empty: the caller still
// gets a scene to run, so the back key and the overlay's buttons keep working.
engine::Scene* sceneWith(engine::Layer* layer, const char* name = nullptr);

// The scene of a layer class: sceneWith(L::create(), name). The usual body of a
// game's createScene once it has kept its arguments:
//   return kit::sceneOf<ballon_worksheet>("ballon_worksheet");
template <class L>
engine::Scene* sceneOf(const char* name = nullptr) {
    return sceneWith(L::create(), name);
}

// Replaces the running scene with `scene`; a null scene changes nothing.
void replaceWith(engine::Scene* scene);

} // namespace kit
