#pragma once
// The shadow match's river landscape: decoration only, built row by row from one
// table (later rows draw over earlier ones), with the mascot changing pose.

#include "core/state/layout_scale.h"
#include "engine/base/types.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {
class Figure;
class Node;
class Sprite;
} // namespace engine

namespace puzzles {

// What a row's picture does for ever.
enum class Motion {
    None,
    Swell,   // the river: swells to 1.1 and back, 8 s each way
    Drift,   // the cloud: 1300 to the left in 60 s, back unseen in 1 s
    Flock,   // the birds: 20 flaps 40 to the left, then back to the start
    Sail,    // the ship: out and back (78 s), bobbing 5 up and down
    Swim,    // the fish: four jumps left, turn, four right, one more, turn
    Sway,    // a stick: 5 degrees each way, `half` s each
    Frames,  // the framed picture: its 8 frames, then 2 s still
    Pulse,   // a big leaf: to 1.1 in 0.5 s, back in 1 s
    Mascot,  // the mascot figure, not a picture
    Overlay, // the scene's overlay is made here, in the table's order
};

struct SceneryRow {
    const char* picture;
    engine::Vec2 at;       // design position
    float scale;           // times the layout factors
    engine::Vec2 anchor;
    bool flipped = false;  // the picture drawn mirrored (a flip, not a negative scale)
    bool mirrored = false; // a negative x scale
    Motion motion = Motion::None;
    float half = 0;        // a stick's sway half, carrying leaves
};

struct LeafRow {
    engine::Vec2 anchor; // on the left stick; the right one mirrors it
    float angle;         // the sway, degrees
    int z;
};

[[nodiscard]] const std::vector<SceneryRow>& riverSceneryRows();
[[nodiscard]] const std::array<LeafRow, 8>& stickLeafRows();
// The mascot's poses, drawn 0..9 every 3 s.
[[nodiscard]] const std::array<const char*, 10>& mascotPoses();

struct RiverScenery {
    std::vector<engine::Node*> rows; // one per table row (null for the overlay row)
    std::vector<engine::Sprite*> leftLeaves, rightLeaves;
    engine::Figure* mascot = nullptr;
};

// Adds every row to `layer`; `overlayRow` runs at the overlay's place in the order.
RiverScenery buildRiverScenery(engine::Node* layer, LayoutScale s, const std::function<void()>& overlayRow);

} // namespace puzzles
