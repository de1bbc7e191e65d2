/*
 * Runs the shared missing-number layer with the TV skin; key and level are stored before the scene
 * is built.
 */
#include "games/numbers/TV_MissingNumber.h"

#include "core/screen/scenes.h"

std::string tv_missing_key;
int _tvLevelNo = 0;
StarCount* tv_Missing_star = nullptr;

TV_MissingNumber::TV_MissingNumber() : MissingNumberLayer(tvSkin()) {}

engine::Scene* TV_MissingNumber::createScene(const char* key, int level) {
    keepMissingNumberArgs(tvSkin(), key, level);
    return kit::sceneOf<TV_MissingNumber>(tvSkin().sceneName);
}
