#pragma once
// Puts "AchivementSubjectScreen", "AchivementLevelScreen" and "AchivementScreen"
// (the certificate) into the engine's scene registry, where the subject menu and
// the certificate over the result screen open them by name. Idempotent.

void registerAchievementScenes();
