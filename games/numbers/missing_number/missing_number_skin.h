#pragma once
// The three looks of the missing-number game (a board, TV sets on tables, pots
// on a magic stage) as one table each: pictures, places, colours and timings.
// The rules are the same for all three (missing_number_layer.h).

#include "engine/base/types.h"

#include <array>
#include <string>

class StarCount;
namespace engine {
class Scene;
}

enum class MissingNumberStage { Board, TV, Magic };

// x of the numbers, left to right, for rows of 2, 3 and 4.
using RowPlaces = std::array<std::array<float, 4>, 3>;

struct MissingNumberSkin {
    const char* sceneName;
    const char* contentFile;
    MissingNumberStage stage;
    bool overlayBeforeContent;   // the board makes its overlay before reading the level
    float entranceDelay;         // b: how long the tiles wait at level 1 (0 at later levels)
    float voiceDelay;            // the spoken instruction at level 1

    const char* background;
    RowPlaces numberX;           // the question places (board panels, TV sets, pots)
    float numberY;
    RowPlaces standX;            // the TV variant's tables
    float standY;
    const char* questionPanel;   // drawn at the question place (with the stand under it on the TV)
    const char* standPicture;
    const char* sparkles;
    float sparkleY;              // 0: at the question place
    engine::Vec2 labelOffset;    // of the question label from its place, unscaled
    engine::Color3B numberColour;

    const char* tilePanel;
    float tileX0, tileStep;      // slot s at x = tileX0 + tileStep * s
    float tilePanelScale;        // times (sx, sy)
    float tileRise;              // unscaled, from y = -200
    float tileLabelDx;           // unscaled
    float tileLabelY;
    engine::Color3B tileColour;
    engine::Color3B dragColour;

    // The variant's globals: the worksheet's key and level, its overlay and its
    // count of wrong drops over the whole chain of levels.
    std::string* key;
    int* level;
    StarCount** overlay;
    int* errors;
    engine::Scene* (*createScene)(const char*, int);
};

[[nodiscard]] const MissingNumberSkin& boardSkin();
[[nodiscard]] const MissingNumberSkin& tvSkin();
[[nodiscard]] const MissingNumberSkin& magicSkin();
