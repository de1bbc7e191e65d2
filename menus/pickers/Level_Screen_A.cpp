#include "menus/Level_Screen_A.h"

Level_Screen_A::Level_Screen_A() : PickerFrame(themeA()) {}

engine::Scene* Level_Screen_A::buildScene() { return makePickerScene<Level_Screen_A>("Level_Screen_A"); }
