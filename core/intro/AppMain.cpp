/*
 * Starts the application and follows its life cycle. startLumakin() registers the scenes, installs
 * the application object and runs its launch step, which ends by running the intro scene; later
 * callbacks pause or resume the director and flush the play time.
 */
#include "core/intro/AppMain.h"

#include "core/intro/Loading_Screen.h"
#include "core/intro/core_scenes.h"
#include "core/state/persistent_keys.h"
#include "core/progress/play_time.h"
#include "core/state/skeleton_caches.h"
#include "engine/scene/director.h"
#include "engine/services/store/user_default.h"

#include <memory>

using namespace engine;

void AppMain::initGLContextAttrs() {
    GLContextAttrs attrs;
    attrs.red = attrs.green = attrs.blue = attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    attrs.samples = 0;
    setGLContextAttrs(attrs);
}

bool AppMain::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    // A view name that is already set is kept.
    if (director->getViewName().empty()) director->setViewName("Lumakin");
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    // Exact fit: every scene sees a 1024 x 768 window, stretched per axis.
    director->setDesignResolutionSize({kDesignWidth, kDesignHeight});

    KeyValueStore& store = UserDefault::getInstance();
    // Despite its name the flag turns true on the first start and stays so, meaning a launch has
    // already happened.
    if (!store.getBool(keys::FirstLaunch)) {
        store.setBool(keys::FirstLaunch, true);
        store.flush();
    }

    // Filled before the first scene, since overlays look their figures up in these caches.
    preloadSkeletonCaches();
    director->runWithScene(Loading_Screen::createScene());
    return true;
}

void AppMain::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    // A killed app must not get back the play time it spent.
    flushPlayTime();
}

void AppMain::applicationWillTerminate() { flushPlayTime(); }

void AppMain::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }

bool startLumakin() {
    registerCoreScenes();
    Application::install(std::make_unique<AppMain>());
    Application* app = Application::getInstance();
    app->initGLContextAttrs();
    return app->applicationDidFinishLaunching();
}
