#pragma once
// `Login_Page`: the login form. It sends "login/", stores the accepted account,
// starts the account file download and runs the sync chain, which ends by
// opening the next screen. The password lives in the credential store only.

#include "engine/scene/scene.h"

#include <memory>
#include <string>

namespace engine {
class Event;
class Menu;
class MenuItemImage;
class Ref;
class Sprite;
class TextField;
class Touch;
} // namespace engine

namespace accounts {
class SyncChain;
}

class Login_Page : public engine::Layer {
public:
    // A new scene holding a new form.
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(Login_Page)
    bool init() override;
    Login_Page();
    ~Login_Page() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void LoginAction();
    // The fields' events (engine::TextField::EventType as int).
    void textFieldEvent(engine::Ref* sender, int type);
    void passwordFieldEvent(engine::Ref* sender, int type);
    void checkIsLogin();
    void Send_Request();
    void onHttpRequestCompleted(long status, const std::string& body);
    void Open_Level(float);
    void updateStat(float);

    void Tap_Sound();
    void Touch_Disable();
    void Touch_Enable();
    void Entry_Sound();
    void Start_Vocal();

    // ---- state, for tests
    [[nodiscard]] bool rememberTicked() const;
    [[nodiscard]] const std::string& typedUserName() const { return m_typedUserName; }
    [[nodiscard]] float deviceVersion() const { return m_deviceVersion; }
    [[nodiscard]] float targetVersion() const { return m_targetVersion; }
    [[nodiscard]] const std::string& downloadPath() const;
    [[nodiscard]] engine::TextField* userNameField() const { return m_userField; }
    [[nodiscard]] engine::TextField* passwordField() const { return m_passwordField; }
    [[nodiscard]] engine::MenuItemImage* loginButton() const { return m_loginButton; }
    [[nodiscard]] engine::Sprite* tickPicture() const { return m_tick; }

private:
    engine::Sprite* m_background = nullptr;
    engine::Vec2 m_touchPoint;
    engine::Sprite* m_panel = nullptr;
    engine::MenuItemImage* m_loginButton = nullptr;
    engine::Node* m_rememberLabel = nullptr;
    engine::Sprite* m_rememberBox = nullptr;
    engine::Sprite* m_tick = nullptr;
    engine::Menu* m_loginMenu = nullptr;
    std::string m_versionText;
    engine::TextField* m_userField = nullptr;
    engine::TextField* m_passwordField = nullptr;
    float m_deviceVersion = 0;
    float m_targetVersion = 0;
    std::string m_typedUserName;
    std::string m_typedPassword;
    std::string m_rememberedUserName;
    std::unique_ptr<accounts::SyncChain> m_sync;
};
