#pragma once
// The line-pairs puzzle: two columns of cards, a dot beside each; the child
// drags a line from a dot to the partner's dot, either way. A right line stays
// drawn and the host's progress and solved steps run; a wrong line vanishes and
// the host counts it. Places, labels and rewards are the host's.

#include "games/puzzles/designs/line_pairs.h"

#include "core/state/layout_scale.h"
#include "engine/base/types.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class DrawNode;
class Label;
class Layer;
class Sprite;
} // namespace engine

namespace puzzles {

// Where the host puts the rows (design units).
struct LinePairsLook {
    engine::Vec2 leftStart{330, -230}; // the cards fly in from below and above
    engine::Vec2 rightStart{705, 1000};
    float leftX = 330, rightX = 705;
    float leftDotX = 400, rightDotX = 610;
    float firstY = 550, stepY = 150;
    engine::Vec2 labelAt{545, 548};
    int z = 0;
    int rightTextSize = 30; // 24 once a text has 8 code points or more
    // Instead: TrueType labels at the content's picture sizes S_L and S_R, no shrinking.
    bool labelSizesFromContent = false;
    float rightLabelWidth = 0;   // > 0: the right label wraps at this width
    // > 0: the label's font shrinks until its box fits (a wrapping label: until its widest word fits
    // the wrap width and its lines this height), so that it stays on the board between its dot and
    // the board's rim.
    float leftLabelMaxWidth = 0;
    float rightLabelMaxHeight = 0;
    float rightTextSlotX = -1;   // x of a right slot whose own item is a text card; < 0: rightX
    bool hideMarker = true;
    bool logScaledLeft = false;  // "New String ::: %s" once a left card is scaled
};

// What the host does at the puzzle's moments.
struct LinePairsHooks {
    std::function<void(engine::Vec2 midpoint)> lineParticle;
    std::function<void()> progressStep; // after every right line
    std::function<void()> solvedStep;   // when every pair is joined
    std::function<void()> wrongLine;    // counts the wrong answer and plays the voice
};

class LinePairsPuzzle {
public:
    static constexpr int kJoinedTag = 1000;

    struct Row {
        engine::Sprite* leftCard = nullptr;
        engine::Sprite* rightCard = nullptr;
        engine::Label* leftLabel = nullptr;
        engine::Label* rightLabel = nullptr;
        engine::Sprite* leftDot = nullptr;
        engine::Sprite* rightDot = nullptr;
        float leftBase = 1, rightBase = 1;
        bool rightIsText = false;
    };

    // The rows at their starting points, the line tools, and the left fly-in.
    void build(engine::Layer* puzzle, const LinePairs& content, const LinePairsLook& look, LinePairsHooks hooks);
    // Shuffles the right column and flies it in.
    void generateRightRandom();
    // Touches in the puzzle layer's space; began is true when a line starts.
    bool began(engine::Vec2 at);
    void moved(engine::Vec2 at);
    void ended();
    // A cancelled line: cleared with its flags, nothing counted.
    void cancelled();

    [[nodiscard]] int pairs() const { return static_cast<int>(rows.size()); }

    std::vector<Row> rows;
    std::vector<int> order;
    int selected = 0;
    int joined = 0;
    bool drawing = false, fromLeft = false, fromRight = false;
    engine::Sprite* startDot = nullptr;
    engine::Sprite* marker = nullptr;
    engine::DrawNode* dragLine = nullptr;

private:
    void flyIn(bool right);
    void clearLine();
    [[nodiscard]] engine::Vec2 slot(int row, float x) const;

    engine::Layer* m_puzzle = nullptr;
    LinePairsLook m_look;
    LinePairsHooks m_hooks;
};

} // namespace puzzles
