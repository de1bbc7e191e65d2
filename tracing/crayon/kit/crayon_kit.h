#pragma once
// What the crayon tracing scenes share: the seven crayons at the foot of the
// sheet and the choice among them, the hidden guide dots with their traced mark,
// the pen dot that touches them, the praise, the overlay and the one way bad
// content is reported.

#include "engine/base/types.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine

class StarCount;

namespace crayon {

// Brown first: the crayon a sheet starts with.
inline constexpr std::array<engine::Color3B, 7> kPalette = {{
    {96, 53, 15}, {0, 0, 255}, {0, 255, 0}, {251, 60, 153}, {255, 0, 0}, {255, 255, 0}, {129, 40, 240}}};
inline constexpr int kCrayons = static_cast<int>(kPalette.size());

inline constexpr const char* kCrayonPicture = "Pencil_Grey.png";
inline constexpr const char* kDotPicture = "dummy_dot.png";

// A guide dot's opacity is its traced mark; the dots are never seen either way.
inline constexpr uint8_t kUntraced = 255;
inline constexpr uint8_t kTraced = 254;

// The row of crayons: crayon i at design (95 + 120 i, 70), the chosen one raised to y 95.
class CrayonRow {
public:
    static constexpr float kFirstX = 95, kStepX = 120, kRestY = 70, kRaisedY = 95;

    // Adds the seven tinted crayons to `parent` at z 0 and raises crayon 0.
    void build(engine::Node* parent);
    // A touch at `at` (the parent's space) picks the crayon whose box holds it;
    // the chosen crayon itself is not tested. True when the choice changed.
    bool chooseAt(engine::Vec2 at);

    [[nodiscard]] int chosen() const { return m_chosen; }
    [[nodiscard]] engine::Color3B colour() const { return kPalette[static_cast<size_t>(m_chosen)]; }
    [[nodiscard]] engine::Sprite* crayon(int i) const { return m_crayons[static_cast<size_t>(i)]; }

private:
    void place(int i, float designY);

    std::array<engine::Sprite*, kCrayons> m_crayons{};
    int m_chosen = 0;
};

// A sprite of `picture` named `name` at `at` (window units), at the layout scale.
[[nodiscard]] engine::Sprite* layoutSprite(const std::string& picture, const std::string& name, engine::Vec2 at);
// The same centred in the window (a sheet's background).
[[nodiscard]] engine::Sprite* centredBackground(const std::string& picture);

// A hidden, untraced guide dot at `at` (already in the parent's units).
[[nodiscard]] engine::Sprite* makeGuideDot(engine::Vec2 at, float scaleX, float scaleY, engine::Color3B tint);
// The hidden pen dot at design (491, 722), 1.5 times the layout scale: its box is what touches the dots.
[[nodiscard]] engine::Sprite* makePenDot();
// The hit rule: an untraced dot whose box meets the pen's (touching edges count).
[[nodiscard]] bool penTouches(const engine::Sprite* dot, const engine::Sprite* pen);
void markTraced(engine::Sprite* dot);
void markUntraced(engine::Sprite* dot);

// One of the seven praise voices, drawn from 1 to 7.
const char* appriciation();

// "bad content for KEY: REASON", once.
void logBadContent(const std::string& key, const std::string& reason);

// Creates the overlay, adds it to `game` at `z` and points `global` at it (clearing
// itself on release); null and logged when it could not be built.
StarCount* attachOverlay(engine::Node* game, StarCount*& global, int z);
// Tests stand in for StarCount::create (null restores it).
using OverlayMaker = StarCount* (*)();
void setOverlayMaker(OverlayMaker maker);

} // namespace crayon
