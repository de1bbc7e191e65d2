#pragma once
// The jigsaw shared by the bare jigsaw and the four story-frame jigsaws: the
// content format, the cut of the picture into pieces, the panel order and the
// two ways a drop is judged.

#include "games/puzzles/kit/content_error.h"

#include "core/state/layout_scale.h"
#include "engine/base/types.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace puzzles {

// One entry of a jigsaw content file. Places are in the coordinates of the layer
// holding the pieces and are never multiplied by the layout scale.
struct JigsoData {
    std::string imageName;
    int pieces = 0;                       // N: 2, 4 or 6
    std::vector<engine::Vec2> targets;    // piece k's place is targets[k - 1]
    std::vector<engine::Vec2> panel;      // panel place k is panel[k - 1]
};

// The entry `key` of the file's `root`; a missing field or a piece count other
// than 2, 4 or 6 is a content error.
[[nodiscard]] Checked<JigsoData> readJigsoData(const engine::Value& root, const std::string& file,
                                               const std::string& key);
// The same, reading the file by name through the search paths.
[[nodiscard]] Checked<JigsoData> loadJigsoData(const std::string& file, const std::string& key);

// What the framed scenes read: the entry, logged as they log it ("%f" for each
// panel x and y when `logPanel`, then "%s" the picture name). A content error
// is logged once and leaves the data empty (no pieces).
[[nodiscard]] JigsoData loadSceneJigsaw(const std::string& file, const std::string& key, bool logPanel);

[[nodiscard]] constexpr bool isPieceCount(int n) { return n == 2 || n == 4 || n == 6; }

// How two pieces are cut: the picture's left and right halves, or the upper and
// lower halves of its middle third (the safe and road jigsaws).
enum class TwoPieceCut { Halves, MiddleThird };

// The texture rectangles of pieces 1..N (element k - 1), origin at the picture's
// top-left corner, row by row from the top; 4 and 6 pieces are 2 x 2 and 3 x 2
// grids. Empty for any other count.
[[nodiscard]] std::vector<engine::Rect> jigsawCut(engine::Size picture, int pieces, TwoPieceCut two);

// Piece k starts in panel place order[k - 1]: (1, 2, 4, 3, 5, 6) for bit 0,
// (2, 1, 4, 3, 6, 5) for bit 1.
[[nodiscard]] std::array<int, 6> panelOrder(int bit);
// The random bit, from the 32-bit source.
[[nodiscard]] int drawPanelBit();

// The faint copy of the whole picture the pieces are cut from: at `at`, layout
// scale, `opacity`, added to `parent` at `z`; its size goes to the log ("%f", "%f ").
engine::Sprite* addFaintPicture(engine::Node* parent, const std::string& picture, engine::Vec2 at, LayoutScale s,
                                uint8_t opacity, int z);

// Piece k of the picture shown by `whole`: its texture cut to `rect`, at `at` in `parent`.
engine::Sprite* addPiece(engine::Node* parent, const engine::Sprite* whole, const engine::Rect& rect, engine::Vec2 at,
                         int z);

// Judge by centres: 45 x 45 boxes (layout-scaled) with their lower-left corners
// at the centres of the two bounding boxes must meet, borders counting.
[[nodiscard]] bool centresSnap(const engine::Rect& pieceBox, const engine::Rect& targetBox, LayoutScale s);
// Judge by positions: 50 x 50 boxes with their lower-left corners at the two
// points must meet, borders counting. An empty piece box (no move yet) never does.
[[nodiscard]] bool positionsSnap(const engine::Rect& dragBox, engine::Vec2 target, LayoutScale s);
// The 50 x 50 drag box at a piece position.
[[nodiscard]] engine::Rect dragBoxAt(engine::Vec2 position, LayoutScale s);

} // namespace puzzles
