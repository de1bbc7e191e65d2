/*
 * Ties three scene names to createScene factories in the registry. The factories ignore their
 * SceneArgs, so a level screen opened by name shows whatever subject subjectNo and the stored name
 * hold at that moment.
 */
#include "core/achievements/achievement_scenes.h"
#include "engine/scene/scene_registry.h"

#include "core/achievements/AchivementLevelScreen.h"
#include "core/certificate/AchivementScreen.h"
#include "core/achievements/AchivementSubjectScreen.h"

void registerAchievementScenes() {
    using engine::SceneArgs;
    using engine::SceneRegistry;
    SceneRegistry::add("AchivementSubjectScreen", {},
                       [](const SceneArgs&) { return AchivementSubjectScreen::createScene(); });
    SceneRegistry::add("AchivementLevelScreen", {}, [](const SceneArgs&) { return AchivementLevelScreen::createScene(); });
    SceneRegistry::add("AchivementScreen", {}, [](const SceneArgs&) { return AchivementScreen::createScene(); });
}
