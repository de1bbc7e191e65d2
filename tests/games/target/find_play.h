#pragma once
// Winning the hidden-object and animal pick games in a scripted session (the find
// sessions and the catalogue's one-end table).

#include "core/state/globals.h"
#include "engine/services/plist/plist_file.h"
#include "games/target/animal_jigso.h"
#include "games/target/hidden_object.h"
#include "games/target/hidden_object_content.h"
#include "tests/support/script_play.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testing_support {

// Taps the running hidden-object game's first objects where its content file puts
// them, 1.3 s apart, to the win (the last tap). Returns the points tapped (none when the entry of
// `game_data` does not read).
inline std::vector<engine::Vec2> findTheHiddenObjects(ScriptBackend& backend) {
    const HiddenRead read =
        hiddenEntryOf(engine::readPlistDictionary(std::string(LUMAKIN_TEST_ASSETS) + "/hiddenobject.plist"), game_data, "");
    if (!read.check.ok) return {};
    std::vector<engine::Vec2> touched;
    std::string taps;
    for (int k = 0; k < hidden_object::kFindsToWin; ++k) {
        const auto& o = read.entry.objects[static_cast<size_t>(k)];
        if (k > 0) taps += "wait 1.3\n";
        touched.push_back({o.x, o.y});
        taps += "tap " + scriptPoint(touched.back()) + "\n";
    }
    playScript(backend, taps);
    return touched;
}

// Drags along the bottom of the landscape (below every picture) until it stands at `x`.
inline std::string dragLandscapeTo(float from, float x) {
    std::string lines;
    for (float left = x - from; left != 0;) {
        const float step = std::clamp(left, -800.0f, 800.0f);
        const float start = step < 0 ? 900 : 100;
        lines += "drag " + std::to_string(start) + " 120 " + std::to_string(start + step) + " 120 0.3\nwait 0.1\n";
        left -= step;
    }
    return lines;
}

// Taps the animal pick's right pictures, 1.6 s apart, the landscape dragged to each
// that lies out of sight, to the win (the last tap). Returns the points tapped; `dragged` tells whether the
// landscape moved.
inline std::vector<engine::Vec2> pickTheRightAnimals(ScriptBackend& backend, animal_jigso* game, bool* dragged = nullptr) {
    std::vector<int> rights;
    for (int k = 1; k <= game->pictureCount; ++k)
        if (game->tags[static_cast<size_t>(k)] == 1) rights.push_back(k);
    if (static_cast<int>(rights.size()) < game->rightTotal) return {};
    rights.resize(static_cast<size_t>(game->rightTotal));
    std::vector<engine::Vec2> touched;
    for (int k : rights) {
        if (!touched.empty()) playScript(backend, "wait 1.6\n");
        const engine::Vec2 at = game->positions[static_cast<size_t>(k)];
        const float x = game->landscape->getPositionX();
        if (at.x + x < 80 || at.x + x > 940) {
            playScript(backend, dragLandscapeTo(x, std::clamp(512 - at.x, -1024.0f, 0.0f)));
            if (dragged) *dragged = true;
        }
        touched.push_back({at.x + game->landscape->getPositionX(), at.y});
        playScript(backend, "tap " + scriptPoint(touched.back()) + "\n");
    }
    return touched;
}

} // namespace testing_support
