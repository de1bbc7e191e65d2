/*
 * Gives tests a full reset and stepping to a set time.
 */
#include "engine/testing/harness.h"

#include "engine/base/reset_hooks.h"
#include "engine/scene/scene.h"

#include <cmath>

namespace engine {

void Harness::resetAll() {
    Director::getInstance()->reset();
    runResetHooks();
}

void Harness::advanceTo(double seconds) {
    Director* d = Director::getInstance();
    // Half a frame of slack stops at the frame nearest the target, so tick rounding cannot cause
    // an extra step.
    const Ticks target = secondsToTicks(seconds);
    while (d->now() + kTicksPerFrame / 2 < target && d->isAnimating()) d->mainLoopStep();
}

std::string Harness::runningSceneName() {
    Scene* s = Director::getInstance()->getRunningScene();
    return s ? s->getName() : std::string();
}

} // namespace engine
