/*
 * Looks the picker up by name, which must match its registration.
 */
#include "menus/Level_Screen_B.h"

#include "menus/pickers/picker_entry.h"

engine::Scene* Level_Screen_B::createScene() { return openRegisteredPicker("Level_Screen_B"); }
