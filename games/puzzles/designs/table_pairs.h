#pragma once
// Pairs joined by a line between two dots, for puzzles whose pairs come from a
// table: both dots of pair i carry tag i and stand free at opacity 255; a
// joined pair's dots drop to 254 and the dot its line began at takes tag 1000.
// A drop is judged by a hidden marker that follows the finger, so a tap
// without a move is judged where the marker last stood. A hint draws pair 0's
// line every frame while the marker travels to its right dot.

#include "core/state/layout_scale.h"
#include "engine/base/types.h"

#include <functional>
#include <vector>

namespace engine {
class DrawNode;
class Layer;
class Node;
class Sprite;
} // namespace engine

namespace puzzles {

struct TablePairsHooks {
    std::function<void(int pair, engine::Sprite* endDot)> joined; // after the line is drawn
    std::function<void()> missed;                                 // counts the wrong answer, plays the voice
};

class TablePairs {
public:
    static constexpr int kStartTag = 1000;
    static constexpr uint8_t kFree = 255, kJoined = 254;

    struct Dots {
        engine::Sprite* left = nullptr;
        engine::Sprite* right = nullptr;
    };

    void begin(engine::Layer* layer, TablePairsHooks hooks);
    // Pair i's dots at the given design places (tag i, free).
    void addPair(engine::Vec2 leftDot, engine::Vec2 rightDot, int z);
    // The line under the finger.
    void addDragLine(int z);
    // The hidden marker, 10 units left of left dot 0.
    void addMarker(int z);

    // Touches in the layer's space; a later hit in one touch overwrites the pair.
    void began(engine::Vec2 at);
    void moved(engine::Vec2 at);
    void ended();
    // Forgets a line in progress: flags, pair and the line under the finger.
    void resetDrag();

    // The hint: the marker waits `wait` and travels to right dot 0 in `travel`;
    // `step` redraws pair 0's line to the marker and puts `hand` below it.
    void startHint(float wait, float travel);
    void hintStep(engine::Node* hand);
    // A fresh line node in place of the hint's.
    void endHint(int z);

    [[nodiscard]] int pairs() const { return static_cast<int>(dots.size()); }
    [[nodiscard]] bool joinedPair(int i) const;

    std::vector<Dots> dots;
    engine::DrawNode* dragLine = nullptr;
    engine::Sprite* marker = nullptr;
    bool fromLeft = false, fromRight = false;
    int selected = 0;
    int joined = 0;

private:
    [[nodiscard]] bool startsLine(const engine::Sprite* dot, int i, engine::Vec2 at) const;
    void drawFrom(const engine::Sprite* dot, engine::Vec2 to);

    engine::Layer* m_layer = nullptr;
    TablePairsHooks m_hooks;
};

} // namespace puzzles
