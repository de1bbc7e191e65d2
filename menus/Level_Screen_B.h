#pragma once
// The worksheet picker of subject 2: a story book scene; 8 book tiles a page that fold flat one after another
// when the page turns.

#include "menus/pickers/picker_frame.h"

class Level_Screen_B : public PickerFrame {
public:
    Level_Screen_B();
    // A new scene holding one picker. It is reached through the scene registry,
    // so code that only navigates here builds without pictures; until
    // registerPickerScenes() has run it is an empty scene of this name.
    static engine::Scene* createScene();
    // The scene built here (the registry's factory).
    static engine::Scene* buildScene();
};
