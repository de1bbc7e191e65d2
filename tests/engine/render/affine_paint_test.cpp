/*
 * Checks the painters paintNearestAffine and paintBilinearAffine in two ways. Their pixels are
 * compared with what cairo paints for the same map, within a small tolerance, and the kernels,
 * with and without the map of clear blocks, must match the scalar loop byte for byte. Runs start
 * on fresh targets with the same background, so differences come from the painting alone. The
 * kernel picked by useAffineKernel stays in force between calls, so the tests that change it
 * choose Scalar before painting a reference and go back to Best at the end.
 */
#include "engine/render/affine_paint.h"
#include "render_fixture.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace engine;

namespace {

// A picture with soft and hard alpha, distinct in every pixel.
cairo_surface_t* makePicture(int w, int h) {
    return paintedPicture(w, h, [](int x, int y) {
        const uint32_t a = (x * 7 + y * 3) % 5 == 0 ? 0 : (x * 13 + y * 29) % 256;
        // Colours are premultiplied, so no channel may exceed alpha, and the remainder by a + 1
        // sees to that. At (20, 1) alpha is 289 % 256 = 33 and red is 100 % 34 = 32; with alpha 0
        // the colours become 0 too.
        const uint32_t r = (x * 5) % (a + 1), g = (y * 11) % (a + 1), b = (x + y) % (a + 1);
        return a << 24 | r << 16 | g << 8 | b;
    });
}

// Gives the same background on each call, so two targets differ just by what was painted on them.
// The caller destroys the surface.
cairo_surface_t* makeTarget() {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 160, 120);
    paintGradient(s, 0.6);
    return s;
}

// A view, not a copy: writes go into the surface, and the view is valid as long as the surface
// lives. The flush brings pending cairo drawing into memory first. The stride is turned from bytes
// into pixels, so 640 bytes a row become 160.
PixelImage pixelsOf(cairo_surface_t* s) {
    cairo_surface_flush(s);
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s)), cairo_image_surface_get_width(s),
            cairo_image_surface_get_height(s), cairo_image_surface_get_stride(s) / 4};
}

// `paint(target, clearParts)` with every kernel this processor has, with and
// without the clear-block map, must give `want`'s rows byte for byte; `kernels`
// is how many ran.
template <typename Paint>
void expectEveryKernelPaints(const PixelImage& want, const VisibleBlocks& blocks, double degrees, int& kernels,
                             Paint paint) {
    kernels = 0;
    for (AffineKernel k : {AffineKernel::Scalar, AffineKernel::Sse2, AffineKernel::Avx2, AffineKernel::Best}) {
        if (!useAffineKernel(k)) continue;
        ++kernels;
        // The cast gives both list elements one type; with a bare nullptr beside &blocks the
        // list's type could not be deduced.
        for (const VisibleBlocks* clear : {static_cast<const VisibleBlocks*>(nullptr), &blocks}) {
            cairo_surface_t* got = makeTarget();
            ASSERT_TRUE(paint(pixelsOf(got), clear));
            const PixelImage g = pixelsOf(got);
            int rows = 0;
            for (int y = 0; y < g.height; ++y)
                rows += std::memcmp(want.pixels + y * want.stride, g.pixels + y * g.stride, g.width * 4) != 0;
            EXPECT_EQ(rows, 0) << degrees << " degrees, kernel " << static_cast<int>(k)
                               << (clear ? " passing over clear blocks" : "");
            cairo_surface_destroy(got);
        }
    }
}

// Soft rays out of a clear middle and clear wedges between them: blocks of every
// kind (clear, partly clear, showing) at edges that do not fall on block edges.
cairo_surface_t* makeRays(int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    // Seven wedges of 0.4 rad start about 0.9 rad apart (2 pi / 7), which leaves clear gaps of
    // about 0.5 rad between them.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7;
        cairo_move_to(cr, w * 0.45, h * 0.55);
        cairo_arc(cr, w * 0.45, h * 0.55, w, a, a + 0.4);
        cairo_close_path(cr);
    }
    // The colour fades to alpha 0 at half the picture's width and stays clear beyond, though the
    // wedges reach further out.
    cairo_pattern_t* fade = cairo_pattern_create_radial(w * 0.45, h * 0.55, 0, w * 0.45, h * 0.55, w * 0.5);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.9, 0.5, 0.7);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0.4, 0.2, 1, 0);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    // This operator erases instead of blending, which cuts a disc of radius 9.5 out of the point
    // where the wedges meet.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, w * 0.45, h * 0.55, 9.5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

// `box` is the part of the picture to paint, in picture pixels, and `clip` the part of the target
// that may change. Both hold left, top, right and bottom, with right and bottom just outside.
struct Turn {
    double degrees, scale, x, y;
    int opacity;
    int box[4];
    int clip[4];
};

// Scales, then turns, then shifts. With 90 degrees, scale 1.2 and the shift (150, 40), the
// picture's point (10, 0) lands on (150, 52).
Affine mapOf(const Turn& c) {
    const double r = c.degrees * M_PI / 180;
    return {c.scale * std::cos(r), c.scale * std::sin(r), -c.scale * std::sin(r), c.scale * std::cos(r), c.x, c.y};
}

} // namespace

// The fast path against the general compositor's nearest filter: the same pixels,
// but for centres that fall within rounding of a source pixel's edge.
TEST(AffinePaintTest, MatchesTheCompositorsNearestFilter) {
    const Turn cases[] = {
        {30, 1.0, 80, 20, 255, {0, 0, 64, 48}, {0, 0, 160, 120}},
        {-71, 1.7, 90, 10, 255, {0, 0, 64, 48}, {0, 0, 160, 120}},
        {200, 0.6, 120, 100, 128, {0, 0, 64, 48}, {0, 0, 160, 120}},
        {12, 2.3, 20, -30, 255, {8, 4, 40, 30}, {10, 5, 150, 100}},
        {90, 1.2, 150, 40, 77, {0, 0, 64, 48}, {0, 0, 160, 120}},
        {45, 3.0, -40, 60, 255, {0, 0, 64, 48}, {0, 0, 0, 0}},
        // Nearly upright: a row's run crosses the picture's side far from where it starts.
        {89.97, 1.3, 100, 10, 255, {0, 0, 64, 48}, {0, 0, 160, 120}},
        {0.02, 2.2, 10, 8, 255, {0, 0, 64, 48}, {0, 0, 160, 120}},
        {180.03, 1.9, 150, 110, 200, {3, 2, 60, 40}, {0, 0, 160, 120}},
    };
    cairo_surface_t* picture = makePicture(64, 48);
    for (const Turn& c : cases) {
        const Affine m = mapOf(c);
        cairo_surface_t* want = makeTarget();
        {
            cairo_t* cr = cairo_create(want);
            // The clip is set while the matrix is still the identity, so it counts in target
            // pixels; set after the matrix, it would be turned along with the picture.
            cairo_rectangle(cr, c.clip[0], c.clip[1], c.clip[2] - c.clip[0], c.clip[3] - c.clip[1]);
            cairo_clip(cr);
            cairo_matrix_t cm;
            cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
            cairo_set_matrix(cr, &cm);
            // A surface of its own keeps the compositor from sampling outside the box. For {8, 4,
            // 40, 30} it is 32 by 26 and is placed at (8, 4), so the map still applies to the
            // whole picture's coordinates.
            cairo_surface_t* part = cairo_surface_create_for_rectangle(picture, c.box[0], c.box[1], c.box[2] - c.box[0],
                                                                       c.box[3] - c.box[1]);
            cairo_set_source_surface(cr, part, c.box[0], c.box[1]);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_paint_with_alpha(cr, c.opacity / 255.0);
            cairo_surface_destroy(part);
            cairo_destroy(cr);
        }
        cairo_surface_t* got = makeTarget();
        ASSERT_TRUE(paintNearestAffine(pixelsOf(got), c.clip, pixelsOf(picture), c.box, m, static_cast<uint8_t>(c.opacity)));
        // The pixels were written directly, so cairo has to be told before the surface goes
        // through it again.
        cairo_surface_mark_dirty(got);
        const PixelImage a = pixelsOf(want), b = pixelsOf(got);
        int differing = 0, painted = 0;
        cairo_surface_t* untouched = makeTarget();
        const PixelImage before = pixelsOf(untouched);
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                differing += a.pixels[y * a.stride + x] != b.pixels[y * b.stride + x];
                painted += a.pixels[y * a.stride + x] != before.pixels[y * before.stride + x];
            }
        // One percent of the pixels the compositor changed, plus two, may differ: 3000 painted
        // pixels allow 32.
        EXPECT_LE(differing, painted / 100 + 2) << c.degrees << " degrees: " << differing << " of " << painted;
        if (c.clip[2] == 0) {
            EXPECT_EQ(painted, 0);
        }
        cairo_surface_destroy(untouched);
        cairo_surface_destroy(want);
        cairo_surface_destroy(got);
    }
    cairo_surface_destroy(picture);
}

// Every row loop this processor runs, passing over clear blocks or not, paints the
// same bytes as the plain one.
TEST(AffinePaintTest, EveryKernelPaintsTheSamePixels) {
    const Turn cases[] = {
        {33, 1.2, 80, -40, 255, {0, 0, 150, 110}, {0, 0, 160, 120}},
        {-100, 0.5, 100, 90, 255, {0, 0, 150, 110}, {0, 0, 160, 120}},
        {7, 2.5, -60, -20, 140, {0, 0, 150, 110}, {0, 0, 160, 120}},
        {181, 0.9, 150, 110, 255, {13, 9, 141, 97}, {3, 7, 151, 113}},
        {270, 1.0, 10, 130, 60, {0, 0, 150, 110}, {5, 0, 160, 120}},
        {-45, 0.33, 60, 60, 255, {0, 0, 150, 110}, {0, 0, 160, 120}},
    };
    cairo_surface_t* rays = makeRays(150, 110);
    const PixelImage pic = pixelsOf(rays);
    const VisibleBlocks blocks(pic);
    int kernels = 0;
    for (const Turn& c : cases) {
        const Affine m = mapOf(c);
        cairo_surface_t* want = makeTarget();
        // Chosen again in each round, because the comparison below switches kernels.
        ASSERT_TRUE(useAffineKernel(AffineKernel::Scalar));
        ASSERT_TRUE(paintNearestAffine(pixelsOf(want), c.clip, pic, c.box, m, static_cast<uint8_t>(c.opacity)));
        expectEveryKernelPaints(pixelsOf(want), blocks, c.degrees, kernels, [&](PixelImage target, const VisibleBlocks* clear) {
            return paintNearestAffine(target, c.clip, pic, c.box, m, static_cast<uint8_t>(c.opacity), clear);
        });
        cairo_surface_destroy(want);
    }
    EXPECT_GE(kernels, 2); // the plain loop and the best one at least
    // The choice outlasts this test, so the best kernel is put back for whatever runs next.
    useAffineKernel(AffineKernel::Best);
    cairo_surface_destroy(rays);
}

// The map of clear blocks against the pixels it was made from.
TEST(AffinePaintTest, VisibleBlocksFindTheClearOnes) {
    cairo_surface_t* rays = makeRays(150, 110);
    const PixelImage pic = pixelsOf(rays);
    const VisibleBlocks blocks(pic);
    constexpr int kSide = 1 << VisibleBlocks::kShift;
    int clear = 0, showing = 0;
    for (int by = 0; by * kSide < pic.height; ++by)
        for (int bx = 0; bx * kSide < pic.width; ++bx) {
            // Or-ing the pixels gives 0 just when all of them are 0, so a single faint pixel makes
            // a block count as showing. Blocks at the right and bottom edges are cut to the
            // picture.
            uint32_t any = 0;
            for (int y = by * kSide; y < std::min(pic.height, (by + 1) * kSide); ++y)
                for (int x = bx * kSide; x < std::min(pic.width, (bx + 1) * kSide); ++x) any |= pic.pixels[y * pic.stride + x];
            // The block range includes its last column and row, so naming the same block twice
            // asks about that one alone.
            EXPECT_EQ(blocks.clear(bx, by, bx, by), any == 0) << bx << ", " << by;
            (any == 0 ? clear : showing)++;
        }
    // Without enough blocks of both kinds the loop above would prove little.
    EXPECT_GT(clear, 10);
    EXPECT_GT(showing, 10);
    // A box is clear only when every block in it is.
    EXPECT_FALSE(blocks.clear(0, 0, (pic.width - 1) / kSide, (pic.height - 1) / kSide));
    cairo_surface_destroy(rays);
}

TEST(AffinePaintTest, RefusesAMapItCannotStep) {
    const int clip[4] = {0, 0, 4, 4}, box[4] = {0, 0, 2, 2};
    uint32_t target[16] = {}, source[4] = {0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu};
    const PixelImage dst{target, 4, 4, 4}, src{source, 2, 2, 2};
    EXPECT_FALSE(paintNearestAffine(dst, clip, src, box, Affine{0, 0, 0, 0, 1, 1}, 255)) << "flat";
    // Unlike the flat map this one has an inverse, but a step of one target pixel would cross 1e9
    // source pixels.
    EXPECT_FALSE(paintNearestAffine(dst, clip, src, box, Affine{1e-9, 0, 0, 1e-9, 0, 0}, 255)) << "nearly flat";
    EXPECT_FALSE(paintBilinearAffine(dst, clip, src, box, Affine{0, 0, 0, 0, 1, 1}, 255)) << "flat";
    EXPECT_FALSE(paintBilinearAffine(dst, clip, src, box, Affine{1e-9, 1e-10, 0, 1e-9, 0, 0}, 255)) << "nearly flat";
    // Turn and size are ordinary here; the shift of 4e9, beyond a signed 32-bit integer, is what
    // has to be refused.
    EXPECT_FALSE(paintBilinearAffine(dst, clip, src, box, Affine{0.7, 0.7, -0.7, 0.7, 0, 4e9}, 255)) << "far away";
    // A refusal must leave the target alone. It started as zeros and the source is solid white, so
    // a stray write would show.
    for (uint32_t p : target) EXPECT_EQ(p, 0u);
}

namespace {
struct Stretch {
    double degrees, scaleX, scaleY, x, y;
    int opacity;
    int box[4];
    int clip[4];
};

// Paints through cairo as the render context paints a turned picture (the picture's
// part as a surface of its own, placed at its offset, bilinear filter).
void paintThroughCairo(cairo_surface_t* target, cairo_surface_t* picture, const Stretch& c, const Affine& m) {
    cairo_t* cr = cairo_create(target);
    cairo_rectangle(cr, c.clip[0], c.clip[1], c.clip[2] - c.clip[0], c.clip[3] - c.clip[1]);
    cairo_clip(cr);
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
    // The whole picture is used directly, while a part gets a surface of its own; just that extra
    // surface is destroyed below, as the picture belongs to the caller.
    const bool whole = c.box[0] == 0 && c.box[1] == 0 && c.box[2] == cairo_image_surface_get_width(picture) &&
                       c.box[3] == cairo_image_surface_get_height(picture);
    cairo_surface_t* part = whole ? picture
                                  : cairo_surface_create_for_rectangle(picture, c.box[0], c.box[1], c.box[2] - c.box[0],
                                                                       c.box[3] - c.box[1]);
    cairo_set_source_surface(cr, part, whole ? 0 : c.box[0], whole ? 0 : c.box[1]);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    if (c.opacity == 255)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, c.opacity / 255.0);
    if (!whole) cairo_surface_destroy(part);
    cairo_destroy(cr);
    cairo_surface_flush(target);
}
} // namespace

// The bilinear path against the general compositor's bilinear filter over turns,
// shrinks and stretches, mirrors, fades, parts of the picture, clips and the
// target's edges: the same bytes but where the fixed-point map rounds a weight
// the other way (one pixel in a few hundred at most, by a level or two); and every
// row loop, passing over clear blocks or not, gives the same bytes as the plain one.
TEST(AffinePaintTest, BilinearMatchesTheCompositor) {
    const Stretch cases[] = {
        {30, 1.0, 1.0, 80, 20, 255, {0, 0, 150, 110}, {0, 0, 160, 120}},
        {-71, 1.7, 1.7, 90, 10, 255, {0, 0, 150, 110}, {0, 0, 160, 120}},
        {200, 0.6, 0.6, 120, 100, 128, {0, 0, 150, 110}, {0, 0, 160, 120}},
        {12, 2.3, 2.3, 20, -30, 255, {8, 4, 140, 100}, {10, 5, 150, 100}},
        {90.5, 1.2, 0.8, 150, 40, 77, {0, 0, 150, 110}, {0, 0, 160, 120}},
        {45, 0.9, 0.9, 60, -20, 255, {0, 0, 150, 110}, {0, 0, 160, 120}},
        {-8, 0.35, 0.5, 30, 30, 200, {13, 9, 141, 97}, {3, 7, 151, 113}},
        {3, 1.0, -1.0, 20, 100, 255, {0, 0, 150, 110}, {0, 0, 160, 120}}, // mirrored
        {181, 1.1, 1.1, 170, 130, 255, {0, 0, 150, 110}, {0, 0, 160, 120}}, // past the bottom right
        {-30, 1.4, 1.4, -60, 40, 255, {0, 0, 150, 110}, {0, 0, 160, 120}},  // past the left
        {60, 1.0, 1.0, 80, 20, 255, {0, 0, 150, 110}, {40, 30, 90, 70}},
        {10, 3.0, 3.0, -100, -140, 255, {60, 50, 64, 53}, {0, 0, 160, 120}}, // a few pixels, blown up
        {75, 1.0, 1.0, 80, 60, 255, {0, 0, 150, 1}, {0, 0, 160, 120}},   // one row
        {45, 2.0, 2.0, 400, 60, 255, {0, 0, 150, 110}, {0, 0, 160, 120}}, // off the target
        {20, 1.0, 1.0, 80, 20, 255, {0, 0, 150, 110}, {0, 0, 0, 0}},      // clipped away
    };
    // The first picture changes from pixel to pixel; the second has wide clear areas, which give
    // the block map something to pass over.
    cairo_surface_t* pictures[] = {makePicture(150, 110), makeRays(150, 110)};
    int kernels = 0;
    long differing = 0, painted = 0;
    for (cairo_surface_t* picture : pictures) {
        const PixelImage pic = pixelsOf(picture);
        const VisibleBlocks blocks(pic);
        for (const Stretch& c : cases) {
            const double r = c.degrees * M_PI / 180;
            const Affine m{c.scaleX * std::cos(r), c.scaleX * std::sin(r), -c.scaleY * std::sin(r), c.scaleY * std::cos(r), c.x, c.y};
            cairo_surface_t* want = makeTarget();
            paintThroughCairo(want, picture, c, m);
            cairo_surface_t* plain = makeTarget();
            // The scalar loop without the map stands in the middle: it is held to cairo within a
            // tolerance, and the other runs are held to it exactly, so their deviations cannot add
            // up.
            ASSERT_TRUE(useAffineKernel(AffineKernel::Scalar));
            ASSERT_TRUE(paintBilinearAffine(pixelsOf(plain), c.clip, pic, c.box, m, static_cast<uint8_t>(c.opacity)));
            cairo_surface_t* untouched = makeTarget();
            const PixelImage a = pixelsOf(want), b = pixelsOf(plain), before = pixelsOf(untouched);
            int caseDiffering = 0, casePainted = 0, worst = 0;
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width; ++x) {
                    const uint32_t p = a.pixels[y * a.stride + x], q = b.pixels[y * b.stride + x];
                    casePainted += p != before.pixels[y * before.stride + x];
                    if (p == q) continue;
                    ++caseDiffering;
                    for (int shift = 0; shift < 32; shift += 8)
                        worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255)));
                }
            EXPECT_LE(worst, 2) << c.degrees << " degrees";
            // Half a percent plus two: 4000 painted pixels allow 22.
            EXPECT_LE(caseDiffering, casePainted / 200 + 2) << c.degrees << " degrees: " << caseDiffering << " of " << casePainted;
            // Two cases must leave the target as it was: the empty clip, and the picture shifted
            // to x 400. The leftmost corner of the latter lies at about 400 - 2 * 110 * 0.707 =
            // 244, right of the 160-pixel target.
            if (c.clip[2] == 0 || c.x > 300) {
                EXPECT_EQ(casePainted, 0);
            } else {
                EXPECT_GT(casePainted, 0) << c.degrees << " degrees";
            }
            differing += caseDiffering, painted += casePainted;
            // `b` is a view of `plain`, so that surface may be destroyed only after this call.
            expectEveryKernelPaints(b, blocks, c.degrees, kernels, [&](PixelImage target, const VisibleBlocks* clear) {
                return paintBilinearAffine(target, c.clip, pic, c.box, m, static_cast<uint8_t>(c.opacity), clear);
            });
            cairo_surface_destroy(untouched);
            cairo_surface_destroy(plain);
            cairo_surface_destroy(want);
        }
    }
    EXPECT_GE(kernels, 2);
    // Over all cases together the bound is tighter, one pixel in 500, so many cases close to their
    // own limit would still fail.
    EXPECT_LE(differing, painted / 500) << differing << " of " << painted;
    useAffineKernel(AffineKernel::Best);
    for (cairo_surface_t* p : pictures) cairo_surface_destroy(p);
}
