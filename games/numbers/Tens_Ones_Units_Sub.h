#pragma once
// Tens and ones take-away: both columns start with more blocks than the
// number's digits; the child takes blocks away until the columns hold the
// digits and presses OK. A wrong check drops every block and builds both
// columns again from new start counts.

#include "games/numbers/tens_ones/tens_ones_layer.h"

namespace engine {
class Event;
class Scene;
class Touch;
} // namespace engine

// The number to reach; each digit at most 8 (a 9 leaves no start count above it).
extern int i_subTotalNumber;
// The overlay of the running scene.
extern StarCount* o_TensOnesStarSub;

class Tens_Ones_Units_Sub : public TensOnesLayer {
public:
    // Keeps the number and returns the scene "Tens_Ones_Units_Sub" with a new layer.
    static engine::Scene* createScene(int);
    ENGINE_CREATE_FUNC(Tens_Ones_Units_Sub)
    Tens_Ones_Units_Sub();
    // A number with a digit of 9 (or outside 0 .. 99) builds the refused scene.
    bool init() override;

    // Start counts above the digits: engine draws 0 .. 9 until one is above.
    void random_Tens_No_Generator();
    void random_Ones_No_Generator();
    // A whole column of the start count, rising block by block.
    void createTensBlocks();
    void createOnesBlocks();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    [[nodiscard]] int wantedTens() const override { return targetTens; }
    [[nodiscard]] int wantedOnes() const override { return targetOnes; }
    [[nodiscard]] bool refused() const { return refusedNumber; }

    int targetTens = 0;
    int targetOnes = 0;
    int startTensCount = 0;
    int startOnesCount = 0;
    engine::Vec2 touchPoint;

private:
    void buildColumn(TensOnesColumn& c, int startCount);
    bool refusedNumber = false;
};
