#pragma once
// Test harness over the director's virtual clock: reset everything, step time,
// and look at what is running.

#include "engine/scene/director.h"

#include <string>

namespace engine {

class Harness {
public:
    // Releases every scene, timer and action, then runs every module's reset
    // hook (dispatch switch, caches, random sources, stores, game globals).
    static void resetAll();
    static void step(int frames = 1) { Director::getInstance()->step(frames); }
    static void advance(double seconds) { Director::getInstance()->advance(seconds); }
    // Steps whole frames until the clock reaches `seconds` (no step when past).
    static void advanceTo(double seconds);
    [[nodiscard]] static double now() { return Director::getInstance()->seconds(); }
    [[nodiscard]] static std::string runningSceneName();
};

} // namespace engine
