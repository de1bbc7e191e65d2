#pragma once
// The car-repair story around a puzzle: a car drives in and stops, the repair
// view slides in, and the puzzle layer spins in beside a wire box of three
// broken, sparking wires. Right moves repair the wires; solved, the puzzle
// spins away, the engine starts, and the car drives off while the overlay ends
// the worksheet. Every phase is timed; one frame for both car scenes.

#include "core/state/layout_scale.h"
#include "engine/base/types.h"

#include <array>

namespace engine {
class EventListenerTouchOneByOne;
class Figure;
class Layer;
class ParticleSystem;
class Sprite;
} // namespace engine

class StarCount;

namespace puzzles {

struct CarFrameLook {
    const char* startVoice = "Match the correct answers.ogg";
    engine::Vec2 boardAt{253, 330};
    engine::Vec2 boardScale{0.92f, 1}; // times the layout factors
    bool boardAfterWireBox = false;
    engine::Vec2 wireBoxAt{760, 350};
    float wireBoxScale = 1; // times the layout factors
};

class CarFrame {
public:
    static constexpr int kWires = 3, kSparks = 6;
    static constexpr float kStopAt = 6.2f;
    static constexpr float kEnding = 11; // from the solving move to startCar

    // The overlay (z 500, its corner mascot hidden) into `overlay`.
    void build(engine::Layer* layer, StarCount*& overlay, const CarFrameLook& look);
    // The road, clouds, car, passing car and repair view; `stopCar` is set for 6.2 s.
    void buildScenery();
    // The puzzle layer at scale 0: backdrop, board and wire box with its ends, wires and sparks.
    engine::Layer* buildPuzzleLayer();
    // The puzzle sparkle and the wire-box sparkle, after the puzzle's own nodes.
    void addSparkles();
    void setListener(engine::EventListenerTouchOneByOne* listener) { m_listener = listener; }

    void stopCar(float unused);
    void randomSpark(float unused);
    void Start_Vocal();
    void Entry_Sound();
    void startCar(float unused);
    // Wire k (1..3) whole: its ends gone and marked, the full wire shown, its sparks away.
    void repairWire(int k);
    // Spark j (1..6) out of sight; any other number is ignored.
    void sparkAway(int j);
    // Once: the puzzle spins out after `spinOut`, the car is started and drives off.
    void repairEnding(float spinOut, bool cancelSparks);

    [[nodiscard]] bool repaired(int wireEnd) const;
    // Puzzle touches count only while the puzzle layer stands at exactly 1.0
    // (from 15.1 s until it spins out); before that its pieces are unseen.
    [[nodiscard]] bool puzzleOpen() const; // ends 1..6: L1, L2, L3, R1, R2, R3

    // ---- nodes
    engine::Figure* car = nullptr;
    engine::Layer* passingCar = nullptr;
    engine::Layer* repairView = nullptr;
    std::array<engine::Sprite*, 4> parts{}; // of the repair view
    std::array<engine::ParticleSystem*, 2> viewSparks{};
    engine::Layer* puzzleLayer = nullptr;
    engine::Sprite* board = nullptr;
    engine::Sprite* wireBox = nullptr;
    std::array<engine::Sprite*, kWires> leftEnds{}, rightEnds{}, fullWires{};
    std::array<engine::ParticleSystem*, kSparks> sparks{};
    engine::ParticleSystem* puzzleSparkle = nullptr;
    engine::ParticleSystem* wireBoxSparkle = nullptr;

private:
    [[nodiscard]] engine::Sprite* wireEnd(int j) const;
    void addBoard();

    engine::Layer* m_layer = nullptr;
    StarCount** m_overlay = nullptr;
    engine::EventListenerTouchOneByOne* m_listener = nullptr;
    CarFrameLook m_look;
    bool m_ending = false;
};

} // namespace puzzles
