#include "app/start_system.h"

#include "core/intro/AppMain.h"
#include "engine/base/log.h"
#include "accounts/screens/account_scenes.h"
#include "core/achievements/achievement_scenes.h"
#include "menus/menu_scenes.h"
#include "menus/pickers/picker_scenes.h"
#include "games/cards_play/cards_play_scenes.h"
#include "games/numbers/numbers_scenes.h"
#include "games/puzzles/puzzles_scenes.h"
#include "games/quiz/quiz_scenes.h"
#include "games/sorting/sorting_scenes.h"
#include "games/target/target_scenes.h"
#include "router/router_scenes.h"
#include "tracing/crayon/crayon_scenes.h"
#include "tracing/letters/Letter_Tracing.h"
#include "tracing/shapes/shapes_scenes.h"

namespace lumakin {

// The host is where every part of the system puts its scenes into the registry,
// so the router and scripted sessions can open them by class name.
void registerScenes() {
    registerRouterScenes(); // first: every catalogue class as not built yet
    registerMenuScenes();
    registerPickerScenes();
    registerAccountScenes();
    registerAchievementScenes();
    // The games, one function per family.
    registerLetterTracingScene();
    registerShapesScenes();
    registerCrayonScenes();
    registerTargetScenes();
    registerCardsPlayScenes();
    registerSortingScenes();
    registerQuizScenes();
    registerPuzzlesScenes();
    registerNumbersScenes();
}

void startSystem() {
    registerScenes();
    if (!startLumakin()) engine::log("start-up step failed");
}

void stopSystem() {
    if (engine::Application* app = engine::Application::getInstance()) app->applicationWillTerminate();
}

} // namespace lumakin
