#pragma once
// How scene_pictures_gen builds each scene class: kPictureBuilds times, the k-th
// (from 1) with the random sources seeded by seedPictureBuild(k); it lists what
// every one of them decoded (the pictures the class shows whatever it draws), so
// a test that seeds a build the same way reads them all.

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
