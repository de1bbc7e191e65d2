#pragma once
// Winning a stone jump in a session (the stone-jump sessions and the catalogue's
// one-end table): the target stones row by row, then the boat at (250, 80).

#include "games/target/JumpAndCollect.h"
#include "engine/render/sprite.h"
#include "tests/support/script_play.h"

#include <string>
#include <vector>

namespace testing_support {

// Taps every target stone where the scene shows it (a first-row decoy first when
// `decoyFirst`; the touch is back 2 s after that landing), then the boat, 1.5 s after
// each tap. Returns the points tapped.
inline std::vector<engine::Vec2> jumpEveryTargetStone(ScriptBackend& backend, JumpAndCollect* game, bool decoyFirst = false) {
    auto middleOf = [](const engine::Node* node) {
        const engine::Rect box = node->getWorldBoundingBox();
        return engine::Vec2{box.getMidX(), box.getMidY()};
    };
    auto tapAt = [](engine::Vec2 p) { return "tap " + scriptPoint(p) + "\nwait 1.5\n"; };
    std::string taps;
    std::vector<engine::Vec2> touched;
    for (int row = 0; row < JumpAndCollect::kRows; ++row) {
        for (int col = 0; col < JumpAndCollect::columnsOf(row); ++col) {
            const engine::Sprite* s = game->stone(row, col);
            const bool decoy = s->getOpacity() == JumpAndCollect::kDecoyOpacity;
            if (row == 0 && decoy && decoyFirst) {
                taps = tapAt(middleOf(s)) + "wait 2\n" + taps;
                touched.insert(touched.begin(), middleOf(s));
            }
            if (decoy) continue;
            taps += tapAt(middleOf(s));
            touched.push_back(middleOf(s));
        }
    }
    taps += tapAt({250, 80});
    touched.push_back({250, 80});
    playScript(backend, taps);
    return touched;
}

} // namespace testing_support
