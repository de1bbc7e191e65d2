/*
 * Lays the game overlay over a worksheet: the sliding settings panel, the Done button, the
 * mascots, the back key and a hidden result layer. init() builds these in a fixed order, and
 * timers then close the panel and switch the layer's key handling on. `panelOpen` and `panelSlide`
 * hold the panel's state and direction for each opening and closing. Home, Level and Replay stop
 * the game first and change the scene from the end of a short button animation, which still runs
 * because freezeGame() spares this overlay.
 */
#include "core/overlay/StarCount.h"

#include "core/navigation/navigation.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "core/state/overlay_rules.h"
#include "core/state/skeleton_caches.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/modal_panel.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

#include <array>
#include <functional>

using namespace engine;

namespace {

constexpr float kFirstCloseDelay = 2.0f;  // the panel shows open at the start of every worksheet
constexpr float kOpenCloseDelay = 5.7f;   // an opened panel closes by itself
constexpr float kHelpCloseDelay = 2.0f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kIdleSeconds = 3.0f;

// One row per panel button. The member pointers let buildPanel() store what it creates and let the
// enable, disable, show and hide loops reach the same menus, so a new button needs just its
// members and a row.
struct PanelButton {
    MenuItemImage* StarCount::*item;
    Menu* StarCount::*menu;
    const char* normal;
    const char* pressed;
    void (StarCount::*handler)();
    float x;
};

//                                        item                         menu                         normal / pressed picture                     handler                 x
const std::array<PanelButton, 4> kPanelButtons = {{
    {&StarCount::panelHomeItem,   &StarCount::panelHomeMenu,   "Button_Home.png",   "Button_Home2.png",   &StarCount::homeAction,   100},
    {&StarCount::panelLevelItem,  &StarCount::panelLevelMenu,  "Button_Level.png",  "Button_Level2.png",  &StarCount::levelAction,  205},
    {&StarCount::panelReplayItem, &StarCount::panelReplayMenu, "Button_Replay.png", "Button_Replay2.png", &StarCount::replayAction, 310},
    {&StarCount::panelHelpItem,   &StarCount::panelHelpMenu,   "Button_Help.png",   "Button_Help2.png",   &StarCount::helpAction,   415},
}};


} // namespace

Scene* StarCount::createScene() { return kit::sceneOf<StarCount>(); }

// The comparison covers a newer overlay that has already stored its own result layer in the
// global; that pointer is left alone.
StarCount::~StarCount() {
    // The global must not outlive the result layer it names.
    if (level_complete == m_result) level_complete = nullptr;
}

bool StarCount::init() {
    if (!Layer::init()) return false;
    m_scale = LayoutScale::current();

    m_result = LevelCompleted::create();
    level_complete = m_result;
    if (m_result) {
        // Its z of 1000 puts the result layer over the panel (90), Done (100) and the mascot
        // (500).
        addChild(m_result, 1000);
        m_result->setVisible(false);
    }
    _errors = 0;

    // The panel's travel in design units; its sign gives the direction. Closing moves by
    // +panelSlide and opening by -panelSlide, so positive suits a panel at the top edge and
    // negative one at the bottom.
    panelSlide = 120;
    scheduleOnce([this](float) { closeSetting(); }, "closeSetting", kFirstCloseDelay);
    scheduleOnce([this](float) { touch_enable(); }, "touch_enable", kFirstCloseDelay);
    // Matches the fully shown panel; with false here closeSetting() would do nothing.
    panelOpen = true;

    // buildPanel() comes first, as buildMascots() puts a figure into the characterBox made there.
    buildPanel();
    buildMascots();
    buildInput();
    return true;
}

// Gives 0 as long as there is no panel.
float StarCount::panelHeight() const { return settingsPanel ? settingsPanel->getContentSize().height : 0; }

void StarCount::buildPanel() {
    const LayoutScale& s = m_scale;
    characterBox = Sprite::create("CharacterBox.png");
    characterBox->setPosition(s.at(-200, 665));
    characterBox->setScale(s.sx, s.sy);
    addChild(characterBox, 50);

    settingsPanel = ProgressTimer::create(Sprite::create("Setting_Panal_panel.png"));
    settingsPanel->setType(ProgressTimer::Type::Bar);
    settingsPanel->setMidpoint({1, 0.5f});
    settingsPanel->setBarChangeRate({1, 0});
    settingsPanel->setPercentage(100);
    settingsPanel->setPosition(s.at(200, 700));
    settingsPanel->setScale(s.sx, s.sy);
    settingsPanel->setAnchorPoint({0, 0.5f});
    addChild(settingsPanel, 90);
    const float panelH = panelHeight();

    settingsItem = MenuItemImage::create("Setting_Up.png", "Setting_Up.png", [this](Ref*) { settingAction(); });
    settingsMenu = Menu::create(settingsItem);
    // The position is in the panel's own space, so the toggle and the buttons below slide and
    // scale with the panel.
    settingsMenu->setPosition({255, panelH * 0.5f - 70});
    settingsPanel->addChild(settingsMenu, 100);

    for (const PanelButton& b : kPanelButtons) {
        // Copied so that the callback keeps the handler itself and not a reference to the loop's
        // row.
        auto handler = b.handler;
        MenuItemImage* item = MenuItemImage::create(b.normal, b.pressed, [this, handler](Ref*) { (this->*handler)(); });
        item->setScale(0.7f);
        Menu* menu = Menu::create(item);
        menu->setPosition({b.x, panelH * 0.5f});
        settingsPanel->addChild(menu, 100);
        this->*b.item = item;
        this->*b.menu = menu;
    }

    doneItem = MenuItemImage::create("Button_Done.png", "Button_Done2.png", [this](Ref*) { doneAction(); });
    doneItem->setScale(s.sx, s.sy);
    doneMenu = Menu::create(doneItem);
    doneMenu->setPosition(s.at(950, 700));
    addChild(doneMenu, 100);
    const float avg = s.mean();
    // The largest 32-bit count of 0.8 s rounds makes the pulse endless in practice.
    doneItem->runAction(Repeat::create(Sequence::create(ScaleTo::create(0.4f, 0.9f * avg), ScaleTo::create(0.4f, avg)),
                                       0xffffffffu));
}

void StarCount::buildMascots() {
    const LayoutScale& s = m_scale;
    // The mascot's files, loaded at start-up for its cached figure: that data is shared
    // rather than read and parsed again by every overlay.
    auto preloaded = skeleRendererCache.find("pelkoMain");
    // The shared data is used only if the entry exists, is not null and holds data; otherwise the
    // figure is read from its files.
    boxFigure = preloaded != skeleRendererCache.end() && preloaded->second && preloaded->second->hasData()
                    ? Figure::createWithData(preloaded->second->getSkeletonData())
                    : Figure::create("pelko.json", "pelko.atlas", 1.0f);
    boxFigure->setPosition({characterBox->getContentSize().width / 1.35f, 0});
    boxFigure->setToSetupPose();
    boxFigure->clearTracks();
    boxFigure->setAnimation(0, "Idle", true);
    boxFigure->setScale(0.3f);
    characterBox->addChild(boxFigure);

    mascotFigure = figureFromCache(skeleRendererCache, "pelkoMain");
    mascotFigure->setSlotsToSetupPose();
    mascotFigure->setPosition(s.at(135, 45));
    // Pose and tracks are reset before "Idle" starts on track 0, so nothing the figure played
    // earlier shows through.
    mascotFigure->setToSetupPose();
    mascotFigure->clearTracks();
    mascotFigure->setAnimation(0, "Idle", true);
    mascotFigure->setScale(0.6f * s.mean());
    addChild(mascotFigure, 500);

    schedule([this](float dt) { idleAnimation(dt); }, "idleAnimation", kIdleSeconds);
    schedule([this](float dt) { Tabz_idleAnimation(dt); }, "Tabz_idleAnimation", kIdleSeconds);
}

void StarCount::buildInput() {
    touchListener = kit::listenToTouches(this, kit::Input::TurnOn);

    // Starts empty, and has to exist before instructionText() runs half a second later and before
    // helpAction() asks for its running actions.
    instructionLabel = Label::createWithSystemFont("", "cars.ttf", 20);
    addChild(instructionLabel);
    scheduleOnce([this](float) { instructionText(); }, "instructionText", 0.5f);

    // Registered before the layer's own key handling (switched on later by
    // touch_enable), and switches that off before acting: one release, one action.
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](int code, Event*) { keyReleased(code); };
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys, this);
}

// ---- settings panel

void StarCount::pressToggle() {
    // These 0.2 s also act as a lock: settingAction() ignores presses while the item has a running
    // action.
    settingsItem->runAction(Sequence::create(ScaleTo::create(0.1f, 1.1f * m_scale.sx, 1.1f * m_scale.sy),
                                             ScaleTo::create(0.1f, m_scale.sx, m_scale.sy)));
}

void StarCount::settingAction() {
    if (settingsItem->getNumberOfRunningActions() > 0) return;
    kit::playTap();
    if (panelOpen) SettingOFF();
    else SettingON();
}

// Opens the panel from a fixed start point. At the top it is set to y 820 and moves by -120 to
// 700, where buildPanel() put it; at the bottom it goes from -40 by +110 to 70.
void StarCount::SettingON() {
    panelOpen = true;
    settingsItem->setNormalImage("Setting_Up.png");
    // Ends the endless hop of idleEffect(), which would otherwise pull against the slide.
    settingsPanel->stopAllActions();
    settingsPanel->setPosition(panelSlide > 0 ? m_scale.at(200, 820) : m_scale.at(200, -40));
    settingsItem->stopAllActions();
    scheduleOnce([this](float) { closeSetting(); }, "closeSetting", kOpenCloseDelay);
    pressToggle();
    // The buttons become usable when the slide has finished, not while they are moving.
    settingsPanel->runAction(Sequence::create(
        EaseBackOut::create(MoveBy::create(kSlideSeconds, {0, -panelSlide * m_scale.sy})),
        CallFunc::create([this] { enableAllButton(); })));
}

// Closes the panel, for example from y 700 by +120 to 820. The pending automatic close is dropped
// and the buttons go off before the slide; the idle hop begins after it.
void StarCount::SettingOFF() {
    panelOpen = false;
    settingsItem->setNormalImage("Setting_Down.png");
    unschedule("closeSetting");
    settingsItem->stopAllActions();
    pressToggle();
    disbleAllButton();
    settingsPanel->runAction(Sequence::create(
        EaseBackOut::create(MoveBy::create(kSlideSeconds, {0, panelSlide * m_scale.sy})),
        CallFunc::create([this] { idleEffect(); })));
}

// The test keeps a late timer from pushing an already closed panel a second step away.
void StarCount::closeSetting() {
    if (panelOpen) SettingOFF();
}

void StarCount::idleEffect() {
    // Two hops of 10 units downwards in one second, then two seconds of rest. The jump has no net
    // offset, so the panel does not drift.
    settingsPanel->runAction(
        RepeatForever::create(Sequence::create(JumpBy::create(1.0f, {0, 0}, -10, 2), DelayTime::create(2.0f))));
}

void StarCount::enableAllButton() {
    for (const PanelButton& b : kPanelButtons) (this->*b.menu)->setEnabled(true);
}

void StarCount::disbleAllButton() {
    for (const PanelButton& b : kPanelButtons) (this->*b.menu)->setEnabled(false);
}

void StarCount::showAllButton() {
    for (const PanelButton& b : kPanelButtons) (this->*b.menu)->setVisible(true);
    settingsMenu->setVisible(true);
    settingsPanel->setVisible(true);
}

// Also hides Done, which showAllButton() leaves as it is.
void StarCount::hideAllButton() {
    for (const PanelButton& b : kPanelButtons) (this->*b.menu)->setVisible(false);
    settingsMenu->setVisible(false);
    settingsPanel->setVisible(false);
    doneMenu->setVisible(false);
}

// ---- buttons

void StarCount::pressButton(MenuItemImage* item, void (StarCount::*then)()) {
    // Both steps aim at the same scale, so they mainly hold `then` back for 0.2 s. A null `then`
    // plays the animation alone.
    const float x = 0.7f * m_scale.sx, y = 0.7f * m_scale.sy;
    std::vector<FiniteTimeAction*> steps{ScaleTo::create(0.1f, x, y), ScaleTo::create(0.1f, x, y)};
    if (then) steps.push_back(CallFunc::create([this, then] { (this->*then)(); }));
    item->runAction(Sequence::create(steps));
}

// The buttons go off first so that no second choice is made during the animation, and the
// automatic close is cancelled so the panel does not start to slide before the scene changes.
void StarCount::homeAction() {
    disbleAllButton();
    stopGame();
    kit::playTap();
    unschedule("closeSetting");
    pressButton(panelHomeItem, &StarCount::navigateToMainScreen);
}

void StarCount::levelAction() {
    disbleAllButton();
    stopGame();
    kit::playTap();
    unschedule("closeSetting");
    pressButton(panelLevelItem, &StarCount::navigateToLevelScreen);
}

void StarCount::replayAction() {
    stopGame();
    kit::playTap();
    unschedule("closeSetting");
    pressButton(panelReplayItem, &StarCount::navigateToReplayLevel);
}

void StarCount::helpAction() {
    // Presses are ignored while the help text is still playing: 0.7 s of fade-in plus twice 2.5 s,
    // 5.7 s in all.
    if (instructionLabel->getNumberOfRunningActions() > 0) return;
    instructionLabel->setVisible(true);
    kit::playTap();
    unschedule("closeSetting");
    // Replaces the running close timer, so the panel goes 2 s after the press whatever time it had
    // left.
    scheduleOnce([this](float) { closeSetting(); }, "closeSetting", kHelpCloseDelay);
    pressButton(panelHelpItem, nullptr);
    FiniteTimeAction* blinkAndRest = Sequence::create(Blink::create(1.0f, 2), DelayTime::create(1.5f));
    instructionLabel->runAction(
        Sequence::create(FadeIn::create(0.7f), Repeat::create(blinkAndRest, 2), FadeOut::create(0)));
}

void StarCount::doneAction() {
    // After a win the game's own ending runs to its result screen: Done neither
    // cuts it short nor claps again.
    if (m_ending || m_resultShown || m_completing) {
        log("Done after the end began; ignored");
        return;
    }
    _errors = 0;
    AudioEngine::getInstance().stopAllEffects();
    kit::playTap();
    doneItem->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f * m_scale.sx, 0.9f * m_scale.sy),
                                         ScaleTo::create(0.1f, m_scale.sx, m_scale.sy), FadeTo::create(2.0f, 50)));
    stopGame();
    call_level_complete();
    doneMenu->setEnabled(false);
    full_paticle(0);
}

void StarCount::stopGame() {
    beginEnding();
    freezeGame();
}

// Climbs to the topmost node and pauses everything below it except this overlay and modal panels.
// Returning before the loop spares their children as well, so button animations and the result
// layer keep running.
void StarCount::freezeGame() {
    Node* root = this;
    while (root->getParent()) root = root->getParent();
    // A std::function, because the lambda has to call itself by name.
    std::function<void(Node*)> hold = [&](Node* n) {
        if (n == this || dynamic_cast<ModalPanel*>(n)) return;
        n->pause();
        for (Node* child : n->getChildren()) hold(child);
    };
    hold(root);
}

void StarCount::navigateToMainScreen() { Director::getInstance()->replaceScene(navigation::subjectMenu()); }

void StarCount::navigateToLevelScreen() { Director::getInstance()->replaceScene(navigation::levelScreenForSubject(subjectNo)); }

void StarCount::navigateToReplayLevel() {
    Director::getInstance()->replaceScene(navigation::worksheet(worksheetId));
}

// ---- input

bool StarCount::onTouchBegan(Touch*, Event*) { return true; }
void StarCount::onTouchMoved(Touch*, Event*) {}
void StarCount::onTouchEnded(Touch*, Event*) {}

// The layer's own key event and the listener from buildInput() both end in keyReleased().
void StarCount::onKeyReleased(int keyCode) { keyReleased(keyCode); }

// The back key acts as the Level button; other keys are ignored.
void StarCount::keyReleased(int keyCode) {
    if (keyCode != kKeyCodeBack) return;
    setKeyboardEnabled(false);
    levelAction();
}

void StarCount::touch_enable() { setKeyboardEnabled(true); }

// ---- side-panel variants

void StarCount::Boottom_Left_Pannal() {
    panelSlide = -110;
    settingsItem->setRotation(-180);
    settingsMenu->setPosition({255, panelHeight() * 0.5f + 70});
    settingsPanel->setPosition(m_scale.at(200, 70));
    Tabz_LeftSide(40);
}

// `y` is in design units; the box starts 200 units outside the left edge and slides in within half
// a second.
void StarCount::Tabz_LeftSide(int y) {
    characterBox->setPosition(m_scale.at(-200, static_cast<float>(y)));
    characterBox->runAction(EaseBackOut::create(MoveTo::create(0.5f, m_scale.at(0, static_cast<float>(y)))));
}

// Mirrors the left-hand version: 1224 is 200 units beyond the right edge at 1024. The figure moves
// inside the flipped box, for a width of 270 from x 200 to about 77.
void StarCount::Tabz_RightSide(int y) {
    characterBox->setFlippedX(true);
    characterBox->setPosition(m_scale.at(1224, static_cast<float>(y)));
    boxFigure->setPosition({characterBox->getContentSize().width / 3.5f, 0});
    characterBox->runAction(EaseBackOut::create(MoveTo::create(0.5f, m_scale.at(1024, static_cast<float>(y)))));
}
