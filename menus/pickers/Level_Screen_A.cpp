/*
 * Builds this picker by giving themeA() to the shared PickerFrame.
 */
#include "menus/pickers/Level_Screen_A.h"

Level_Screen_A::Level_Screen_A() : PickerFrame(themeA()) {}

engine::Scene* Level_Screen_A::createScene() { return makePickerScene<Level_Screen_A>("Level_Screen_A"); }
