// The subject menu's top bar and ways out: the play-time clock, the greeting,
// the pupil's picture, achievements, logout with its confirmation, back key.

#include "core/protocol/account_files.h"

#include "core/navigation/navigation.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "core/state/persistent_keys.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_keyboard.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item_image.h"
#include "engine/render/draw_node.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/host/host_activity.h"
#include "engine/services/store/user_default.h"
#include "menus/MainLevelScreen.h"
#include "core/syllabus/menu_files.h"

using namespace engine;

namespace {

constexpr Color3B kGreenText{50, 113, 9};
// Height shared by all panels of the bar. The revision banner and the back button are placed at
// the same height in init, written there as plain numbers.
constexpr float kBarY = 683;
constexpr char kCommonProfilePic[] = "CommonProfilePic.png";

// A panel anchored at its left edge, parked left of the screen.
Sprite* makePanel(const std::string& file, float parkedX) {
    const LayoutScale scale = LayoutScale::current();
    Sprite* panel = Sprite::create(file);
    panel->setAnchorPoint({0, 0.5f});
    panel->setPosition(scale.at(parkedX, kBarY));
    panel->setScale(scale.sx, scale.sy);
    return panel;
}

// Waits a second, then moves through `stops` half a second each.
void slideIn(Node* panel, const std::vector<float>& stops) {
    const LayoutScale scale = LayoutScale::current();
    // The steps run one after another, so a panel with the stops {-255, -15} comes to rest after 1
    // + 0.5 + 0.5 = 2 seconds.
    std::vector<FiniteTimeAction*> steps{DelayTime::create(1.0f)};
    for (float x : stops) steps.push_back(MoveTo::create(0.5f, scale.at(x, kBarY)));
    panel->runAction(Sequence::create(steps));
}

// Gives one item a menu of its own, so that it can be placed in its parent's coordinates and
// switched off alone, as LogoutOkAction does with its two buttons.
Menu* menuOn(Node* parent, MenuItemImage* item, Vec2 position) {
    Menu* menu = Menu::create(item);
    menu->setPosition(position);
    parent->addChild(menu);
    return menu;
}

} // namespace

// Minutes are not turned into hours: 125 seconds give "02 : 05" and 3725 give "62 : 05".
std::string MainLevelScreen::clockText(int seconds) { return format("%02i : %02i", seconds / 60, seconds % 60); }

// Builds the four panels left of the screen, each with its contents already on it, so that moving
// the panel carries everything along. The pupil's picture and its frame do not slide; they stand
// in place from the start.
void MainLevelScreen::buildTopBar() {
    const LayoutScale scale = LayoutScale::current();
    KeyValueStore& store = UserDefault::getInstance();

    timePanel = makePanel("Panel_Time.png", -320);
    // Unlike the other panels this one is held by its middle, so its stops below are places of its
    // centre, not of its left edge.
    timePanel->setAnchorPoint({0.5f, 0.5f});
    clockLabel = Label::createWithTTF(clockText(parent_Timer), "BD_Cartoon_Shout.ttf", 25, {}, TextHAlignment::LEFT,
                                      TextVAlignment::CENTER);
    clockLabel->setAnchorPoint({0, 0.5f});
    clockLabel->setPosition({190, timePanel->getContentSize().height / 2});
    clockLabel->setColor(kGreenText);
    timePanel->addChild(clockLabel);
    addChild(timePanel);

    namePanel = makePanel("Panel_Name.png", -360);
    nameLabel = Label::createWithBMFont("mainFont.fnt", format("Hi, %s", store.getString(keys::studentNameKey).c_str()),
                                        TextHAlignment::LEFT);
    nameLabel->setFontSize(22);
    nameLabel->setAnchorPoint({0, 0.5f});
    nameLabel->setAlignment(TextHAlignment::LEFT, TextVAlignment::CENTER);
    nameLabel->setPosition({70, namePanel->getContentSize().height / 2});
    nameLabel->setColor(kGreenText);
    namePanel->addChild(nameLabel);
    addChild(namePanel);

    buttonPanel = makePanel("Panel_Button.png", -440);
    // The two buttons sit on the panel and are placed by shares of its size, at about 60 and 82
    // percent of its width. They take over the panel's scale, so their places are not scaled
    // again.
    const Size bp = buttonPanel->getContentSize();
    achievementItem = MenuItemImage::create("Button_Achivement.png", "Button_Achivement2.png",
                                            [this](Ref*) { achivementAction(); });
    // achivementAction shrinks the item to 0.65 and returns it to this value; the numbers have to
    // change together. The same goes for the logout item and logoutAction.
    achievementItem->setScale(0.7f);
    achievementMenu = menuOn(buttonPanel, achievementItem, {bp.width / 1.66f, bp.height / 2});
    logoutItem = MenuItemImage::create("Button_Logout.png", "Button_Logout2.png", [this](Ref*) { logoutAction(); });
    logoutItem->setScale(0.7f);
    logoutMenu = menuOn(buttonPanel, logoutItem, {bp.width / 1.22f, bp.height / 2});
    addChild(buttonPanel);

    logoPanel = makePanel("Panel_Logo.png", -200);
    logoSprite = Sprite::create("Logo1.png");
    logoSprite->setPosition({logoPanel->getContentSize().width / 2.2f, logoPanel->getContentSize().height / 2});
    logoPanel->addChild(logoSprite);
    addChild(logoPanel);

    // The pupil's own picture when it was downloaded, else the common one.
    std::string picture = kCommonProfilePic;
    if (auto own = accounts::profilePicFileName(store.getString(keys::UserId)); own && pictureExists(*own))
        picture = *own;
    profilePicture = Sprite::create(picture);
    // Anchored at the middle of its foot, the picture stands on the lower edge of the innermost
    // frame line, whatever its height.
    profilePicture->setAnchorPoint({0.5f, 0});
    const Vec2 at = scale.at(941, 607);
    profilePicture->setPosition(at);
    log("student Pic Scale --> %f", static_cast<double>(rescaleImage(profilePicture, 80, 130)));
    const float fit = rescaleImage(profilePicture, 70, 150);
    profilePicture->setScale(fit * scale.sx, fit * scale.sy);
    addChild(profilePicture, 2);
    profileFrame = DrawNode::create();
    profileFrame->setLineWidth(2);
    // Five outlines, each one unit further out on every side, make up a thick border: the first
    // measures 100 by 150, the last 108 by 158.
    for (int i = 0; i < 5; ++i) {
        const float f = static_cast<float>(i);
        profileFrame->drawRect({at.x - 50 - f, at.y - f}, {at.x + 50 + f, at.y + 150 + f}, {0.2f, 0.45f, 0.04f, 1.0f});
    }
    addChild(profileFrame);

    // The bar slides in outside revision mode; there the back button takes its place.
    if (!isRevision) {
        // The last number of each list is the place where the panel rests. The logo arrives first,
        // after 1.5 seconds, and the clock with its four stops last, after 3 seconds.
        slideIn(logoPanel, {0});
        slideIn(buttonPanel, {-255, -15});
        slideIn(namePanel, {-255, 60, 370});
        slideIn(timePanel, {-230, 20, 540, 710});
    }
}

// The confirmation is built once and waits above the screen. logoutAction brings it down and
// logoutCancelAction sends it back up, both by moving this one menu, which carries the popup and
// the two buttons.
void MainLevelScreen::buildLogoutConfirmation() {
    const LayoutScale scale = LayoutScale::current();
    // The curtain is a menu item itself; a tap on it ends in logoutViewAction, which only writes
    // to the log.
    logoutCurtain = MenuItemImage::create("Transparent_Bg.png", "Transparent_Bg.png", [this](Ref*) { logoutViewAction(); });
    logoutCurtain->setScale(scale.sx, scale.sy);
    logoutCurtainMenu = Menu::create(logoutCurtain);
    logoutCurtainMenu->setPosition(scale.at(512, 1200));
    addChild(logoutCurtainMenu, 1000);

    // Everything on the curtain is placed relative to its centre (512, 384).
    logoutPopup = Sprite::create("Logout_Popup.png");
    logoutPopup->setScale(scale.sx, scale.sy);
    logoutCurtainMenu->addChild(logoutPopup);
    logoutDoneItem = MenuItemImage::create("Logout_Done.png", "Logout_Done.png", [this](Ref*) { LogoutOkAction(); });
    logoutDoneItem->setScale(scale.sx, scale.sy);
    // The offset is (-142, -154), so Done stands at (370, 230) once the curtain rests at (512,
    // 384).
    logoutDoneMenu = menuOn(logoutCurtainMenu, logoutDoneItem, scale.at(370 - 512, 230 - 384));
    logoutCancelItem =
        MenuItemImage::create("Logout_Cancel.png", "Logout_Cancel.png", [this](Ref*) { logoutCancelAction(); });
    logoutCancelItem->setScale(scale.sx, scale.sy);
    logoutCancelMenu = menuOn(logoutCurtainMenu, logoutCancelItem, scale.at(650 - 512, 230 - 384));
}

// The one-second tick of the clock also serves as the regular check for a password popup that has
// been closed.
void MainLevelScreen::updatetime() {
    if (clockLabel) clockLabel->setString(clockText(parent_Timer));
    removeClosedPopup();
}

void MainLevelScreen::achivementAction() {
    Tap_Sound();
    if (parentPasswordGate()) {
        Tap_Sound();
        return;
    }
    if (m_leaving) return;
    // Set before the button's animation, so that another tap during the 0.7 seconds until the
    // scene changes cannot start a second one.
    m_leaving = true;
    // init sets this back to false whenever the menu is built again.
    isforAchivement = true;
    achievementItem->runAction(Sequence::create(ScaleTo::create(0.1f, 0.65f), ScaleTo::create(0.1f, 0.7f),
                                                DelayTime::create(0.5f),
                                                CallFunc::create([this] { replaceSceneToAchivementScreen(); })));
}

void MainLevelScreen::logoutAction() {
    Tap_Sound();
    if (parentPasswordGate() || m_leaving) return;
    const LayoutScale scale = LayoutScale::current();
    logoutItem->runAction(Sequence::create(ScaleTo::create(0.1f, 0.65f), ScaleTo::create(0.1f, 0.7f)));
    // m_leaving stays false here, because Cancel must bring back a menu that still works.
    logoutCurtainMenu->runAction(MoveTo::create(0.1f, scale.at(512, 384)));
}

void MainLevelScreen::LogoutOkAction() {
    log("Logout Ok");
    // A running action serves as the lock. It is either this button's own press, started below, or
    // the wait that logoutCancelAction puts on it.
    if (logoutDoneItem->getNumberOfRunningActions() != 0) return;
    Tap_Sound();
    // Only the class name goes: the next start opens the login form.
    KeyValueStore& store = UserDefault::getInstance();
    // The user type is left alone, because replaceSceneToLoginPage still reads it to choose the
    // login page.
    store.setString(keys::classname_data, "");
    store.flush();
    // From here on the logout is settled; Cancel must not send the confirmation away while the
    // scene is about to change.
    logoutDoneMenu->setEnabled(false);
    logoutCancelMenu->setEnabled(false);
    logoutDoneItem->stopAllActions();
    const float sx = logoutDoneItem->getScaleX(), sy = logoutDoneItem->getScaleY();
    // The login page is opened after half a second. The second of waiting behind it keeps the
    // action count above zero, so the test at the top still holds off further taps.
    logoutDoneItem->runAction(Sequence::create(ScaleTo::create(0.1f, 0.8f * sx, 0.8f * sy), ScaleTo::create(0.1f, sx, sy),
                                               DelayTime::create(0.3f),
                                               CallFunc::create([this] { replaceSceneToLoginPage(); }),
                                               DelayTime::create(1.0f)));
}

void MainLevelScreen::logoutCancelAction() {
    log("Logout Cancel");
    if (logoutCancelItem->getNumberOfRunningActions() != 0) return;
    Tap_Sound();
    const LayoutScale scale = LayoutScale::current();
    // Done stays deaf while the confirmation leaves.
    logoutDoneItem->runAction(DelayTime::create(2.0f));
    const float sx = logoutCancelItem->getScaleX(), sy = logoutCancelItem->getScaleY();
    // Lasts 1.2 seconds, longer than the one second the curtain needs to leave, so a second Cancel
    // cannot start another move on the way up.
    logoutCancelItem->runAction(Sequence::create(ScaleTo::create(0.1f, 0.8f * sx, 0.8f * sy),
                                                 ScaleTo::create(0.1f, sx, sy), DelayTime::create(1.0f)));
    logoutCurtainMenu->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(0.5f, scale.at(512, 1200))));
}

void MainLevelScreen::logoutViewAction() { log("logout View Action"); }

void MainLevelScreen::replaceSceneToLoginPage() {
    const bool teacher = UserDefault::getInstance().getString(keys::userType) == "teacher";
    Director::getInstance()->replaceScene(teacher ? navigation::teacherLogin() : navigation::loginForm());
}

void MainLevelScreen::replaceSceneToAchivementScreen() {
    Director::getInstance()->replaceScene(navigation::achievementSubjects());
}

void MainLevelScreen::gotoTeacherLogin() { Director::getInstance()->replaceScene(navigation::teacherLogin()); }

// Reached because init turns the keyboard on. The menu itself stays as it is; whether the app ends
// is left to the host.
void MainLevelScreen::onKeyReleased(int keyCode) {
    if (keyCode != kKeyCodeBack) return;
    // The host shows its exit dialog; a host without the method does nothing.
    HostActivity::current().callVoid({AppActivityClassName, "popup1", HostActivity::kVoidSignature, std::nullopt});
}
