// The subject menu's layer: build, subject buttons, entry walk, animations,
// the subject tap and revision mode.

#include "accounts/screens/Parent_Password.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "core/state/persistent_keys.h"
#include "core/syllabus/SyllabusData.h"
#include "core/syllabus/menu_files.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item_image.h"
#include "engine/render/draw_node.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/store/user_default.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/animate.h"
#include "engine/visuals/frame_animation.h"
#include "core/screen/scenes.h"
#include "core/screen/voices.h"
#include "menus/MainLevelScreen.h"
#include "menus/TopicLevelScreen.h"

#include <array>

using namespace engine;

namespace {

constexpr Color3B kGreenText{50, 113, 9};

// Resting places by number of buttons (design units); button 0 first.
const std::array<std::vector<Vec2>, 4> kSpots = {{
    {{512, 510}},
    {{700, 410}, {200, 410}},
    {{875, 410}, {512, 510}, {200, 410}},
    {{875, 410}, {660, 510}, {366, 468}, {150, 279}},
}};

// Pictures of one subject's button. The first frame is also the button's still picture, taken with
// front() in buildButtons, so a list must not be empty.
struct SubjectFrames {
    int subjectId;
    std::vector<std::string> frames;
};
const std::array<SubjectFrames, 4> kFrames = {{
    {1, {"LevelCharacterAnim_6_0.png", "LevelCharacterAnim_6_1.png", "LevelCharacterAnim_6_2.png",
         "LevelCharacterAnim_6_3.png", "LevelCharacterAnim_6_4.png", "LevelCharacterAnim_6_0.png"}},
    {2, {"LevelCharacterAnim_4_0.png", "LevelCharacterAnim_4_0.png"}},
    {3, {"LevelCharacterAnim_5_0.png", "LevelCharacterAnim_5_0.png"}},
    {MainLevelScreen::kRevisionSubjectId, {"LevelCharacterAnim_8_0.png", "LevelCharacterAnim_8_0.png"}},
}};
// A subject the menu has no pictures for still gets a button that animates.
const std::vector<std::string> kFallbackFrames = {"LevelCharacterAnim_6_0.png", "LevelCharacterAnim_6_0.png"};

// idleAnimation takes the upper end of its draw from this array's size, so names can change here
// alone, as long as the mascot's figure knows them.
const std::array<const char*, 10> kIdleAnimations = {"Down",  "Full_Happy", "Clap2",  "Idle_Cross_Looking", "Right",
                                                     "Left",  "Jump",       "Tap_01", "Tap_05",             "hi"};

} // namespace

Scene* MainLevelScreen::createScene() { return kit::sceneOf<MainLevelScreen>("MainLevelScreen"); }

// Gives back the retain that buildButtons took on each entry. Entries can be null, because a
// failed animation still takes its place in the lists.
MainLevelScreen::~MainLevelScreen() {
    for (FrameAnimation* a : buttonAnimations)
        if (a) a->release();
    for (Animate* a : buttonAnimates)
        if (a) a->release();
}

// The count picks the row and the index the place in it: count 3, index 1 reads kSpots[2][1],
// which is (512, 510). The range test comes before the casts, since a negative index would turn
// into a huge size_t.
Vec2 MainLevelScreen::buttonSpot(int count, int index) {
    if (count < 1 || count > static_cast<int>(kSpots.size()) || index < 0 || index >= count) return {0, 0};
    return kSpots[static_cast<size_t>(count - 1)][static_cast<size_t>(index)];
}

std::vector<std::string> MainLevelScreen::framesOf(int subjectId) {
    for (const SubjectFrames& f : kFrames)
        if (f.subjectId == subjectId) return f.frames;
    return kFallbackFrames;
}

// Names and ids are filled in step, so one index serves both lists. Clearing them first lets a
// second call replace the entries instead of doubling them.
void MainLevelScreen::LoadData() {
    subjectNames.clear();
    subjectIds.clear();
    for (const SubjectEntry& subject : SyllabusData::readStored().subjects()) {
        log("subject name[%d] ::: %s", static_cast<int>(subjectNames.size()), subject.name.c_str());
        log("subject No ::: %d", subject.subjectId);
        subjectNames.push_back(subject.name);
        subjectIds.push_back(subject.subjectId);
    }
}

// The order matters: the subjects are loaded and cut to fit, Revision is added, and only then is
// totalLevel fixed. The button places, buildButtons and EntryEffect all count on that final
// number. isRevision is read several times on the way, so it must be set before the scene is
// created.
bool MainLevelScreen::init() {
    if (!Layer::init()) return false;
    const LayoutScale scale = LayoutScale::current();
    isforAchivement = false;
    AudioEngine::getInstance().stopAllEffects();
    useWritablePathFirst();

    LoadData();
    // Any stored type other than "teacher", also an empty one, counts as a pupil.
    const bool pupil = UserDefault::getInstance().getString(keys::userType) != "teacher";
    const bool withRevision = pupil && !isRevision;
    // Keeps one of the 15 places free for the Revision button: 14 subjects fit when it is shown,
    // 15 when it is not.
    const size_t room = static_cast<size_t>(kMaxButtons - (withRevision ? 1 : 0));
    if (subjectIds.size() > room) {
        log("%zu subjects do not fit %zu buttons; the rest is not shown", subjectIds.size(), room);
        subjectIds.resize(room);
        subjectNames.resize(room);
    }
    if (withRevision) {
        subjectIds.push_back(kRevisionSubjectId);
        subjectNames.emplace_back(); // choosing Revision stores an empty subject name
    }
    totalLevel = static_cast<int>(subjectIds.size());
    // The row depends on the final count, so two subjects plus Revision use the three-button row,
    // with Revision last at (200, 410).
    for (int i = 0; i < totalLevel; ++i) buttonSpots.push_back(buttonSpot(totalLevel, i));

    background = Sprite::create("MainBackground.jpg");
    background->setPosition(scale.at(512, 384));
    background->setScale(scale.sx, scale.sy);
    addChild(background);
    raysSprite = Sprite::create("MainBgRay.png");
    raysSprite->setPosition(scale.at(512, 384));
    raysSprite->setScale(1.2f * scale.sx, 1.2f * scale.sy);
    raysSprite->runAction(RepeatForever::create(RotateBy::create(5.0f, -360.0f)));
    addChild(raysSprite);

    revisionBanner = Sprite::create("Setting_Panal_panel.png");
    revisionBanner->setPosition(scale.at(512, 900));
    revisionBanner->setScale(scale.sx, scale.sy);
    Label* bannerText = Label::createWithTTF("Revision", "BD_Cartoon_Shout.ttf", 50);
    bannerText->setColor(kGreenText);
    const Size bannerSize = revisionBanner->getContentSize();
    bannerText->setPosition({bannerSize.width / 2, bannerSize.height / 2});
    revisionBanner->addChild(bannerText);
    buildTopBar();
    addChild(revisionBanner);

    shadowSprite = Sprite::create("LC_CharacterSedow.png");
    shadowSprite->setPosition(scale.at(510, 37));
    shadowSprite->setScale(scale.sx, 1.2f * scale.sy);
    addChild(shadowSprite);
    mascot = Figure::create("pelko.json", "pelko.atlas");
    mascot->setPosition(scale.at(512, 0));
    mascot->setToSetupPose();
    mascot->setAnimation(0, "Idle", true);
    mascot->setScale(0.65f);
    mascot->addAnimation(0, "Idle", true);
    addChild(mascot, 5);

    buildButtons();

    backItem = MenuItemImage::create("Button_Next.png", "Button_Next2.png", [this](Ref*) { backAction(); });
    backItem->setScaleX(-1);
    backMenu = Menu::create(backItem);
    backMenu->setPosition(scale.at(-150, 683));
    addChild(backMenu);
    // Outside revision mode the banner stays parked above the screen and the back button to the
    // left of it. The one-second wait is the same as the one slideIn gives the top bar's panels.
    if (isRevision) {
        revisionBanner->runAction(Sequence::create(DelayTime::create(1.0f), MoveTo::create(0.5f, scale.at(512, 683))));
        backMenu->runAction(Sequence::create(DelayTime::create(1.0f), MoveTo::create(0.5f, scale.at(100, 683))));
    }

    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t, Event*) {
        // The point is turned into this layer's space because the buttons are its children and
        // their bounding boxes are given in that space. Returning true claims the touch, without
        // which no moved or ended call would follow.
        touchLocation = convertToNodeSpace(t->getLocation());
        return true;
    };
    listener->onTouchMoved = [this](Touch* t, Event*) { touchLocation = convertToNodeSpace(t->getLocation()); };
    listener->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(convertToNodeSpace(t->getLocation())); };
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);
    buildLogoutConfirmation();

    // The dispatcher is shared by all scenes, and a tap that led here from another copy of this
    // menu has switched it off. Without this call the new menu would not react to touches.
    Touch_Enable();
    updatetime();
    schedule([this](float) { updatetime(); }, "updatetime", 1.0f);
    // EntryEffect stops itself by this name, so the two strings must stay the same.
    schedule([this](float) { EntryEffect(); }, "EntryEffect", 0.5f);
    schedule([this](float dt) { idleAnimation(dt); }, "idleAnimation", 3.0f);
    setKeyboardEnabled(true);
    return true;
}

// Fills subjectButtons, buttonAnimations, buttonAnimates and entrySteps side by side; index i
// means the same button in all of them and in subjectIds. The buttons start left of the screen and
// EntryEffect brings them in.
void MainLevelScreen::buildButtons() {
    const LayoutScale scale = LayoutScale::current();
    for (int i = 0; i < totalLevel; ++i) {
        const int id = subjectIds[static_cast<size_t>(i)];
        const std::vector<std::string> frames = framesOf(id);
        Sprite* button = Sprite::create(frames.front());
        button->setPosition(scale.at(-150, 100));
        button->setScale(scale.sx, scale.sy);
        button->setTag(id);
        addChild(button);
        subjectButtons.push_back(button);
        FrameAnimation* animation = FrameAnimation::createWithFiles(frames, 0.5f);
        Animate* animate = animation ? Animate::create(animation) : nullptr;
        // The same Animate is run again and again by RandomAnimation and belongs to no action in
        // between, so the menu has to hold it itself.
        if (animation) animation->retain();
        if (animate) animate->retain();
        // Null is stored too, otherwise the later buttons would get their neighbour's animation.
        buttonAnimations.push_back(animation);
        buttonAnimates.push_back(animate);
        // A button starts moving when its step has come down to totalLevel, so each one sets off a
        // tick after the one before it.
        entrySteps.push_back(totalLevel + i);
    }
}

// Runs every half second and sends each button on the move one place nearer to place 0. With three
// buttons the steps start at 3, 4, 5. The first tick sends button 0 to place 2; the second sends
// it to place 1 and button 1 to place 2; the third sends buttons 0, 1 and 2 to places 0, 1 and 2.
void MainLevelScreen::EntryEffect() {
    const LayoutScale scale = LayoutScale::current();
    for (size_t i = 0; i < subjectButtons.size(); ++i) {
        const int a = entrySteps[i];
        entrySteps[i] = a - 1;
        if (a >= 1 && a <= totalLevel) {
            // The move of the previous tick takes as long as the tick itself and may not be quite
            // over; two moves at once would pull the button both ways.
            subjectButtons[i]->stopAllActions();
            const Vec2 spot = buttonSpots[static_cast<size_t>(a - 1)];
            subjectButtons[i]->runAction(MoveTo::create(0.5f, scale.at(spot.x, spot.y)));
        }
    }
    // Without buttons there is nothing to walk in and nothing to animate.
    if (entrySteps.empty() || entrySteps.front() <= 0) {
        // When the first button's step reaches 0, every button i has just been sent to its own
        // place i. One more tick would push the others past theirs.
        unschedule("EntryEffect");
        if (subjectButtons.empty()) return;
        // The last moves still need half a second, and RandomAnimation stops the actions of the
        // button it picks, which would leave that button short of its place.
        scheduleOnce([this](float) { RandomAnimation(); }, "RandomAnimation", 1.5f);
        log("scheduleOnce");
    }
}

// Plays one button's pictures and then calls itself from the end of the sequence, so one button at
// a time is animated for as long as the menu stands. The draw may pick the same button twice
// running.
void MainLevelScreen::RandomAnimation() {
    if (subjectButtons.empty()) return;
    const int i = RandomSources::shared().uniformInt(0, static_cast<int>(subjectButtons.size()) - 1);
    Sprite* button = subjectButtons[static_cast<size_t>(i)];
    button->stopAllActions();
    Animate* animate = buttonAnimates[static_cast<size_t>(i)];
    if (!animate) return; // no frames: the button stays as it is
    button->runAction(Sequence::create(animate, CallFunc::create([this] { RandomAnimation(); })));
}

// Clearing the track drops the animation still playing as well as the looping "Idle" that init
// queued. The new one plays once, and the next draw comes three seconds later.
void MainLevelScreen::idleAnimation(float) {
    const int r = RandomSources::shared().uniformInt(0, static_cast<int>(kIdleAnimations.size()) - 1);
    mascot->clearTracks();
    mascot->setAnimation(0, kIdleAnimations[static_cast<size_t>(r)], false);
}

// Finds the tapped button, lets the password gate have its say and only then commits to leaving. A
// tap the gate stops changes neither subjectNo nor the stored subject name, so the menu stays
// usable.
void MainLevelScreen::onTouchEnded(Vec2 location) {
    touchLocation = location;
    if (m_leaving) return;
    // The list size stands for "nothing hit". Where boxes overlap, the button that comes first in
    // the list wins.
    size_t hit = subjectButtons.size();
    for (size_t i = 0; i < subjectButtons.size(); ++i) {
        if (subjectButtons[i]->getBoundingBox().containsPoint(location)) {
            hit = i;
            break;
        }
    }
    if (hit == subjectButtons.size()) return;
    Tap_Sound();
    if (parentPasswordGate()) return;

    Sprite* button = subjectButtons[hit];
    button->stopAllActions();
    // ScaleTo takes absolute values, so the button's own scale is read first, to shrink to nine
    // tenths of it and come back exactly.
    const float sx = button->getScaleX(), sy = button->getScaleY();
    button->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f * sx, 0.9f * sy), ScaleTo::create(0.1f, sx, sy)));
    Touch_Disable();
    // The achievement, logout and back handlers test this flag too, so no second way out can start
    // during the second before the scene changes.
    m_leaving = true;
    // replaceSceneToTopic reads this a second later to choose between the sub-topics and revision
    // mode, so it must be set by then.
    subjectNo = subjectIds[hit];
    scheduleOnce([this](float) { replaceSceneToTopic(); }, "replaceSceneToTopic", 1.0f);
    UserDefault::getInstance().setString(keys::SelectdedSubject, subjectNames[hit]);
    log("subjectNo : %d", subjectNo);
}

// Returns true whenever the tap must go no further, even if the popup could not be built: the
// allowance is used up either way. A closed popup is dropped first, or it would count as the one
// popup allowed and no new one would open.
bool MainLevelScreen::parentPasswordGate() {
    if (parent_Timer >= 1) return false;
    removeClosedPopup();
    if (m_popup.get()) return true; // one popup at a time
    Parent_Password* popup = Parent_Password::create();
    if (!popup) {
        log("parent password popup could not be built");
        return true;
    }
    const LayoutScale scale = LayoutScale::current();
    addChild(popup, 100);
    popup->setScale(0);
    popup->runAction(EaseBackOut::create(ScaleTo::create(0.3f, scale.sx, scale.sy)));
    // Only a weak pointer is kept; the layer owns the popup as its parent, so the pointer reads
    // null once the popup is gone.
    m_popup = popup;
    return true;
}

// Called every second by updatetime and before each new popup. It lets go of a popup that has left
// this layer and removes one that rests off the screen.
void MainLevelScreen::removeClosedPopup() {
    Node* popup = m_popup.get();
    if (!popup) return;
    if (popup->getParent() != this) {
        m_popup = {};
        return;
    }
    // A popup that is just opening starts at scale 0 and has no area to meet the screen with. Its
    // running action keeps it from being taken for a closed one.
    if (popup->getNumberOfRunningActions() != 0) return;
    const Size win = Director::getInstance()->getWinSize();
    if (popup->getWorldBoundingBox().intersectsRect(Rect(0, 0, win.width, win.height))) return;
    // Closing moves the popup far off the screen; it is done with.
    popup->removeFromParent();
    m_popup = {};
}

// Revision is no subject of its own: it opens this menu again with isRevision set, and init then
// leaves the Revision button out and brings in the back button.
void MainLevelScreen::replaceSceneToTopic() {
    if (subjectNo == kRevisionSubjectId) {
        isRevision = true;
        Director::getInstance()->replaceScene(MainLevelScreen::createScene());
        return;
    }
    Director::getInstance()->replaceScene(TopicLevelScreen::createScene());
}

void MainLevelScreen::backAction() {
    if (m_leaving) return;
    m_leaving = true;
    Touch_Disable();
    Tap_Sound();
    // Must be cleared before gotoMainLevelScreen runs, since the new menu reads it while it is
    // being built.
    isRevision = false;
    scheduleOnce([this](float) { gotoMainLevelScreen(); }, "gotoMainLevelScreen", 1.0f);
}

void MainLevelScreen::gotoMainLevelScreen() { Director::getInstance()->replaceScene(MainLevelScreen::createScene()); }

void MainLevelScreen::Touch_Enable() { EventDispatcher::getInstance()->setEnabled(true); }
void MainLevelScreen::Touch_Disable() { EventDispatcher::getInstance()->setEnabled(false); }
void MainLevelScreen::Tap_Sound() { kit::playTap(); }
void MainLevelScreen::Entry_Sound() { AudioEngine::getInstance().playEffect(""); }
void MainLevelScreen::Start_Vocal() { AudioEngine::getInstance().playEffect(""); }

float MainLevelScreen::rescaleImage(const Node* node, float maxWidth, float maxHeight) {
    return fittingScale(node, maxWidth, maxHeight);
}
