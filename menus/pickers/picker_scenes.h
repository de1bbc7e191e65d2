#pragma once
// Puts the five worksheet pickers into the engine's scene registry by class
// name ("Level_Screen_A" ... "Level_Screen_E", no arguments), where other
// screens and scripted sessions open them. Idempotent.
//
// Scripted sessions cannot set globals, so a picker opened through the registry
// first takes a worksheet set stored as text under kSessionSetKey ("101 102
// 103": the numbers in order) into `selectedLevel`, and removes the key.

inline constexpr char kSessionSetKey[] = "session_selectedLevel";

void registerPickerScenes();

// Reads the set stored under kSessionSetKey into `selectedLevel` (count, "Last
// Played" 0, the numbers, next-row link 0) and removes the key. False, and
// `selectedLevel` unchanged, when the key is missing or holds no number list.
bool takeSessionWorksheetSet();
