#include "tracing/shapes/shapes_scenes.h"

#include "router/scene_call.h"
#include "tracing/shapes/Tracing_Shape_9.h"

// One line per built sheet; a class without a line stays "not built yet" for the router.
void registerShapesScenes() { registerBuiltScene<&Tracing_Shape_9::createScene>("Tracing_Shape_9"); }
