#include "menus/Level_Screen_E.h"

Level_Screen_E::Level_Screen_E() : PickerFrame(themeE()) {}

engine::Scene* Level_Screen_E::buildScene() { return makePickerScene<Level_Screen_E>("Level_Screen_E"); }

engine::Scene* Level_Screen_E::createScene() { return buildScene(); }
