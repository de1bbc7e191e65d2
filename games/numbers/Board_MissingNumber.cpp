/*
 * Runs the shared missing-number layer in the board skin; createScene stores key and level through
 * keepMissingNumberArgs before it asks for the scene.
 */
#include "games/numbers/Board_MissingNumber.h"

#include "core/screen/scenes.h"

std::string board_missing_key;
int _boardLevelNo = 0;
StarCount* Board_Missing_star = nullptr;

Board_MissingNumber::Board_MissingNumber() : MissingNumberLayer(boardSkin()) {}

engine::Scene* Board_MissingNumber::createScene(const char* key, int level) {
    keepMissingNumberArgs(boardSkin(), key, level);
    return kit::sceneOf<Board_MissingNumber>(boardSkin().sceneName);
}
