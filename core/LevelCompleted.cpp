/*
 * Counts a worksheet's seconds in the shared timesec, which init() sets back to zero before
 * scheduling the one-second tick. callStarScreen() only counts its calls and logs.
 */
#include "core/LevelCompleted.h"

#include "core/globals.h"
#include "core/persistent_keys.h"
#include "engine/base/log.h"
#include "engine/services/store/user_default.h"

engine::Scene* LevelCompleted::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (LevelCompleted* layer = create()) scene->addChild(layer);
    return scene;
}

bool LevelCompleted::init() {
    if (!Layer::init()) return false;
    timesec = 0;
    schedule([this](float) { timeCounter(); }, "timeCounter", 1.0f);
    return true;
}

void LevelCompleted::timeCounter() {
    ++timesec;
    // At 1 this tick stores 0; later ticks leave the stored allowance alone.
    if (parent_Timer >= 1) {
        --parent_Timer;
        engine::UserDefault::getInstance().setInt(keys::RemainTimeLimit, parent_Timer);
    }
}

void LevelCompleted::callStarScreen() {
    ++m_starScreenCalls;
    engine::log("not built yet: %s", "LevelCompleted::callStarScreen");
}
