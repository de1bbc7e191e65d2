/*
 * Ties the names of the target games to the createScene functions that build them, so the router
 * can open a game knowing only its name. Each function goes in as a template argument and its name
 * as plain text, so the compiler cannot check that the two belong together. Some entries also pass
 * a list with the plist file that goes with the game. The entries do not depend on each other, but
 * they must be registered before the router is asked for one.
 */
#include "games/target/target_scenes.h"

#include "games/target/CricketView.h"
#include "games/target/Run_And_Jump.h"
#include "games/target/animal_jigso.h"
#include "games/target/ballon_worksheet.h"
#include "games/target/bannyhole_worksheet.h"
#include "games/target/bubble_shankh_worksheet.h"
#include "games/target/bubble_worksheet.h"
#include "games/target/cloud_worksheet.h"
#include "games/target/football_worksheet.h"
#include "games/target/hidden_object.h"
#include "games/target/pulka_bubble.h"
#include "games/target/JumpAndCollect.h"

#include "router/scene_call.h"

// One line per built game; a class without a line stays "not built yet" for the router.
void registerTargetScenes() {
    registerBuiltScene<&ballon_worksheet::createScene>("ballon_worksheet");
    registerBuiltScene<&football_worksheet::createScene>("football_worksheet");
    registerBuiltScene<&bannyhole_worksheet::createScene>("bannyhole_worksheet");
    registerBuiltScene<&bubble_worksheet::createScene>("bubble_worksheet", {"bubble_data.plist"});
    registerBuiltScene<&cloud_worksheet::createScene>("cloud_worksheet", {"cloude_data.plist"});
    registerBuiltScene<&bubble_shankh_worksheet::createScene>("bubble_shankh_worksheet", {"bubble_shankh.plist"});
    registerBuiltScene<&pulka_bubble::createScene>("pulka_bubble", {"bubble_pulka_mouth.plist"});
    registerBuiltScene<&CricketView::createScene>("CricketView", {"cricket_view.plist"});
    registerBuiltScene<&Run_And_Jump::createScene>("Run_And_Jump");
    registerBuiltScene<&hidden_object::createScene>("hidden_object", {"hiddenobject.plist"});
    registerBuiltScene<&animal_jigso::createScene>("animal_jigso", {"animal_type.plist"});
    // The plist is spelled differently from the class; changing only this string would name
    // another file.
    registerBuiltScene<&JumpAndCollect::createScene>("JumpAndCollect", {"JumpAndCollact.plist"});
}
