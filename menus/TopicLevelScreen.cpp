#include "menus/TopicLevelScreen.h"

#include "core/placeholders/not_built.h"

engine::Scene* TopicLevelScreen::createScene() { return notBuiltScene("TopicLevelScreen"); }
