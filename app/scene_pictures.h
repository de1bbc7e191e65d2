#pragma once
// How scene_pictures_gen builds each scene class: its first worksheet
// kPictureBuilds times, the k-th (from 1) with the random sources seeded by
// seedPictureBuild(k), then its middle and last worksheets (seeded by 1); it lists
// what every one of them decoded (the pictures the class shows whatever it draws
// and whichever worksheet it shows), so a build of the first worksheet seeded by
// 1 reads them all.

#include "engine/services/random/random_sources.h"

#include <cstdint>

namespace lumakin {

inline constexpr int kPictureBuilds = 3;

inline void seedPictureBuild(int k) {
    engine::RandomSources& random = engine::RandomSources::shared();
    random.reset(static_cast<uint32_t>(k));
    random.setTimeSource([k] { return int64_t{1700000000} + int64_t{k} * 7919; });
}

} // namespace lumakin
