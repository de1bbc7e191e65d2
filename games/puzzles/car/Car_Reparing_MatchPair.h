#pragma once
// The line pairs inside the car-repair story: the car drives in and stops, the
// puzzle spins in beside a box of three broken wires; each of the first three
// right lines repairs a wire, each wrong one counts. The last line starts the
// car, and it drives off.

#include "games/puzzles/car/car_frame.h"
#include "games/puzzles/designs/line_pairs_puzzle.h"

#include "engine/scene/scene.h"

#include <string>

namespace engine {
class Event;
class Touch;
} // namespace engine

class StarCount;

// The key of the last createScene (a copy), read while the layer builds.
extern std::string carKeyName;
// The overlay of the running car line pairs.
extern StarCount* o_carRepairStar;

class Car_Reparing_MatchPair : public engine::Layer {
public:
    // Copies `key` and returns a new scene named "Car_Reparing_MatchPair".
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(Car_Reparing_MatchPair)
    bool init() override;

    // Touches count from the build, the puzzle layer still at scale 0 or not.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A cancelled line is forgotten, nothing counted.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    [[nodiscard]] bool hasPuzzle() const { return puzzle.pairs() > 0; }

    puzzles::CarFrame frame;
    puzzles::LinePairsPuzzle puzzle;

private:
    void buildPuzzle(engine::Layer* layer);
    void progressStep(int line);
    void solvedStep();
};
