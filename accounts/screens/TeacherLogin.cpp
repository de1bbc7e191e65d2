/*
 * Shows the pupils of a stored plist as a scrolling list of buttons and signs in the one that is
 * tapped. init builds the screen and the SyncChain, and LoadData fills the list. A tap goes
 * through onButtonClick and Send_Request to onHttpRequestCompleted, which stores the account and
 * starts the chain; the chain's hooks then choose the next scene. A button's tag is the pupil's
 * index in m_userNames, so names and buttons must keep the same order.
 */
#include "accounts/screens/TeacherLogin.h"

#include "core/protocol/login_reply.h"
#include "core/protocol/safe_names.h"
#include "core/protocol/server_config.h"
#include "accounts/screens/Login_Page.h"
#include "accounts/screens/screen_support.h"
#include "accounts/sync/account_keys.h"
#include "accounts/sync/key_writes.h"
#include "accounts/sync/sync_chain.h"
#include "accounts/sync/sync_flags.h"
#include "core/navigation/navigation.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "engine/base/log.h"
#include "engine/input/button.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item_image.h"
#include "engine/input/message_box.h"
#include "engine/input/scroll_view.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/store/user_default.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

#include <algorithm>

using namespace engine;
using accounts::LoginEndpoint;
using accounts::ReplyOutcome;

namespace {
constexpr char kFont[] = "GROBOLD.ttf";
constexpr char kSeparator[] = "||========================================||";
constexpr float kViewWidth = 755;
constexpr float kViewHeight = 525;
constexpr float kRow = 110;

// A list entry's value as text: numbers as their digits, anything else empty.
std::string textOf(const Value* v) {
    // Null is tested first because the other tests use the pointer. Maps and arrays have no single
    // text to show, so they count as empty too.
    if (!v || v->isMap() || v->isArray()) return "";
    return v->asString();
}
} // namespace

Scene* TeacherLogin::createScene() { return kit::sceneWith(TeacherLogin::create()); }

// Constructor and destructor are defined here because the header only declares SyncChain, and the
// unique_ptr needs the full type to delete it.
TeacherLogin::TeacherLogin() = default;
TeacherLogin::~TeacherLogin() = default;

// Needs m_sync, which init creates, so it must not be called on a layer whose init has not run.
const std::string& TeacherLogin::downloadPath() const { return m_sync->downloadPath(); }

bool TeacherLogin::init() {
    if (!Layer::init()) return false;
    const LayoutScale scale = LayoutScale::current();
    const float centre = Director::getInstance()->getWinSize().width / 2;
    // Takes a design height only: x is already the real middle of the window, while y is scaled,
    // so with sy = 2 a height of 384 becomes 768. All pictures share z 0, so the order of the
    // calls below decides which covers which.
    auto picture = [&](const char* file, float y) {
        Sprite* s = Sprite::create(file);
        s->setPosition({centre, scale.sy * y});
        s->setScaleX(scale.sx);
        s->setScaleY(scale.sy);
        addChild(s, 0);
    };
    picture("Parent_Login_BG.jpg", 384);
    picture("TopicSelection_Popup.png", 354);
    picture("MainSubTitle.png", 690);

    // The hooks capture nothing and so do not depend on this layer still existing. One shows the
    // stored class name and moves on to the subject menu; the last opens a fresh copy of this
    // screen, which reads the pupil list again.
    m_sync = std::make_unique<accounts::SyncChain>(
        this, accounts::kPupilListSync,
        accounts::SyncChain::Hooks{nullptr,
                                   [] {
                                       showMessageBox(
                                           UserDefault::getInstance().getString(akeys::classname_data), "Lumakine");
                                       kit::replaceWith(navigation::subjectMenu());
                                   },
                                   [] { kit::replaceWith(TeacherLogin::createScene()); }});
    schedule([this](float dt) { updateStat(dt); }, "updateStat");

    Label* title = Label::createWithTTF("Student List", kFont, 50);
    title->setPosition({centre, scale.sy * 690});
    title->setScaleX(scale.sx);
    title->setScaleY(scale.sy);
    addChild(title, 0);

    LoadData();

    m_back = MenuItemImage::create("Button_Next.png", "Button_Next2.png", [this](Ref*) { backAction(); });
    // The negative x scale mirrors the "next" picture, so it points the other way for going back.
    m_back->setScaleX(-scale.sx);
    m_back->setScaleY(scale.sy);
    m_backMenu = Menu::create(m_back);
    m_backMenu->setPosition(scale.at(60, 683));
    addChild(m_backMenu, 0);

    kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

// A refused name gives an empty array, so the screen still comes up, with an empty list and a
// working back button.
void TeacherLogin::LoadData() {
    const std::string listName = UserDefault::getInstance().getString(akeys::StudentNameList);
    const std::string path = FileUtils::getInstance().getWritablePath() + listName;
    // The list's name came from the server: it names a file only when it is bare.
    const ValueVector pupils = accounts::isAccountFileName(listName) ? readPlistArray(path) : ValueVector{};
    m_pupilCount = static_cast<int>(pupils.size());
    log("Total Student : %d", m_pupilCount);
    log("file : %s", path.c_str());
    // m_pupilCount keeps the full number while only the first kMaxPupils get a row: with 400
    // entries it is 400, 350 are shown and the log reports 50 left out.
    const int shown = std::min(m_pupilCount, kMaxPupils);
    if (m_pupilCount > shown) log("pupil list: %d pupils beyond the first %d are not shown", m_pupilCount - shown, shown);
    for (int i = 0; i < shown; ++i) {
        const Value& pupil = pupils[static_cast<size_t>(i)];
        // Both vectors get one entry for every row, even when the entry is no map. Skipping a bad
        // one would shift the later names away from their buttons' tags.
        m_userNames.push_back(pupil.isMap() ? textOf(pupil.find("User Name")) : "");
        m_fullNames.push_back(pupil.isMap() ? textOf(pupil.find("Full Name")) : "");
    }

    m_list = ScrollView::create();
    m_list->setContentSize({kViewWidth, kViewHeight});
    m_list->setPosition({512, 352});
    m_list->setAnchorPoint({0.5f, 0.5f});
    m_list->setDirection(ScrollView::Direction::VERTICAL);
    m_list->setBounceEnabled(true);
    m_list->setTouchEnabled(true);
    m_list->setInnerContainerSize({kViewWidth, kRow * static_cast<float>(shown)});
    m_list->setBackGroundColor({0, 255, 0});
    m_list->setScrollBarEnabled(true);
    m_list->setScrollBarOpacity(255);
    m_list->setScrollBarColor({255, 255, 255});
    m_list->setInertiaScrollEnabled(true);
    // Starts at the end of the list; autoScroll then glides up to the first pupil, beginning 0.6
    // seconds later.
    m_list->jumpToBottom();
    addChild(m_list, 0);

    // Rows are placed from the top down, and y grows upwards. Ten rows give 1100, so the first
    // sits at 1045 and the last at 55. Three rows need only 330, so the view height 525 is used
    // and the first sits at 470, still at the top edge.
    const float top = std::max(kViewHeight, kRow * static_cast<float>(shown));
    for (int i = 0; i < shown; ++i) {
        Button* button = Button::create("Subject_Box.png");
        button->setPosition({kViewWidth / 2, top - kRow / 2 - kRow * static_cast<float>(i)});
        m_list->addChild(button);
        button->setScaleY(0.5f);
        button->setEnabled(true);
        button->setTag(i);
        button->addTouchEventListener(
            [this](Ref* sender, Widget::TouchEventType type) { onButtonClick(sender, static_cast<int>(type)); });
        // Numbering starts at 1 but tags at 0: the row reading "3." carries tag 2.
        Label* label = Label::createWithTTF(format("%d. %s", i + 1, m_fullNames[static_cast<size_t>(i)].c_str()), kFont,
                                            35);
        label->setPosition({30, button->getContentSize().height / 2});
        label->setAnchorPoint({0, 0.5f});
        // Works against the button's own y scale of 0.5, which the label inherits: 0.5 * 1.5
        // leaves the text at 0.75 of its height instead of half.
        label->setScaleY(1.5f);
        label->setAlignment(TextHAlignment::LEFT, TextVAlignment::CENTER);
        button->addChild(label);
        m_buttons.push_back(button);
    }
    scheduleOnce([this](float) { autoScroll(); }, "autoScroll", 0.6f);
}

void TeacherLogin::autoScroll() { m_list->scrollToTop(1.0f, true); }

bool TeacherLogin::onTouchBegan(Touch* touch, Event*) {
    m_touchPoint = convertToNodeSpace(touch->getLocation());
    return true;
}

void TeacherLogin::onTouchMoved(Touch* touch, Event*) { m_touchPoint = convertToNodeSpace(touch->getLocation()); }

void TeacherLogin::onTouchEnded(Touch* touch, Event*) { m_touchPoint = convertToNodeSpace(touch->getLocation()); }

void TeacherLogin::onButtonClick(Ref* sender, int type) {
    // Acts only on the finger's release over the button, so press, move and cancel events send no
    // request.
    if (type != static_cast<int>(Widget::TouchEventType::ENDED)) return;
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    m_selected = button->getTag();
    kit::playOnce("otherbutton.ogg");
    log("Button clicked ENDED");
    log("%s", kSeparator);
    // Touch goes off before the request is sent; the no-connection branch of
    // onHttpRequestCompleted turns it on again so that another pupil can be tapped.
    accounts::touchOff();
    Send_Request();
    log("%s", kSeparator);
}

void TeacherLogin::Send_Request() {
    // An index outside the list sends an empty name instead of reading past the vector. m_selected
    // starts at 0, so a call without a tap means the first pupil.
    const bool known = m_selected >= 0 && m_selected < static_cast<int>(m_userNames.size());
    const std::string pupil = known ? m_userNames[static_cast<size_t>(m_selected)] : std::string();
    const accounts::ServerConfig config = accounts::loadServerConfig();
    accounts::sendAccountRequest(this, accounts::AccountServer::studentLogin(config, pupil),
                                 [this](long status, const std::string& body) { onHttpRequestCompleted(status, body); });
}

void TeacherLogin::onHttpRequestCompleted(long status, const std::string& body) {
    printOut(format("\n\n\n Stars %li\n\n\n", status));
    const accounts::LoginJudgement j = accounts::judgeLoginReply(LoginEndpoint::StudentLogin, status, body);
    if (j.outcome == ReplyOutcome::NoConnection) {
        accounts::showBox(accounts::kNetworkError);
        accounts::touchOn();
        return;
    }
    // Nothing is stored and no download starts unless the sign-in was accepted.
    if (!accounts::signInAccepted(j, status, "pupil sign-in")) return;
    KeyValueStore& kv = UserDefault::getInstance();
    accounts::keepSignIn(kv, LoginEndpoint::StudentLogin, j.reply);
    m_sync->startAccountFile(accounts::AccountFileKind::Syllabus);
}

void TeacherLogin::backAction() {
    accounts::touchOff();
    KeyValueStore& kv = UserDefault::getInstance();
    kv.setString(akeys::classname_data, "");
    kv.flush();
    // The screen changes a second later; disabling the menu keeps further taps from starting this
    // again meanwhile.
    m_backMenu->setEnabled(false);
    scheduleOnce([this](float) { gotoLoginScreen(); }, "gotoLoginScreen", 1.0f);
}

void TeacherLogin::gotoLoginScreen() { kit::replaceWith(Login_Page::createScene()); }

// Runs on a schedule from init until islogincomplete is seen set, then removes itself.
void TeacherLogin::updateStat(float) {
    if (islogincomplete) unschedule("updateStat");
}
