#include "accounts/screens/Login_Page.h"

#include "core/protocol/login_reply.h"
#include "core/protocol/server_config.h"
#include "accounts/screens/ContactInfo_Page.h"
#include "accounts/screens/Out_Of_Date.h"
#include "accounts/screens/TeacherLogin.h"
#include "accounts/screens/screen_support.h"
#include "accounts/sync/account_keys.h"
#include "accounts/sync/key_writes.h"
#include "accounts/sync/sync_chain.h"
#include "accounts/sync/sync_flags.h"
#include "accounts/sync/sync_route.h"
#include "core/navigation/navigation.h"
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
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/store/credential_store.h"
#include "engine/services/store/user_default.h"
#include "engine/services/value/text_convert.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

using namespace engine;
using accounts::LoginEndpoint;
using accounts::ReplyOutcome;

namespace {

constexpr char kFont[] = "BD_Cartoon_Shout.ttf";
constexpr float kCheckDelay = 0.1f;
constexpr float kRaisedBy = 120;  // design units, while the password keyboard is open

KeyValueStore& store() { return UserDefault::getInstance(); }

} // namespace

engine::Scene* Login_Page::createScene() { return kit::sceneWith(Login_Page::create()); }

Login_Page::Login_Page() = default;
Login_Page::~Login_Page() = default;

bool Login_Page::init() {
    if (!Layer::init()) return false;
    accounts::registerSyncFlagsReset();
    // A refused base address is said once, here; requests then fail as without a connection.
    accounts::reportServerConfig(accounts::loadServerConfig());

    m_versionText = accounts::askInstalledVersion(App_Activity_Class_Name);
    m_deviceVersion = static_cast<float>(leadingDecimal(m_versionText));
    store().setFloat(akeys::DeviceVersionCode, m_deviceVersion);
    store().flush();
    log("End getversion Code");

    const LayoutScale scale = LayoutScale::current();
    const Size win = Director::getInstance()->getWinSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    auto scaled = [&](Node* node, Vec2 at) { accounts::addScaled(this, node, at, scale); };
    m_background = Sprite::create("Parent_Login_BG.jpg");
    scaled(m_background, centre);
    m_panel = Sprite::create("Login_Popup.png");
    scaled(m_panel, centre);
    m_rememberBox = Sprite::create("RememberPasswordBg.png");
    scaled(m_rememberBox, scale.at(502, 275));
    m_tick = Sprite::create("RememberPassword.png");
    scaled(m_tick, scale.at(502, 275));
    m_tick->setVisible(false);
    m_loginButton = MenuItemImage::create("Login_Button.png", "Login_Button.png", [this](Ref*) { LoginAction(); });
    m_loginButton->setScaleX(scale.sx);
    m_loginButton->setScaleY(scale.sy);
    m_loginButton->setPosition({win.width / 2, scale.sy * 200});
    m_loginMenu = Menu::create(m_loginButton);
    m_loginMenu->setPosition({0, 0});
    addChild(m_loginMenu, 0);

    // The password comes from the credential store; one left in the plain store by
    // an earlier install moves there first. Without "Remember Password" it goes.
    KeyValueStore& kv = store();
    CredentialStore& secrets = CredentialStore::getInstance();
    const std::string rememberedPassword = secrets.readMigrating(akeys::UserPassword, kv);
    if (kv.getBool(akeys::SetUserPassword)) {
        m_typedPassword = rememberedPassword;
        m_tick->setVisible(true);
    } else if (secrets.contains(akeys::UserPassword)) {
        secrets.remove(akeys::UserPassword);  // signed out, and not to be remembered
    }

    Label* remember = Label::createWithTTF("Remember Password", kFont, 15);
    remember->setTextColor({255, 255, 255, 255});
    remember->setPosition(scale.at(631, 269));
    addChild(remember, 100);
    m_rememberLabel = remember;

    auto field = [&](const char* placeholder, int maxLength, Vec2 at) {
        TextField* f = TextField::create(placeholder, kFont, 25);
        f->setMaxLengthEnabled(true);
        f->setMaxLength(maxLength);
        f->setTextHorizontalAlignment(TextHAlignment::LEFT);
        f->setTextColor({255, 255, 255, 255});
        f->setPlaceHolderColor({255, 255, 255, 255});
        f->setPosition(at);
        addChild(f, 100);
        return f;
    };
    m_userField = field("Enter Username", 10, scale.at(625, 420));
    m_passwordField = field("Enter Password", 12, scale.at(625, 315));
    m_passwordField->setPasswordEnabled(true);
    m_passwordField->setPasswordStyleText("*");
    m_userField->addEventListener([this](Ref* s, TextField::EventType t) { textFieldEvent(s, static_cast<int>(t)); });
    m_passwordField->addEventListener(
        [this](Ref* s, TextField::EventType t) { passwordFieldEvent(s, static_cast<int>(t)); });

    m_rememberedUserName = kv.getString(akeys::UserIDname);
    m_userField->setString(m_rememberedUserName);
    if (m_tick->isVisible()) m_passwordField->setString(m_typedPassword);

    m_sync = std::make_unique<accounts::SyncChain>(
        this, accounts::kLoginFormSync,
        accounts::SyncChain::Hooks{
            [this] {
                if (!m_rememberedUserName.empty()) m_userField->setString(m_rememberedUserName);
            },
            [this] { Open_Level(0); }, [] { kit::replaceWith(Login_Page::createScene()); }});
    schedule([this](float dt) { updateStat(dt); }, "updateStat");

    kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

bool Login_Page::rememberTicked() const { return m_tick && m_tick->isVisible(); }

const std::string& Login_Page::downloadPath() const { return m_sync->downloadPath(); }

bool Login_Page::onTouchBegan(Touch* touch, Event*) {
    m_touchPoint = convertToNodeSpace(touch->getLocation());
    return true;
}

void Login_Page::onTouchMoved(Touch* touch, Event*) { m_touchPoint = convertToNodeSpace(touch->getLocation()); }

void Login_Page::onTouchEnded(Touch* touch, Event*) {
    m_touchPoint = convertToNodeSpace(touch->getLocation());
    if (m_tick->getBoundingBox().containsPoint(m_touchPoint)) m_tick->setVisible(!m_tick->isVisible());
}

void Login_Page::textFieldEvent(Ref*, int type) {
    if (type != static_cast<int>(TextField::EventType::DETACH_WITH_IME)) return;
    m_typedUserName = m_userField->getString();
    m_rememberedUserName = m_typedUserName;
}

void Login_Page::passwordFieldEvent(Ref*, int type) {
    const float raised = LayoutScale::current().sy * kRaisedBy;
    // The form rises over the keyboard; the background moves down as much, so it stays
    // where it is and fills the window below the form.
    const Size win = Director::getInstance()->getWinSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    if (type == static_cast<int>(TextField::EventType::ATTACH_WITH_IME)) {
        stopAllActions();
        runAction(MoveTo::create(0.1f, {0, raised}));
        m_background->stopAllActions();
        m_background->runAction(MoveTo::create(0.1f, {centre.x, centre.y - raised}));
    } else if (type == static_cast<int>(TextField::EventType::DETACH_WITH_IME)) {
        m_typedPassword = m_passwordField->getString();
        stopAllActions();
        runAction(MoveTo::create(0.1f, {0, 0}));
        m_background->stopAllActions();
        m_background->runAction(MoveTo::create(0.1f, centre));
    }
}

void Login_Page::LoginAction() {
    kit::playTap();
    m_loginButton->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1.0f)));
    kit::playOnce("Tool_Sound.ogg");
    accounts::touchOff();
    scheduleOnce([this](float) { checkIsLogin(); }, "checkIsLogin", kCheckDelay);
}

void Login_Page::checkIsLogin() {
    m_typedUserName = m_rememberedUserName;
    if (m_typedUserName.empty() || m_typedPassword.empty()) {
        showMessageBox("Plaese Enter Username and password", "Invalid Username and password!");
        accounts::touchOn();
        return;
    }
    Send_Request();
}

void Login_Page::Send_Request() {
    const accounts::ServerConfig config = accounts::loadServerConfig();
    accounts::sendAccountRequest(this, accounts::AccountServer::login(config, m_typedUserName, m_typedPassword),
                                 [this](long status, const std::string& body) { onHttpRequestCompleted(status, body); });
}

void Login_Page::onHttpRequestCompleted(long status, const std::string& body) {
    accounts::logReplyStatus(status);
    const accounts::LoginJudgement j = accounts::judgeLoginReply(LoginEndpoint::Login, status, body);
    if (j.outcome == ReplyOutcome::NoConnection) {
        accounts::showBox(accounts::kNetworkError);
        accounts::touchOn();
        return;
    }
    if (j.targetVersion) {
        m_targetVersion = *j.targetVersion;
        store().setFloat(akeys::TargetVersionCode, m_targetVersion);
        store().flush();
    }
    if (!accounts::signInAccepted(j, status, "login")) return;
    accounts::showBox(accounts::kLoginAccepted);

    KeyValueStore& kv = store();
    kv.setString(akeys::UserIDname, m_typedUserName);
    kv.flush();
    if (!CredentialStore::getInstance().store(akeys::UserPassword, m_typedPassword))
        log("the password could not be kept in the credential store");
    kv.deleteKey(akeys::UserPassword);  // never in the plain store
    kv.flush();
    kv.setBool(akeys::SetUserPassword, m_tick->isVisible());
    kv.flush();

    accounts::keepSignIn(kv, LoginEndpoint::Login, j.reply);

    if (!m_rememberedUserName.empty()) m_userField->setString(m_rememberedUserName);
    const bool teacher = kv.getString(akeys::userType) == "teacher";
    m_sync->startAccountFile(accounts::accountFileKind(teacher));
}

void Login_Page::Open_Level(float) {
    log("Target Version Code : %f", static_cast<double>(m_targetVersion));
    log("Device Version Code : %f", static_cast<double>(m_deviceVersion));
    KeyValueStore& kv = store();
    const accounts::SyncRoute route = accounts::loginFormRoute(m_deviceVersion, m_targetVersion,
                                                               kv.getString(akeys::userType),
                                                               kv.getString(akeys::firstlogin));
    if (route == accounts::SyncRoute::OutOfDate) {
        kit::replaceWith(Out_Of_Date::createScene());
        return;
    }
    showMessageBox(kv.getString(akeys::classname_data), "Lumakine");
    switch (route) {
    case accounts::SyncRoute::PupilList:
        kv.setString(akeys::classname_data, "");
        kv.flush();
        kit::replaceWith(TeacherLogin::createScene());
        break;
    case accounts::SyncRoute::ContactForm: kit::replaceWith(ContactInfo_Page::createScene()); break;
    default: kit::replaceWith(navigation::subjectMenu()); break;
    }
}

void Login_Page::updateStat(float) {
    if (iscomplete) unschedule("updateStat");
}

void Login_Page::Tap_Sound() { kit::playTap(); }
void Login_Page::Touch_Disable() { accounts::touchOff(); }
void Login_Page::Touch_Enable() { accounts::touchOn(); }
void Login_Page::Entry_Sound() { kit::playOnce(""); }
void Login_Page::Start_Vocal() { kit::playOnce(""); }
