#pragma once
// Puts the core's scenes into the engine's scene registry, so scripted sessions
// and the host can open them by class name: "Loading_Screen" (the intro),
// "StarCount" (an empty game scene with an overlay) and "LevelCompleted".

void registerCoreScenes();
