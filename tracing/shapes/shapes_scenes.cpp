#include "tracing/shapes/shapes_scenes.h"

#include "router/scene_call.h"

// One line per built game, as in
//   registerBuiltScene<&ballon_worksheet::createScene>("ballon_worksheet");
// A class without a line stays "not built yet" for the router.
void registerShapesScenes() {}
