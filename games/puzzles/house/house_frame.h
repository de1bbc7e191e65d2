#pragma once
// The house story around a puzzle: a house by a river with a pulsing door. The
// door tap shows the locked lock, then the puzzle in a popup beside a key bar;
// right answers raise the bar, turn the lock ring and bounce the key. Solved, the
// lock returns with a handle; its tap lets the mascot walk into the house, and
// the worksheet ends. One frame, with each scene's values as a look.

#include "core/state/layout_scale.h"
#include "engine/base/types.h"

#include <array>
#include <functional>

namespace engine {
class Figure;
class Layer;
class ParticleSystem;
class ProgressTimer;
class Sprite;
class EventListenerTouchOneByOne;
} // namespace engine

class StarCount;

namespace puzzles {

struct HouseFrameLook {
    float listenerOff = 6.0f;   // after the door tap
    float solvedDelay = 2.0f;   // from the solving answer to the handle close-up
    float ringTurn = 20;        // degrees per right answer
    float ringTime = 1.5f;
    engine::Vec2 boardAt{276, 343};
    engine::Vec2 boardScale{1.03f, 1.1f}; // times the layout scale
    float walkTimeScale = 0.7f;
    const char* board = "Puzzle_bg.png"; // null: the popup has no board
    int popupZ = 10;
    bool doorTapBlocksTouch = true; // listener off at the door tap, on again after `listenerOff`
    bool touchOnWhenSolved = true;  // complete_jigso switches the listener on
};

class HouseFrame {
public:
    // The overlay (z 100, its corner mascot hidden) into `overlay`.
    void build(engine::Layer* layer, StarCount*& overlay, const HouseFrameLook& look);
    // The scenery from the sky to the door.
    void buildScenery();
    // The close-up layer, the hand, and the popup shell (`content` adds the puzzle after the board).
    engine::Layer* buildPopup(const std::function<void(engine::Layer*)>& content);
    // The mascot, last.
    void buildMascot();
    void setListener(engine::EventListenerTouchOneByOne* listener) { m_listener = listener; }
    // Runs at the door tap, after the frame's own timers are set.
    std::function<void()> doorTapped;
    // When set, the handle turns only while it says so (besides the frame's own tests).
    std::function<bool()> handleReady;

    // The frame's touch steps, in order: handle tap, door tap. True when one took the touch.
    bool touchBegan(engine::Vec2 world);
    // Puzzle touches count only while the popup stands at exactly 1.0.
    [[nodiscard]] bool popupOpen() const;
    // After each right answer: ring, key bar by 100 / n, key bounce.
    void rightAnswer(int n);
    // Schedules the solved step (the handle close-up) after the look's delay.
    void solved();

    void open_door();
    void complete_jigso(float unused);
    void circle_action();
    void progressParticle();
    void progresComplete();
    void change_door(float unused);
    void pulka_side_action(float unused);
    void pulka_back_action(float unused);
    void pulka_hide(float unused);
    void star_display(float unused);
    // Three praise voices; three wrong voices. Neither stops what plays.
    static void appriciation();
    static void wrong_appriciation();
    void touch_on(float unused);
    void touch_off(float unused);

    // ---- nodes
    engine::Sprite* door = nullptr;
    engine::Sprite* hand = nullptr;
    engine::Figure* mascot = nullptr;
    engine::Layer* closeUp = nullptr;
    engine::Sprite* handle = nullptr;
    engine::Layer* popup = nullptr;
    engine::Sprite* key = nullptr;
    engine::ProgressTimer* keyBar = nullptr;
    engine::Sprite* board = nullptr;
    std::array<engine::Sprite*, 4> lockParts{};
    engine::ParticleSystem* keyBurst = nullptr;
    engine::ParticleSystem* barTopBurst = nullptr;
    int footsteps = -1;

private:
    engine::Layer* m_layer = nullptr;
    StarCount** m_overlay = nullptr;
    engine::EventListenerTouchOneByOne* m_listener = nullptr;
    HouseFrameLook m_look;
};

} // namespace puzzles
