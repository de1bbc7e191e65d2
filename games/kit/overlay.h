#pragma once
// The overlay on a game, and the game's global that points at it.
//
// Every game keeps its overlay in a global of its own (other code of the game
// reaches the overlay through it). The global must not outlive the overlay:
// attachOverlay clears it when the overlay is released, whether with the game's
// scene or on its own, unless the global has moved on to another overlay.
//
//   StarCount* o_ballonStar = nullptr;                 // the game's global
//   ...in init():  kit::attachOverlay(this, o_ballonStar);

#include "engine/scene/node.h"

#include <functional>

class StarCount;

namespace kit {

inline constexpr int kOverlayZ = 100;

// Creates the overlay, adds it to `game` at `z` and points `global` at it; returns
// it. Null (and logged) when the overlay could not be built; `global` is then null.
StarCount* attachOverlay(engine::Node* game, StarCount*& global, int z = kOverlayZ);

// Calls `clear` once, when `node` is cleaned up or released.
void onRelease(engine::Node* node, std::function<void()> clear);

// Sets `global` to null when `node` is released, if it still points at `node`.
// For any per-game global naming a node (the overlay, a mascot, the game layer).
template <class T>
void clearOnRelease(T*& global, T* node) {
    if (!node) return;
    T** where = &global;
    onRelease(node, [where, node] {
        if (*where == node) *where = nullptr;
    });
}

} // namespace kit
