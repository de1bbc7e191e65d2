/*
 * Pairs the createScene function of each shape sheet with its class name as a string and hands
 * both to registerBuiltScene. No scene is built here: the function goes in as a template argument,
 * so its address is fixed at compile time and createScene is not called by these lines. The pairs
 * are registered only when registerShapesScenes runs.
 */
#include "tracing/shapes/shapes_scenes.h"

#include "router/scene_call.h"
#include "tracing/shapes/Tracing_Shape_1.h"
#include "tracing/shapes/Tracing_Shape_10.h"
#include "tracing/shapes/Tracing_Shape_11.h"
#include "tracing/shapes/Tracing_Shape_12.h"
#include "tracing/shapes/Tracing_Shape_13.h"
#include "tracing/shapes/Tracing_Shape_14.h"
#include "tracing/shapes/Tracing_Shape_15.h"
#include "tracing/shapes/Tracing_Shape_16.h"
#include "tracing/shapes/Tracing_Shape_2.h"
#include "tracing/shapes/Tracing_Shape_3.h"
#include "tracing/shapes/Tracing_Shape_4.h"
#include "tracing/shapes/Tracing_Shape_5.h"
#include "tracing/shapes/Tracing_Shape_6.h"
#include "tracing/shapes/Tracing_Shape_7.h"
#include "tracing/shapes/Tracing_Shape_8.h"
#include "tracing/shapes/Tracing_Shape_9.h"

// One line per built sheet; a class without a line stays "not built yet" for the router.
void registerShapesScenes() {
    // The compiler checks the function but not the string: a misspelt class fails to build, while
    // "Tracing_Shape_7" typed beside Tracing_Shape_5::createScene would still compile.
    registerBuiltScene<&Tracing_Shape_5::createScene>("Tracing_Shape_5");
    registerBuiltScene<&Tracing_Shape_7::createScene>("Tracing_Shape_7");
    registerBuiltScene<&Tracing_Shape_8::createScene>("Tracing_Shape_8");
    registerBuiltScene<&Tracing_Shape_9::createScene>("Tracing_Shape_9");
    registerBuiltScene<&Tracing_Shape_10::createScene>("Tracing_Shape_10");
    registerBuiltScene<&Tracing_Shape_11::createScene>("Tracing_Shape_11");
    registerBuiltScene<&Tracing_Shape_12::createScene>("Tracing_Shape_12");
    registerBuiltScene<&Tracing_Shape_13::createScene>("Tracing_Shape_13");
    // Rows are not in numeric order (16, 14, 6, 1), so search for the name before adding one.
    registerBuiltScene<&Tracing_Shape_16::createScene>("Tracing_Shape_16");
    registerBuiltScene<&Tracing_Shape_14::createScene>("Tracing_Shape_14");
    registerBuiltScene<&Tracing_Shape_6::createScene>("Tracing_Shape_6");
    registerBuiltScene<&Tracing_Shape_1::createScene>("Tracing_Shape_1");
    registerBuiltScene<&Tracing_Shape_2::createScene>("Tracing_Shape_2");
    registerBuiltScene<&Tracing_Shape_3::createScene>("Tracing_Shape_3");
    registerBuiltScene<&Tracing_Shape_4::createScene>("Tracing_Shape_4");
    // A new row also needs its sheet's header above, since &Class::createScene requires the full
    // class definition.
    registerBuiltScene<&Tracing_Shape_15::createScene>("Tracing_Shape_15");
}
