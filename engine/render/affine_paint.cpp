#include "engine/render/affine_paint.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
constexpr int64_t kOne = 1 << 16;

int64_t toFixed(double v) { return static_cast<int64_t>(std::llround(v * kOne)); }

// x * a / 255 rounded, per 8-bit channel of two channels at once (0x00ff00ff lanes).
inline uint32_t mulLanes(uint32_t x, uint32_t a) {
    uint32_t t = (x & 0x00ff00ffu) * a + 0x00800080u;
    t = ((t >> 8) & 0x00ff00ffu) + t;
    return (t >> 8) & 0x00ff00ffu;
}
inline uint32_t mulPixel(uint32_t p, uint32_t a) { return mulLanes(p, a) | (mulLanes(p >> 8, a) << 8); }

// Per-channel sum, saturating at 255.
inline uint32_t addLanes(uint32_t x, uint32_t y) {
    uint32_t t = x + y;
    t |= 0x01000100u - ((t >> 8) & 0x00ff00ffu);
    return t & 0x00ff00ffu;
}
inline uint32_t addPixel(uint32_t p, uint32_t q) {
    return addLanes(p & 0x00ff00ffu, q & 0x00ff00ffu) | (addLanes((p >> 8) & 0x00ff00ffu, (q >> 8) & 0x00ff00ffu) << 8);
}

inline uint32_t over(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 255) return s;
    return addPixel(s, mulPixel(d, 255 - a));
}

#if defined(__SSE2__)
// x * a / 255 rounded, in 16-bit lanes (the same rounding as mulLanes).
inline __m128i mul16(__m128i x, __m128i a) {
    const __m128i t = _mm_adds_epu16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x80));
    return _mm_mulhi_epu16(t, _mm_set1_epi16(0x101));
}
// Each pixel's alpha in all four of its 16-bit lanes.
inline __m128i alphas16(__m128i p) {
    p = _mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3));
    return _mm_shufflehi_epi16(p, _MM_SHUFFLE(3, 3, 3, 3));
}
// Four pixels: s OVER d, s first taken at `opacity` (255: as it is).
inline __m128i over4(__m128i s, __m128i d, __m128i opacity16, bool faded) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    __m128i sl = _mm_unpacklo_epi8(s, zero), sh = _mm_unpackhi_epi8(s, zero);
    if (faded) {
        sl = mul16(sl, opacity16);
        sh = mul16(sh, opacity16);
    }
    const __m128i dl = mul16(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, alphas16(sl)));
    const __m128i dh = mul16(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, alphas16(sh)));
    return _mm_adds_epu8(_mm_packus_epi16(sl, sh), _mm_packus_epi16(dl, dh));
}
#endif
} // namespace

bool paintNearestAffine(const PixelImage& dst, const int clip[4], const PixelImage& src, const int srcBox[4],
                        const Affine& m, uint8_t opacity) {
    if (!dst.pixels || !src.pixels || opacity == 0) return false;
    const Affine inv = m.inverse();
    for (double v : {inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty})
        if (!std::isfinite(v) || std::fabs(v) > 1e6) return false;
    const int sx0 = std::max(0, srcBox[0]), sy0 = std::max(0, srcBox[1]);
    const int sx1 = std::min(src.width, srcBox[2]), sy1 = std::min(src.height, srcBox[3]);
    if (sx1 <= sx0 || sy1 <= sy0) return true;

    // The target box the source rectangle covers, within the clip.
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    for (const auto& [x, y] : {std::pair<double, double>{sx0, sy0}, {sx1, sy0}, {sx0, sy1}, {sx1, sy1}}) {
        const double px = m.a * x + m.c * y + m.tx, py = m.b * x + m.d * y + m.ty;
        minX = std::min(minX, px), maxX = std::max(maxX, px);
        minY = std::min(minY, py), maxY = std::max(maxY, py);
    }
    const int x0 = std::max({clip[0], 0, static_cast<int>(std::floor(std::max(minX, -1e6)))});
    const int y0 = std::max({clip[1], 0, static_cast<int>(std::floor(std::max(minY, -1e6)))});
    const int x1 = std::min({clip[2], dst.width, static_cast<int>(std::ceil(std::min(maxX, 1e6)))});
    const int y1 = std::min({clip[3], dst.height, static_cast<int>(std::ceil(std::min(maxY, 1e6)))});
    if (x1 <= x0 || y1 <= y0) return true;

    // The inverse map in 16.16, stepped from pixel centre to pixel centre.
    const int64_t ta = toFixed(inv.a), tb = toFixed(inv.b), tc = toFixed(inv.c), td = toFixed(inv.d);
    const int64_t ttx = toFixed(inv.tx), tty = toFixed(inv.ty);
    const uint32_t w = static_cast<uint32_t>(sx1 - sx0), h = static_cast<uint32_t>(sy1 - sy0);
    const uint32_t* pic = src.pixels + static_cast<std::ptrdiff_t>(sy0) * src.stride + sx0;
#if defined(__SSE2__)
    const __m128i opacity16 = _mm_set1_epi16(opacity);
    const bool faded = opacity != 255;
#endif
    // The target goes in tiles, so the source pixels one tile reads stay in the
    // nearest cache however the picture is turned.
    constexpr int kTile = 32;
    struct Run {
        int first = 0, last = -1; // the row's pixels inside the source rectangle
        int64_t u = 0, v = 0;     // the source point of `first`
    };
    Run runs[kTile];
    for (int by = y0; by < y1; by += kTile) {
        const int rows = std::min(kTile, y1 - by);
        for (int r = 0; r < rows; ++r) {
            const int64_t cx = static_cast<int64_t>(x0) * kOne + kOne / 2, cy = static_cast<int64_t>(by + r) * kOne + kOne / 2;
            const int64_t u = ((ta * cx + tc * cy + (kOne / 2)) >> 16) + ttx;
            const int64_t v = ((tb * cx + td * cy + (kOne / 2)) >> 16) + tty;
            // The nearest pixel: a centre exactly on an edge takes the lower one.
            auto inside = [&](int x) {
                const uint32_t px = static_cast<uint32_t>(((u + ta * (x - x0) - 1) >> 16) - sx0);
                const uint32_t py = static_cast<uint32_t>(((v + tb * (x - x0) - 1) >> 16) - sy0);
                return px < w && py < h;
            };
            // Along a row the source point moves on a line, so the pixels inside the
            // rectangle are one run.
            Run& run = runs[r];
            run.first = x0;
            run.last = x1 - 1;
            while (run.first <= run.last && !inside(run.first)) ++run.first;
            while (run.last >= run.first && !inside(run.last)) --run.last;
            run.u = u + ta * (run.first - x0);
            run.v = v + tb * (run.first - x0);
        }
        for (int bx = x0; bx < x1; bx += kTile) {
            for (int r = 0; r < rows; ++r) {
                const Run& run = runs[r];
                const int from = std::max(run.first, bx), to = std::min(run.last, bx + kTile - 1);
                if (from > to) continue;
                uint32_t* out = dst.pixels + static_cast<std::ptrdiff_t>(by + r) * dst.stride;
                int64_t ux = run.u + ta * (from - run.first), vx = run.v + tb * (from - run.first);
                auto next = [&]() -> uint32_t {
                    const std::ptrdiff_t i =
                        static_cast<std::ptrdiff_t>(((vx - 1) >> 16) - sy0) * src.stride + (((ux - 1) >> 16) - sx0);
                    ux += ta;
                    vx += tb;
                    return pic[i];
                };
                int x = from;
#if defined(__SSE2__)
                for (; x + 3 <= to; x += 4) {
                    const uint32_t p0 = next(), p1 = next(), p2 = next(), p3 = next();
                    const __m128i s4 = _mm_set_epi32(static_cast<int>(p3), static_cast<int>(p2), static_cast<int>(p1),
                                                     static_cast<int>(p0));
                    __m128i* at = reinterpret_cast<__m128i*>(out + x);
                    _mm_storeu_si128(at, over4(s4, _mm_loadu_si128(at), opacity16, faded));
                }
#endif
                for (; x <= to; ++x) {
                    uint32_t s = next();
                    if (opacity != 255) s = mulPixel(s, opacity);
                    out[x] = over(s, out[x]);
                }
            }
        }
    }
    return true;
}

} // namespace engine
