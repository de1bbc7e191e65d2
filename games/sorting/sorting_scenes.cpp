/*
 * Hands the router a creator function for each of the sorting games included here, paired with the
 * scene name it is registered under.
 */
#include "games/sorting/sorting_scenes.h"

#include "games/sorting/Cloud_Train.h"
#include "games/sorting/FillTheTrain.h"
#include "games/sorting/Pylka_Boat.h"
#include "games/sorting/Snail_TrainFill.h"
#include "games/sorting/Sorting_SuperMarket.h"
#include "games/sorting/TrainView_Missing.h"
#include "games/sorting/concept_sorting.h"
#include "games/sorting/sorting_pattern_1.h"
#include "games/sorting/sorting_pattern_2.h"

#include "router/scene_call.h"

// One line per built game; a class without a line stays "not built yet" for the router.
void registerSortingScenes() {
    // The template argument is the address of the class's static createScene, fixed at compile
    // time; the braces hold the plists registered along with the name. The name is plain text that
    // the compiler can't compare with the class, so the two must be kept in step by hand.
    registerBuiltScene<&Snail_TrainFill::createScene>("Snail_TrainFill", {"Snail_Train.plist"});
    registerBuiltScene<&Pylka_Boat::createScene>("Pylka_Boat", {"PylkaBoat.plist"});
    registerBuiltScene<&FillTheTrain::createScene>("FillTheTrain", {"TrainView.plist"});
    registerBuiltScene<&Cloud_Train::createScene>("Cloud_Train", {"TrainCloud.plist"});
    registerBuiltScene<&TrainView_Missing::createScene>("TrainView_Missing", {"Train_MissingPlist.plist"});
    registerBuiltScene<&Sorting_SuperMarket::createScene>("Sorting_SuperMarket", {"sortingSuperMarket.plist"});
    // This game and the two after it register without a plist list.
    registerBuiltScene<&sorting_pattern_2::createScene>("sorting_pattern_2");
    registerBuiltScene<&sorting_pattern_1::createScene>("sorting_pattern_1");
    registerBuiltScene<&concept_sorting::createScene>("concept_sorting");
}
