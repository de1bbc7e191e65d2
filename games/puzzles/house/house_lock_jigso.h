#pragma once
// The picture jigsaw inside the house story: tap the door, then drag each piece
// onto its place in the popup; every placed piece raises the key bar. Solved,
// the lock's handle lets the mascot into the house and the worksheet ends.

#include "games/puzzles/designs/lifted_jigsaw.h"
#include "games/puzzles/house/house_frame.h"

#include "engine/scene/scene.h"

namespace engine {
class Event;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The overlay of the running house jigsaw.
extern StarCount* house_lock_jigso_star;

class house_lock_jigso : public engine::Layer {
public:
    // Keeps the level and returns a new scene named "house_lock_jigso".
    static engine::Scene* createScene(int level);
    ENGINE_CREATE_FUNC(house_lock_jigso)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A cancelled drag jumps back as after a wrong drop, without a count or a voice.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    // Three praise voices; three wrong voices. Neither stops what plays.
    void appriciation();
    void wrong_appriciation();

    [[nodiscard]] bool hasPuzzle() const { return jigsaw.count() > 0; }

    puzzles::HouseFrame frame;
    puzzles::JigsoData content;
    puzzles::LiftedJigsaw jigsaw;
    engine::ParticleSystem* sparkle = nullptr;
};
