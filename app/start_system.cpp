#include "app/start_system.h"

#include "core/AppMain.h"
#include "engine/base/log.h"

namespace lumakin {

void startSystem() {
    if (!startLumakin()) engine::log("start-up step failed");
}

void stopSystem() {
    if (engine::Application* app = engine::Application::getInstance()) app->applicationWillTerminate();
}

} // namespace lumakin
