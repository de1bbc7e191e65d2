#pragma once
// The counting boat's twenty setups and where their objects stand on the
// boat, as the game has always had them (design units, in the boat's space).

#include "engine/base/types.h"

#include <array>
#include <span>

struct BoatSetup {
    const char* picture;
    int count;
    float scale;
};

inline constexpr int kBoatSetups = 20;
inline constexpr int kBoatCards = 5;

// Setup 1..20; null for any other number.
[[nodiscard]] const BoatSetup* boatSetup(int setup);
// The places of objects 1..count on the boat (count 1..20).
[[nodiscard]] std::span<const engine::Vec2> boatObjectPlaces(int count);

inline constexpr std::array<engine::Vec2, kBoatCards> kBoatPanelSlots = {{{116, 80}, {312, 80}, {512, 80}, {713, 80}, {910, 80}}};
inline constexpr std::array<engine::Vec2, kBoatCards> kBoatCardSlots = {{{110, 74}, {306, 74}, {510, 74}, {708, 74}, {913, 74}}};
