#pragma once
// An older worksheet picker that nothing opens: a pond with 9 tiles a page along a
// winding trail, which hop up it when the page turns. The tiles that respond
// come from the stored limit "is_Standard%d_Level%d_Open" (grade, sub-level),
// not from the progress file; the back key does nothing.

#include "menus/pickers/picker_frame.h"

class Level_Screen_D : public PickerFrame {
public:
    Level_Screen_D();
    // A new scene holding one picker.
    static engine::Scene* createScene();
};
