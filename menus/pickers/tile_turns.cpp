#include "menus/pickers/tile_turns.h"

#include "engine/actions/actions.h"

using namespace engine;

namespace {

using Steps = std::vector<FiniteTimeAction*>;

void waitFirst(Steps& steps, float seconds) {
    if (seconds > 0) steps.push_back(DelayTime::create(seconds));
}

// Lies flat for a moment and stands up again.
void flip(Steps& steps, const LayoutScale& s, float each) {
    steps.push_back(ScaleTo::create(each, s.sx, 0));
    steps.push_back(DelayTime::create(each));
    steps.push_back(ScaleTo::create(each, s.sx, s.sy));
}

FiniteTimeAction* drop(const TileTurnPlan& p) {
    const Vec2 home = p.homes[static_cast<size_t>(p.slot)];
    const LayoutScale& s = p.scale;
    if (p.forward)
        return Sequence::create(JumpBy::create(1.0f, {0, -900}, 10 * s.sy, 1), Hide::create(),
                                Place::create({home.x, home.y + 800 * s.sy}), Show::create(),
                                MoveTo::create(0.5f, home));
    return Sequence::create(JumpBy::create(1.0f, {0, 900}, 500 * s.sy, 1), Hide::create(),
                            Place::create({home.x, home.y - 800 * s.sy}), Show::create(),
                            EaseBackOut::create(MoveTo::create(0.5f, home)));
}

FiniteTimeAction* fold(const TileTurnPlan& p) {
    const LayoutScale& s = p.scale;
    Steps steps;
    waitFirst(steps, 0.1f * static_cast<float>(p.slot));
    steps.push_back(ScaleTo::create(0.1f, s.sx, 0));
    steps.push_back(Hide::create());
    steps.push_back(DelayTime::create(1.0f));
    steps.push_back(Show::create());
    steps.push_back(ScaleTo::create(0.1f, s.sx, s.sy));
    return Sequence::create(steps);
}

// Walk and hop: out along the path to its far end (the last home going forward,
// the first going back), lie flat there, and back home. The tiles start one
// after another so that they gather at the end together.
FiniteTimeAction* alongThePath(const TileTurnPlan& p) {
    const int last = static_cast<int>(p.homes.size()) - 1;
    const int k = p.slot;
    const bool hops = p.kind == TileTurn::Hop && p.forward; // the trail's forward turn hops, slower
    const float stepTime = hops ? 0.5f : 0.2f;
    const LayoutScale& s = p.scale;
    auto stepTo = [&](int index) -> FiniteTimeAction* {
        const Vec2 to = p.homes[static_cast<size_t>(index)];
        if (hops) return JumpTo::create(stepTime, to, 100 * s.sy, 1);
        return MoveTo::create(stepTime, to);
    };
    Steps steps;
    const int dir = p.forward ? 1 : -1;
    const int end = p.forward ? last : 0;
    // Going back the trail's tiles start one step later than the path's boards.
    const int backStart = p.kind == TileTurn::Hop ? last + 1 : last;
    waitFirst(steps, 0.2f * static_cast<float>(p.forward ? k : backStart - k));
    for (int i = k + dir; dir * (end - i) >= 0; i += dir) steps.push_back(stepTo(i));
    if (hops) {
        steps.push_back(ScaleTo::create(0.5f, s.sx, 0));
        steps.push_back(DelayTime::create(0.2f));
        steps.push_back(ScaleTo::create(0.5f, s.sx, s.sy));
    } else {
        flip(steps, s, 0.2f);
    }
    // Forward hops come back starting with a hop in place on the end.
    for (int i = hops ? end : end - dir; dir * (i - k) >= 0; i -= dir) steps.push_back(stepTo(i));
    const bool enables = p.kind == TileTurn::Walk ? k == (p.forward ? 0 : last) : hops && k == 0;
    if (enables && p.enableTouch) steps.push_back(CallFunc::create(p.enableTouch));
    return Sequence::create(steps);
}

FiniteTimeAction* pop(const TileTurnPlan& p) {
    const int last = static_cast<int>(p.homes.size()) - 1;
    const int n = p.forward ? p.slot : last - p.slot;
    const LayoutScale& s = p.scale;
    Steps steps;
    waitFirst(steps, 0.2f * static_cast<float>(n));
    steps.push_back(ScaleTo::create(0.2f, 1.1f * s.sx, 1.1f * s.sy));
    steps.push_back(ScaleTo::create(0.2f, 0, 0));
    steps.push_back(Hide::create());
    steps.push_back(DelayTime::create(2.0f));
    steps.push_back(Show::create());
    steps.push_back(ScaleTo::create(0.2f, 1.1f * s.sx, 1.1f * s.sy));
    steps.push_back(ScaleTo::create(0.2f, s.sx, s.sy));
    return Sequence::create(steps);
}

} // namespace

FiniteTimeAction* tileTurnAction(const TileTurnPlan& plan) {
    if (plan.slot < 0 || plan.slot >= static_cast<int>(plan.homes.size())) return DelayTime::create(0);
    switch (plan.kind) {
    case TileTurn::Drop: return drop(plan);
    case TileTurn::Fold: return fold(plan);
    case TileTurn::Walk:
    case TileTurn::Hop: return alongThePath(plan);
    case TileTurn::Pop: return pop(plan);
    }
    return DelayTime::create(0);
}
