#pragma once
// The mascot's bath: the lower foam soaped, showered off (a tap), the upper
// foam around the eyes soaped and showered off, the drops towelled; the 15th
// drop completes the sheet. The places are the scene's own tables; tools are
// indexed 0 to 3 and only the lit one, at opacity 255, can be picked up.

#include "core/state/layout_scale.h"
#include "games/kit/drag.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/visuals/particle_system.h"

#include <array>

class StarCount;

extern StarCount* star_bath;

class pulka_bath_view : public engine::Layer {
public:
    // The scene "pulka_bath_view".
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(pulka_bath_view)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A cancelled touch ends the hold as a lift does.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void check_opecatity(float delay, int tool);
    void eyeblink(float);
    void start_shower(float);
    void stop_shower_particle(float);
    void show_facedrop(float);
    void appriciation(float);
    void touch_on(float);
    void touch_off(float);
    void menuCloseCallback(engine::Ref*);

    static constexpr int kTools = 4;
    static constexpr int kLowerBubbles = 15;
    static constexpr int kUpperBubbles = 17;
    static constexpr int kDrops = 19;
    static constexpr int kDropsToWipe = 15;
    static constexpr int kLowerShampoo = 0, kUpperShampoo = 1, kTowel = 2, kShower = 3;
    static const std::array<engine::Vec2, kTools> kToolHomes;
    static const std::array<engine::Vec2, kLowerBubbles> kLowerPlaces;
    static const std::array<engine::Vec2, kUpperBubbles> kUpperPlaces;
    static const std::array<engine::Vec2, kDrops> kDropPlaces;

    engine::Sprite* bathBackground = nullptr;
    engine::Sprite* soundTimer = nullptr;
    engine::Sprite* sidePanel = nullptr;
    engine::Sprite* mascotBody = nullptr;
    engine::Sprite* leftEye = nullptr;
    engine::Sprite* rightEye = nullptr;
    engine::Sprite* tubWater = nullptr;
    engine::Sprite* waterUp = nullptr;
    engine::Sprite* duck = nullptr;
    std::array<engine::Sprite*, kTools> toolSprites{};
    std::array<engine::Vec2, kTools> toolHomes{};
    std::array<engine::Sprite*, kLowerBubbles> lowerBubbles{};
    std::array<float, kLowerBubbles> lowerBubbleScales{};
    std::array<engine::Sprite*, kUpperBubbles> upperBubbles{};
    std::array<engine::Sprite*, kDrops> drops{};
    engine::ParticleSystem* showerParticle = nullptr;
    engine::ParticleSystem* stepReward = nullptr;
    int heldTool = 0;
    bool isDragging = false;
    int heldToolZOrder = 0;
    kit::LiftedOrder heldOrder; // the held tool's z order before it was lifted
    int rubCount = 0;
    int stepsDone = 0;
    int rubSoundId = 0;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

private:
    void soapLower();
    void soapUpper();
    void towelDrops();
    void reward(engine::Vec2 design);
    void release();

    LayoutScale m_layout;
};
