#pragma once
// The jigsaw of the story frames whose pieces glide: a touch takes the first
// free piece under it (marked 254 while held, returning or placed); moves
// carry it and leave a 50 x 50 moving box at its position, which the release
// judges against the piece's target box; a right piece glides onto its place,
// a wrong one glides back to its panel place and is free again on arrival.
// Counting, voices and progress are the host's.

#include "games/puzzles/designs/jigsaw_design.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace puzzles {

struct GlidingJigsawLook {
    engine::Vec2 faintAt;           // design position of the faint copy
    uint8_t faintOpacity = 100;
    int z = 1;                      // the faint copy and the pieces
    TwoPieceCut two = TwoPieceCut::MiddleThird;
    bool popIn = true;              // pieces grow in one after another; else shown at once
    bool keepGrabOffset = true;     // else the piece's centre follows the finger
    std::optional<int> freeZ;       // the z a returned piece takes on arrival (none: it keeps the rest z)
};

class GlidingJigsaw {
public:
    static constexpr int kHeldZ = 10, kRestZ = 5;
    static constexpr uint8_t kFree = 255, kTaken = 254;
    enum class Drop { None, Right, Wrong };

    void build(engine::Node* parent, const JigsoData& content, const GlidingJigsawLook& look);
    // Points in the parent's space.
    void began(engine::Vec2 at);
    void moved(engine::Vec2 at);
    // Judges the held piece with the moving box of the last move; a right piece
    // glides home and `arrived` runs when it is there.
    Drop ended(std::function<void()> arrived);
    // A cancelled drag glides back as after a wrong drop.
    void cancelled();

    [[nodiscard]] int count() const { return static_cast<int>(pieces.size()); }
    [[nodiscard]] bool solved() const { return !pieces.empty() && placed == count(); }

    engine::Sprite* wholePicture = nullptr;
    std::vector<engine::Sprite*> pieces; // piece k is pieces[k - 1]
    std::vector<engine::Vec2> targets, panel;
    std::vector<engine::Rect> targetBoxes;
    engine::Rect dragBox; // set by moves only
    bool taken = false;
    int selected = 0;
    engine::Vec2 grabOffset;
    int placed = 0;

private:
    void glideBack(int k);

    GlidingJigsawLook m_look;
};

} // namespace puzzles
