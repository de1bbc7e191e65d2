/*
 * Sets up PickerFrame with themeB(); paging and taps come from there.
 */
#include "menus/pickers/Level_Screen_B.h"

Level_Screen_B::Level_Screen_B() : PickerFrame(themeB()) {}

engine::Scene* Level_Screen_B::createScene() { return makePickerScene<Level_Screen_B>("Level_Screen_B"); }
