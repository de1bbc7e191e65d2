#pragma once
// Bubble game: sixteen bubbles float in a shuffled 4 x 4 grid, each carrying a
// picture or a text of one entry of "bubble_data.plist"; the target sample
// stands at the right. A bubble is chosen when a touch begins on it and judged
// by its tag (1 = right) when the touch ends: a right one pops with a spin of
// its item, a wrong one shakes its item. The fifth right tap ends the worksheet.

#include "games/kit/hint_voice.h"
#include "games/target/bubble_data.h"

#include "core/state/layout_scale.h"
#include "engine/scene/scene.h"

#include <array>
#include <string>
#include <vector>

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

// The overlay of the running bubble scene (null when none runs).
extern StarCount* bubble_star;

class bubble_worksheet : public engine::Layer {
public:
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(bubble_worksheet)
    bool init() override;

    static constexpr int kBubbles = 16;

    // ---- the game's steps (the float is the engine's and is not used)
    void generate_random(int n);
    void cloud_idel_effect(float unused);
    void play_hint_sound();
    void later_action(float unused);
    void appriciation(float unused);
    void wrong_appriciation(float unused);
    void touch_on(float unused);
    void touch_off(float unused);

    // Chooses the first open bubble under the touch; always claims it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    // Judges the chosen bubble, wherever the touch ends.
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // ---- what the scene is made of (tests read it); index k - 1 is bubble k
    std::string key;
    BubbleEntry content;
    bool contentOk = false;
    BubbleLook look;
    std::array<int, kBubbles> order{}; // bubble k stands on grid cell order[k - 1]
    std::array<engine::Sprite*, kBubbles> bubbles{};
    std::array<engine::Sprite*, kBubbles> itemPictures{};
    std::array<engine::Label*, kBubbles> itemTexts{};
    engine::Sprite* background = nullptr;
    engine::Sprite* targetPicture = nullptr;
    engine::Label* targetText = nullptr;
    engine::Figure* mascot = nullptr;
    engine::ParticleSystem* reward = nullptr;
    int rightTaps = 0;
    int touchedBubble = 0; // 1..16, 0 = none
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

private:
    kit::RepeatingHint m_hintVoice; // ends with the game
    void buildItems();
    void buildTarget();
    // Turns the node to -15, 15, -15, 15 and 0 degrees, 0.1 s each.
    static void wobble(engine::Node* node);
    // Opacity 254 for 2 s, then 255: taken, closed to taps meanwhile.
    static void closeForAWhile(engine::Node* node);

    LayoutScale m_scale;
    std::array<engine::Vec2, kBubbles> m_cells{};
};
