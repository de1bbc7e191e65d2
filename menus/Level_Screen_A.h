#pragma once
// The worksheet picker of subject 1: a camp-fire night; 12 tiles a page that drop away and slide back in from
// the top when the page turns.

#include "menus/pickers/picker_frame.h"

class Level_Screen_A : public PickerFrame {
public:
    Level_Screen_A();
    // A new scene holding one picker. It is reached through the scene registry,
    // so code that only navigates here builds without pictures; until
    // registerPickerScenes() has run it is an empty scene of this name.
    static engine::Scene* createScene();
    // The scene built here (the registry's factory).
    static engine::Scene* buildScene();
};
