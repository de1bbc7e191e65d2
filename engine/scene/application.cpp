/*
 * Keeps the process-wide application object and the GL context attributes in file-level variables,
 * and turns the background and foreground hooks into stopping and starting the director's loop.
 * Until the first install, getInstance returns null; install takes ownership.
 */
#include "engine/scene/application.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"

namespace engine {

namespace {
std::unique_ptr<Application> g_app;
GLContextAttrs g_attrs;
} // namespace

void Application::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void Application::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }

void Application::setGLContextAttrs(const GLContextAttrs& attrs) { g_attrs = attrs; }

const GLContextAttrs& Application::getGLContextAttrs() { return g_attrs; }

void Application::install(std::unique_ptr<Application> app) {
    logDebug("native start: application object created");
    g_app = std::move(app);
}

Application* Application::getInstance() { return g_app.get(); }

} // namespace engine
