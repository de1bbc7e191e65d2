#pragma once
// `TeacherLogin`: a teacher's class list. A tap on a pupil signs that pupil in
// with "studentlogin/", stores the pupil's account and runs the sync chain to the
// subject menu. The back button forgets the class name and opens the login form.

#include "engine/scene/scene.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Event;
class Menu;
class MenuItemImage;
class Ref;
class ScrollView;
class Touch;
} // namespace engine

namespace accounts {
class SyncChain;
}

class TeacherLogin : public engine::Layer {
public:
    // The most pupils the list shows; the rest of a longer file is only counted in the log.
    static constexpr int kMaxPupils = 350;

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(TeacherLogin)
    bool init() override;
    TeacherLogin();
    ~TeacherLogin() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A pupil button's touch events (engine::Widget::TouchEventType as int).
    void onButtonClick(engine::Ref* sender, int type);

    void LoadData();
    void Send_Request();
    void onHttpRequestCompleted(long status, const std::string& body);
    void autoScroll();
    void backAction();
    void gotoLoginScreen();
    void updateStat(float);

    // ---- state, for tests
    [[nodiscard]] int pupilCount() const { return m_pupilCount; }
    [[nodiscard]] const std::vector<engine::Button*>& pupilButtons() const { return m_buttons; }
    [[nodiscard]] engine::ScrollView* listView() const { return m_list; }
    [[nodiscard]] engine::MenuItemImage* backButton() const { return m_back; }
    [[nodiscard]] const std::string& downloadPath() const;

private:
    int m_pupilCount = 0;
    std::vector<std::string> m_userNames;
    std::vector<std::string> m_fullNames;
    engine::ScrollView* m_list = nullptr;
    std::vector<engine::Button*> m_buttons;  // children of the list
    int m_selected = 0;
    engine::Vec2 m_touchPoint;
    engine::MenuItemImage* m_back = nullptr;
    engine::Menu* m_backMenu = nullptr;
    std::unique_ptr<accounts::SyncChain> m_sync;
};
