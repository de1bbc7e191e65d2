#pragma once
// The see-saw's picture scale and the places of its N pictures on the pan
// (pan coordinates, used as they stand), as the game has always had them.

#include "engine/base/types.h"

#include <vector>

// The scale of each picture for N (0.4 outside 1..20).
[[nodiscard]] float seesawPictureScale(int n);
// The places of pictures 0..N-1 for N (none outside 1..20).
[[nodiscard]] std::vector<engine::Vec2> seesawPicturePlaces(int n);
