#include "app/start_system.h"

#include "core/AppMain.h"
#include "engine/base/log.h"
#include "router/router_scenes.h"

namespace lumakin {

// The host is where every part of the system puts its scenes into the registry,
// so the router and scripted sessions can open them by class name.
static void registerScenes() { registerRouterScenes(); }

void startSystem() {
    registerScenes();
    if (!startLumakin()) engine::log("start-up step failed");
}

void stopSystem() {
    if (engine::Application* app = engine::Application::getInstance()) app->applicationWillTerminate();
}

} // namespace lumakin
