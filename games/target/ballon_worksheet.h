#pragma once
// Balloon game: balloons rise through a sunny sky, each carrying an item of a
// content set (a letter, a number, a colour, a word, a Hindi letter, a body
// part, a balloon of a size). The child pops the balloons that carry the target
// shown on the board at the left; the fifth right pop ends the worksheet
// through the overlay. A wrong pop makes the balloon mascot sad and counts an
// error.
//
// Balloons are never pooled: each one adds its item above the top edge for the
// rest of the scene. A touch judges every item under the finger, newest first.

#include "games/target/ballon_content.h"
#include "games/target/common/spawn_table.h"

#include "core/state/layout_scale.h"
#include "engine/scene/scene.h"

#include <string>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Figure;
class Label;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The overlay of the running balloon scene (null when none runs).
extern StarCount* ballon_star;

class ballon_worksheet : public engine::Layer {
public:
    // Keeps both arguments for the build and returns the scene "ballon_worksheet".
    static engine::Scene* createScene(int whatValue, int whichType);
    ENGINE_CREATE_FUNC(ballon_worksheet)
    bool init() override;

    // Fills the content from set `whichType` and builds the size prompt, the
    // target board and the balloon mascot.
    void Initialtion(int whatValue, int whichType);

    // ---- timers and reactions (the float is the engine's and is not used)
    void create_ballon(float unused);
    void action_ballon(float unused);
    void position_out(float unused);
    void appriciation(float unused);
    void wrong_appriciation(float unused);
    void happy_animation(float unused);
    void sad_animation(float unused);
    void idel_animation(float unused);
    void touch_on(float unused);
    void touch_off(float unused);
    void suneye_blink(float unused);

    // Judges every balloon item under the touch, newest first; claims the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // Moves and ends of a touch change nothing.
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch*, engine::Event*) {}

    // ---- what the scene is made of (tests read it)
    engine::Figure* balloonMascot = nullptr;
    engine::Sprite* sky = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* rays = nullptr;
    engine::Sprite* sun = nullptr;
    engine::Sprite* sunEye = nullptr;
    engine::Sprite* birds = nullptr;
    engine::Sprite* heldBalloon = nullptr;
    engine::Sprite* boardPicture = nullptr;
    engine::Label* boardText = nullptr;
    engine::Label* smallPrompt = nullptr;
    engine::Label* bigPrompt = nullptr;
    BalloonContent content;
    // By balloon number; a balloon that has removed itself reads as null.
    target_kit::NodeTable<engine::Sprite> balloons;
    target_kit::NodeTable<engine::Sprite> items;
    target_kit::NodeTable<engine::Label> itemTexts;
    int balloonNumber = 0;  // balloons spawned so far, the newest one's number
    int tappedNumber = 0;   // the balloon the last touch hit
    int rightCount = 0;     // 7 once the worksheet has ended
    float itemScale = 0;    // before the layout scale (set per balloon in the size sets)
    int target = 0;
    int set = 0;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

private:
    void buildPrompt();
    void buildBoard();
    void buildMascot();
    void buildScenery();
    void startIdleTimer();
    [[nodiscard]] bool isRightHit(engine::Node* judged) const;
    // The node a touch is judged on: the item text in the text sets, the item picture otherwise.
    [[nodiscard]] engine::Node* judgedNode(int number) const;
    void park(engine::Node* node) const;

    LayoutScale m_scale;
    // Balloons already popped; a later touch passes over them.
    target_kit::SpawnTable<bool> m_popped;
    // The balloon the last right hit popped, which position_out takes away.
    int m_poppedNumber = 0;
};
