#pragma once
// What the two spawning bubble games share: a bubble made with its item picture
// and item text as children, marked by opacity (the low byte of the item's
// mark, 255 = right), found by its spawn number as the node tag, newest first.

#include "games/target/bubble_data.h"

#include "core/state/layout_scale.h"
#include "engine/base/types.h"

#include <initializer_list>

namespace engine {
class Label;
class Node;
class Sprite;
} // namespace engine


namespace engine {
class Figure;
}

// The bubble games' mascot ("pelko_Ballon_View") at `at` on `layer` at z 1, half the
// layout scale, looping `animation`, with the given slot alphas (its views share one figure).
struct SlotAlpha {
    const char* slot;
    float alpha;
};
engine::Figure* addBubbleMascot(engine::Node* layer, engine::Vec2 at, const LayoutScale& scale, const char* animation,
                                std::initializer_list<SlotAlpha> slots);
// A full-window picture at the window's centre, scaled by the layout, at z 0.
engine::Sprite* addBackdrop(engine::Node* layer, const char* file, const LayoutScale& scale);
// The grid and shell games' mascot view: the gun and the train hidden, the mask shown.
inline constexpr std::initializer_list<SlotAlpha> kWaterView = {
    {"Train/Green", 0}, {"Train/RED", 0}, {"Bubules/Gun", 0}, {"Mask", 1}};

struct SpawnedBubble {
    engine::Sprite* bubble = nullptr;
    engine::Label* text = nullptr;
    engine::Sprite* picture = nullptr;
};

// Bubble `number` ("big_Bubules.png", anchor (0.5, 0.2), scale 0) at `at` on `layer`
// at z 3, carrying `item` of the entry: the picture at the item's scale (z 3) and
// the text at it as font size (z 6), the form not shown hidden. The text is
// `textColour`; its outline, if any, is the caller's.
[[nodiscard]] SpawnedBubble spawnBubble(engine::Node* layer, const BubbleEntry& entry, int item, int number,
                                        const BubbleLook& look, engine::Vec2 at, engine::Color3B textColour);

// The number of the newest bubble (tags newest..1) whose box holds `point`; 0 for none.
[[nodiscard]] int newestBubbleAt(const engine::Node* layer, engine::Vec2 point, int newest);

inline constexpr uint8_t kRightBubbleOpacity = 255;
