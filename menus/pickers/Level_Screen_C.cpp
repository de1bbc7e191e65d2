#include "menus/Level_Screen_C.h"

Level_Screen_C::Level_Screen_C() : PickerFrame(themeC()) {}

engine::Scene* Level_Screen_C::buildScene() { return makePickerScene<Level_Screen_C>("Level_Screen_C"); }
