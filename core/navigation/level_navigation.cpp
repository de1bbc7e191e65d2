/*
 * Turns a subject number into a menu scene, calling the menu classes directly and leaving the
 * choice to levelTargetFor(). Subject 5 gives picker B; subject 9 leaves the switch, is logged and
 * gets the chooser.
 */
#include "core/navigation/level_navigation.h"

#include "core/state/overlay_rules.h"
#include "engine/base/log.h"
#include "menus/Level_Screen_A.h"
#include "menus/Level_Screen_B.h"
#include "menus/Level_Screen_C.h"
#include "menus/TopicLevelScreen.h"

engine::Scene* levelScreenForSubject(int subjectNo) {
    switch (levelTargetFor(subjectNo)) {
    case LevelTarget::PickerA: return Level_Screen_A::createScene();
    case LevelTarget::PickerB: return Level_Screen_B::createScene();
    case LevelTarget::PickerC: return Level_Screen_C::createScene();
    case LevelTarget::TopicChooser: break;
    }
    engine::log("no worksheet picker for subject %d; opening the sub-topic chooser", subjectNo);
    return TopicLevelScreen::createScene();
}
