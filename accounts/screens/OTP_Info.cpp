#include "accounts/screens/OTP_Info.h"

#include "core/protocol/otp_reply.h"
#include "core/protocol/server_config.h"
#include "accounts/screens/ContactInfo_Page.h"
#include "accounts/screens/screen_support.h"
#include "core/navigation/navigation.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item_image.h"
#include "engine/input/message_box.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

using namespace engine;
using accounts::OtpOutcome;

Scene* OTP_Info::createScene() { return kit::sceneWith(OTP_Info::create()); }

OTP_Info::~OTP_Info() = default;

bool OTP_Info::init() {
    if (!Layer::init()) return false;
    const LayoutScale scale = LayoutScale::current();
    const Size win = Director::getInstance()->getWinSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    auto picture = [&](const char* file, Vec2 at) { return accounts::addScaled(this, Sprite::create(file), at, scale); };
    m_codePicture = picture("OTPBg.png", scale.at(621, 362));
    m_codePicture->setVisible(false);
    m_background = picture("Parent_Login_BG.jpg", centre);
    m_popup = picture("OTP_Popup.png", centre);

    m_codeBox = addField(m_codePicture->getContentSize(), "OTPBg.png", "    Enter Mobile OTP", scale.at(621, 361), 50);
    m_codeBox->setInputMode(EditBox::InputMode::PHONE_NUMBER);

    auto button = [&](const char* file, Vec2 at, MenuItem::Callback cb, Menu*& menu) {
        MenuItemImage* item = MenuItemImage::create(file, file, std::move(cb));
        item->setPosition(at);
        item->setScaleX(scale.sx);
        item->setScaleY(scale.sy);
        menu = Menu::create(item);
        menu->setPosition({0, 0});
        addChild(menu, 0);
        return item;
    };
    m_ok = button("P_Ok.png", scale.at(523, 224), [this](Ref*) { OTPAction(); }, m_okMenu);
    m_resend = button("ResendOTP.png", scale.at(581, 301), [this](Ref*) { OTP_ResendAction(); }, m_resendMenu);

    kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

void OTP_Info::editBoxTextChanged(EditBox* box, const std::string& text) {
    // Digits only in a box tagged 51 (the code box is 50, so the code is kept as typed).
    if (box->getTag() != 51) return;
    if (text.empty()) {
        box->setText("");
        return;
    }
    std::string copy = text;
    if (copy.back() < '0' || copy.back() > '9') copy.pop_back();
    box->setText(copy);
}

void OTP_Info::buttonsOn(bool on) {
    m_ok->setEnabled(on);
    m_resend->setEnabled(on);
}

void OTP_Info::OTPAction() {
    kit::playTap();
    m_ok->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1.0f)));
    m_codeText = m_codeBox->getText();
    kit::playOnce("Tool_Sound.ogg");
    buttonsOn(false);
    scheduleOnce([this](float) { checkIsOTP(); }, "checkIsOTP", 0.1f);
}

void OTP_Info::checkIsOTP() {
    if (m_codeText.empty()) {
        showMessageBox("Plaese Enter OTP", "Invalid OTP!");
        buttonsOn(true);
        return;
    }
    Send_Request();
}

void OTP_Info::Send_Request() {
    const accounts::ServerConfig config = accounts::loadServerConfig();
    accounts::sendAccountRequest(this, accounts::AccountServer::checkOtp(config, mobileno, m_codeText),
                                 [this](long status, const std::string& body) { onHttpRequestCompleted(status, body); });
}

void OTP_Info::onHttpRequestCompleted(long status, const std::string& body) {
    accounts::logReplyStatus(status);
    const accounts::OtpJudgement j = accounts::judgeOtpReply(status, body);
    buttonsOn(true);
    if (j.outcome == OtpOutcome::NoConnection) {
        accounts::showBox(accounts::kNetworkError);
        return;
    }
    m_replyMessage = j.message;
    printOut(format("\n\n\n Stars %li", status));
    if (status == 200) printOut("Succeeded");
    switch (j.outcome) {
    case OtpOutcome::NotOk: showMessageBox("Invalid otp", "Failed"); break;
    case OtpOutcome::Success:
        showMessageBox("Otp Verified", "Succeeded");
        kit::replaceWith(navigation::subjectMenu());
        break;
    case OtpOutcome::Fail:
        showMessageBox("Wrong Otp", "Failed");
        kit::replaceWith(OTP_Info::createScene());
        break;
    case OtpOutcome::Unusable: accounts::showBox(accounts::kUnusableReply); break;
    default: break;  // any other "message": nothing shown, the page stays usable
    }
}

void OTP_Info::OTP_ResendAction() {
    kit::playTap();
    const float m = LayoutScale::current().mean();
    m_resend->stopAllActions();
    m_resend->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f * m), ScaleTo::create(0.1f, m),
                                         CallFunc::create([this] { Open_Level(1.0f); })));
}

void OTP_Info::Open_Level(float) {
    buttonsOn(false);
    kit::replaceWith(ContactInfo_Page::createScene());
}
