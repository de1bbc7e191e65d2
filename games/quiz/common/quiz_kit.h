#pragma once
// What the quiz games share beyond the games kit (games/kit): the voices with
// the choice of stopping the playing effects first, the shuffle with its random
// source, and the two ways a worksheet spreads over a run of scenes (by game
// number, by key list). The hint hand is the kit's (kit::HintHand).

#include "core/state/layout_scale.h"

#include <array>
#include <functional>
#include <string>

namespace engine {
class Node;
class Scene;
class Sprite;
} // namespace engine

class StarCount;

namespace quiz {

// ---- layout: sx, sy and the mean scale come from the window (core/layout_scale.h)
[[nodiscard]] inline LayoutScale layout() { return LayoutScale::current(); }

// A picture at a design point, at the layout scale, added to `parent` at z.
engine::Sprite* addPicture(engine::Node* parent, const std::string& file, engine::Vec2 design, int z,
                           const LayoutScale& scale);

// ---- voices (the kit's lists, drawn uniformly with the engine's generator)
// The opening voice of the answer-picking games.
inline constexpr const char* kHelpSelectVoice = "(47) Help Pelkon select the right answers.ogg";
enum class Effects { Keep, StopFirst };
// One of all seven praise voices; the name played.
const char* playPraise(Effects effects);
// One of the first three ("perfect", "Vary_Good", "Well_Done").
const char* playShortPraise(Effects effects);
// One of "No", "ohono", "wrong_ans123".
const char* playWrong(Effects effects);

// ---- the shuffle: for n from count down to 2, swap element n - 1 with element
// r mod n, r a fresh value of the source.
enum class ShuffleSource {
    System32,     // the system's 32-bit source
    TimeSeeded48, // the 48-bit generator, seeded with the time first
};
void randomize(int* values, int count, ShuffleSource source);

// ---- chained run by game number: the scene class keeps `whichgame`, `time`
// (1-based position in the run) and `nooftimes` in file-level ints.
using GameNumberFactory = engine::Scene* (*)(int whichgame, int time, int nooftimes);
enum class ChainResult { NextScene, Ended };
// While the position is below the run length (and the next game is at most
// `lastGame`), steps both and replaces the running scene at once, without a
// transition; otherwise ends the worksheet: call_level_complete, then full_paticle(0).
ChainResult chainByGameNumber(int& whichgame, int& time, int nooftimes, int lastGame, GameNumberFactory create,
                              StarCount* overlay);

// ---- chained run by key list: the class keeps up to N keys, the index and the count.
// Copies the first `count` keys of `given` into `stored` (room for `capacity`),
// cut to the room; `given` may be `stored` itself. The number kept.
int storeKeys(std::string* stored, int capacity, const std::string* given, int count);

template <size_t N>
struct KeyListRun {
    std::array<std::string, N> keys{};
    int index = 0;
    int count = 0;

    // Copies up to N keys (a longer list is cut and false returned); `keys` may be
    // this run's own array.
    bool store(const std::string* given, int start, int total) {
        count = storeKeys(keys.data(), static_cast<int>(N), given, total);
        index = start;
        return count == total;
    }
    // The key of the entry to show, empty when the index lies outside the run.
    [[nodiscard]] std::string current() const {
        return index >= 0 && index < count ? keys[static_cast<size_t>(index)] : std::string();
    }
};

// Adds 1 to `index`; while it is below `count`, schedules the scene `make` gives
// `delay` seconds later (a re-armed one-shot of `owner`) and returns NextScene;
// otherwise returns Ended and the caller ends its worksheet.
ChainResult chainByKeyList(engine::Node* owner, float delay, int& index, int count,
                           std::function<engine::Scene*()> make);

} // namespace quiz
