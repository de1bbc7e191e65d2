#pragma once
// The worksheet picker of subject 3: a sky-hill playground; 10 boards a page that walk along a winding path,
// flip together and walk home.

#include "menus/pickers/picker_frame.h"

class Level_Screen_C : public PickerFrame {
public:
    Level_Screen_C();
    // A new scene holding one picker.
    static engine::Scene* createScene();
};
