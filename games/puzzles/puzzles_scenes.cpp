/*
 * Hands the router one entry for each built puzzle scene: the class's createScene as a template
 * argument, its name as text and, for the scenes that list one, a content plist. It keeps no state
 * of its own; adding a scene takes its include and its line here.
 */
#include "games/puzzles/puzzles_scenes.h"

#include "games/puzzles/car/Car_Reparing_Jigshow.h"
#include "games/puzzles/car/Car_Reparing_MatchPair.h"
#include "games/puzzles/designs/FlipCards_Pattern_1.h"
#include "games/puzzles/designs/JigsawPuzzel.h"
#include "games/puzzles/house/hosue_counting.h"
#include "games/puzzles/house/house_connect_lock.h"
#include "games/puzzles/house/house_lock_jigso.h"
#include "games/puzzles/house/lock_open_1.h"
#include "games/puzzles/road/road_jigso.h"
#include "games/puzzles/road/road_making.h"
#include "games/puzzles/road/road_match_card.h"
#include "games/puzzles/safe/Tijori_Tence_Once.h"
#include "games/puzzles/safe/Tijori_Worksheet_Jigshow.h"
#include "games/puzzles/safe/Tijori_Worksheet_MatchCard.h"
#include "games/puzzles/safe/Tijori_Worksheet_MatchPair.h"
#include "games/puzzles/shadow/MatchTheShedow.h"

#include "router/scene_call.h"

// One line per built game; a class without a line stays "not built yet" for the router.
void registerPuzzlesScenes() {
    // The name is a literal that the compiler does not derive from the class, so renaming a class
    // means changing both by hand. In these lines the two agree letter for letter, odd spellings
    // included.
    registerBuiltScene<&JigsawPuzzel::createScene>("JigsawPuzzel", {"jigso_data.plist"});
    registerBuiltScene<&FlipCards_Pattern_1::createScene>("FlipCards_Pattern_1", {"Flip_The_Cards.plist"});
    registerBuiltScene<&MatchTheShedow::createScene>("MatchTheShedow", {"MatchShedow.plist"});
    registerBuiltScene<&Tijori_Worksheet_Jigshow::createScene>("Tijori_Worksheet_Jigshow", {"tijori_JigsawPuzzel.plist"});
    registerBuiltScene<&Tijori_Tence_Once::createScene>("Tijori_Tence_Once", {"Tijori_Tence_Once.plist"});
    registerBuiltScene<&Tijori_Worksheet_MatchPair::createScene>("Tijori_Worksheet_MatchPair", {"tijori_MatchPair.plist"});
    registerBuiltScene<&house_lock_jigso::createScene>("house_lock_jigso", {"house_jigso_data.plist"});
    registerBuiltScene<&house_connect_lock::createScene>("house_connect_lock");
    // road_jigso.cpp names the same plist in kContentFile, and that constant is what the scene
    // loads from; a new file name has to go into both places.
    registerBuiltScene<&road_jigso::createScene>("road_jigso", {"road_jigso_data.plist"});
    registerBuiltScene<&road_making::createScene>("road_making");
    registerBuiltScene<&Car_Reparing_MatchPair::createScene>("Car_Reparing_MatchPair", {"carReparing_Puzzle.plist"});
    registerBuiltScene<&Car_Reparing_Jigshow::createScene>("Car_Reparing_Jigshow", {"carReparing_Jigshow.plist"});
    registerBuiltScene<&Tijori_Worksheet_MatchCard::createScene>("Tijori_Worksheet_MatchCard");
    // The factories differ in their parameter: this one takes a text key, road_jigso's takes an
    // int. The same template accepts both.
    registerBuiltScene<&lock_open_1::createScene>("lock_open_1");
    registerBuiltScene<&road_match_card::createScene>("road_match_card");
    registerBuiltScene<&hosue_counting::createScene>("hosue_counting");
}
