#pragma once
// Washing a vehicle from "washing_data.plist": the shampoo raises the bubbles
// and rubs off four dirt spots, the shower rinses the bubbles away and leaves
// drops, the wiping tool wipes the drops; the last drop completes the sheet.
// Tools are numbered 1 to 3 (index 0 of the arrays is unused); only the tool of
// the running step, at opacity 255, can be picked up.

#include "core/state/layout_scale.h"
#include "games/kit/drag.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/visuals/particle_system.h"
#include "games/kit/hint_hand.h"

#include <array>
#include <string>
#include <vector>

class StarCount;
namespace engine {
class ValueMap;
}

extern std::string gamename;
extern StarCount* Wash_Star;

// One entry of the content file; places are layer coordinates, used unscaled.
struct WashEntry {
    bool found = false;
    std::string vehiclePicture;
    engine::Vec2 vehicleCentre; // design point
    std::vector<engine::Vec2> bubbles, drops, dirt;
};

// Reads `key` of the content: a missing entry or key, a y array shorter than its
// x array or fewer than four dirt places is logged and the shorter length used.
[[nodiscard]] WashEntry readWashEntry(const engine::ValueMap& root, const std::string& key);

class wash_view : public engine::Layer {
public:
    // Keeps `key` in gamename and returns the scene "wash_view".
    static engine::Scene* createScene(std::string key);
    ENGINE_CREATE_FUNC(wash_view)
    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A cancelled touch ends the hold as a lift does.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void check_opecatity(float delay, int tool);
    void hint();
    void appriciation();
    void show_facedrop();
    void touch_on(float);
    void touch_off(float);
    void menuCloseCallback(engine::Ref*);

    static constexpr int kTools = 3;
    static constexpr int kDirtSpots = 4;
    static constexpr int kShampoo = 1, kWiper = 2, kShower = 3;

    std::string vehiclePicture;
    engine::Vec2 vehiclePosition;
    engine::Sprite* background = nullptr;
    engine::Sprite* bottomPanel = nullptr;
    engine::Sprite* vehicleSprite = nullptr;
    std::array<std::string, kTools + 1> toolPictures;
    std::array<engine::Vec2, kTools + 1> toolHomes{};
    std::array<engine::Sprite*, kTools + 1> toolSprites{};
    int currentTool = 0;
    int heldTool = 0;
    int heldToolZOrder = 0;
    kit::LiftedOrder heldOrder; // the held tool's z order before it was lifted
    int rubCount = 0;
    int bubbleCount = 0;
    int dropCount = 0;
    std::vector<engine::Sprite*> bubbles;
    std::vector<engine::Sprite*> drops;
    std::vector<engine::Sprite*> dirtSpots;
    kit::HintHand hintHand;
    engine::ParticleSystem* soapParticle = nullptr;
    engine::ParticleSystem* showerParticle = nullptr;
    engine::ParticleSystem* wipeParticle = nullptr;
    engine::ParticleSystem* sparkleParticle = nullptr;
    engine::ParticleSystem* starParticle = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    int rubSoundId = 0;

private:
    // Dims tools 1 to `tool` - 1 and lights `tool` after `delay`, pulsing.
    void lightTool(float delay, int tool);
    void raiseBubbles();
    void rinseBubbles();
    void wipeDrops();
    void endStep(int tool);
    void release();
    [[nodiscard]] engine::Rect toolBox() const;

    LayoutScale m_layout;
};
