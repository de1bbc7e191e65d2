#pragma once
// The road story around a puzzle: a landscape with a road, a drifting balloon,
// a parked car and the mascot, behind a popup in which the puzzle is played.
// Each solved step pushes the road's left side to the right; solved, the popup
// closes, the mascot walks to the car and the car drives off (14 s), and the
// overlay ends the worksheet. One frame for every road scene.

#include "core/state/layout_scale.h"
#include "engine/base/types.h"

#include <array>

namespace engine {
class EventListenerTouchOneByOne;
class Figure;
class Layer;
class Sprite;
} // namespace engine

class StarCount;

namespace puzzles {

class RoadFrame {
public:
    static constexpr float kRoadLength = 350;
    static constexpr float kEnding = 14;

    // The overlay (z 10, its corner mascot hidden) into `overlay`.
    void build(engine::Layer* layer, StarCount*& overlay);
    // Sky to mascot, in drawing order.
    void buildScenery();
    void setListener(engine::EventListenerTouchOneByOne* listener) { m_listener = listener; }
    // The popup every road puzzle plays in: z 5, growing in from scale 0 over 1 s.
    engine::Layer* createPopupLayer();
    // One of `steps` solved: after `delay` the left side moves 350 / steps to the right in 1 s.
    void roadStep(int steps, float delay = 0);
    // Schedules the ending once, `delay` after the solving move.
    void solved(float delay);

    void call_last_action(float unused);
    void sound_play1(float unused);
    void sound_play2(float unused);
    void sound_play3(float unused);
    void star_display(float unused);
    void touch_on(float unused);
    void touch_off(float unused);

    // ---- nodes
    engine::Figure* balloon = nullptr;
    engine::Sprite* leftSide = nullptr;
    engine::Sprite* rightSide = nullptr;
    engine::Sprite* car = nullptr;
    std::array<engine::Sprite*, 2> wheels{};
    engine::Sprite* carMascot = nullptr; // the mascot seated in the car
    engine::Figure* mascot = nullptr;
    engine::Layer* popup = nullptr;
    int footsteps = -1;

private:
    engine::Layer* m_layer = nullptr;
    StarCount** m_overlay = nullptr;
    engine::EventListenerTouchOneByOne* m_listener = nullptr;
    bool m_ending = false;
};

} // namespace puzzles
