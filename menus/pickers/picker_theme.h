#pragma once
// What one worksheet picker looks like and how its page turns: pictures,
// places, tiles per page and timings. The pickers share one frame
// (PickerFrame) and differ only in one of these tables.

#include "engine/base/types.h"

#include <vector>

// A decoration on the picker. The motion, when it has frames or a patrol, runs
// forever: [wait leadIn] [show] frames [hide], or walk to `patrolTo`, mirror,
// walk back to the place, mirror back.
struct SceneryPiece {
    const char* picture = "";
    engine::Vec2 place;        // design units
    bool atWindowCentre = false;
    int depth = 0;
    bool mirrored = false;
    bool hiddenAtStart = false;
    float leadIn = 0;          // seconds before each run of the frames
    bool showForRun = false;
    bool hideAfterRun = false;
    const char* framePattern = nullptr; // printf pattern with one number; null: no frames
    int firstFrame = 0;
    int lastFrame = 0;
    float frameDelay = 0.1f;
    engine::Vec2 patrolTo;     // design units
    engine::Vec2 patrolBack;   // design units
    float patrolLeg = 0;       // seconds per leg; 0: no patrol
};

// A child placed in a parent's content box: (w · fx + dx, h · fy + dy).
struct TilePlace {
    float fx = 0.5f;
    float fy = 0.5f;
    float dx = 0;
    float dy = 0;
};

// How a tile leaves and comes back while the numbers change.
enum class TileTurn {
    Drop,  // jump off the bottom, slide in from the top (forward); the mirror backward
    Fold,  // fold flat one after another, unfold in the same order
    Walk,  // walk along the path to the end, flip, walk back home
    Hop,   // hop along the trail forward, step along it backward
    Pop,   // grow, shrink away, come back
};

enum class MarkerMotion {
    Pulse, // scale 1.1 and back, 0.3 s each
    Hop,   // wait 1 s, three jumps in place in 2 s
};

// Which tiles respond.
enum class UnlockRule {
    ProgressFile, // up to the first worksheet of the set without a progress record
    StoredLimit,  // every tile up to the stored limit, no message
};

// The two arrows during a page turn, for one direction.
struct ArrowPlan {
    bool tappedArrowEnablesTouch = true; // at the end of its wiggle (1.7 s)
    float waitBeforeChange = 0;          // after the other arrow's 1 s fade-in
    float enableAfterChange = -1;        // seconds after the change; < 0: not
};

struct PickerTheme {
    const char* className = "";
    int tilesPerPage = 12;
    std::vector<engine::Vec2> homes; // design units, slot order; one per tile of a page
    std::vector<SceneryPiece> scenery; // in order of adding, under the arrows and tiles
    engine::Vec2 nextArrowAt{980, 690};
    engine::Vec2 prevArrowAt{50, 690};
    engine::Vec2 returnAt{120, 720};
    const char* tilePicture = "";        // the touch area: it moves and is tested
    const char* tileFacePicture = nullptr; // drawn on the tile; null when the tile is one picture
    engine::Vec2 tileAnchor{0.5f, 0.5f};
    TilePlace labelAt;                   // in the face, or in the tile without one
    TilePlace markerAt;
    MarkerMotion markerMotion = MarkerMotion::Hop;
    float markerHopHeight = 15;          // design units
    int markerDepth = 0;
    bool markerDimmedWhenBuilt = false;  // an empty tile's marker dims at the build too
    TileTurn turn = TileTurn::Drop;
    UnlockRule unlock = UnlockRule::ProgressFile;
    ArrowPlan forward;
    ArrowPlan backward;
    bool backKeyToChooser = true;        // the back key leads to the sub-topic chooser
};

// The themes, one per picker class.
[[nodiscard]] const PickerTheme& themeA();
[[nodiscard]] const PickerTheme& themeB();
[[nodiscard]] const PickerTheme& themeC();
[[nodiscard]] const PickerTheme& themeD();
[[nodiscard]] const PickerTheme& themeE();
