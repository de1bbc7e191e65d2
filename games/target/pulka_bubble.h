#pragma once
// Bubble stage game: the mascot on a magic stage shoots a bubble every 3 s, each
// carrying an item of one entry of "bubble_pulka_mouth.plist", that drifts out to
// the right. The sample stands in the upper left. A tap is judged as the finger
// lands: the newest bubble under it is right when its opacity is 255 (the item's
// mark). The fifth right tap stops the gun and ends the worksheet.

#include "games/kit/hint_voice.h"
#include "games/target/bubble_data.h"
#include "games/target/common/spawn_table.h"

#include "core/state/layout_scale.h"
#include "engine/scene/scene.h"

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

// The overlay of the running stage scene (null when none runs).
extern StarCount* star_pulka_bubble;

class pulka_bubble : public engine::Layer {
public:
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(pulka_bubble)
    bool init() override;

    // The item a bubble carries: the draw g from 0..maxImage, 1 when g is a multiple of 3.
    [[nodiscard]] static int drawItem(int maxImage);
    static constexpr float kBackToIdle = 2.6667f;

    // ---- the game's steps (the float is the engine's and is not used)
    void create_bubble(float unused);
    void call_idel_effect(float unused);
    void later_action(float unused);
    void appriciation(float unused);
    void wrong_appriciation(float unused);
    void play_hint_sound();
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
    engine::Sprite* frontCurtain = nullptr;
    engine::Figure* stageMascot = nullptr;
    engine::Sprite* targetPicture = nullptr;
    engine::Label* targetText = nullptr;
    engine::ParticleSystem* starEffect = nullptr;
    // By shot number, from 1; a bubble's tag is its number.
    target_kit::NodeTable<engine::Sprite> bubbles;
    target_kit::NodeTable<engine::Sprite> itemPictures;
    target_kit::NodeTable<engine::Label> itemTexts;
    int bubbleCount = 0;
    int selectedBubble = 0;
    int rightCount = 0;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

private:
    kit::RepeatingHint m_hintVoice; // ends with the game
    LayoutScale m_scale;
};
