/*
 * Builds a popup that takes a password, has the server check it and acts on the judged reply. init
 * reads the installed version and lays out the controls; the field's event fills m_typedPassword,
 * ok_method checks it and calls Send_Request, and the answer arrives in onHttpRequestCompleted.
 * The OK button's enabled flag and its running animation together hold back a second request, so a
 * branch that lets the user try again has to enable the button.
 */
#include "accounts/screens/Parent_Password.h"

#include "core/protocol/login_reply.h"
#include "core/protocol/server_config.h"
#include "accounts/screens/Out_Of_Date.h"
#include "accounts/screens/screen_support.h"
#include "accounts/sync/account_keys.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item_image.h"
#include "engine/input/message_box.h"
#include "engine/input/text_field.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/store/user_default.h"
#include "engine/services/value/text_convert.h"
#include "core/screen/scenes.h"
#include "core/screen/voices.h"

using namespace engine;
using accounts::ReplyOutcome;

namespace {
// Parking spots far beyond the 1024 by 768 design area. They differ, so the layer's position also
// shows whether the popup was closed by its button or finished by an accepted password.
constexpr Vec2 kClosedAt{1000000, 1000000};
constexpr Vec2 kDoneAt{10000, 10000};
} // namespace

Scene* Parent_Password::createScene() { return kit::sceneWith(Parent_Password::create()); }

Parent_Password::~Parent_Password() = default;

bool Parent_Password::init() {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    // Factors from the 1024 by 768 design to the real window. A 2048 by 1536 window gives 2 and 2,
    // which puts the close button, designed at (820, 570), at (1640, 1140).
    m_xFactor = win.width / 1024;
    m_yFactor = win.height / 768;

    m_versionText = accounts::askInstalledVersion(App_Activity_Class_Name2);
    m_deviceVersion = static_cast<float>(leadingDecimal(m_versionText));
    KeyValueStore& kv = UserDefault::getInstance();
    kv.setFloat(akeys::DeviceVersionCode, m_deviceVersion);
    kv.flush();
    log("End getversion Code");

    const LayoutScale scale = LayoutScale::current();
    // Each button gets a menu of its own at (0, 0), so the item's position counts from the layer's
    // origin. The same picture serves as normal and pressed image.
    auto button = [&](const char* file, Vec2 design, int z, MenuItem::Callback cb) {
        MenuItemImage* item = MenuItemImage::create(file, file, std::move(cb));
        item->setPosition({design.x * m_xFactor, design.y * m_yFactor});
        item->setScaleX(m_xFactor);
        item->setScaleY(m_yFactor);
        Menu* menu = Menu::create(item);
        menu->setPosition({0, 0});
        addChild(menu, z);
        return item;
    };
    // The backdrop takes every tap meant for the menu underneath.
    m_backdrop = button("Transparent_Bg.png", {512, 384}, 0, [](Ref*) {});
    m_close = button("P_Close.png", {820, 570}, 100, [this](Ref*) { close_method(); });
    m_ok = button("P_Ok.png", {512, 230}, 100, [this](Ref*) { ok_method(); });
    // Shares z 0 with the backdrop but is added after it, so it is drawn over the backdrop and
    // below the buttons and the field at z 100.
    m_popup = Sprite::create("P_Popup.png");
    m_popup->setPosition(scale.at(512, 384));
    addChild(m_popup, 0);

    m_field = TextField::create("Enter Password", "BD_Cartoon_Shout.ttf", 25);
    m_field->setPosition(scale.at(625, 375));
    m_field->setMaxLengthEnabled(true);
    m_field->setMaxLength(12);
    m_field->setPasswordEnabled(true);
    m_field->setPasswordStyleText("*");
    m_field->setTextHorizontalAlignment(TextHAlignment::LEFT);
    m_field->setPlaceHolderColor({255, 255, 255, 255});
    m_field->setTextColor({255, 255, 255, 255});
    m_field->addEventListener([this](Ref* s, TextField::EventType t) { passwordFieldEvent(s, static_cast<int>(t)); });
    addChild(m_field, 100);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [](Touch*, Event*) {};
    listener->onTouchEnded = [](Touch*, Event*) {};
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);
    accounts::touchOn();
    return true;
}

bool Parent_Password::onTouchBegan(Touch*, Event*) { return true; }

void Parent_Password::passwordFieldEvent(Ref*, int type) {
    // The text is copied only when the keyboard lets go of the field. Until then m_typedPassword
    // holds the previous entry, or nothing.
    if (type == static_cast<int>(TextField::EventType::DETACH_WITH_IME)) m_typedPassword = m_field->getString();
}

// Stops the animation before setting the scale, since a running ScaleTo would overwrite it. With
// no action left, the guard in ok_method lets the next tap through.
void Parent_Password::okAtRest() {
    const LayoutScale scale = LayoutScale::current();
    m_ok->stopAllActions();
    m_ok->setScaleX(scale.sx);
    m_ok->setScaleY(scale.sy);
}

void Parent_Password::ok_method() {
    kit::playTap();
    if (m_typedPassword.empty()) {
        showMessageBox("Please Enter Username and password", "Invalid Username and password!");
        m_ok->setEnabled(true);
        return;
    }
    // The press animation lasts 0.2 + 0.6 + 0.2 = 1 second, and a tap within that time sends
    // nothing, even if a quick reply has already enabled the button.
    if (m_ok->getNumberOfRunningActions() > 0) return;
    // Stays disabled while the request is under way; the failure branches of
    // onHttpRequestCompleted enable it again.
    m_ok->setEnabled(false);
    const LayoutScale scale = LayoutScale::current();
    m_ok->runAction(Sequence::create(ScaleTo::create(0.2f, 0.9f * scale.sx, 0.9f * scale.sy),
                                     ScaleTo::create(0.6f, scale.sx, scale.sy), DelayTime::create(0.2f)));
    Send_Request();
}

void Parent_Password::close_method() {
    kit::playTap();
    setPosition(kClosedAt);
    okAtRest();
}

void Parent_Password::Send_Request() {
    const std::string userId = UserDefault::getInstance().getString(akeys::UserId);
    const accounts::ServerConfig config = accounts::loadServerConfig();
    accounts::sendAccountRequest(this, accounts::AccountServer::checkParentPassword(config, userId, m_typedPassword),
                                 [this](long status, const std::string& body) { onHttpRequestCompleted(status, body); });
}

void Parent_Password::onHttpRequestCompleted(long status, const std::string& body) {
    printOut(format("\n\n\n Fs %li", status));
    const accounts::LoginJudgement j =
        accounts::judgeLoginReply(accounts::LoginEndpoint::ParentPassword, status, body);
    // Handled before anything is stored, so a lost connection leaves the known target version as
    // it was.
    if (j.outcome == ReplyOutcome::NoConnection) {
        accounts::showBox(accounts::kNetworkError);
        okAtRest();
        m_ok->setEnabled(true);
        return;
    }
    KeyValueStore& kv = UserDefault::getInstance();
    // Stored before the outcome is looked at, so a reply that is then turned down can still update
    // the target version. Without one, m_targetVersion keeps its last value, at first 0.
    if (j.targetVersion) {
        m_targetVersion = *j.targetVersion;
        kv.setFloat(akeys::TargetVersionCode, m_targetVersion);
        kv.flush();
    }
    printOut("Get data: ");
    printOut(format("\n\n\n Stars %li", status));
    // This outcome is only logged; unlike the other failures it shows no box.
    if (j.outcome == ReplyOutcome::NotOk) {
        printOut(accounts::kFailedLine);
        m_ok->setEnabled(true);
        okAtRest();
        return;
    }
    printOut("Succeeded");
    if (j.outcome != ReplyOutcome::Accepted) {
        if (j.outcome == ReplyOutcome::Unusable) log("parent password reply unusable: %s", j.problem);
        accounts::showBox(j.outcome == ReplyOutcome::Refused ? accounts::kLoginRefused : accounts::kUnusableReply);
        m_ok->setEnabled(true);
        return;
    }
    log("Target Version Code : %f", static_cast<double>(m_targetVersion));
    log("Device Version Code : %f", static_cast<double>(m_deviceVersion));
    // Checked before the allowance is renewed, so an outdated app gets no new play time. Device
    // 1.5 against target 1.6 opens the update screen; equal versions go on, and so does a target
    // still at 0.
    if (m_deviceVersion < m_targetVersion) {
        kit::replaceWith(Out_Of_Date::createScene());
        return;
    }
    parent_Timer = accounts::remainTimeLimitOf(kv.getString(akeys::TimeLimit));
    kv.setInt(akeys::RemainTimeLimit, parent_Timer);
    kv.flush();  // the renewed allowance must survive a restart
    accounts::showBox(accounts::kLoginAccepted);
    setPosition(kDoneAt);
}

// Writes the "data" text only when the body parses and the reply is still valid after the read;
// status -1 leaves the store untouched.
void Parent_Password::onHttpVersionRequestCompleted(long status, const std::string& body) {
    if (status == -1) return;
    const auto reply = JsonReply::parse(body);
    if (!reply.exists()) return;
    const std::string data = reply.getString("data");
    if (!reply.isValid()) return;
    KeyValueStore& kv = UserDefault::getInstance();
    kv.setString(akeys::TargetVersionCode, data);
    kv.flush();
}

void Parent_Password::menuCloseCallback(Ref*) {
    Director::getInstance()->end();
}
