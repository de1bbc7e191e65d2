#pragma once
// Odd one out on the television: four sets on four tables, each showing one
// picture; three belong together and the child taps the fourth. A worksheet is
// a run of consecutive games of the table (odd_one_out_tv_table.cpp), one scene
// each; the run's first game shows the answer with the hint hand and deals the
// pictures again before the child may tap.

#include "games/kit/hint_hand.h"
#include "games/quiz/common/odd_one_out.h"

#include "core/state/layout_scale.h"
#include "engine/scene/scene.h"

#include <array>
#include <span>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The run: the table row, the 1-based position in the run and the run's length.
extern int tv_whichgame;
extern int tv_time;
extern int tv_nooftimes;
// The overlay of the running television scene.
extern StarCount* odd_out_star;

// The 35 games, game 1 first.
[[nodiscard]] std::span<const quiz::OddOneOutRow> oddOneOutTvGames();

class odd_one_out_tv : public engine::Layer {
public:
    static constexpr int kGames = 35;

    // Keeps the run and returns a new scene named "odd_one_out_tv".
    static engine::Scene* createScene(int whichgame, int time, int nooftimes);
    ENGINE_CREATE_FUNC(odd_one_out_tv)
    bool init() override;

    void create_image(float);
    void hint(float);
    void create_pattern(float);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void touch_on(float);
    void touch_off(float);
    void remove_from_parent(float);
    void appriciation(float);
    void wrong_appriciation(float);
    void replace_scene(float);
    void call_label(float);

    // ---- state (tests read it)
    LayoutScale scale;
    const quiz::OddOneOutRow* row = nullptr; // null: a game number outside the table
    int layout_state = 0;
    int lastDeal = 0; // h of the last create_image
    engine::Vec2 touchPoint;
    engine::Sprite* background = nullptr;
    engine::Sprite* backWall = nullptr;
    std::array<engine::Sprite*, 4> tables{};
    std::array<engine::Sprite*, 4> sets{};
    std::array<engine::Sprite*, 4> pictures{};
    std::array<engine::Sprite*, 4> blackScreens{};
    std::array<engine::Vec2, 4> places{}; // where picture k stands
    engine::Sprite* hand = nullptr;
    engine::ParticleSystem* sparkles = nullptr;
    engine::EventListenerTouchOneByOne* listener = nullptr;

private:
    kit::HintHand hintHand;
};
