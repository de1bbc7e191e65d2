#include "menus/MainLevelScreen.h"

#include "core/placeholders/not_built.h"

engine::Scene* MainLevelScreen::createScene() { return notBuiltScene("MainLevelScreen"); }
