#include "accounts/screens/ContactInfo_Page.h"

#include "core/protocol/otp_reply.h"
#include "core/protocol/server_config.h"
#include "accounts/screens/Login_Page.h"
#include "accounts/screens/OTP_Info.h"
#include "accounts/screens/screen_support.h"
#include "accounts/sync/account_keys.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item_image.h"
#include "engine/input/message_box.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/store/user_default.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

using namespace engine;
using accounts::OtpOutcome;

namespace {

struct Check {
    bool (*fails)(const std::string& email, const std::string& mobile);
    const char* text;
    const char* title;
};
// In order; the first that fails is shown.
const Check kChecks[] = {
    {[](const std::string& e, const std::string&) { return e.empty(); }, "Plaese Enter Email-id", "Invalid Email-id !"},
    {[](const std::string&, const std::string& m) { return m.empty(); }, "Plaese Enter Mobile No", "Invalid Mobile No!"},
    {[](const std::string& e, const std::string&) { return e.find('@') == std::string::npos; },
     "Plaese Enter Valid Email-id", "Invalid Email-id!"},
    {[](const std::string& e, const std::string&) { return e.find('.') == std::string::npos; },
     "Plaese Enter Valid Email-id", "Invalid Email-id!"},
    {[](const std::string&, const std::string& m) { return m.size() != 10; }, "Plaese Enter Valid Mobile No",
     "Invalid Mobile No!"},
};

} // namespace

Scene* ContactInfo_Page::createScene() { return kit::sceneWith(ContactInfo_Page::create()); }

ContactInfo_Page::~ContactInfo_Page() = default;

std::string ContactInfo_Page::trim(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return text;
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool ContactInfo_Page::init() {
    if (!Layer::init()) return false;
    const LayoutScale scale = LayoutScale::current();
    const Size win = Director::getInstance()->getWinSize();

    m_emailPicture = Sprite::create("EmailBg.png");
    m_emailPicture->setPosition(scale.at(600, 403));
    m_emailPicture->setScaleX(scale.sx * 1.1f);
    m_emailPicture->setScaleY(scale.sy * 1.1f);
    addChild(m_emailPicture, 0);
    m_mobilePicture = Sprite::create("mobileNoBg.png");
    m_mobilePicture->setPosition(scale.at(621, 315));
    m_mobilePicture->setScaleX(scale.sx * 1.1f);
    m_mobilePicture->setScaleY(scale.sy * 1.1f);
    addChild(m_mobilePicture, 0);

    m_emailBox = addField(m_emailPicture->getContentSize(), "EmailBg.png", "    Enter User Email-id", scale.at(582, 406), 50);
    m_emailBox->setInputMode(EditBox::InputMode::EMAIL_ADDRESS);
    m_mobileBox = addField(m_mobilePicture->getContentSize(), "mobileNoBg.png", "    Enter Mobile No", scale.at(621, 315), 51);
    m_mobileBox->setInputMode(EditBox::InputMode::PHONE_NUMBER);
    m_mobileBox->setMaxLength(10);

    m_background = Sprite::create("Contect_Info_BG.png");
    m_background->setPosition({win.width / 2, win.height / 2});
    m_background->setScaleX(scale.sx);
    m_background->setScaleY(scale.sy);
    // The card covers the two pictures (as drawn in this order); edit boxes are drawn
    // in the scene rather than over it, so they go above the card.
    addChild(m_background, 0);
    m_emailBox->setLocalZOrder(1);
    m_mobileBox->setLocalZOrder(1);

    m_ok = MenuItemImage::create("P_Ok.png", "P_Ok.png", [this](Ref*) { LoginAction(); });
    m_ok->setPosition({win.width / 2, scale.sy * 200});
    m_ok->setScaleX(scale.sx);
    m_ok->setScaleY(scale.sy);
    m_okMenu = Menu::create(m_ok);
    m_okMenu->setPosition({0, 0});
    addChild(m_okMenu, 0);

    m_back = MenuItemImage::create("Button_Next.png", "Button_Next2.png", [this](Ref*) { LogoutOkAction(); });
    m_back->setPosition(scale.at(68, 700));
    m_back->setScaleX(scale.sx);
    m_back->setScaleY(scale.sy);
    m_back->setRotation(-180);
    m_backMenu = Menu::create(m_back);
    m_backMenu->setPosition({0, 0});
    addChild(m_backMenu, 0);

    if (!trim(emailid).empty()) m_emailBox->setText(emailid);
    if (!trim(mobileno).empty()) m_mobileBox->setText(mobileno);

    kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

void ContactInfo_Page::onTouchMoved(Touch* touch, Event*) {
    m_touchPoint = convertToNodeSpace(touch->getLocation());
    m_mobilePicture->setPosition(m_touchPoint);
}

void ContactInfo_Page::LoginAction() {
    kit::playTap();
    m_ok->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1.0f)));
    m_emailText = m_emailBox->getText();
    m_mobileText = m_mobileBox->getText();
    kit::playOnce("Tool_Sound.ogg");
    accounts::touchOff();
    scheduleOnce([this](float) { checkIsLogin(); }, "checkIsLogin", 0.1f);
}

void ContactInfo_Page::checkIsLogin() {
    for (const Check& check : kChecks) {
        if (check.fails(m_emailText, m_mobileText)) {
            showMessageBox(check.text, check.title);
            accounts::touchOn();
            return;
        }
    }
    Send_Request();
}

void ContactInfo_Page::Send_Request() {
    m_userName = UserDefault::getInstance().getString(akeys::Username);
    const accounts::ServerConfig config = accounts::loadServerConfig();
    accounts::sendAccountRequest(this, accounts::AccountServer::sendOtp(config, m_userName, m_mobileText, m_emailText),
                                 [this](long status, const std::string& body) { onHttpRequestCompleted(status, body); });
}

void ContactInfo_Page::onHttpRequestCompleted(long status, const std::string& body) {
    accounts::logReplyStatus(status);
    const accounts::OtpJudgement j = accounts::judgeOtpReply(status, body);
    if (j.outcome == OtpOutcome::NoConnection) {
        accounts::showBox(accounts::kNetworkError);
        accounts::touchOn();
        return;
    }
    m_replyMessage = j.message;
    printOut(format("\n\n\n Stars %li", status));
    switch (j.outcome) {
    case OtpOutcome::NotOk:
        showMessageBox("Number already exist", "Failed");
        accounts::touchOn();
        break;
    case OtpOutcome::Success:
        printOut("Succeeded");
        showMessageBox("Otp Generate", "Succeeded");
        emailid = m_emailBox->getText();
        mobileno = m_mobileBox->getText();
        kit::replaceWith(OTP_Info::createScene());
        break;
    case OtpOutcome::Fail:
        showMessageBox("Number already exist", "Failed");
        accounts::touchOn();
        kit::replaceWith(ContactInfo_Page::createScene());
        break;
    default:
        // Neither "Success" nor "Fail": the form stays usable.
        accounts::showBox(accounts::kUnusableReply);
        accounts::touchOn();
        break;
    }
}

void ContactInfo_Page::LogoutOkAction() {
    log("Logout Ok");
    kit::playTap();
    KeyValueStore& kv = UserDefault::getInstance();
    kv.setString(akeys::classname_data, "");
    kv.flush();
    m_backMenu->setEnabled(false);
    m_back->stopAllActions();
    m_back->runAction(Sequence::create(ScaleTo::create(0.1f, 0.8f), ScaleTo::create(0.1f, 1.0f),
                                       DelayTime::create(0.3f), CallFunc::create([this] { replaceSceneToLoginPage(); }),
                                       DelayTime::create(1.0f)));
}

void ContactInfo_Page::replaceSceneToLoginPage() { kit::replaceWith(Login_Page::createScene()); }
