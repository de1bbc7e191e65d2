/*
 * Lays out the certificate, keeps it on its fly-in path, and carries out Done, the back key and
 * Share. init() builds the sprites first, then readGrade() fills in the grade and `allPlayed`, and
 * only then are the incomplete-set exit and the achievement path decided. During the fly-in a
 * timer calls moveCertificate(), which copies the position of a hidden dot on a turning line. Done
 * and the back key both end in homeAction(). Share runs in two stages, shareAction() and a delayed
 * shareCall(), with input switched off in between through the shared event dispatcher.
 */
#include "core/certificate/AchivementScreen.h"

#include "core/certificate/certificate_grade.h"
#include "core/navigation/navigation.h"
#include "core/progress/PlayedWorksheetData.h"
#include "core/state/globals.h"
#include "core/state/host_class_path.h"
#include "core/state/persistent_keys.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_keyboard.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item_image.h"
#include "engine/input/message_box.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/host/host_activity.h"
#include "engine/services/store/user_default.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kFont = "karman.ttf";
constexpr float kFlyInSeconds = 1.0f;
// 720 degrees are two full turns; the guide line takes them one way and the certificate the other.
constexpr float kFlyInTurn = 720;
constexpr float kStartScale = 0.05f;
constexpr float kFollowSeconds = 0.01f;
constexpr float kLeaveDelay = 1.0f;
constexpr float kShareCallDelay = 1.0f;
constexpr float kTouchBackDelay = 1.5f;
// init() schedules and unschedules the follow timer under this one key, so both calls must keep
// using it.
constexpr const char* kMoveKey = "moveCertificate";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The label becomes a child of the certificate, so `at` is in the certificate's own space and the
// text moves, turns and scales with it.
Label* certificateLabel(const std::string& text, float size, Vec2 at, Sprite* certificate) {
    Label* label = Label::createWithTTF(text, kFont, size);
    label->setScale(1);
    label->setPosition(at);
    label->setColor(Color3B::BLACK);
    certificate->addChild(label);
    return label;
}

} // namespace

AchivementScreen* AchivementScreen::create() { return createObject<AchivementScreen>(); }

Scene* AchivementScreen::createScene() { return kit::sceneOf<AchivementScreen>("AchivementScreen"); }

AchivementScreen::~AchivementScreen() = default;

// The order matters: the labels need certificateSprite, readGrade() needs gradeLabel, and the
// `allPlayed` test needs readGrade()'s result.
bool AchivementScreen::init() {
    if (!Layer::init()) return false;
    setName("AchivementScreen");
    m_scale = LayoutScale::current();
    const LayoutScale& s = m_scale;
    allPlayed = true;

    // Takes every touch that lands on it, so nothing under the certificate reacts.
    backgroundItem = MenuItemImage::create("LevelComplete_Bg.png", "LevelComplete_Bg.png");
    backgroundMenu = Menu::create(backgroundItem);
    backgroundMenu->setPosition(s.at(512, 384));
    addChild(backgroundMenu);

    const Size win = Director::getInstance()->getWinSize();
    guideLine = Sprite::create("AchivementLine.png");
    guideLine->setPosition({win.width / 2, win.height / 2});
    guideLine->setScale(s.sx, s.sy);
    // Anchored at its bottom middle, the line turns and shrinks about the window's centre.
    guideLine->setAnchorPoint({0.5f, 0});
    guideLine->setVisible(false);
    addChild(guideLine);
    guideDot = Sprite::create("dummy_dot.png");
    const Size line = guideLine->getContentSize();
    // The dot sits at the line's far end, in the line's own space, so every turn and shrink of the
    // line carries it along. Neither needs to be visible for its position to count.
    guideDot->setPosition({line.width / 2, line.height});
    guideDot->setScale(0.5f * s.sx, 0.5f * s.sy);
    guideDot->setColor(Color3B::BLACK);
    guideDot->setVisible(false);
    guideLine->addChild(guideDot);

    certificateSprite = Sprite::create("Certificate.png");
    certificateSprite->setPosition(s.at(512, 800));
    certificateSprite->setScale(kStartScale * s.sx, kStartScale * s.sy);
    addChild(certificateSprite);

    // The line shrinks to scale 0, which pulls the dot from the far end into the window's centre;
    // together with the turning this makes the spiral.
    guideLine->runAction(Sequence::create(
        DelayTime::create(0),
        Spawn::create(RotateBy::create(kFlyInSeconds, kFlyInTurn), ScaleTo::create(kFlyInSeconds, 0))));
    certificateSprite->runAction(Sequence::create(
        DelayTime::create(0),
        Spawn::create(RotateBy::create(kFlyInSeconds, -kFlyInTurn), ScaleTo::create(kFlyInSeconds, 1.0f))));

    KeyValueStore& store = UserDefault::getInstance();
    nameLabel = certificateLabel(
        quoted(store.getString(keys::studentNameKey) + " " + store.getString(keys::lastname)), 50,
        s.at(586, 279), certificateSprite);
    topicText = quoted(store.getString(keys::SelectedTopic) + " - " + store.getString(keys::SelectedSubtopic));
    topicLabel = certificateLabel(topicText, 45, s.at(586, 90), certificateSprite);
    topicLabel->setWidth(400);
    // "A+" only fills the label until readGrade() puts in the real grade a few lines below.
    gradeLabel = certificateLabel(quoted("A+"), 60, s.at(710, 190), certificateSprite);

    readGrade();

    doneButton = MenuItemImage::create("Button_Done.png", "Button_Done2.png", [this](Ref*) { homeAction(); });
    doneButton->setScale(0.8f * s.sx, 0.8f * s.sy);
    doneMenu = Menu::create(doneButton);
    doneMenu->setPosition(s.at(947, 65));
    certificateSprite->addChild(doneMenu);

    shareButton = MenuItemImage::create("Button_Facebook.png", "Button_Facebook2.png", [this](Ref*) { shareAction(); });
    shareButton->setScale(0.8f * s.sx, 0.8f * s.sy);
    shareMenu = Menu::create(shareButton);
    shareMenu->setPosition(s.at(78, 63));
    certificateSprite->addChild(shareMenu);

    EventDispatcher* dispatcher = EventDispatcher::getInstance();
    kit::listenToTouches(this);
    Touch_Enable();

    // Input goes off for the second before the subject menu opens, so no button can start a
    // competing scene change.
    if (!allPlayed) {
        Touch_Disable();
        scheduleOnce([this](float) { replaceView(); }, "replaceView", kLeaveDelay);
        showMessageBox(kIncompleteMessage, "Alert");
    }

    // The timer is not cancelled when the fly-in ends. By then the line has scale 0, so each tick
    // sets the same centre point again.
    schedule([this](float) { moveCertificate(); }, kMoveKey, kFollowSeconds);

    if (isforAchivement) {
        // The follow timer and the fly-in actions must both go first, or they would overwrite the
        // fixed position and scale set here.
        unschedule(kMoveKey);
        certificateSprite->stopAllActions();
        certificateSprite->setPosition(s.at(512, 384));
        certificateSprite->setScale(s.sx, s.sy);
    } else {
        doneButton->setNormalImage("Button_Done.png");
        doneButton->setSelectedImage("Button_Done.png");
    }

    // Front-most of the scene, so over the result screen it hears the back key
    // before the overlay does, and keeps it.
    m_keys = EventListenerKeyboard::create();
    m_keys->onKeyReleased = [this](int code, Event* e) { keyReleased(code, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(m_keys, this);
    return true;
}

// Example: 3 counted plays with 12 stars give 12 / 15 = 80 %. certificateGrade() finds 1200 below
// 91 * 15 = 1365 but not below 71 * 15 = 1065, so the grade is "A".
void AchivementScreen::readGrade() {
    const SetSummary summary = PlayedWorksheetData::loadOfStoredUser().summarise(selectedLevel, "");
    setSize = summary.setSize;
    // Clearing first leaves 0 in every slot past the copied worksheets. A set larger than the
    // array is cut to fit, while the sums still come from the whole summary.
    setWorksheets.fill(0);
    const size_t kept = std::min(summary.worksheets.size(), setWorksheets.size());
    std::copy_n(summary.worksheets.begin(), kept, setWorksheets.begin());
    allPlayed = summary.allPlayed;
    setStarSum = summary.starSum;
    setPlayedSum = summary.playedSum;

    // This guards the division by zero plays. 5LL makes the product 64 bits wide: 500,000,000
    // plays give 2,500,000,000, which an int cannot hold.
    if (setPlayedSum > 0) {
        // Sums come from a downloaded file and may be as large as an int holds.
        const float percent = static_cast<float>(setStarSum) / static_cast<float>(5LL * setPlayedSum) * 100;
        log("Grade Percentage = %f", static_cast<double>(percent));
    } else {
        log("Grade Percentage = none (no play counted)");
    }
    // The grade is worked out again from the integer sums; the float percentage above serves the
    // log alone.
    m_grade = certificateGrade(setStarSum, setPlayedSum);
    gradeLabel->setString(quoted(m_grade));
}

// The dot's position is in the guide line's space and the certificate is a child of this layer, so
// the point goes through world space and back into the layer's space.
void AchivementScreen::moveCertificate() {
    const Vec2 world = guideLine->convertToWorldSpace(guideDot->getPosition());
    certificatePlace = convertToNodeSpace(world);
    certificateSprite->setPosition(certificatePlace);
}

void AchivementScreen::homeAction() {
    kit::playTap();
    if (!isforAchivement) {
        // Removal can release the layer, so the function returns at once and touches no member
        // afterwards.
        removeFromParent();
        return;
    }
    kit::replaceWith(navigation::achievementLevels());
}

void AchivementScreen::keyReleased(int keyCode, Event* event) {
    if (keyCode != kKeyCodeBack) return;
    if (event) event->stopPropagation();
    // The listener goes off before homeAction(), so a second release of the key cannot run it
    // twice.
    if (m_keys) m_keys->setEnabled(false);
    homeAction();
}

void AchivementScreen::shareAction() {
    Touch_Disable();
    kit::playTap();

    const Size win = Director::getInstance()->getWinSize();
    // Held in a member so that the picture outlives this call; the next share replaces it.
    shotTexture = RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    // The buttons are hidden just for the drawing between begin() and end() and come back within
    // the same call, so no frame on screen lacks them.
    doneMenu->setVisible(false);
    shareMenu->setVisible(false);
    shotTexture->begin();
    shotTexture->visitNode(certificateSprite);
    shotTexture->end();
    doneMenu->setVisible(true);
    shareMenu->setVisible(true);

    // Written next to its place and moved in, so a reader never sees half a picture.
    FileUtils& files = FileUtils::getInstance();
    const std::string path = files.getWritablePath() + kShotName;
    const std::string part = files.makeTempFileNextTo(path);
    // The steps run left to right and stop at the first failure; a temporary file that was already
    // made is then deleted.
    if (part.empty() || !shotTexture->saveToFile(part) || !files.renameFile(part, path)) {
        if (!part.empty()) (void)files.removeFile(part);
        log("could not save %s", path.c_str());
    }

    scheduleOnce([this](float) { shareCall(); }, "shareCall", kShareCallDelay);
    scheduleOnce([this](float) { Touch_Enable(); }, "Touch_Enable", kTouchBackDelay);
}

void AchivementScreen::shareCall() {
    log("File path ::  %s", (FileUtils::getInstance().getWritablePath() + kShotName).c_str());
    // Touches come back before the host is called, so they do not depend on what the host does.
    Touch_Enable();
    SaveImageAndroidJNI(kShotName);
}

void AchivementScreen::SaveImageAndroidJNI(const char* name) {
    log("Save Image Android JNI");
    HostActivity::current().callVoid(
        {kHostActivityClassPath, "ShareImageAndroidJNI", HostActivity::kStringArgSignature, std::string(name)});
}

void AchivementScreen::replaceView() { kit::replaceWith(navigation::subjectMenu()); }

// This switches the shared dispatcher, not just this layer, so the setting outlasts the screen
// until something changes it again.
void AchivementScreen::Touch_Enable() { EventDispatcher::getInstance()->setEnabled(true); }
void AchivementScreen::Touch_Disable() { EventDispatcher::getInstance()->setEnabled(false); }
void AchivementScreen::Tap_Sound() { AudioEngine::getInstance().playEffect("otherbutton.ogg"); }
void AchivementScreen::Entry_Sound() { AudioEngine::getInstance().playEffect(""); }
void AchivementScreen::Start_Vocal() { AudioEngine::getInstance().playEffect(""); }

// Example: an 800 x 600 sprite for 400 x 400 is wider than tall, so the factor is 400 / 800 = 0.5.
// A square one is measured by height; a null or zero-sized sprite gives 1.
float AchivementScreen::rescaleImage(Sprite* sprite, float width, float height) {
    if (!sprite) return 1.0f;
    const Size size = sprite->getContentSize();
    if (size.width > size.height) return width < size.width ? width / size.width : 1.0f;
    return height < size.height && size.height > 0 ? height / size.height : 1.0f;
}

// Returning true claims the touch, so its move and end events reach this layer too.
bool AchivementScreen::onTouchBegan(Touch* touch, Event*) {
    touchLocation = convertToNodeSpace(touch->getLocation());
    return true;
}

void AchivementScreen::onTouchMoved(Touch* touch, Event*) { touchLocation = convertToNodeSpace(touch->getLocation()); }

void AchivementScreen::onTouchEnded(Touch* touch, Event*) { touchLocation = convertToNodeSpace(touch->getLocation()); }
