#pragma once
// The missing-number game with its numbers on pots of bubbling water on a magic stage.
// Each level is a scene of its own; the wrong drops of every level of the
// worksheet are counted in M_error (core/globals.h) and handed to the overlay
// at the end.

#include "games/numbers/missing_number/missing_number_layer.h"

#include <string>

namespace engine {
class Scene;
}

// The content key and the level of the running worksheet.
extern std::string magic_missing_key;
extern int _levelNo;
// The overlay of the running level's scene.
extern StarCount* magic_Missing_star;

class Magic_MissingNumber : public MissingNumberLayer {
public:
    // Keeps key and level and returns the scene "Magic_MissingNumber" with a new layer.
    static engine::Scene* createScene(const char*, int);
    ENGINE_CREATE_FUNC(Magic_MissingNumber)
    Magic_MissingNumber();
};
