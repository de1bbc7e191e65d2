/*
 * Connects three scene names to builder lambdas in the scene registry. Each lambda ignores its
 * SceneArgs, so nothing a caller passes reaches a screen, and a screen is built when its lambda
 * runs, not at registration.
 */
#include "core/achievement_scenes.h"

#include "core/AchivementLevelScreen.h"
#include "core/AchivementScreen.h"
#include "core/AchivementSubjectScreen.h"

void registerAchievementScenes() {
    using engine::SceneArgs;
    using engine::SceneRegistry;
    SceneRegistry::add("AchivementSubjectScreen", {},
                       [](const SceneArgs&) { return AchivementSubjectScreen::buildScene(); });
    SceneRegistry::add("AchivementLevelScreen", {}, [](const SceneArgs&) { return AchivementLevelScreen::buildScene(); });
    SceneRegistry::add("AchivementScreen", {}, [](const SceneArgs&) { return AchivementScreen::createScene(); });
}
