#pragma once
// The picture jigsaw inside the road story: drag each piece from the panel onto
// its place over the faint picture; every placed piece pushes the road's left
// side to the right, and the last one sends the mascot to the car.

#include "games/puzzles/designs/lifted_jigsaw.h"
#include "games/puzzles/road/road_frame.h"

#include "engine/scene/scene.h"

namespace engine {
class Event;
class ParticleSystem;
class Touch;
} // namespace engine

class StarCount;

// The overlay of the running road jigsaw.
extern StarCount* road_jigso_star;

class road_jigso : public engine::Layer {
public:
    // Keeps the number (the content key) and returns a new scene named "road_jigso".
    static engine::Scene* createScene(int number);
    ENGINE_CREATE_FUNC(road_jigso)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A cancelled drag jumps back as after a wrong drop, without a count or a voice.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void create_popup();
    // Seven praise voices; three wrong voices. Neither stops what plays.
    void appriciation(float unused);
    void wrong_appriciation(float unused);

    [[nodiscard]] bool hasPuzzle() const { return jigsaw.count() > 0; }

    puzzles::RoadFrame frame;
    puzzles::JigsoData content;
    puzzles::LiftedJigsaw jigsaw;
    engine::ParticleSystem* star = nullptr;
};
