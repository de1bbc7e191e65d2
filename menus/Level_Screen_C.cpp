#include "menus/Level_Screen_C.h"

#include "core/placeholders/not_built.h"

engine::Scene* Level_Screen_C::createScene() { return notBuiltScene("Level_Screen_C"); }
