#pragma once
// The worksheet picker of subject 2: a story book scene; 8 book tiles a page that fold flat one after another
// when the page turns.

#include "menus/pickers/picker_frame.h"

class Level_Screen_B : public PickerFrame {
public:
    Level_Screen_B();
    // A new scene holding one picker.
    static engine::Scene* createScene();
};
