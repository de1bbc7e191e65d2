#pragma once
// A turned or scaled picture composited over an image at the nearest source
// pixel, in one pass over the pixels it covers: the path of large pictures that
// turn frame after frame (rays behind a menu or a result), where the general
// compositor spends most of a frame. It samples and blends as that compositor's
// nearest filter does (pixel centres through the inverse map in 16.16 fixed
// point; premultiplied OVER with the same rounding).

#include "engine/base/types.h"

#include <cstdint>

namespace engine {

struct PixelImage {
    uint32_t* pixels = nullptr; // premultiplied 0xAARRGGBB words
    int width = 0, height = 0;
    int stride = 0; // in pixels
};

// Paints the rectangle [sx0, sx1) x [sy0, sy1) of `src` over `dst` through
// `srcToDst` (source pixels to target pixels), at `opacity`, only inside the
// target box [cx0, cx1) x [cy0, cy1). False (nothing painted) when the map is
// unusable or reaches too far for fixed point; the caller then composites the
// usual way.
bool paintNearestAffine(const PixelImage& dst, const int clip[4], const PixelImage& src, const int srcBox[4],
                        const Affine& srcToDst, uint8_t opacity);

} // namespace engine
