#pragma once
// The cleaning design both cleaning scenes follow (the vehicle wash and the
// mascot bath): tools lit at 255 and waiting at 150, hit squares from the
// centre of a tool's box, the lit tool's pulse and the rub sound that starts at
// most once a second.

#include "core/state/layout_scale.h"
#include "engine/base/types.h"

#include <cstdint>

namespace engine {
class Node;
class RepeatForever;
} // namespace engine

namespace cards_kit::cleaning {

// Only a tool at exactly kLit can be picked up; waiting and finished tools stand at kWaiting.
inline constexpr uint8_t kLit = 255;
inline constexpr uint8_t kWaiting = 150;

// The square of `w` x `h` design units whose lower-left corner is the centre of
// `node`'s bounding box (in its parent's space).
[[nodiscard]] engine::Rect squareFromCentre(const engine::Node* node, float w, float h, const LayoutScale& s);
// Two boxes touch when they overlap or share an edge.
[[nodiscard]] inline bool touches(const engine::Rect& a, const engine::Rect& b) { return a.intersectsRect(b); }

// Repeat without end: 1.1 times the layout scale in 0.5 s, back in 0.5 s.
[[nodiscard]] engine::RepeatForever* pulse(const LayoutScale& s);

// Plays `file` once only while `gate` runs no action, and then marks one
// second on it (a fade to 255, which an opaque node does not show). True when
// the sound started; `soundId` then holds its id.
bool rubSound(engine::Node* gate, const char* file, int& soundId);

} // namespace cards_kit::cleaning
