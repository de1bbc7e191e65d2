#pragma once
// `OTP_Info`: the one-time password check after the contact form. It sends the
// typed code with `mobileno` ("checkotp/") and opens the subject menu when the
// server confirms it; resend goes back to the pre-filled contact form.

#include "accounts/screens/screen_support.h"

#include <string>

namespace engine {
class Event;
class Menu;
class MenuItemImage;
class Sprite;
class Touch;
} // namespace engine

class OTP_Info : public accounts::FormScreen {
public:
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(OTP_Info)
    bool init() override;
    ~OTP_Info() override;

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

    void OTPAction();
    void checkIsOTP();
    void Send_Request();
    void onHttpRequestCompleted(long status, const std::string& body);
    void OTP_ResendAction();
    void Open_Level(float);

    [[nodiscard]] engine::EditBox* codeBox() const { return m_codeBox; }
    [[nodiscard]] engine::MenuItemImage* okButton() const { return m_ok; }
    [[nodiscard]] engine::MenuItemImage* resendButton() const { return m_resend; }

private:
    void buttonsOn(bool on);

    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_popup = nullptr;
    engine::MenuItemImage* m_ok = nullptr;
    engine::Menu* m_okMenu = nullptr;
    engine::MenuItemImage* m_resend = nullptr;
    engine::Menu* m_resendMenu = nullptr;
    engine::Sprite* m_codePicture = nullptr;
    engine::EditBox* m_codeBox = nullptr;
    std::string m_codeText;
    std::string m_replyMessage;
};
