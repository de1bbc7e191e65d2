#pragma once
// Winning the tap-the-right-item games (balloons, bunny holes, footballs) in a
// session (the target sessions and the catalogue's one-end table).

#include "engine/input/input_harness.h"
#include "engine/testing/harness.h"
#include "engine/testing/scene_query.h"

#include <algorithm>
#include <vector>

namespace testing_support {

// How a worksheet marks its right items.
struct RightMark {
    enum By { Name, Opacity } by = Name;
    int opacity = 255;
};

inline bool isRight(const engine::Node* node, RightMark mark) {
    if (mark.by == RightMark::Opacity) return node->getOpacity() == mark.opacity;
    return node->getName() == "Clicked";
}

// The right item of the game layer that the finger can reach best (lowest, well
// inside the screen), if any.
inline engine::Node* reachableTarget(RightMark mark) {
    engine::Node* root = engine::runningRoot();
    engine::Node* game = root && root->getChildrenCount() ? root->getChildren().front() : nullptr;
    if (!game) return nullptr;
    engine::Node* best = nullptr;
    for (engine::Node* n : engine::findAll(game, [&](const engine::Node* node) {
             return node->getParent() == game && node->isVisible() && node->getTag() >= 1 && isRight(node, mark);
         })) {
        const engine::Rect box = n->getWorldBoundingBox();
        const float x = box.getMidX(), y = box.getMidY();
        if (box.size.width <= 0 || y < 60 || y > 600 || x < 60 || x > 880) continue;
        if (!best || y < best->getWorldBoundingBox().getMidY()) best = n;
    }
    return best;
}

// Taps `wins` right items as they come (a look each second, 1.1 s after a tap), to
// the win (the last tap). Returns the points tapped.
inline std::vector<engine::Vec2> tapTheRightItems(RightMark mark, int wins = 5) {
    std::vector<engine::Vec2> touched;
    std::vector<const engine::Node*> tapped;
    bool justTapped = false;
    for (int second = 0; second < 120 && static_cast<int>(touched.size()) < wins; ++second) {
        if (justTapped) engine::Harness::advance(1.1);
        justTapped = false;
        engine::Harness::advance(1);
        engine::Node* target = reachableTarget(mark);
        if (!target || std::find(tapped.begin(), tapped.end(), target) != tapped.end()) continue;
        const engine::Rect box = target->getWorldBoundingBox();
        touched.push_back({box.getMidX(), box.getMidY()});
        engine::InputHarness::tap(touched.back());
        engine::Harness::step(1);
        tapped.push_back(target);
        justTapped = true;
    }
    return touched;
}

} // namespace testing_support
