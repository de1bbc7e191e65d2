#include "menus/Level_Screen_B.h"

#include "core/placeholders/not_built.h"

engine::Scene* Level_Screen_B::createScene() { return notBuiltScene("Level_Screen_B"); }
