#pragma once
// Puts the subject menu and the sub-topic chooser into the engine's scene
// registry: from then on MainLevelScreen::createScene() and
// TopicLevelScreen::createScene() build the real screens, and scripted
// sessions can open them by class name. Idempotent.

void registerMenuScenes();
