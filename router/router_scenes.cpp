/*
 * Fills the scene registry with the catalogue's classes, then adds the router's own entry.
 */
#include "router/router_scenes.h"

#include "router/ReplaceLevelScreen.h"
#include "router/catalogue_classes.h"
#include "router/scene_call.h"

void registerRouterScenes() {
    registerCatalogueClasses();
    registerBuiltScene<&ReplaceLevelScreen::createScene>("ReplaceLevelScreen");
}
