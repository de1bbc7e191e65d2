#pragma once
// The missing-number game with its numbers on TV sets that stand on tables in front of a door.
// Each level is a scene of its own; the wrong drops of every level of the
// worksheet are counted in T_error (core/globals.h) and handed to the overlay
// at the end.

#include "games/numbers/missing_number/missing_number_layer.h"

#include <string>

namespace engine {
class Scene;
}

// The content key and the level of the running worksheet.
extern std::string tv_missing_key;
extern int _tvLevelNo;
// The overlay of the running level's scene.
extern StarCount* tv_Missing_star;

class TV_MissingNumber : public MissingNumberLayer {
public:
    // Keeps key and level and returns the scene "TV_MissingNumber" with a new layer.
    static engine::Scene* createScene(const char*, int);
    ENGINE_CREATE_FUNC(TV_MissingNumber)
    TV_MissingNumber();
};
