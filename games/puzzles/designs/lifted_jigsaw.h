#pragma once
// The jigsaw of the story frames whose pieces are lifted under the finger: the
// pieces pop in at their panel places over a faint copy of the picture; a touch
// lifts and wiggles every visible piece under it (the last one stays held), the
// held piece keeps its grab offset, and on release its centre is judged against
// its own place. A right piece shows its place-copy growing in; a wrong one
// jumps back at once. Counting, voices and progress are the host's.

#include "games/puzzles/designs/jigsaw_design.h"

#include <vector>

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace puzzles {

struct LiftedJigsawLook {
    engine::Vec2 faintAt;   // design position of the faint copy
    uint8_t faintOpacity = 50;
    int z = 6;
    TwoPieceCut two = TwoPieceCut::Halves;
    float wiggle = 3;       // degrees either way
    bool logGrab = false;   // the piece's position and the grab offset, "%.2f , %.2f"
};

class LiftedJigsaw {
public:
    static constexpr int kLiftedZ = 1000;
    enum class Drop { None, Right, Wrong };

    // The faint copy, the pieces popping in one by one, the hidden place-copies.
    void build(engine::Node* parent, const JigsoData& content, const LiftedJigsawLook& look);
    // Points in the parent's space.
    void began(engine::Vec2 at);
    void moved(engine::Vec2 at);
    // Judges the held piece; the piece number is in `k` (1..N) for the host.
    Drop ended(int& k);
    // A cancelled drag jumps back as after a wrong drop.
    void cancelled();

    [[nodiscard]] int count() const { return static_cast<int>(pieces.size()); }
    [[nodiscard]] bool solved() const { return !pieces.empty() && placed == count(); }

    engine::Sprite* wholePicture = nullptr;
    std::vector<engine::Sprite*> pieces, targets;
    std::vector<engine::Vec2> panel;
    int selected = 0; // 0: none, else 1..N
    int selectedZ = 0;
    engine::Vec2 grabOffset;
    int placed = 0;

private:
    void sendBack(int k);

    LiftedJigsawLook m_look;
};

} // namespace puzzles
