#pragma once
// Connect the pairs inside the house story: tap the door, watch the hint draw
// the first pair's line, then join every item to its partner by dragging a line
// between their dots, either way; each joined pair raises the key bar. Solved,
// the lock's handle lets the mascot into the house and the worksheet ends.

#include "games/puzzles/designs/table_pairs.h"
#include "games/puzzles/house/connect_pairs.h"
#include "games/puzzles/house/house_frame.h"

#include "engine/scene/scene.h"

#include <vector>

namespace engine {
class Event;
class Label;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The overlay of the running connect pairs.
extern StarCount* house_connect_lock_star;

class house_connect_lock : public engine::Layer {
public:
    // Keeps the game number and returns a new scene named "house_connect_lock".
    static engine::Scene* createScene(int game);
    ENGINE_CREATE_FUNC(house_connect_lock)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A cancelled line is forgotten, nothing counted.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void display_hint(float unused);
    void auto_play(float unused);
    void start_playarea(float unused);
    // Three praise voices; three wrong voices. Neither stops what plays.
    void appriciation();
    void wrong_appriciation();

    [[nodiscard]] bool hasPuzzle() const { return puzzle.pairs() > 0; }

    puzzles::HouseFrame frame;
    puzzles::ConnectGame game;
    int arrangement = 1; // r, drawn at build
    puzzles::ConnectLayout layout;
    std::vector<engine::Sprite*> leftCards, rightCards;
    std::vector<engine::Label*> rightLabels;
    puzzles::TablePairs puzzle;
    engine::ParticleSystem* star = nullptr;
    engine::Sprite* hintHand = nullptr;

private:
    void open_puzzle(engine::Layer* popup);
};
