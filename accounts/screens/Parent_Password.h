#pragma once
// `Parent_Password`: the popup that asks for the parent password once the
// play-time allowance is used up. An accepted password refills `parent_Timer`
// from the stored "TimeLimit" (or, on an outdated app, opens the forced-update
// screen). Closed or done, the popup is parked far off-screen, never removed.

#include "engine/scene/scene.h"

#include <string>

namespace engine {
class Event;
class MenuItemImage;
class Ref;
class Sprite;
class TextField;
class Touch;
} // namespace engine

class Parent_Password : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(Parent_Password)
    // A new scene holding one popup.
    static engine::Scene* createScene();
    bool init() override;
    ~Parent_Password() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    void ok_method();
    void close_method();
    // The field's events (engine::TextField::EventType as int).
    void passwordFieldEvent(engine::Ref* sender, int type);
    void Send_Request();
    void onHttpRequestCompleted(long status, const std::string& body);
    void onHttpVersionRequestCompleted(long status, const std::string& body);
    void menuCloseCallback(engine::Ref* sender);

    [[nodiscard]] engine::MenuItemImage* okButton() const { return m_ok; }
    [[nodiscard]] engine::MenuItemImage* closeButton() const { return m_close; }
    [[nodiscard]] engine::TextField* passwordField() const { return m_field; }
    [[nodiscard]] float deviceVersion() const { return m_deviceVersion; }

private:
    void okAtRest();

    std::string m_versionText;
    float m_xFactor = 1;
    float m_yFactor = 1;
    engine::Sprite* m_popup = nullptr;
    engine::MenuItemImage* m_backdrop = nullptr;
    engine::MenuItemImage* m_close = nullptr;
    engine::MenuItemImage* m_ok = nullptr;
    engine::TextField* m_field = nullptr;
    float m_deviceVersion = 0;
    float m_targetVersion = 0;
    std::string m_typedPassword;
};
