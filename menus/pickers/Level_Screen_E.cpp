/*
 * Passes themeE() to PickerFrame and wraps the picker in a scene.
 */
#include "menus/pickers/Level_Screen_E.h"

Level_Screen_E::Level_Screen_E() : PickerFrame(themeE()) {}

engine::Scene* Level_Screen_E::createScene() { return makePickerScene<Level_Screen_E>("Level_Screen_E"); }
