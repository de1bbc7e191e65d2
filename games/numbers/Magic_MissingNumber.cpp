/*
 * Puts the shared missing-number layer in the magic skin; createScene keeps key and level for that
 * skin before it asks for the scene.
 */
#include "games/numbers/Magic_MissingNumber.h"

#include "core/screen/scenes.h"

std::string magic_missing_key;
int _levelNo = 0;
StarCount* magic_Missing_star = nullptr;

Magic_MissingNumber::Magic_MissingNumber() : MissingNumberLayer(magicSkin()) {}

engine::Scene* Magic_MissingNumber::createScene(const char* key, int level) {
    keepMissingNumberArgs(magicSkin(), key, level);
    return kit::sceneOf<Magic_MissingNumber>(magicSkin().sceneName);
}
