#pragma once
// Connect the pairs inside the road story: watch the hint draw the first pair's
// line, then join every item to its partner by dragging a line between their
// dots, either way; each joined pair pushes the road's left side to the right,
// and the last one sends the mascot to the car.

#include "games/puzzles/designs/table_pairs.h"
#include "games/puzzles/road/road_frame.h"
#include "games/puzzles/road/road_pairs.h"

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

// The overlay of the running road line pairs.
extern StarCount* road_making_star;

class road_making : public engine::Layer {
public:
    // Keeps the game number and returns a new scene named "road_making".
    static engine::Scene* createScene(int game);
    ENGINE_CREATE_FUNC(road_making)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A cancelled line is forgotten, nothing counted.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void create_popup();
    void auto_play(float unused);
    void start_playarea(float unused);
    // Three praise voices; three wrong voices. Neither stops what plays.
    void appriciation();
    void wrong_appriciation();

    [[nodiscard]] bool hasPuzzle() const { return puzzle.pairs() > 0; }

    puzzles::RoadFrame frame;
    puzzles::RoadGame game;
    int arrangement = 1; // r, drawn at build
    puzzles::RoadLayout layout;
    std::vector<engine::Sprite*> leftPictures, rightPictures;
    std::vector<engine::Label*> leftLabels, rightLabels;
    puzzles::TablePairs puzzle;
    engine::ParticleSystem* star = nullptr;
    engine::Sprite* hintHand = nullptr;

private:
    void addPairs(engine::Layer* popup);
};
