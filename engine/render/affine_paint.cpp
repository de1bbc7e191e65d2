#include "engine/render/affine_paint.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ENGINE_AFFINE_AVX2 1
#endif

namespace engine {

namespace {
constexpr int64_t kOne = 1 << 16;
// Source coordinates and strides are 16-bit in the kernels (the compositor's own
// limit is 32767 too).
constexpr int kMaxSide = 32767;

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

// One row's run of target pixels: `n` pixels from `out`, whose source points start
// at (u, v) and step by the source's (du, dv), all in 16.16 with the nearest
// pixel's rounding folded in (the pixel is u >> 16, v >> 16) and every one inside
// the picture. Steps are kept modulo 2^32: the points of the run itself are in range.
struct Row {
    uint32_t* out;
    int n;
    uint32_t u, v;
};
struct Source {
    const uint32_t* pixels;
    uint32_t stride;
    uint32_t opacity;
    uint32_t du, dv;
    uint32_t laneU[8], laneV[8]; // k * du, k * dv: the steps of a vector's lanes
};
using RowKernel = void (*)(const Row&, const Source&);
constexpr int kBatch = 64; // a tile row's run in one batch

inline uint32_t sample(const Source& s, uint32_t u, uint32_t v) { return s.pixels[(v >> 16) * s.stride + (u >> 16)]; }

void rowScalar(const Row& r, const Source& s) {
    uint32_t u = r.u, v = r.v;
    for (int i = 0; i < r.n; ++i, u += s.du, v += s.dv) {
        uint32_t p = sample(s, u, v);
        if (p == 0) continue; // nothing to add: OVER leaves the target as it is
        if (s.opacity != 255) p = mulPixel(p, s.opacity);
        r.out[i] = over(p, r.out[i]);
    }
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

// The kernels go in batches: the offsets y * stride + x of a batch's source points
// (one multiply-add of the 16-bit pair (x, y) per lane), then plain loads of those
// pixels (faster here than the processors' gathers), then the blend, passing over
// steps whose pixels are all clear.
void rowSse2(const Row& r, const Source& s) {
    const __m128i opacity16 = _mm_set1_epi16(static_cast<short>(s.opacity));
    const bool faded = s.opacity != 255;
    __m128i u = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(r.u)), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.laneU)));
    __m128i v = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(r.v)), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.laneV)));
    const __m128i du4 = _mm_set1_epi32(static_cast<int>(s.laneU[4])), dv4 = _mm_set1_epi32(static_cast<int>(s.laneV[4]));
    const __m128i rowStep = _mm_set1_epi32(static_cast<int>(s.stride << 16 | 1)), high = _mm_set1_epi32(~0xffff);
    alignas(16) uint32_t at[kBatch], px[kBatch];
    for (int i = 0; i < r.n; i += kBatch) {
        const int m = std::min(kBatch, r.n - i);
        for (int k = 0; k < m; k += 4) {
            const __m128i xy = _mm_or_si128(_mm_srli_epi32(u, 16), _mm_and_si128(v, high));
            _mm_store_si128(reinterpret_cast<__m128i*>(at + k), _mm_madd_epi16(xy, rowStep));
            u = _mm_add_epi32(u, du4);
            v = _mm_add_epi32(v, dv4);
        }
        for (int k = 0; k < m; ++k) px[k] = s.pixels[at[k]];
        uint32_t* out = r.out + i;
        int k = 0;
        for (; k + 4 <= m; k += 4) {
            const __m128i p = _mm_load_si128(reinterpret_cast<const __m128i*>(px + k));
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(p, _mm_setzero_si128())) == 0xffff) continue;
            __m128i* o = reinterpret_cast<__m128i*>(out + k);
            _mm_storeu_si128(o, over4(p, _mm_loadu_si128(o), opacity16, faded));
        }
        for (; k < m; ++k) {
            uint32_t p = px[k];
            if (p == 0) continue;
            if (faded) p = mulPixel(p, s.opacity);
            out[k] = over(p, out[k]);
        }
    }
}
#endif

#if defined(ENGINE_AFFINE_AVX2)
#define ENGINE_AVX2 __attribute__((target("avx2")))

ENGINE_AVX2 inline __m256i mul16x(__m256i x, __m256i a) {
    const __m256i t = _mm256_adds_epu16(_mm256_mullo_epi16(x, a), _mm256_set1_epi16(0x80));
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(0x101));
}
ENGINE_AVX2 inline __m256i alphas16x(__m256i p) {
    p = _mm256_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3));
    return _mm256_shufflehi_epi16(p, _MM_SHUFFLE(3, 3, 3, 3));
}
ENGINE_AVX2 inline __m256i over8(__m256i s, __m256i d, __m256i opacity16, bool faded) {
    const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(255);
    __m256i sl = _mm256_unpacklo_epi8(s, zero), sh = _mm256_unpackhi_epi8(s, zero);
    if (faded) {
        sl = mul16x(sl, opacity16);
        sh = mul16x(sh, opacity16);
    }
    const __m256i dl = mul16x(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(full, alphas16x(sl)));
    const __m256i dh = mul16x(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(full, alphas16x(sh)));
    return _mm256_adds_epu8(_mm256_packus_epi16(sl, sh), _mm256_packus_epi16(dl, dh));
}

ENGINE_AVX2 void rowAvx2(const Row& r, const Source& s) {
    const __m256i opacity16 = _mm256_set1_epi16(static_cast<short>(s.opacity));
    const bool faded = s.opacity != 255;
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(r.u)),
                                 _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s.laneU)));
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(r.v)),
                                 _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s.laneV)));
    const __m256i du8 = _mm256_set1_epi32(static_cast<int>(8 * s.du)), dv8 = _mm256_set1_epi32(static_cast<int>(8 * s.dv));
    const __m256i rowStep = _mm256_set1_epi32(static_cast<int>(s.stride << 16 | 1));
    alignas(32) uint32_t at[kBatch], px[kBatch];
    for (int i = 0; i < r.n; i += kBatch) {
        const int m = std::min(kBatch, r.n - i);
        for (int k = 0; k < m; k += 8) {
            const __m256i xy = _mm256_blend_epi16(_mm256_srli_epi32(u, 16), v, 0xaa);
            _mm256_store_si256(reinterpret_cast<__m256i*>(at + k), _mm256_madd_epi16(xy, rowStep));
            u = _mm256_add_epi32(u, du8);
            v = _mm256_add_epi32(v, dv8);
        }
        for (int k = 0; k < m; ++k) px[k] = s.pixels[at[k]];
        uint32_t* out = r.out + i;
        for (int k = 0; k < m; k += 8) {
            const __m256i p = _mm256_load_si256(reinterpret_cast<const __m256i*>(px + k));
            if (k + 8 <= m) {
                if (_mm256_testz_si256(p, p)) continue;
                __m256i* o = reinterpret_cast<__m256i*>(out + k);
                _mm256_storeu_si256(o, over8(p, _mm256_loadu_si256(o), opacity16, faded));
            } else {
                // The lanes past the run neither load nor store (their pixels were not read).
                const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(m - k), lane);
                const __m256i q = _mm256_and_si256(p, mask);
                if (_mm256_testz_si256(q, q)) continue;
                int* o = reinterpret_cast<int*>(out + k);
                _mm256_maskstore_epi32(o, mask, over8(q, _mm256_maskload_epi32(o, mask), opacity16, faded));
            }
        }
    }
}
#endif

// Bilinear rows. A row's run: `n` target pixels from `out` whose points in the
// picture, less half a pixel (the top-left neighbour's), start at (x, y) and step
// by (ux, uy), 16.16; the four neighbours of every one are inside the picture.
struct BilinearRow {
    uint32_t* out;
    int n;
    int32_t x, y;
};
struct BilinearSource {
    const uint32_t* pixels; // the picture part's pixel (0, 0)
    int width, height;
    uint32_t stride;
    uint32_t opacity;
    int32_t ux, uy;
};
using BilinearKernel = void (*)(const BilinearRow&, const BilinearSource&);

// The four neighbours weighed by 7-bit fractions, each channel's sum cut to 8
// bits (the compositor's arithmetic).
inline uint32_t bilinear(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, uint32_t dx, uint32_t dy) {
    const uint32_t wtl = (128 - dx) * (128 - dy), wtr = dx * (128 - dy), wbl = (128 - dx) * dy, wbr = dx * dy;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t sum = ((tl >> shift) & 255) * wtl + ((tr >> shift) & 255) * wtr + ((bl >> shift) & 255) * wbl +
                             ((br >> shift) & 255) * wbr;
        out |= (sum >> 14) << shift;
    }
    return out;
}
inline uint32_t weightOf(int32_t v) { return static_cast<uint32_t>(v >> 9) & 127; }

// One pixel at (x, y) (as in BilinearRow), neighbours outside the picture clear.
inline uint32_t sampleEdge(const BilinearSource& s, int32_t x, int32_t y) {
    const int ix = x >> 16, iy = y >> 16;
    auto at = [&](int px, int py) -> uint32_t {
        return static_cast<unsigned>(px) < static_cast<unsigned>(s.width) && static_cast<unsigned>(py) < static_cast<unsigned>(s.height)
                   ? s.pixels[static_cast<std::ptrdiff_t>(py) * s.stride + px]
                   : 0;
    };
    return bilinear(at(ix, iy), at(ix + 1, iy), at(ix, iy + 1), at(ix + 1, iy + 1), weightOf(x), weightOf(y));
}
inline uint32_t sampleInside(const BilinearSource& s, int32_t x, int32_t y) {
    const uint32_t* p = s.pixels + static_cast<std::ptrdiff_t>(y >> 16) * s.stride + (x >> 16);
    return bilinear(p[0], p[1], p[s.stride], p[s.stride + 1], weightOf(x), weightOf(y));
}
inline void blendOne(uint32_t* out, uint32_t p, uint32_t opacity) {
    if (p == 0) return;
    if (opacity != 255) p = mulPixel(p, opacity);
    *out = over(p, *out);
}

// Steps are taken modulo 2^32 (one past the run may leave 16.16; the run's own do not).
inline int32_t stepped(int32_t start, int32_t step, int k) {
    return static_cast<int32_t>(static_cast<uint32_t>(start) + static_cast<uint32_t>(step) * static_cast<uint32_t>(k));
}

void bilinearScalar(const BilinearRow& r, const BilinearSource& s) {
    for (int i = 0; i < r.n; ++i) blendOne(r.out + i, sampleInside(s, stepped(r.x, s.ux, i), stepped(r.y, s.uy, i)), s.opacity);
}

#if defined(__SSE2__)
// One pixel's four channel sums (32-bit lanes), from its 2 x 2 neighbours.
inline __m128i bilinearSums(const BilinearSource& s, int32_t x, int32_t y) {
    const __m128i zero = _mm_setzero_si128();
    const uint32_t* p = s.pixels + static_cast<std::ptrdiff_t>(y >> 16) * s.stride + (x >> 16);
    const int dx = static_cast<int>(weightOf(x)), dy = static_cast<int>(weightOf(y));
    const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + s.stride)), zero);
    // Down first (at most 255 * 128, so a signed 16-bit lane holds it), then across
    // in one multiply-add of each channel's left and right.
    __m128i v = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(128 - dy))),
                              _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(dy))));
    v = _mm_unpacklo_epi16(v, _mm_srli_si128(v, 8));
    return _mm_srli_epi32(_mm_madd_epi16(v, _mm_set1_epi32(dx << 16 | (128 - dx))), 14);
}

void bilinearSse2(const BilinearRow& r, const BilinearSource& s) {
    const __m128i opacity16 = _mm_set1_epi16(static_cast<short>(s.opacity));
    const bool faded = s.opacity != 255;
    int i = 0;
    for (; i + 4 <= r.n; i += 4) {
        auto at = [&](int k) { return bilinearSums(s, stepped(r.x, s.ux, i + k), stepped(r.y, s.uy, i + k)); };
        const __m128i p0 = at(0), p1 = at(1), p2 = at(2), p3 = at(3);
        const __m128i p = _mm_packus_epi16(_mm_packs_epi32(p0, p1), _mm_packs_epi32(p2, p3));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(p, _mm_setzero_si128())) == 0xffff) continue;
        __m128i* o = reinterpret_cast<__m128i*>(r.out + i);
        _mm_storeu_si128(o, over4(p, _mm_loadu_si128(o), opacity16, faded));
    }
    for (; i < r.n; ++i) blendOne(r.out + i, sampleInside(s, stepped(r.x, s.ux, i), stepped(r.y, s.uy, i)), s.opacity);
}
#endif

#if defined(ENGINE_AFFINE_AVX2)
// Two pixels' pairs of neighbours (8 bytes at each), the first's in the low half.
ENGINE_AVX2 inline __m256i pairOf(const uint32_t* a, const uint32_t* b) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a))),
                                   _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)), 1);
}
// Two pixels' channel sums (the first's in the low half) from their neighbours'
// offsets and their weights, (128 - w) | w << 16 across and w | w << 16 down,
// already spread over their halves.
ENGINE_AVX2 inline __m256i bilinearSums2(const BilinearSource& s, uint32_t at0, uint32_t at1, __m256i wx, __m256i wy) {
    const __m256i zero = _mm256_setzero_si256();
    const uint32_t* p = s.pixels + at0;
    const uint32_t* q = s.pixels + at1;
    const __m256i top = _mm256_unpacklo_epi8(pairOf(p, q), zero);
    const __m256i bottom = _mm256_unpacklo_epi8(pairOf(p + s.stride, q + s.stride), zero);
    __m256i v = _mm256_add_epi16(_mm256_mullo_epi16(top, _mm256_sub_epi16(_mm256_set1_epi16(128), wy)),
                                 _mm256_mullo_epi16(bottom, wy));
    v = _mm256_unpacklo_epi16(v, _mm256_srli_si256(v, 8));
    return _mm256_srli_epi32(_mm256_madd_epi16(v, wx), 14);
}

ENGINE_AVX2 void bilinearAvx2(const BilinearRow& r, const BilinearSource& s) {
    const __m256i opacity16 = _mm256_set1_epi16(static_cast<short>(s.opacity));
    const bool faded = s.opacity != 255;
    // packs go within halves: pixels come out 0 2 4 6 1 3 5 7
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i ux = _mm256_set1_epi32(s.ux), uy = _mm256_set1_epi32(s.uy);
    const __m256i ux8 = _mm256_slli_epi32(ux, 3), uy8 = _mm256_slli_epi32(uy, 3);
    const __m256i stride = _mm256_set1_epi32(static_cast<int>(s.stride)), seven = _mm256_set1_epi32(127);
    const __m256i pair[4] = {_mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1), _mm256_setr_epi32(2, 2, 2, 2, 3, 3, 3, 3),
                             _mm256_setr_epi32(4, 4, 4, 4, 5, 5, 5, 5), _mm256_setr_epi32(6, 6, 6, 6, 7, 7, 7, 7)};
    __m256i x = _mm256_add_epi32(_mm256_set1_epi32(r.x), _mm256_mullo_epi32(lane, ux));
    __m256i y = _mm256_add_epi32(_mm256_set1_epi32(r.y), _mm256_mullo_epi32(lane, uy));
    alignas(32) uint32_t at[8];
    int i = 0;
    for (; i + 8 <= r.n; i += 8) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(at),
                           _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(y, 16), stride), _mm256_srai_epi32(x, 16)));
        const __m256i dx = _mm256_and_si256(_mm256_srai_epi32(x, 9), seven);
        const __m256i dy = _mm256_and_si256(_mm256_srai_epi32(y, 9), seven);
        const __m256i wx = _mm256_or_si256(_mm256_sub_epi32(_mm256_set1_epi32(128), dx), _mm256_slli_epi32(dx, 16));
        const __m256i wy = _mm256_or_si256(dy, _mm256_slli_epi32(dy, 16));
        __m256i sums[4];
        for (int k = 0; k < 4; ++k)
            sums[k] = bilinearSums2(s, at[2 * k], at[2 * k + 1], _mm256_permutevar8x32_epi32(wx, pair[k]),
                                    _mm256_permutevar8x32_epi32(wy, pair[k]));
        x = _mm256_add_epi32(x, ux8);
        y = _mm256_add_epi32(y, uy8);
        const __m256i p = _mm256_permutevar8x32_epi32(
            _mm256_packus_epi16(_mm256_packs_epi32(sums[0], sums[1]), _mm256_packs_epi32(sums[2], sums[3])), order);
        if (_mm256_testz_si256(p, p)) continue;
        __m256i* o = reinterpret_cast<__m256i*>(r.out + i);
        _mm256_storeu_si256(o, over8(p, _mm256_loadu_si256(o), opacity16, faded));
    }
    for (; i < r.n; ++i) blendOne(r.out + i, sampleInside(s, stepped(r.x, s.ux, i), stepped(r.y, s.uy, i)), s.opacity);
}
#endif

// Narrows [first, last] to the pixels x whose centre's source coordinate
// slope * x + at0 falls in [lo, hi), with pixels to spare on each side for the
// fixed point's rounding (under one source pixel on targets up to 32767 wide).
void narrowToBand(int& first, int& last, double slope, double at0, int lo, int hi) {
    if (first > last || std::fabs(slope) < 1e-6) return;
    double a = (lo - at0) / slope, b = (hi - at0) / slope;
    if (a > b) std::swap(a, b);
    const double spare = 2 + 1 / std::fabs(slope);
    a = std::floor(a - spare), b = std::ceil(b + spare);
    if (b < first || a > last) {
        last = first - 1; // none
        return;
    }
    if (a > first) first = static_cast<int>(a); // both within [first, last] here, so ints
    if (b < last) last = static_cast<int>(b);
}

// Whether the picture is clear under all of the target box [x, x + w) x [y, y + h),
// with a pixel to spare for the fixed point's rounding.
bool tileClear(const VisibleBlocks& blocks, const Affine& inv, int x, int y, int w, int h, int sx0, int sy0, int sx1,
               int sy1) {
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    for (const auto& [px, py] : {std::pair<double, double>{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}}) {
        const double u = inv.a * px + inv.c * py + inv.tx, v = inv.b * px + inv.d * py + inv.ty;
        minX = std::min(minX, u), maxX = std::max(maxX, u);
        minY = std::min(minY, v), maxY = std::max(maxY, v);
    }
    if (maxX < sx0 - 1 || minX > sx1 + 1 || maxY < sy0 - 1 || minY > sy1 + 1) return true;
    // Clamped before they become ints: a far map's points would overflow them.
    const int u0 = static_cast<int>(std::max<double>(sx0, std::floor(minX) - 1));
    const int u1 = static_cast<int>(std::min<double>(sx1 - 1, std::floor(maxX) + 1));
    const int v0 = static_cast<int>(std::max<double>(sy0, std::floor(minY) - 1));
    const int v1 = static_cast<int>(std::min<double>(sy1 - 1, std::floor(maxY) + 1));
    if (u1 < u0 || v1 < v0) return true;
    constexpr int kShift = VisibleBlocks::kShift;
    return blocks.clear(u0 >> kShift, v0 >> kShift, u1 >> kShift, v1 >> kShift);
}

RowKernel kernelFor(AffineKernel k) {
    switch (k) {
    case AffineKernel::Scalar: return rowScalar;
#if defined(__SSE2__)
    case AffineKernel::Sse2: return rowSse2;
#endif
#if defined(ENGINE_AFFINE_AVX2)
    case AffineKernel::Avx2: return __builtin_cpu_supports("avx2") ? rowAvx2 : nullptr;
#endif
    case AffineKernel::Best: {
        for (AffineKernel best : {AffineKernel::Avx2, AffineKernel::Sse2})
            if (RowKernel f = kernelFor(best)) return f;
        return rowScalar;
    }
    default: return nullptr;
    }
}

BilinearKernel bilinearKernelFor(AffineKernel k) {
    switch (k) {
    case AffineKernel::Scalar: return bilinearScalar;
#if defined(__SSE2__)
    case AffineKernel::Sse2: return bilinearSse2;
#endif
#if defined(ENGINE_AFFINE_AVX2)
    case AffineKernel::Avx2: return __builtin_cpu_supports("avx2") ? bilinearAvx2 : nullptr;
#endif
    case AffineKernel::Best: {
        for (AffineKernel best : {AffineKernel::Avx2, AffineKernel::Sse2})
            if (BilinearKernel f = bilinearKernelFor(best)) return f;
        return bilinearScalar;
    }
    default: return nullptr;
    }
}

std::atomic<RowKernel> g_kernel{nullptr};
std::atomic<BilinearKernel> g_bilinearKernel{nullptr};

BilinearKernel currentBilinearKernel() {
    BilinearKernel k = g_bilinearKernel.load(std::memory_order_relaxed);
    if (!k) {
        k = bilinearKernelFor(AffineKernel::Best);
        g_bilinearKernel.store(k, std::memory_order_relaxed);
    }
    return k;
}

RowKernel currentKernel() {
    RowKernel k = g_kernel.load(std::memory_order_relaxed);
    if (!k) {
        k = kernelFor(AffineKernel::Best);
        g_kernel.store(k, std::memory_order_relaxed);
    }
    return k;
}
} // namespace

VisibleBlocks::VisibleBlocks(const PixelImage& src) : m_width(src.width), m_height(src.height) {
    if (!src.pixels || src.width <= 0 || src.height <= 0) {
        m_width = m_height = 0;
        m_sums.assign(1, 0);
        return;
    }
    m_wide = (src.width + (1 << kShift) - 1) >> kShift;
    m_high = (src.height + (1 << kShift) - 1) >> kShift;
    std::vector<uint32_t> shows(static_cast<size_t>(m_wide) * m_high, 0);
    for (int y = 0; y < src.height; ++y) {
        const uint32_t* row = src.pixels + static_cast<std::ptrdiff_t>(y) * src.stride;
        uint32_t* flags = shows.data() + static_cast<size_t>(y >> kShift) * m_wide;
        for (int bx = 0; bx < m_wide; ++bx) {
            const int x0 = bx << kShift, x1 = std::min(src.width, x0 + (1 << kShift));
            uint32_t any = 0;
            for (int x = x0; x < x1; ++x) any |= row[x];
            flags[bx] |= any != 0;
        }
    }
    const int w = m_wide + 1;
    m_sums.assign(static_cast<size_t>(w) * (m_high + 1), 0);
    for (int by = 0; by < m_high; ++by) {
        uint32_t line = 0;
        for (int bx = 0; bx < m_wide; ++bx) {
            line += shows[static_cast<size_t>(by) * m_wide + bx];
            m_sums[static_cast<size_t>(by + 1) * w + bx + 1] = m_sums[static_cast<size_t>(by) * w + bx + 1] + line;
        }
    }
}

bool useAffineKernel(AffineKernel kernel) {
    const RowKernel k = kernelFor(kernel);
    const BilinearKernel b = bilinearKernelFor(kernel);
    if (!k || !b) return false;
    g_kernel.store(k, std::memory_order_relaxed);
    g_bilinearKernel.store(b, std::memory_order_relaxed);
    return true;
}

bool paintNearestAffine(const PixelImage& dst, const int clip[4], const PixelImage& src, const int srcBox[4],
                        const Affine& m, uint8_t opacity, const VisibleBlocks* blocks) {
    if (!dst.pixels || !src.pixels || opacity == 0) return false;
    if (blocks && !blocks->fits(src)) blocks = nullptr;
    if (src.width > kMaxSide || src.height > kMaxSide || src.stride > kMaxSide) return false;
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
    const RowKernel kernel = currentKernel();
    Source source{src.pixels, static_cast<uint32_t>(src.stride), opacity, static_cast<uint32_t>(ta), static_cast<uint32_t>(tb), {}, {}};
    for (uint32_t k = 0; k < 8; ++k) {
        source.laneU[k] = k * source.du;
        source.laneV[k] = k * source.dv;
    }
    // The target goes in tiles, so the source pixels one tile reads stay in the
    // nearest cache however the picture is turned.
    constexpr int kTile = 64;
    struct Run {
        int first = 0, last = -1; // the row's pixels inside the source rectangle
        int64_t u = 0, v = 0;     // the source point of `first`, less the rounding's one
    };
    Run runs[kTile];
    for (int by = y0; by < y1; by += kTile) {
        const int rows = std::min(kTile, y1 - by);
        for (int r = 0; r < rows; ++r) {
            const int64_t cx = static_cast<int64_t>(x0) * kOne + kOne / 2, cy = static_cast<int64_t>(by + r) * kOne + kOne / 2;
            // The nearest pixel: a centre exactly on an edge takes the lower one.
            const int64_t u = ((ta * cx + tc * cy + (kOne / 2)) >> 16) + ttx - 1;
            const int64_t v = ((tb * cx + td * cy + (kOne / 2)) >> 16) + tty - 1;
            auto inside = [&](int x) {
                const uint32_t px = static_cast<uint32_t>(((u + ta * (x - x0)) >> 16) - sx0);
                const uint32_t py = static_cast<uint32_t>(((v + tb * (x - x0)) >> 16) - sy0);
                return px < w && py < h;
            };
            // Along a row the source point moves on a line, so the pixels inside the
            // rectangle are one run: bounded in floating point with pixels to spare,
            // then settled exactly.
            Run& run = runs[r];
            run.first = x0;
            run.last = x1 - 1;
            const double rowY = by + r + 0.5;
            narrowToBand(run.first, run.last, inv.a, inv.a * 0.5 + inv.c * rowY + inv.tx, sx0, sx1);
            narrowToBand(run.first, run.last, inv.b, inv.b * 0.5 + inv.d * rowY + inv.ty, sy0, sy1);
            while (run.first <= run.last && !inside(run.first)) ++run.first;
            while (run.last >= run.first && !inside(run.last)) --run.last;
            run.u = u + ta * (run.first - x0);
            run.v = v + tb * (run.first - x0);
        }
        for (int bx = x0; bx < x1; bx += kTile) {
            if (blocks && tileClear(*blocks, inv, bx, by, std::min(kTile, x1 - bx), rows, sx0, sy0, sx1, sy1)) continue;
            for (int r = 0; r < rows; ++r) {
                const Run& run = runs[r];
                const int from = std::max(run.first, bx), to = std::min(run.last, bx + kTile - 1);
                if (from > to) continue;
                uint32_t* out = dst.pixels + static_cast<std::ptrdiff_t>(by + r) * dst.stride;
                const int64_t u = run.u + ta * (from - run.first), v = run.v + tb * (from - run.first);
                if (blocks) {
                    // The run is a line in the source: inside the blocks its ends span.
                    constexpr int kShift = 16 + VisibleBlocks::kShift;
                    const int ua = static_cast<int>(u >> kShift), va = static_cast<int>(v >> kShift);
                    const int ub = static_cast<int>((u + ta * (to - from)) >> kShift);
                    const int vb = static_cast<int>((v + tb * (to - from)) >> kShift);
                    if (blocks->clear(std::min(ua, ub), std::min(va, vb), std::max(ua, ub), std::max(va, vb))) continue;
                }
                kernel({out + from, to - from + 1, static_cast<uint32_t>(u), static_cast<uint32_t>(v)}, source);
            }
        }
    }
    return true;
}

namespace {
// The general compositor's way from a drawing matrix to its fixed-point map,
// step for step in the same double arithmetic: where a point falls within a
// rounding of a weight's edge, only the same steps put it on the same side.
struct CairoMatrix {
    double xx, yx, xy, yy, x0, y0;
};

// `a` first, then `b`.
CairoMatrix multiply(const CairoMatrix& a, const CairoMatrix& b) {
    return {a.xx * b.xx + a.yx * b.xy, a.xx * b.yx + a.yx * b.yy, a.xy * b.xx + a.yy * b.xy,
            a.xy * b.yx + a.yy * b.yy, a.x0 * b.xx + a.y0 * b.xy + b.x0, a.x0 * b.yx + a.y0 * b.yy + b.y0};
}

bool invert(CairoMatrix& m) {
    if (m.xy == 0. && m.yx == 0.) {
        m.x0 = -m.x0;
        m.y0 = -m.y0;
        if (m.xx != 1.) {
            if (m.xx == 0.) return false;
            m.xx = 1. / m.xx;
            m.x0 *= m.xx;
        }
        if (m.yy != 1.) {
            if (m.yy == 0.) return false;
            m.yy = 1. / m.yy;
            m.y0 *= m.yy;
        }
        return true;
    }
    const double det = m.xx * m.yy - m.yx * m.xy;
    if (!std::isfinite(det) || det == 0) return false;
    const double a = m.xx, b = m.yx, c = m.xy, d = m.yy, tx = m.x0, ty = m.y0;
    const double k = 1 / det;
    m = {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    return true;
}

void transformPoint(const CairoMatrix& m, double& x, double& y) {
    const double nx = m.xx * x + m.xy * y, ny = m.yx * x + m.yy * y;
    x = nx + m.x0;
    y = ny + m.y0;
}

// To 16.16, the nearest, halves to even.
int32_t toFixed16(double d) { return static_cast<int32_t>(static_cast<int64_t>(std::nearbyint(d * 65536.0))); }

// The compositor's point map: whole and fractional parts multiplied apart and the
// sum rounded once. False when the point leaves 16.16.
bool mapPoint(const int32_t t[2][3], int64_t vx, int64_t vy, int64_t out[2]) {
    for (int i = 0; i < 2; ++i) {
        const int64_t whole = int64_t{t[i][0]} * (vx >> 16) + int64_t{t[i][1]} * (vy >> 16) + t[i][2];
        const int64_t part = int64_t{t[i][0]} * (vx & 0xffff) + int64_t{t[i][1]} * (vy & 0xffff);
        out[i] = whole + ((part + 0x8000) >> 16);
        if (out[i] != static_cast<int32_t>(out[i])) return false;
    }
    return true;
}

// The fixed-point map of `m` (target to picture), made to agree with the double
// one at the target point (xc, yc).
void fixedMap(const CairoMatrix& m, double xc, double yc, int32_t t[2][3]) {
    t[0][0] = toFixed16(m.xx), t[0][1] = toFixed16(m.xy), t[0][2] = toFixed16(m.x0);
    t[1][0] = toFixed16(m.yx), t[1][1] = toFixed16(m.yy), t[1][2] = toFixed16(m.y0);
    constexpr double kNear = 1.0 / 256;
    const double det = m.xx * m.yy - m.yx * m.xy;
    if (std::fabs(det * det - 1.0) < kNear && ((std::fabs(m.xy) < kNear && std::fabs(m.yx) < kNear) ||
                                               (std::fabs(m.xx) < kNear && std::fabs(m.yy) < kNear)))
        return; // unscaled: left as rounded
    CairoMatrix inv = m;
    if (!invert(inv)) return;
    for (int i = 0; i < 5; ++i) {
        int64_t v[2] = {0, 0};
        if (!mapPoint(t, toFixed16(xc), toFixed16(yc), v)) return;
        double x = v[0] / 65536.0, y = v[1] / 65536.0;
        transformPoint(inv, x, y);
        x -= xc;
        y -= yc;
        const double nx = m.xx * x + m.xy * y, ny = m.yx * x + m.yy * y;
        const int32_t dx = toFixed16(nx), dy = toFixed16(ny);
        t[0][2] -= dx;
        t[1][2] -= dy;
        if (dx == 0 && dy == 0) return;
    }
}

// Splits the translation of `m` between whole target pixels (xo, yo, added to the
// target's pixels before the map) and the map, evenly, as the compositor does.
void splitOffset(CairoMatrix& m, int& xo, int& yo) {
    xo = yo = 0;
    if (m.x0 == 0.0 && m.y0 == 0.0) return;
    double tx = m.x0, ty = m.y0, norm = std::max(std::fabs(tx), std::fabs(ty));
    for (int i = -1; i < 2; i += 2)
        for (int j = -1; j < 2; j += 2) {
            double den = (m.xx + i) * (m.yy + j) - m.xy * m.yx;
            if (std::fabs(den) < 2.220446049250313e-16) continue;
            double x = m.y0 * m.xy - m.x0 * (m.yy + j), y = m.x0 * m.yx - m.y0 * (m.xx + i);
            den = 1 / den;
            x *= den;
            y *= den;
            const double n = std::max(std::fabs(x), std::fabs(y));
            if (norm > n) norm = n, tx = x, ty = y;
        }
    tx = std::floor(tx), ty = std::floor(ty);
    xo = static_cast<int>(-tx), yo = static_cast<int>(-ty);
    m = multiply(CairoMatrix{1, 0, 0, 1, tx, ty}, m);
}

// The target box the compositor goes over for a w x h picture through `toTarget`
// (rounded as it rounds it: a picture shrunk on the target gets half a target
// pixel around its corners, a larger one half a picture pixel).
bool compositeBox(const CairoMatrix& toTarget, int w, int h, int box[4]) {
    const bool shrunk = std::fabs(toTarget.xx * toTarget.yy - toTarget.yx * toTarget.xy) < 1;
    const double pad = shrunk ? 0 : 0.5;
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    for (const auto& [cx, cy] : {std::pair<double, double>{-pad, -pad}, {w + pad, -pad}, {-pad, h + pad}, {w + pad, h + pad}}) {
        double x = cx, y = cy;
        transformPoint(toTarget, x, y);
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    if (!(x0 > -1e6 && y0 > -1e6 && x1 < 1e6 && y1 < 1e6)) return false;
    if (shrunk) {
        box[0] = static_cast<int>(std::ceil(x0)) - 1, box[1] = static_cast<int>(std::ceil(y0)) - 1;
        box[2] = static_cast<int>(std::ceil(x1)), box[3] = static_cast<int>(std::ceil(y1));
    } else {
        box[0] = static_cast<int>(std::floor(x0 + 0.5)), box[1] = static_cast<int>(std::floor(y0 + 0.5));
        box[2] = static_cast<int>(std::floor(x1 + 0.5)), box[3] = static_cast<int>(std::floor(y1 + 0.5));
    }
    return true;
}

int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); } // b > 0

// Narrows the steps [k0, k1] to those k whose pixel (a + k * d) >> 16 is in [lo, hi].
void narrowSteps(int& k0, int& k1, int64_t a, int64_t d, int lo, int hi) {
    const int64_t low = int64_t{lo} * 65536 - a, high = int64_t{hi} * 65536 + 65535 - a; // k * d in [low, high]
    int64_t from, to;
    if (d == 0) {
        if (low > 0 || high < 0) k1 = k0 - 1;
        return;
    }
    if (d > 0) {
        from = -floorDiv(-low, d), to = floorDiv(high, d);
    } else {
        from = -floorDiv(high, -d), to = floorDiv(-low, -d);
    }
    if (from > k0) k0 = static_cast<int>(std::min<int64_t>(from, k1 + int64_t{1}));
    if (to < k1) k1 = static_cast<int>(std::max<int64_t>(to, k0 - int64_t{1}));
}
} // namespace

bool paintBilinearAffine(const PixelImage& dst, const int clip[4], const PixelImage& src, const int srcBox[4],
                         const Affine& m, uint8_t opacity, const VisibleBlocks* blocks) {
    if (!dst.pixels || !src.pixels || opacity == 0) return false;
    if (blocks && !blocks->fits(src)) blocks = nullptr;
    if (src.width > kMaxSide || src.height > kMaxSide || src.stride > kMaxSide) return false;
    const int sx0 = std::max(0, srcBox[0]), sy0 = std::max(0, srcBox[1]);
    const int sx1 = std::min(src.width, srcBox[2]), sy1 = std::min(src.height, srcBox[3]);
    if (sx1 <= sx0 || sy1 <= sy0) return true;
    const int w = sx1 - sx0, h = sy1 - sy0;

    // Target to picture part: the drawing matrix's inverse, then the part's origin.
    CairoMatrix toPicture{m.a, m.b, m.c, m.d, m.tx, m.ty};
    if (!invert(toPicture)) return false;
    toPicture = multiply(toPicture, CairoMatrix{1, 0, 0, 1, -static_cast<double>(sx0), -static_cast<double>(sy0)});
    for (double v : {toPicture.xx, toPicture.yx, toPicture.xy, toPicture.yy, toPicture.x0, toPicture.y0})
        if (!std::isfinite(v) || std::fabs(v) > 30000) return false;
    CairoMatrix toTarget = toPicture;
    if (!invert(toTarget)) return false;
    int box[4];
    if (!compositeBox(toTarget, w, h, box)) return false;
    const int x0 = std::max({clip[0], 0, box[0]}), y0 = std::max({clip[1], 0, box[1]});
    const int x1 = std::min({clip[2], dst.width, box[2]}), y1 = std::min({clip[3], dst.height, box[3]});
    if (x1 <= x0 || y1 <= y0) return true;

    int xo = 0, yo = 0;
    splitOffset(toPicture, xo, yo);
    int32_t t[2][3];
    fixedMap(toPicture, x0 + (x1 - x0) / 2., y0 + (y1 - y0) / 2., t);
    // Every point of the box stays in 16.16 (then a row's steps do too).
    for (const auto& [cx, cy] : {std::pair<int, int>{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}}) {
        int64_t v[2] = {0, 0};
        if (!mapPoint(t, (int64_t{cx} + xo) * 65536 + 32768, (int64_t{cy} + yo) * 65536 + 32768, v)) return false;
        if (std::llabs(v[0]) > (int64_t{1} << 30) || std::llabs(v[1]) > (int64_t{1} << 30)) return false;
    }

    const BilinearKernel kernel = currentBilinearKernel();
    const BilinearSource source{src.pixels + static_cast<std::ptrdiff_t>(sy0) * src.stride + sx0, w, h,
                                static_cast<uint32_t>(src.stride), opacity, t[0][0], t[1][0]};
    const int n = x1 - x0;
    for (int y = y0; y < y1; ++y) {
        int64_t v[2] = {0, 0};
        mapPoint(t, (int64_t{x0} + xo) * 65536 + 32768, (int64_t{y} + yo) * 65536 + 32768, v);
        const int64_t px = v[0] - 0x8000, py = v[1] - 0x8000; // the top-left neighbour's point
        // The pixels with a neighbour in the picture, then those with all four in it.
        int k0 = 0, k1 = n - 1;
        narrowSteps(k0, k1, px, t[0][0], -1, w - 1);
        narrowSteps(k0, k1, py, t[1][0], -1, h - 1);
        if (k0 > k1) continue;
        int i0 = k0, i1 = k1;
        narrowSteps(i0, i1, px, t[0][0], 0, w - 2);
        narrowSteps(i0, i1, py, t[1][0], 0, h - 2);
        if (i0 > i1) i0 = k1 + 1, i1 = k1;
        uint32_t* out = dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.stride + x0;
        auto edge = [&](int from, int to) {
            for (int k = from; k <= to; ++k)
                blendOne(out + k, sampleEdge(source, static_cast<int32_t>(px + k * int64_t{t[0][0]}), static_cast<int32_t>(py + k * int64_t{t[1][0]})),
                         opacity);
        };
        edge(k0, i0 - 1);
        const int64_t ua = px + i0 * int64_t{t[0][0]}, va = py + i0 * int64_t{t[1][0]};
        bool shows = i0 <= i1;
        if (shows && blocks) {
            // The run is a line in the picture: inside the blocks its ends' neighbours span.
            constexpr int kShift = 16 + VisibleBlocks::kShift;
            const int64_t ub = px + i1 * int64_t{t[0][0]}, vb = py + i1 * int64_t{t[1][0]};
            const int bx0 = static_cast<int>((std::min(ua, ub) + int64_t{sx0} * 65536) >> kShift);
            const int by0 = static_cast<int>((std::min(va, vb) + int64_t{sy0} * 65536) >> kShift);
            const int bx1 = static_cast<int>((std::max(ua, ub) + int64_t{sx0 + 1} * 65536) >> kShift);
            const int by1 = static_cast<int>((std::max(va, vb) + int64_t{sy0 + 1} * 65536) >> kShift);
            shows = !blocks->clear(bx0, by0, bx1, by1);
        }
        if (shows) kernel({out + i0, i1 - i0 + 1, static_cast<int32_t>(ua), static_cast<int32_t>(va)}, source);
        edge(std::max(i1 + 1, k0), k1);
    }
    return true;
}

} // namespace engine
