#pragma once
// The train under the water that the match-the-hint games fill: a layer with
// five decorative bubble pairs, four bubble wagons, the fish at its head and a
// sparkle. A wagon at opacity 255 is free, at 250 filled.

#include "games/sorting/common/cards.h"

#include "engine/base/types.h"

#include <array>

namespace engine {
class Figure;
class Layer;
class Node;
class ParticleSystem;
class Sprite;
} // namespace engine

namespace sorting {

inline constexpr int kWagons = 4;
inline constexpr uint8_t kFreeWagon = 255, kFilledWagon = 250;

struct WaterTrain {
    engine::Layer* layer = nullptr;
    std::array<engine::Sprite*, kWagons> slots{};
    engine::Figure* figure = nullptr;
    engine::ParticleSystem* sparkle = nullptr;

    // Builds the train on `parent` at z 1, at (1000, 0), the fish swimming.
    [[nodiscard]] static WaterTrain build(engine::Node* parent);

    // The first wagon (0..3) whose box holds `inTrain` (train space) and, when
    // `freeOnly`, that is free; -1 when none.
    [[nodiscard]] int wagonAt(engine::Vec2 inTrain, bool freeOnly) const;
    // The first free wagon, or -1.
    [[nodiscard]] int firstFree() const;

    // Puts a card for `name` (the held item's look) on the train at `fromInTrain`,
    // scale `scale`, tag `wagon`, moving into the wagon in 0.1 s; fills the wagon
    // and starts the sparkle there. Returns the load.
    Card load(int wagon, const std::string& name, engine::Vec2 fromInTrain, float scale, const CardLook& look);
};

} // namespace sorting
