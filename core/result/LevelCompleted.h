#pragma once
// The worksheet's result screen. Every overlay builds one, hidden, when its game
// scene is built; from then on its one-second timer counts the worksheet's seconds
// (`timesec`) and spends the play-time allowance (`parent_Timer`, stored under
// "RemainTimeLimit" each second), and its mascot idles. When the game is won the
// overlay shows it and calls callStarScreen(): stars from `_errors`, the play added
// to the progress file, the certificate when this play completed the set, and the
// upload 0.2 s later. Home, Replay, Level and Next lead on; once the allowance is
// used up Replay, Level and Next lead to the subject menu.

#include "core/state/layout_scale.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item_image.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/figure.h"

#include <array>

namespace engine {
class HttpClient;
class HttpResponse;
} // namespace engine

class PlayedWorksheetData;

class LevelCompleted : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LevelCompleted)
    // A scene holding one result layer; the system itself opens none this way.
    static engine::Scene* createScene();
    // Layout, Next rule, timers, and the set's records before this play.
    bool init() override;

    // Layout and the Next rule.
    void initiation();
    // The one-second tick: timesec + 1; while parent_Timer >= 1 it drops by one
    // and is stored under "RemainTimeLimit" (not flushed).
    void timeCounter();
    // The three-second tick: one random animation of the mascot.
    void idleAnimation(float dt);

    // ---- buttons (each caption calls its button's handler)
    void homeAction();
    void replayAction();
    void levelAction();
    void nextAction();

    // ---- the award
    // Stars from _errors, the shadow grows, then sendStar(). Once per layer.
    void callStarScreen();
    // Records the play, animates the stars, shows the certificate when due and
    // queues the upload 0.2 s later (the timer ends with the scene).
    void sendStar();
    // Sparkles at star k (1 to 5).
    void ConnectStarParticle(int k);
    // Uploads the progress file.
    void sendData();
    // The upload's reply: its lines on standard output, nothing else. Static: the
    // reply may come after the scene is gone.
    static void setResponseCallback(engine::HttpClient* client, engine::HttpResponse* response);
    // Offered, not attached to the upload: like setResponseCallback, then the body again;
    // nothing on a request that reached no server.
    static void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

    // ---- small operations
    void Tap_Sound();
    void Touch_Enable();
    void Touch_Disable();
    void Entry_Sound();
    void Start_Vocal();
    void allButtonAction() {}

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // How often the award ran on this layer.
    [[nodiscard]] int starScreenCalls() const { return m_starScreenCalls; }
    // True when Next was switched off at the build.
    [[nodiscard]] bool nextDisabled() const { return m_nextDisabled; }

    // ---- members
    engine::Sprite* raysSprite = nullptr;
    engine::Sprite* panelSprite = nullptr;
    engine::Vec2 touchLocation;
    engine::Label* numberLabel = nullptr;
    std::array<engine::Sprite*, 5> starSprites{};
    std::array<engine::Vec2, 10> starPlaces{};  // entries 1 to 5 used
    int starCount = 0;
    engine::MenuItemImage* homeButton = nullptr;
    engine::MenuItemImage* homeLabel = nullptr;
    engine::MenuItemImage* backgroundItem = nullptr;
    engine::Menu* homeButtonMenu = nullptr;
    engine::Menu* homeLabelMenu = nullptr;
    engine::Menu* backgroundMenu = nullptr;
    engine::MenuItemImage* replayButton = nullptr;
    engine::MenuItemImage* replayLabel = nullptr;
    engine::Menu* replayButtonMenu = nullptr;
    engine::Menu* replayLabelMenu = nullptr;
    engine::MenuItemImage* levelButton = nullptr;
    engine::MenuItemImage* levelLabel = nullptr;
    engine::Menu* levelButtonMenu = nullptr;
    engine::Menu* levelLabelMenu = nullptr;
    engine::MenuItemImage* nextButton = nullptr;
    engine::MenuItemImage* nextLabel = nullptr;
    engine::Menu* nextButtonMenu = nullptr;
    engine::Menu* nextLabelMenu = nullptr;
    engine::Sprite* shadowSprite = nullptr;
    int setSize = 0;
    std::array<int, 500> setWorksheets{};
    bool allPlayedBefore = true;
    bool allPlayedAfter = false;
    int setStarSum = 0;
    int setPlayedSum = 0;
    bool nextSubtopicReady = false;
    engine::Figure* mascot = nullptr;

private:
    // The current set against the progress file: fills the set members and
    // returns whether every worksheet has a record.
    bool checkSet(const PlayedWorksheetData& file);
    void disableNext();
    void animateStars();
    engine::MenuItemImage* addPanelItem(const char* normal, const char* pressed, void (LevelCompleted::*handler)(),
                                        engine::Vec2 at, bool caption, engine::Menu** menuOut);

    LayoutScale m_scale;
    int m_starScreenCalls = 0;
    bool m_nextDisabled = false;
    bool m_certificateAdded = false;
};
