#pragma once
// The worksheet picker of subject 1: a camp-fire night; 12 tiles a page that drop away and slide back in from
// the top when the page turns.

#include "menus/pickers/picker_frame.h"

class Level_Screen_A : public PickerFrame {
public:
    Level_Screen_A();
    // A new scene holding one picker.
    static engine::Scene* createScene();
};
