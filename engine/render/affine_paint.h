#pragma once
// A turned or scaled picture composited over an image at the nearest source
// pixel, in one pass over the pixels it covers: the path of large pictures that
// turn frame after frame (rays behind a menu or a result), where the general
// compositor spends most of a frame. It samples and blends as that compositor's
// nearest filter does (pixel centres through the inverse map in 16.16 fixed
// point; premultiplied OVER with the same rounding), eight pixels at a time where
// the processor has AVX2, and passing over the picture's clear parts.

#include "engine/base/types.h"

#include <cstdint>
#include <vector>

namespace engine {

struct PixelImage {
    uint32_t* pixels = nullptr; // premultiplied 0xAARRGGBB words
    int width = 0, height = 0;
    int stride = 0; // in pixels
};

// Which 8 x 8 blocks of a picture hold any pixel that is not fully clear, summed
// over boxes so that any box of blocks is asked in four reads: the turning path
// passes over the clear parts (between a picture's rays) without sampling them.
class VisibleBlocks {
public:
    static constexpr int kShift = 3; // blocks are 1 << kShift pixels wide and high
    explicit VisibleBlocks(const PixelImage& src);
    [[nodiscard]] bool fits(const PixelImage& src) const { return src.width == m_width && src.height == m_height; }
    // No pixel that shows in blocks [bx0, bx1] x [by0, by1] (inclusive, inside the picture).
    [[nodiscard]] bool clear(int bx0, int by0, int bx1, int by1) const {
        const int w = m_wide + 1;
        const uint32_t* lo = m_sums.data() + static_cast<size_t>(by0) * w;
        const uint32_t* hi = m_sums.data() + static_cast<size_t>(by1 + 1) * w;
        return hi[bx1 + 1] - hi[bx0] - lo[bx1 + 1] + lo[bx0] == 0;
    }

private:
    int m_width = 0, m_height = 0, m_wide = 0, m_high = 0;
    std::vector<uint32_t> m_sums; // (m_wide + 1) x (m_high + 1): blocks that show above and left of each corner
};

// Paints the rectangle [sx0, sx1) x [sy0, sy1) of `src` over `dst` through
// `srcToDst` (source pixels to target pixels), at `opacity`, only inside the
// target box [cx0, cx1) x [cy0, cy1). False (nothing painted) when the map is
// unusable or reaches too far for fixed point; the caller then composites the
// usual way. `blocks`, when given (made from `src`), lets it pass over clear parts.
bool paintNearestAffine(const PixelImage& dst, const int clip[4], const PixelImage& src, const int srcBox[4],
                        const Affine& srcToDst, uint8_t opacity, const VisibleBlocks* blocks = nullptr);

// The same paint as the general compositor's bilinear filter gives it (the
// compositor's fixed-point map from target pixel centres to the picture, worked out
// as it works it out; 7-bit weights; the picture clear outside `srcBox`), in one
// pass over the pixels it covers. False (nothing painted) as paintNearestAffine.
// The map's fixed point can round the other way at one pixel in a thousand, by
// one or two levels.
bool paintBilinearAffine(const PixelImage& dst, const int clip[4], const PixelImage& src, const int srcBox[4],
                         const Affine& srcToDst, uint8_t opacity, const VisibleBlocks* blocks = nullptr);

// The row loops paintNearestAffine and paintBilinearAffine use: the best this
// processor runs (chosen on first use), or one named, so tests and benchmarks can
// compare them. All give the same pixels. False: that one does not run here
// (nothing changes).
enum class AffineKernel { Best, Scalar, Sse2, Avx2 };
bool useAffineKernel(AffineKernel kernel);

} // namespace engine
