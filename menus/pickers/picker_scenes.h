#pragma once
// Puts the five worksheet pickers into the engine's scene registry by class
// name ("Level_Screen_A" ... "Level_Screen_E", no arguments), where other
// screens and scripted sessions open them. Idempotent.

void registerPickerScenes();
