#pragma once
// The worksheet picker of subject 3: a sky-hill playground; 10 boards a page that walk along a winding path,
// flip together and walk home.

#include "menus/pickers/picker_frame.h"

class Level_Screen_C : public PickerFrame {
public:
    Level_Screen_C();
    // A new scene holding one picker. It is reached through the scene registry,
    // so code that only navigates here builds without pictures; until
    // registerPickerScenes() has run it is an empty scene of this name.
    static engine::Scene* createScene();
    // The scene built here (the registry's factory).
    static engine::Scene* buildScene();
};
