#pragma once
// Cloud catch game: twelve clouds on shuffled places in the sky, each carrying a
// picture or a text of one entry of "cloude_data.plist"; the target sample
// stands in the lower right. A right tap sends the basket mascot walking under
// the cloud, which bursts into rain while its item falls into the basket; a
// wrong tap gets a sad step and a wobbling item. The fifth catch ends the worksheet.

#include "games/kit/hint_voice.h"
#include "games/target/bubble_data.h"

#include "core/state/layout_scale.h"
#include "engine/scene/scene.h"

#include <array>
#include <string>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Figure;
class Label;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The overlay of the running cloud scene (null when none runs).
extern StarCount* cloud_star;

class cloud_worksheet : public engine::Layer {
public:
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(cloud_worksheet)
    bool init() override;

    static constexpr int kClouds = 12;
    // Seconds the mascot walks between two x positions (about 107 design units a second).
    [[nodiscard]] static float walkTime(float fromX, float toX);

    // ---- the game's steps (the float is the engine's and is not used)
    void generate_random(int count);
    void cloud_idel_effect(float unused);
    void idle_animation(float unused);
    void call_animation(float unused);
    void later_action(float unused);
    void appriciation(float unused);
    void wrong_appriciation(float unused);
    void play_hint_sound();
    void touch_on(float unused);
    void touch_off(float unused);

    // Takes the first open cloud under the touch; always claims it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    // Judges the taken cloud.
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // ---- what the scene is made of (tests read it); index i - 1 is cloud i
    std::string key;
    BubbleEntry content;
    bool contentOk = false;
    BubbleLook look;
    std::array<int, kClouds> order{}; // cloud i stands on place order[i - 1]
    std::array<engine::Sprite*, kClouds> clouds{};
    std::array<engine::Sprite*, kClouds> itemPictures{};
    std::array<engine::Label*, kClouds> itemTexts{};
    engine::Sprite* background = nullptr;
    engine::Sprite* targetPicture = nullptr;
    engine::Label* targetText = nullptr;
    engine::Figure* basketMascot = nullptr;
    engine::ParticleSystem* rain = nullptr;
    engine::ParticleSystem* starBurst = nullptr;
    int catchCount = 0; // 50 once the worksheet has ended
    int selectedCloud = 0; // 1..12, 0 = none
    engine::Vec2 mascotPoint;
    engine::Vec2 cloudPoint;
    float walkSeconds = 0;
    int footstepEffect = -1;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

private:
    kit::RepeatingHint m_hintVoice; // ends with the game
    void buildItems();
    void buildTarget();
    void startIdleTimer();
    // The caught item's flight into the basket, by item form.
    void flyIntoBasket(int cloud);

    LayoutScale m_scale;
};
