/*
 * Hands the screen's class name to openRegisteredScreen, which supplies the scene.
 */
#include "menus/TopicLevelScreen.h"

#include "menus/registered_screen.h"

engine::Scene* TopicLevelScreen::createScene() { return openRegisteredScreen("TopicLevelScreen"); }
