#pragma once
// Concept sorting: a boy and a girl stand low on the screen; six things of the
// boy's and five of the girl's lie scattered above. The child drags every thing
// to its owner's small target square: there it shrinks away with a burst and
// praise; on the other child's square it slides back with a wrong voice. After
// the eleventh a thank-you and falling stars end the worksheet. No worksheet
// opens it; the host's `scene concept_sorting` does.

#include "engine/scene/scene.h"

#include <array>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Scene;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The overlay of the running game.
extern StarCount* star_concept_sorting;

class concept_sorting : public engine::Layer {
public:
    static constexpr int kBoyThings = 6, kGirlThings = 5;

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(concept_sorting)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A touch the system takes back: the held things slide home, nothing is judged.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void wrong_apprition(float);
    void sound_stop(float);
    void touch_on(float);
    void touch_off(float);

    // The two targets on screen: 50 x 50 squares.
    [[nodiscard]] static engine::Rect boyTarget();
    [[nodiscard]] static engine::Rect girlTarget();
    [[nodiscard]] static engine::Vec2 boyHome(int k);  // 1..6
    [[nodiscard]] static engine::Vec2 girlHome(int k); // 1..5

    // ---- fields tests read
    std::array<engine::Sprite*, kBoyThings> boyObjects{};
    std::array<engine::Sprite*, kGirlThings> girlObjects{};
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    int draggedBoyObject = 0;
    int draggedGirlObject = 0;
    int savedZOrder = 0;
    int placedCount = 0;
    int completions = 0;

private:
    // Judges the held thing of one owner; false when a wrong drop ends the lift.
    bool judge(engine::Sprite* thing, bool boys, engine::Vec2 home);
};
