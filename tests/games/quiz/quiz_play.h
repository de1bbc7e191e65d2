#pragma once
// Winning the quizzes in a session (the quiz sessions and the catalogue's one-end table).

#include "games/quiz/common/odd_one_out.h"
#include "games/quiz/sorting_patten_pichkari.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "tests/support/script_play.h"

#include <string>
#include <vector>

namespace testing_support {

struct QuizTaps {
    std::string script;
    std::vector<engine::Vec2> touched;
};

// One odd-one-out game of the running `layer` (the television's or the water gun's):
// `wrong` taps on a group picture, 1.6 s apart, then the odd picture and, when
// `waitAfter`, the walk and the 2.2 s after it (and 1.2 s more when a game follows).
// Empty when the layer shows no odd picture.
inline QuizTaps oddOneOutTaps(engine::Node* layer, bool tv, int wrong, bool waitAfter, bool gameFollows) {
    QuizTaps t;
    engine::Node* odd = layer ? layer->getChildByTag(quiz::kOddTag) : nullptr;
    if (!odd) return t;
    auto tapAt = [&t](engine::Vec2 p) {
        t.touched.push_back(p);
        return "tap " + scriptPoint(p) + "\n";
    };
    if (wrong > 0) {
        // A group picture: any picture but the odd one.
        engine::Node* group = nullptr;
        for (engine::Node* n : layer->getChildren())
            if (n != odd && n->getLocalZOrder() == (tv ? 5 : 7) && dynamic_cast<engine::Sprite*>(n)) group = n;
        if (!group) return {};
        for (int i = 0; i < wrong; ++i) t.script += tapAt(group->getPosition()) + "wait 1.6\n";
    }
    t.script += tapAt(odd->getPosition());
    if (!waitAfter) return t;
    const float walk = tv ? 0 : quiz::waterGunWalk(dynamic_cast<sorting_patten_pichkari*>(layer)->arrangement).seconds;
    t.script += "wait " + std::to_string(walk + 2.2) + "\n";
    if (gameFollows) t.script += "wait 1.2\n";
    return t;
}

} // namespace testing_support
