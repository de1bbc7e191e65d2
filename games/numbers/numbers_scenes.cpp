/*
 * Registers the number games under their scene names and hooks their globals into the engine's
 * reset. The three missing-number games go through small open functions that zero the variant's
 * count of wrong drops before building; the other games are registered with their createScene
 * directly. The skins point at the plain createScene, past the open functions, so a level made
 * through a skin leaves the count as it is.
 */
#include "games/numbers/numbers_scenes.h"

#include "core/state/globals.h"
#include "engine/base/reset_hooks.h"
#include "games/numbers/Ascending_Descending.h"
#include "games/numbers/Board_MissingNumber.h"
#include "games/numbers/Less_Then_Greater_Then.h"
#include "games/numbers/Seashow_Balance.h"
#include "games/numbers/counting_number_boat.h"
#include "games/numbers/jigso_pattern_1.h"
#include "games/numbers/Magic_MissingNumber.h"
#include "games/numbers/TV_MissingNumber.h"
#include "games/numbers/Tens_Ones_Units.h"
#include "games/numbers/Tens_Ones_Units_Sub.h"
#include "router/scene_call.h"

namespace {

// A worksheet opened through the registry (the router, the host's scene
// command) starts its own count of wrong drops; the next level of a running
// worksheet is made by the game itself and keeps the count.
engine::Scene* openBoard(const char* key, int level) {
    // Zeroed before the scene is built, so that the new layer already starts from 0.
    B_error = 0;
    return Board_MissingNumber::createScene(key, level);
}
engine::Scene* openTV(const char* key, int level) {
    T_error = 0;
    return TV_MissingNumber::createScene(key, level);
}
engine::Scene* openMagic(const char* key, int level) {
    M_error = 0;
    return Magic_MissingNumber::createScene(key, level);
}

// Puts the games' shared state back to empty keys, zero numbers and null overlays. The overlay
// pointers are only cleared, not deleted: a missing-number overlay belongs to its scene and is
// released with it. The three error counts are not touched here, as the open functions zero them.
void resetNumberGlobals() {
    board_missing_key.clear();
    tv_missing_key.clear();
    magic_missing_key.clear();
    _boardLevelNo = 0;
    _tvLevelNo = 0;
    _levelNo = 0;
    Board_Missing_star = nullptr;
    tv_Missing_star = nullptr;
    magic_Missing_star = nullptr;
    i_totalNumber = 0;
    i_subTotalNumber = 0;
    o_TensOnesStar = nullptr;
    o_TensOnesStarSub = nullptr;
    DataKey.clear();
    Star_Less_geater = nullptr;
    counting_star = nullptr;
    seaShowKeyName.clear();
    o_seaShowBalance = nullptr;
    CategoriesType = 0;
    sd_AscendingStar = nullptr;
    jigso_pattern_star = nullptr;
    patternNumber = 0;
    runPosition = 0;
    runLength = 0;
}

} // namespace

void registerNumbersScenes() {
    engine::addResetHook("number games", resetNumberGlobals);
    // The scene names and content files of these three repeat sceneName and contentFile in the
    // skins, so a rename has to be made in both places.
    registerBuiltScene<&openBoard>("Board_MissingNumber", {"board_missingNumber.plist"});
    registerBuiltScene<&openTV>("TV_MissingNumber", {"tv_missingNumber.plist"});
    registerBuiltScene<&openMagic>("Magic_MissingNumber", {"magic_missingNumber.plist"});
    registerBuiltScene<&Tens_Ones_Units::createScene>("Tens_Ones_Units");
    registerBuiltScene<&Tens_Ones_Units_Sub::createScene>("Tens_Ones_Units_Sub");
    registerBuiltScene<&Less_Then_Greater_Then::createScene>("Less_Then_Greater_Then", {"Less_Then_Greater_Then.plist"});
    registerBuiltScene<&counting_number_boat::createScene>("counting_number_boat");
    registerBuiltScene<&Seashow_Balance::createScene>("Seashow_Balance", {"seaShow.plist"});
    registerBuiltScene<&Ascending_Descending::createScene>("Ascending_Descending", {"Ascending_Descending.plist"});
    registerBuiltScene<&jigso_pattern_1::createScene>("jigso_pattern_1");
}
