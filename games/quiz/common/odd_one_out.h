#pragma once
// What the two odd-one-out runs share: a game row (three pictures that belong
// together, then the odd one, with their scales and an optional question), the
// lookup that answers "no row" outside the table, the wobbles, the hint's
// demonstration and the question written into the overlay's label.

#include "core/state/layout_scale.h"
#include "engine/base/types.h"

#include <array>
#include <functional>
#include <span>

namespace engine {
class FiniteTimeAction;
class Node;
class Sprite;
} // namespace engine

class StarCount;

namespace quiz {

inline constexpr const char* kOddOneOutVoice = "Tap the odd object from the group of objects.ogg";
inline constexpr int kOddTag = 10;          // the odd picture
inline constexpr uint8_t kJudgeable = 255;  // opacity of a picture still to judge
inline constexpr uint8_t kJudgedRight = 254;

struct OddOneOutRow {
    std::array<const char*, 4> pictures; // 1 to 3 the group, 4 the odd one
    std::array<float, 4> scaleX;
    std::array<float, 4> scaleY;
    const char* question = nullptr;      // shown in the overlay's label instead of its instruction
    engine::Vec2 questionAt{};
    float questionSize = 0;
};

// Rows as the tables write them: one scale for both axes, the same picture three
// times, a question with its place and size.
[[nodiscard]] inline OddOneOutRow oddRow(const char* a, const char* b, const char* c, const char* odd,
                                         std::array<float, 4> scales) {
    return {{a, b, c, odd}, scales, scales};
}
[[nodiscard]] inline OddOneOutRow oddRow3(const char* group, const char* odd, std::array<float, 4> scales) {
    return oddRow(group, group, group, odd, scales);
}
[[nodiscard]] inline OddOneOutRow withQuestion(OddOneOutRow r, const char* question, engine::Vec2 at, float size) {
    r.question = question;
    r.questionAt = at;
    r.questionSize = size;
    return r;
}

// The row of game `game` (1-based), or null outside the table.
[[nodiscard]] const OddOneOutRow* oddOneOutRow(std::span<const OddOneOutRow> table, int game);

// Picture k's (0..3) scale on this window: the row's scales times the layout scale.
[[nodiscard]] engine::Vec2 rowScale(const OddOneOutRow& row, int k, const LayoutScale& scale);
// Picture k (0..3) of the row added to `layer` at `at` and z, at its scale, settling with the wobble.
engine::Sprite* addRowPicture(engine::Node* layer, const OddOneOutRow& row, int k, engine::Vec2 at, int z,
                              const LayoutScale& scale);

// Picture k (1..4) stands on place ((k + h - 2) mod 4) + 1.
[[nodiscard]] int placeOfPicture(int k, int h);

// The settling wobble of a new picture and the shake of a wrong one.
[[nodiscard]] engine::FiniteTimeAction* settleWobble();
[[nodiscard]] engine::FiniteTimeAction* wrongWobble();

// The demonstration: the hand (shown at `from`) moves to the odd picture, presses
// it twice and fades; 5 s later the odd picture pulses to 1.1 of its normal scale.
void demonstrateOdd(engine::Sprite* hand, engine::Vec2 from, engine::Node* odd, engine::Vec2 normalScale,
                    const LayoutScale& scale);

// A picture a tap at `point` judges: under the point and not judged yet.
[[nodiscard]] bool judgeableAt(const engine::Node* picture, engine::Vec2 point);

// The hint of one game of a run, 1 s in: the demonstration on the odd picture
// (none when there is none); then in a run's first game the pictures go, are
// dealt again and touch comes on after the given seconds; in a later game the
// hand hides and touch comes on at once.
struct Relayout {
    float remove, deal, touchOn;
};
void runHint(engine::Node* layer, engine::Sprite* hand, engine::Vec2 handFrom, engine::Vec2 oddNormalScale,
             const LayoutScale& scale, bool firstGame, Relayout times, std::function<void()> remove,
             std::function<void()> deal, std::function<void()> touchOn);

// Cancels the overlay's instruction step and writes the question into its label, in black.
void showQuestion(StarCount* overlay, const char* text, engine::Vec2 at, float size);

} // namespace quiz
