/*
 * Supplies themeC() to PickerFrame, which does the work of the picker.
 */
#include "menus/pickers/Level_Screen_C.h"

Level_Screen_C::Level_Screen_C() : PickerFrame(themeC()) {}

engine::Scene* Level_Screen_C::createScene() { return makePickerScene<Level_Screen_C>("Level_Screen_C"); }
