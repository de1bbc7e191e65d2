/*
 * Runs the common PickerFrame code with the settings of themeD().
 */
#include "menus/pickers/Level_Screen_D.h"

Level_Screen_D::Level_Screen_D() : PickerFrame(themeD()) {}

engine::Scene* Level_Screen_D::createScene() { return makePickerScene<Level_Screen_D>("Level_Screen_D"); }
