#include "games/puzzles/puzzles_scenes.h"

#include "games/puzzles/designs/FlipCards_Pattern_1.h"
#include "games/puzzles/designs/JigsawPuzzel.h"
#include "games/puzzles/shadow/MatchTheShedow.h"

#include "router/scene_call.h"

// One line per built game; a class without a line stays "not built yet" for the router.
void registerPuzzlesScenes() {
    registerBuiltScene<&JigsawPuzzel::createScene>("JigsawPuzzel");
    registerBuiltScene<&FlipCards_Pattern_1::createScene>("FlipCards_Pattern_1");
    registerBuiltScene<&MatchTheShedow::createScene>("MatchTheShedow");
}
