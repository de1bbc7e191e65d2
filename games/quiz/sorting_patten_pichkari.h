#pragma once
// Odd one out with the water gun: four sketch boards in a row, each with one
// picture; the child taps the odd one and the mascot walks up to it and sprays
// it. A worksheet is a run of consecutive games of the table
// (sorting_patten_pichkari_table.cpp), one scene each, as on the television.

#include "games/kit/hint_hand.h"
#include "games/quiz/common/odd_one_out.h"

#include "core/state/layout_scale.h"
#include "engine/scene/scene.h"

#include <array>
#include <span>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Figure;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

extern int pichkari_whichgame;
extern int pichkari_time;
extern int pichkari_nooftimes;
// The overlay of the running water-gun scene.
extern StarCount* star_pichkari;

// The 61 games, game 1 first.
[[nodiscard]] std::span<const quiz::OddOneOutRow> sortingPattenPichkariGames();

namespace quiz {
// Where the odd picture stands for an arrangement (1..3), where the mascot walks
// and how long; the next scene comes 2 s after the spray.
struct WaterGunWalk {
    int oddPlace;
    engine::Vec2 target;
    float seconds;
};
[[nodiscard]] WaterGunWalk waterGunWalk(int arrangement);
// The place (1..4) of picture k (1..4) in an arrangement.
[[nodiscard]] int waterGunPlace(int k, int arrangement);
} // namespace quiz

class sorting_patten_pichkari : public engine::Layer {
public:
    static constexpr int kGames = 61;

    // Keeps the run and returns a new scene named "sorting_patten_pichkari".
    static engine::Scene* createScene(int whichgame, int time, int nooftimes);
    ENGINE_CREATE_FUNC(sorting_patten_pichkari)
    bool init() override;

    void create_image(float);
    void hint(float);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void touch_on(float);
    void touch_off(float);
    void remove_parent(float);
    void pulka_right_ans(float);
    void pulka_pichkari(float);
    void pulka_wrong_ans(float);
    void remove_from_parent(float);
    void appriciation(float);
    void wrong_appriciation(float);

    // ---- state (tests read it)
    LayoutScale scale;
    const quiz::OddOneOutRow* row = nullptr; // null: a game number outside the table
    int layout_state = 0;
    int arrangement = 0;
    engine::Vec2 touchPoint;
    engine::Vec2 walkTarget;
    unsigned footstepId = 0;
    engine::Figure* mascot = nullptr;
    engine::Sprite* bird = nullptr;
    std::vector<engine::Sprite*> boards;
    std::array<engine::Sprite*, 4> pictures{};
    std::array<engine::Vec2, 4> places{};
    engine::Sprite* hand = nullptr;
    engine::ParticleSystem* sparkles = nullptr;
    engine::EventListenerTouchOneByOne* listener = nullptr;

private:
    kit::HintHand hintHand;
};
