#pragma once
// Shell bubble game: every 2.5 s a bubble carrying an item of one entry of
// "bubble_shankh.plist" comes out of one of four shells and rises out of the
// screen. The sample stands at the left. A tap is judged as the finger lands:
// the newest bubble under it is right when its opacity is 255 (the item's mark).
// The fifth right tap stops every timer and ends the worksheet.

#include "games/kit/hint_voice.h"
#include "games/target/bubble_data.h"
#include "games/target/common/spawn_table.h"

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

// The overlay of the running shell scene (null when none runs).
extern StarCount* bubble_star_shankh;

class bubble_shankh_worksheet : public engine::Layer {
public:
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(bubble_shankh_worksheet)
    bool init() override;

    // The item a bubble carries: the first draw, redrawn from 0..4 when it is a multiple of 3.
    [[nodiscard]] static int drawItem(int maxImage);

    // ---- the game's steps (the float is the engine's and is not used)
    void create_bubble(float unused);
    void call_idel_effect(float unused);
    void play_hint_sound();
    void later_action(float unused);
    void appriciation(float unused);
    void wrong_appriciation(float unused);
    void touch_on(float unused);
    void touch_off(float unused);

    // Judges the newest bubble under the touch; always claims it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch*, engine::Event*) {}

    // ---- what the scene is made of (tests read it)
    std::string key;
    BubbleEntry content;
    bool contentOk = false;
    BubbleLook look;
    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, 4> shells{};
    engine::Figure* mascot = nullptr;
    engine::Sprite* targetPicture = nullptr;
    engine::Label* targetText = nullptr;
    engine::ParticleSystem* reward = nullptr;
    // By spawn number, from 1; a bubble's tag is its number.
    target_kit::NodeTable<engine::Sprite> bubbles;
    target_kit::NodeTable<engine::Sprite> itemPictures;
    target_kit::NodeTable<engine::Label> itemTexts;
    int spawnCount = 0;
    int currentItem = 0;
    int touchedBubble = 0;
    int rightTaps = 0;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

private:
    kit::RepeatingHint m_hintVoice; // ends with the game
    LayoutScale m_scale;
};
