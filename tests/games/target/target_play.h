#pragma once
// Winning the target games in a session (the target sessions and the catalogue's
// one-end table): the tap-the-right-item games, the bubble games, cricket and the runner.

#include "games/target/CricketView.h"
#include "games/target/Run_And_Jump.h"
#include "engine/input/input_harness.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/figure.h"
#include "engine/testing/harness.h"
#include "engine/testing/scene_query.h"

#include <algorithm>
#include <array>
#include <functional>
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

// The tag-1 items of a grid game's layer, by the node list the scene holds.
template <size_t N>
std::vector<engine::Vec2> rightPlaces(const std::array<engine::Sprite*, N>& nodes) {
    std::vector<engine::Vec2> places;
    for (const engine::Sprite* n : nodes)
        if (n && n->getTag() == 1) places.push_back(n->getPosition());
    return places;
}

// Taps the first five of `places` (bubbles, clouds), waiting `after()` seconds after each.
inline std::vector<engine::Vec2> tapTheRightPlaces(const std::vector<engine::Vec2>& places,
                                                   const std::function<double()>& after) {
    std::vector<engine::Vec2> touched;
    for (size_t k = 0; k < 5 && k < places.size(); ++k) {
        engine::InputHarness::tap(places[k]);
        touched.push_back(places[k]);
        engine::Harness::step(2);
        engine::Harness::advance(after());
    }
    return touched;
}

// The newest bubble of opacity 255 well inside the screen that no newer bubble covers, if any.
template <class Table>
const engine::Node* poppableBubble(const Table& bubbles, int newest) {
    for (int n = newest; n >= 1; --n) {
        const engine::Node* b = bubbles.get(n);
        if (!b || b->getOpacity() != 255 || b->getScaleX() < 0.3f) continue;
        const engine::Rect box = b->getWorldBoundingBox();
        const engine::Vec2 middle{box.getMidX(), box.getMidY()};
        if (middle.x < 200 || middle.x > 850 || middle.y < 150 || middle.y > 560) continue;
        bool covered = false;
        for (int m = n + 1; m <= newest && !covered; ++m)
            covered = bubbles.get(m) && bubbles.get(m)->getBoundingBox().containsPoint(middle);
        if (!covered) return b;
    }
    return nullptr;
}

// The shell and stage games: five taps on the bubbles `next` gives as they come (a look
// each quarter second, 1.3 s after a tap). Returns the points tapped.
inline std::vector<engine::Vec2> popFiveBubbles(const std::function<const engine::Node*()>& next) {
    std::vector<engine::Vec2> touched;
    for (int tick = 0; tick < 600 && touched.size() < 5; ++tick) {
        engine::Harness::advance(0.25);
        const engine::Node* bubble = next();
        if (!bubble) continue;
        const engine::Rect box = bubble->getWorldBoundingBox();
        touched.push_back({box.getMidX(), box.getMidY()});
        engine::InputHarness::tap(touched.back());
        engine::Harness::step(2);
        engine::Harness::advance(1.3);
    }
    return touched;
}

// Cricket, from the moment its scene runs: Hit when each target ball is at the batter
// (they come at 16, 32, 48 ... s of the scene; the window is open 1.3 to 1.8 s after
// each). Returns the points tapped.
inline std::vector<engine::Vec2> hitTheTargetBalls(CricketView* game) {
    std::vector<engine::Vec2> touched;
    const double start = engine::Harness::now() - 1.0 / 60;
    for (double t : {17.5, 33.5, 49.5, 65.5, 81.5}) {
        engine::Harness::advanceTo(start + t);
        touched.push_back(game->hitButton->getPosition());
        engine::InputHarness::tap(touched.back());
        engine::Harness::step(2);
    }
    return touched;
}

// The runner: Jump whenever a target coin will be over the runner at the top of the
// jump (the coins drift 1024 units in 3.5 s; the top comes 0.55 s after the tap), to
// five catches. Returns the points tapped.
inline std::vector<engine::Vec2> jumpToTheTargetCoins(Run_And_Jump* game) {
    std::vector<engine::Vec2> touched;
    const float lead = 0.55f * 1024 / 3.5f;
    for (int frame = 0; frame < 60 * 90 && game->catches < 5; ++frame) {
        engine::Harness::step(1);
        if (game->runner->getNumberOfRunningActions() > 0 || !engine::InputHarness::dispatchEnabled()) continue;
        const float runnerX = game->runner->getPositionX();
        for (int t = 0; t < game->coinsMade; ++t) {
            const engine::Node* coin = game->getChildByTag(t);
            if (!coin || coin->getOpacity() != 255 || coin->getName() != game->content.options.front()) continue;
            const float ahead = coin->getPositionX() - runnerX;
            if (ahead > lead - 6 && ahead <= lead) {
                touched.push_back(game->jumpButton->getPosition());
                engine::InputHarness::tap(touched.back());
                break;
            }
        }
    }
    return touched;
}

} // namespace testing_support
