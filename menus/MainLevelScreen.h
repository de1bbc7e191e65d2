#pragma once
// The subject menu, home screen after login: one animated button per subject
// of the syllabus file (and, for a pupil, a Revision button that reopens the
// menu in revision mode), the mascot, the pupil's picture and a top bar with
// the play-time clock, a greeting, the achievement and logout buttons. A
// subject tap sets `subjectNo` and opens the sub-topic chooser; while the
// play-time allowance is used up, subject, achievement and logout taps ask for
// the parent password instead. The back key asks the host for its exit dialog.

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/scene/scene.h"

#include <string>
#include <vector>

namespace engine {
class Animate;
class DrawNode;
class Figure;
class FrameAnimation;
class Label;
class Menu;
class MenuItemImage;
class Sprite;
} // namespace engine

class MainLevelScreen : public engine::Layer {
public:
    static constexpr int kRevisionSubjectId = 4;
    static constexpr int kMaxButtons = 15;

    ENGINE_CREATE_FUNC(MainLevelScreen)
    // A new scene named "MainLevelScreen" holding one menu.
    static engine::Scene* createScene();

    bool init() override;
    ~MainLevelScreen() override;

    // Subjects of the stored syllabus file, in the file's order.
    void LoadData();
    void replaceSceneToTopic();
    void backAction();
    void gotoMainLevelScreen();
    void EntryEffect();
    void RandomAnimation();
    void idleAnimation(float dt);
    // Sets the clock "%02i : %02i" from `parent_Timer`.
    void updatetime();
    void achivementAction();
    void logoutAction();
    void LogoutOkAction();
    void logoutCancelAction();
    void logoutViewAction();
    void replaceSceneToLoginPage();
    void replaceSceneToAchivementScreen();
    void gotoTeacherLogin();
    void Touch_Enable();
    void Touch_Disable();
    void Tap_Sound();
    void Entry_Sound();
    void Start_Vocal();
    void onKeyReleased(int keyCode) override;
    [[nodiscard]] static float rescaleImage(const engine::Node* node, float maxWidth, float maxHeight);

    // The clock's text for a number of seconds.
    [[nodiscard]] static std::string clockText(int seconds);
    // The resting place of button `index` among `count` buttons ((0, 0) outside the table).
    [[nodiscard]] static engine::Vec2 buttonSpot(int count, int index);
    // Picture frames of a subject id; ids without pictures get the fallback list.
    [[nodiscard]] static std::vector<std::string> framesOf(int subjectId);

    // ---- queries for tests and tools
    [[nodiscard]] const std::vector<engine::Sprite*>& buttons() const { return subjectButtons; }
    [[nodiscard]] const std::vector<int>& buttonSubjectIds() const { return subjectIds; }
    [[nodiscard]] engine::Label* clock() const { return clockLabel; }
    [[nodiscard]] engine::MenuItemImage* achievementButton() const { return achievementItem; }
    [[nodiscard]] engine::MenuItemImage* logoutButton() const { return logoutItem; }
    [[nodiscard]] engine::MenuItemImage* logoutDoneButton() const { return logoutDoneItem; }
    [[nodiscard]] engine::MenuItemImage* logoutCancelButton() const { return logoutCancelItem; }
    [[nodiscard]] engine::MenuItemImage* revisionBackButton() const { return backItem; }
    [[nodiscard]] engine::Menu* logoutConfirmation() const { return logoutCurtainMenu; }
    [[nodiscard]] engine::Sprite* profile() const { return profilePicture; }
    // The parent-password popup on the menu now, or null.
    [[nodiscard]] engine::Node* passwordPopup() const { return m_popup.get(); }

    MainLevelScreen() = default;

private:
    void buildTopBar();
    void buildButtons();
    void buildLogoutConfirmation();
    void onTouchEnded(engine::Vec2 location);
    // True (and the popup is up) when the allowance is used up.
    bool parentPasswordGate();
    // Drops a popup that was closed (moved off the screen and at rest).
    void removeClosedPopup();

    std::vector<std::string> subjectNames;
    std::vector<int> subjectIds; // by button; the Revision button's is 4
    engine::Vec2 touchLocation;
    std::vector<engine::Vec2> buttonSpots;
    engine::DrawNode* profileFrame = nullptr;
    engine::Sprite* logoSprite = nullptr;
    engine::Sprite* logoPanel = nullptr;
    engine::Sprite* buttonPanel = nullptr;
    engine::Sprite* namePanel = nullptr;
    engine::Sprite* timePanel = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* raysSprite = nullptr;
    std::vector<engine::Sprite*> subjectButtons;
    engine::Sprite* revisionBanner = nullptr;
    // Retained by the menu, released with it.
    std::vector<engine::FrameAnimation*> buttonAnimations;
    std::vector<engine::Animate*> buttonAnimates;
    std::vector<int> entrySteps;
    engine::Figure* mascot = nullptr;
    engine::Sprite* shadowSprite = nullptr;
    engine::MenuItemImage* achievementItem = nullptr;
    engine::Menu* achievementMenu = nullptr;
    engine::MenuItemImage* backItem = nullptr;
    engine::Menu* backMenu = nullptr;
    engine::MenuItemImage* logoutItem = nullptr;
    engine::Menu* logoutMenu = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* clockLabel = nullptr;
    engine::MenuItemImage* logoutCurtain = nullptr;
    engine::Menu* logoutCurtainMenu = nullptr;
    engine::MenuItemImage* logoutDoneItem = nullptr;
    engine::Menu* logoutDoneMenu = nullptr;
    engine::MenuItemImage* logoutCancelItem = nullptr;
    engine::Menu* logoutCancelMenu = nullptr;
    engine::Sprite* logoutPopup = nullptr;
    engine::Sprite* profilePicture = nullptr;
    engine::WeakPtr<engine::Node> m_popup;
    bool m_leaving = false;
};
