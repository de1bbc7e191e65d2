#pragma once
// Puts the subject menu and the sub-topic chooser into the engine's scene
// registry, where other screens and scripted sessions open them by class name.
// Idempotent.

void registerMenuScenes();
