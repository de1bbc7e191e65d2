#pragma once
// The in-game overlay every game scene puts on top of itself: the settings panel
// (Home, Level, Replay, Help), the pulsing Done button, the corner mascot that
// idles and reacts, the timed instruction text, the back key, and the hidden
// result screen the worksheet ends on.
//
// A game creates one with StarCount::create() while it builds, adds it (most at
// z 100), keeps it in a global of its own, calls the reactions on answers and,
// once it is won, call_level_complete(). Games may move, scale or hide
// `mascotFigure` (also reachable as `cornerMascot`), rewrite `instructionLabel` (after Instruction_Unschedul) and
// hide or show `doneMenu`.

#include "engine/input/event_listener_keyboard.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item_image.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"
#include "engine/visuals/progress_timer.h"

#include "core/state/layout_scale.h"

#include <string>

struct ReactionTable;

class StarCount : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(StarCount)
    // An unnamed scene holding one overlay (tests and scripted sessions; no screen opens it).
    static engine::Scene* createScene();
    bool init() override;
    ~StarCount() override;

    // ---- settings panel
    void settingAction();
    void SettingON();
    void SettingOFF();
    void closeSetting();
    void idleEffect();
    void enableAllButton();
    void disbleAllButton();
    void showAllButton();
    void hideAllButton();

    // ---- buttons and where they lead
    void homeAction();
    void levelAction();
    void replayAction();
    void helpAction();
    void doneAction();
    void navigateToMainScreen();
    void navigateToLevelScreen();
    void navigateToReplayLevel();
    void navigateToNextLevel() {}

    // ---- input
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(int keyCode) override;
    void touch_enable();

    // ---- side-panel variants
    void Boottom_Left_Pannal();
    void Tabz_LeftSide(int y);
    void Tabz_RightSide(int y);

    // ---- instruction text
    // Puts the running scene's lines from "instructions.plist" into the label.
    void instructionText();
    // Cancels the pending instructionText; games that write their own question call it.
    void Instruction_Unschedul();
    // Reads the lines of entry `key` in place of the running scene's name (a scene that
    // teaches two kinds of things under one name: the digit sheets of a letter game).
    void useInstructionEntry(const std::string& key) { instructionKey = key; }

    // ---- reactions of the corner mascot; each runs once, `delay` s later (a
    // repeat request while one is pending restarts it)
    void happyAnimation(float delay);
    void sadAnimation(float delay);
    void clapAnimation(float delay);
    void jumpAnimation(float delay);
    void tapAnimation();
    void happy();
    void sad();
    void clap();
    void jump();
    void idleAnimation(float dt);
    void Tabz_idleAnimation(float dt);
    void Character_Animation(engine::Figure* figure, const char* name, bool loop, bool keep);

    // After `delay` s (an action of the figure, so nothing happens once the figure
    // is gone) clears the figure's tracks and sets `name` on track 0. `name` must
    // outlive the delay: games pass literals.
    void applyAnimation(engine::Figure* figure, const char* name, float delay, bool loop);
    static void callAnimation(engine::Figure* figure, const char* name, bool loop);

    // Clapping and one burst of falling stars; the argument is not used.
    void full_paticle(float unused);
    void fullScreenPaticle();
    void hurreye();
    void star_display(float, int, float) {}

    // Ends the worksheet: stars now, the result screen 3.5 s later. A game ends
    // once: later calls are ignored (logged).
    void call_level_complete();
    // The game is won and plays its own ending before it calls
    // call_level_complete (which begins the end itself): from now on only the
    // overlay (with the result screen) takes touches and keys, so nothing the
    // child does is judged, and repeating hints stop.
    void beginEnding();
    // Stops every timer of an endless run (Scheduler) of the scene's nodes but the
    // overlay's and the modal panels' (the game's hints, throws and idle stories).
    void stopEndlessTimers();
    // Shows the hidden result screen and hands over; runs at most once.
    void start_screen();

    // The scale that fits the sprite's longer side into maxW x maxH; never
    // enlarges, reads no overlay state (safe before any overlay exists).
    static float rescaleImage(engine::Node* sprite, float maxW, float maxH);

    // True once the worksheet's end has begun (beginEnding, call_level_complete,
    // Done, the panel's Home, Level and Replay): the result screen or another
    // screen follows. Repeating hints stop on it.
    [[nodiscard]] bool ending() const { return m_ending; }
    // True once start_screen has run on this overlay.
    [[nodiscard]] bool resultShown() const { return m_resultShown; }

    // ---- members games and tests reach
    engine::ParticleSystem* starBurst = nullptr;
    engine::Figure* mascotFigure = nullptr;
    engine::Figure*& cornerMascot = mascotFigure;
    engine::Label* instructionLabel = nullptr;
    std::string instructionKey; // empty: the running scene's name
    engine::Sprite* characterBox = nullptr;
    engine::Figure* boxFigure = nullptr;
    int panelSlide = 120;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    bool panelOpen = true;
    engine::ProgressTimer* settingsPanel = nullptr;
    engine::Menu* settingsMenu = nullptr;
    engine::MenuItemImage* settingsItem = nullptr;
    engine::Menu* panelHomeMenu = nullptr;
    engine::MenuItemImage* panelHomeItem = nullptr;
    engine::Menu* panelLevelMenu = nullptr;
    engine::MenuItemImage* panelLevelItem = nullptr;
    engine::Menu* panelReplayMenu = nullptr;
    engine::MenuItemImage* panelReplayItem = nullptr;
    engine::Menu* panelHelpMenu = nullptr;
    engine::MenuItemImage* panelHelpItem = nullptr;
    engine::Menu* doneMenu = nullptr;
    engine::MenuItemImage* doneItem = nullptr;

private:
    void buildPanel();
    void buildMascots();
    void buildInput();
    void keyReleased(int keyCode);
    void react(const ReactionTable& table, engine::Figure* figure, bool restartsIdle);
    void restartIdle(float interval);
    void pressButton(engine::MenuItemImage* item, void (StarCount::*then)());
    void pressToggle();
    [[nodiscard]] float panelHeight() const;
    // Done and leaving by the panel: the end begins and the game stops where it is.
    void stopGame();
    // Holds the timers and actions of every node of the overlay's scene but the
    // overlay's own (and the engine's modal panels): the game's hints, stories and
    // throws stop, the ending and the result screen go on.
    void freezeGame();

    LayoutScale m_scale;
    class LevelCompleted* m_result = nullptr;
    bool m_resultShown = false;
    bool m_ending = false;
    bool m_completing = false; // call_level_complete has run
};
