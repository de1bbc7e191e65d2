#pragma once
// `ContactInfo_Page`: the contact form of a pupil's first login. It checks an
// e-mail address and a 10-character mobile number, sends them with "sendotp/" and
// on "Success" opens the one-time password check.

#include "accounts/screens/screen_support.h"

#include <string>

namespace engine {
class Event;
class Menu;
class MenuItemImage;
class Sprite;
class Touch;
} // namespace engine

class ContactInfo_Page : public accounts::FormScreen {
public:
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(ContactInfo_Page)
    bool init() override;
    ~ContactInfo_Page() override;

    // A drag moves the mobile number's picture along.
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

    void LoginAction();
    void checkIsLogin();
    void Send_Request();
    void onHttpRequestCompleted(long status, const std::string& body);
    void LogoutOkAction();
    void replaceSceneToLoginPage();
    // Without leading and trailing ' ' (only those); a text of spaces only comes back as it was.
    static std::string trim(const std::string& text);

    [[nodiscard]] engine::EditBox* emailBox() const { return m_emailBox; }
    [[nodiscard]] engine::EditBox* mobileBox() const { return m_mobileBox; }
    [[nodiscard]] engine::Sprite* mobilePicture() const { return m_mobilePicture; }
    [[nodiscard]] engine::MenuItemImage* okButton() const { return m_ok; }
    [[nodiscard]] engine::MenuItemImage* backButton() const { return m_back; }

private:
    engine::Sprite* m_background = nullptr;
    engine::MenuItemImage* m_ok = nullptr;
    engine::Menu* m_okMenu = nullptr;
    engine::Sprite* m_emailPicture = nullptr;
    engine::Sprite* m_mobilePicture = nullptr;
    engine::EditBox* m_emailBox = nullptr;
    engine::EditBox* m_mobileBox = nullptr;
    std::string m_emailText;
    std::string m_mobileText;
    std::string m_userName;
    std::string m_replyMessage;
    engine::MenuItemImage* m_back = nullptr;
    engine::Menu* m_backMenu = nullptr;
};
