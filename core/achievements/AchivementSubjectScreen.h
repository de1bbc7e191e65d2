#pragma once
// The first achievement screen: the syllabus file's subjects as large buttons
// in a vertical scroll list under the "Achivement" title bar. A tap sets
// `subjectNo` and the stored "SelectdedSubject" and, after its press
// animation, opens the achievement sub-topic screen; the back arrow (after 1 s)
// and the back key (at once) go back to the subject menu. Reads no progress.

#include "core/achievements/achievement_screen_support.h"
#include "core/state/layout_scale.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/input/widget.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Button;
class Event;
class Label;
class Menu;
class MenuItemImage;
class ScrollView;
class Sprite;
class Touch;
} // namespace engine

class AchivementSubjectScreen : public achievement_screens::ListScreen {
public:
    static constexpr int kFirstSubjectTag = 2001;

    ENGINE_CREATE_FUNC(AchivementSubjectScreen)
    // A new scene named "AchivementSubjectScreen" holding the screen.
    static engine::Scene* createScene();

    bool init() override;
    void onKeyReleased(int keyCode) override;

    // The subjects of the stored syllabus file, in the file's order.
    void LoadData();
    // Sub-topic screen after the press animation; ends with a subject button's tap.
    void onButtonClick(engine::Ref* sender, engine::Widget::TouchEventType type);
    void backAction();
    void gotoMainLevelScreen();
    // Glides the list from its bottom to its top in 1 s.
    void scrollAutomatically();
    void replaceSceneToAchivementLevelScreen();
    void replaceSceneToLoginPage();


    // ---- members (the file decides how many subjects there are; nothing is
    // indexed by a number from it)
    std::map<int, std::string> subjectNamesById;  // the name read last for each "subjectId"
    int subjectCount = 0;
    std::vector<int> subjectIds;                  // by list position
    std::vector<engine::Button*> subjectButtons;
    engine::ScrollView* subjectList = nullptr;
    std::vector<engine::Label*> subjectLabels;
    std::vector<std::string> subjectNames;        // by list position
    engine::Sprite* titleSprite = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* popupSprite = nullptr;
    std::vector<engine::Sprite*> subjectFigures;  // null past the figure table
    engine::MenuItemImage* backItem = nullptr;
    engine::Menu* backMenu = nullptr;

private:
    LayoutScale m_scale;
};
