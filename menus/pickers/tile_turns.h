#pragma once
// The tiles' part of a page turn, one action per tile, from the theme's turn
// kind. Every turn leaves the tile on its home position at full layout scale.

#include "core/state/layout_scale.h"
#include "menus/pickers/picker_theme.h"

#include <functional>
#include <vector>

namespace engine {
class FiniteTimeAction;
}

struct TileTurnPlan {
    TileTurn kind = TileTurn::Drop;
    bool forward = true;
    int slot = 0;
    std::vector<engine::Vec2> homes; // window points, slot order
    LayoutScale scale;
    // Where the tiles hand touch back (the path both ways, the trail forward),
    // the tile that comes home last calls this at the end.
    std::function<void()> enableTouch;
};

// The action for the tile in `plan.slot`; the caller stops the tile's actions
// and runs it.
[[nodiscard]] engine::FiniteTimeAction* tileTurnAction(const TileTurnPlan& plan);
