#pragma once
// Solving the puzzles in a scripted session (the puzzle sessions and the
// catalogue's one-end table).

#include "engine/render/sprite.h"
#include "tests/support/script_play.h"

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

inline std::vector<engine::Vec2> positionsOf(const std::vector<engine::Sprite*>& sprites) {
    std::vector<engine::Vec2> out;
    for (const engine::Sprite* s : sprites) out.push_back(s->getPosition());
    return out;
}

// Drags every piece onto its target, 0.2 s between drags (and after the last when
// `waitAfterLast`). Returns the points it dragged from and to.
inline std::vector<engine::Vec2> dragThePiecesHome(ScriptBackend& backend, const std::vector<engine::Sprite*>& pieces,
                                                   const std::vector<engine::Vec2>& targets, bool waitAfterLast = true) {
    std::ostringstream drags;
    std::vector<engine::Vec2> touched;
    for (size_t k = 0; k < pieces.size() && k < targets.size(); ++k) {
        const engine::Vec2 from = pieces[k]->getPosition();
        drags << "drag " << scriptPoint(from) << " " << scriptPoint(targets[k]) << " 0.3\n";
        if (waitAfterLast || k + 1 < pieces.size()) drags << "wait 0.2\n";
        touched.push_back(from);
        touched.push_back(targets[k]);
    }
    playScript(backend, drags.str());
    return touched;
}

// Drags tile `digit` of `tiles` to each box (its finger 30 below the box's middle),
// 0.3 s after each, then taps Ok at `ok`. Returns the points it touched.
inline std::vector<engine::Vec2> putTheDigits(ScriptBackend& backend, const std::vector<engine::Sprite*>& tiles,
                                              const std::vector<std::pair<int, engine::Vec2>>& digitsToBoxes,
                                              engine::Vec2 ok) {
    std::ostringstream drags;
    std::vector<engine::Vec2> touched;
    for (const auto& [digit, box] : digitsToBoxes) {
        const engine::Vec2 from = tiles[static_cast<size_t>(digit)]->getPosition(), to = box - engine::Vec2{0, 30};
        drags << "drag " << scriptPoint(from) << " " << scriptPoint(to) << " 0.3\nwait 0.3\n";
        touched.push_back(from);
        touched.push_back(to);
    }
    drags << "tap " << scriptPoint(ok) << "\n";
    touched.push_back(ok);
    playScript(backend, drags.str());
    return touched;
}

// Taps every pair of cards (pair p is cards 2p and 2p + 1 at `cardAt`), `between`
// s after each but the last (after the last, `afterLast`). Returns the cards tapped.
inline std::vector<engine::Vec2> turnEveryPair(ScriptBackend& backend, int pairs,
                                               const std::function<engine::Vec2(int)>& cardAt, double between,
                                               double afterLast) {
    std::ostringstream taps;
    std::vector<engine::Vec2> touched;
    for (int p = 0; p < pairs; ++p) {
        for (int j : {2 * p, 2 * p + 1}) {
            touched.push_back(cardAt(j));
            taps << "tap " << scriptPoint(touched.back()) << "\n";
        }
        const double wait = p + 1 < pairs ? between : afterLast;
        if (wait > 0) taps << "wait " << wait << "\n";
    }
    playScript(backend, taps.str());
    return touched;
}

// The left and right dots of every pair (a line puzzle's rows).
template <class Rows>
std::vector<std::pair<engine::Vec2, engine::Vec2>> pairsOf(const Rows& rows) {
    std::vector<std::pair<engine::Vec2, engine::Vec2>> out;
    for (const auto& r : rows) out.emplace_back(r.left->getPosition(), r.right->getPosition());
    return out;
}

// The left and right dots of every row of a line-pairs puzzle.
template <class Rows>
std::vector<std::pair<engine::Vec2, engine::Vec2>> dotPairsOf(const Rows& rows) {
    std::vector<std::pair<engine::Vec2, engine::Vec2>> out;
    for (const auto& r : rows) out.emplace_back(r.leftDot->getPosition(), r.rightDot->getPosition());
    return out;
}

// Draws a line along every pair, `between` s between lines (and after the last when
// `waitAfterLast`). Returns the dots it touched.
inline std::vector<engine::Vec2> joinEveryPair(ScriptBackend& backend,
                                               const std::vector<std::pair<engine::Vec2, engine::Vec2>>& pairs,
                                               bool waitAfterLast = true, double between = 0.3) {
    std::ostringstream lines;
    std::vector<engine::Vec2> touched;
    for (size_t i = 0; i < pairs.size(); ++i) {
        lines << "drag " << scriptPoint(pairs[i].first) << " " << scriptPoint(pairs[i].second) << " 0.3\n";
        if (waitAfterLast || i + 1 < pairs.size()) lines << "wait " << between << "\n";
        touched.push_back(pairs[i].first);
        touched.push_back(pairs[i].second);
    }
    playScript(backend, lines.str());
    return touched;
}

} // namespace testing_support
