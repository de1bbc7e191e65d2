/*
 * Leaves all construction to notBuiltScene and supplies only the class name.
 */
#include "core/TopicLoadingScreen.h"

#include "core/placeholders/not_built.h"

engine::Scene* TopicLoadingScreen::createScene() { return notBuiltScene("TopicLoadingScreen"); }
