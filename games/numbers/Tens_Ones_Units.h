#pragma once
// Tens and ones: the child builds the number on the board from tens and ones
// blocks with the red and the yellow button, takes blocks away with the
// remove buttons and presses OK. A demonstration builds 23 first (10.8 s),
// during which no touch counts.

#include "games/numbers/tens_ones/tens_ones_layer.h"

namespace engine {
class Event;
class Scene;
class Touch;
} // namespace engine

// The number to build, 1 to 99.
extern int i_totalNumber;
// The overlay of the running scene.
extern StarCount* o_TensOnesStar;

class Tens_Ones_Units : public TensOnesLayer {
public:
    // Keeps the number and returns the scene "Tens_Ones_Units" with a new layer.
    static engine::Scene* createScene(int);
    ENGINE_CREATE_FUNC(Tens_Ones_Units)
    Tens_Ones_Units();
    bool init() override;

    // The demonstration, and its end: the number back on the board, touches on.
    void hint();
    void hintComplete();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    [[nodiscard]] int wantedTens() const override { return i_totalNumber / 10; }
    [[nodiscard]] int wantedOnes() const override { return i_totalNumber % 10; }

    engine::Layer* hintLayer = nullptr;
    int rightCount = 0;

private:
    void addBlock(TensOnesColumn& c);
};
