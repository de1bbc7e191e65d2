#include "menus/Level_Screen_A.h"

#include "core/placeholders/not_built.h"

engine::Scene* Level_Screen_A::createScene() { return notBuiltScene("Level_Screen_A"); }
