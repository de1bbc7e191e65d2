/*
 * Stands in for the certificate: init() names the layer and logs that it is not built, while
 * createScene() takes its scene from notBuiltScene().
 */
#include "core/AchivementScreen.h"

#include "core/placeholders/not_built.h"
#include "engine/base/log.h"

AchivementScreen* AchivementScreen::create() { return engine::createObject<AchivementScreen>(); }

bool AchivementScreen::init() {
    if (!Layer::init()) return false;
    setName("AchivementScreen");
    engine::log("not built yet: %s", "AchivementScreen");
    return true;
}

engine::Scene* AchivementScreen::createScene() { return notBuiltScene("AchivementScreen"); }
