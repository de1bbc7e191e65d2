#pragma once
// The picture jigsaw inside the car-repair story: the car drives in and stops,
// the puzzle spins in beside a box of three broken wires; the child drags each
// piece onto its place. The last piece repairs all three wires, the car starts
// and drives off.

#include "games/puzzles/car/car_frame.h"
#include "games/puzzles/designs/gliding_jigsaw.h"

#include "engine/scene/scene.h"

#include <string>

namespace engine {
class Event;
class Touch;
} // namespace engine

class StarCount;

// The key of the last createScene (a copy), read while the layer builds.
extern std::string carJigshowKeyName;
// The overlay of the running car jigsaw.
extern StarCount* o_carJigshowStar;

class Car_Reparing_Jigshow : public engine::Layer {
public:
    // Copies `key` and returns a new scene named "Car_Reparing_Jigshow".
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(Car_Reparing_Jigshow)
    bool init() override;

    // Touches count from the build, the puzzle layer still at scale 0 or not.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A cancelled drag glides back as after a wrong drop, without a count or a voice.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    // Stops every effect and plays one of the seven praise voices.
    void appriciation();
    // One more wrong answer; stops every effect and plays one of the three wrong voices.
    void depreciation();

    [[nodiscard]] bool hasPuzzle() const { return jigsaw.count() > 0; }

    puzzles::CarFrame frame;
    puzzles::JigsoData content;
    puzzles::GlidingJigsaw jigsaw;
    engine::Vec2 touchPoint; // the last touch, in the layer's space

private:
    void solvedStep();
};
