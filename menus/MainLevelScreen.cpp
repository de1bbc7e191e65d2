/*
 * Opens the subject menu by the name the screen registry uses.
 */
#include "menus/MainLevelScreen.h"

#include "menus/registered_screen.h"

engine::Scene* MainLevelScreen::createScene() { return openRegisteredScreen("MainLevelScreen"); }
