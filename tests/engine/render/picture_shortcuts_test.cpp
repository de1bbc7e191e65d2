// The shortcuts for steady and opaque pictures (a resampled copy cut to the
// target's edges; clear rows skipped and opaque ones copied through an RGB24 view)
// against painting the same picture straight through cairo: the same bytes.

#include "engine/render/picture_rows.h"
#include "engine/render/render_context.h"
#include "engine/render/render_texture.h"
#include "engine/render/resampled_image.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Larger than the copies kept whole, so that full-screen ones are cut.
constexpr int kW = 640, kH = 480;

// The looks differ in what their rows allow: all opaque, all opaque but one, a run of clear, mixed
// and opaque rows, and rows that change along their length. RandomFrames casts the numbers 0 to 3
// to this type and describe() prints them, so a new look has to be added to the range there too.
enum class Look {
    Opaque,
    SoftPixel, // one half-transparent pixel
    Hill,      // clear rows, a ragged band, opaque rows below, a clear last row
    Frame,     // clear inside a soft border with opaque corners, a soft spot inside
};

// Distinct colours in every pixel (premultiplied).
cairo_surface_t* makePicture(int w, int h, Look look) {
    cairo_surface_t* s = paintedPicture(w, h, [&](int x, int y) {
        uint32_t a = 255;
        if (look == Look::Hill) {
            // The edge lies between h / 3 and h / 3 + 10, and the soft band below it is 6 rows
            // deep. At 640 x 480 that makes rows 0 to 159 clear, 160 to 175 mixed, 176 to 478
            // opaque and 479 clear again.
            const int top = h / 3 + (x * 7) % 11; // the ragged edge
            a = y == h - 1 || y < top ? 0 : y < top + 6 ? 40 + (x * 13) % 200 : 255;
        } else if (look == Look::Frame) {
            // The corner test comes first and wins over the soft border. At 640 x 480 the corners
            // are opaque blocks of 90 x 70, the border is 30 wide with alpha 60 to 209, and a 17 x
            // 9 spot of alpha 100 sits around (320, 160). A picture no larger than 180 x 140 is
            // all corner and so fully opaque.
            const int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
            const bool corner = std::min(x, w - 1 - x) < 90 && std::min(y, h - 1 - y) < 70;
            const bool spot = std::abs(x - w / 2) < 9 && std::abs(y - h / 3) < 5;
            a = corner ? 255 : edge < 30 ? 60 + (x * 7 + y * 3) % 150 : spot ? 100 : 0;
        }
        // Each colour is scaled by alpha and truncated, so it never exceeds alpha, as
        // premultiplied pixels require. For x = 10, y = 0 and alpha 40 red is 370 % 256 = 114,
        // then 114 * 40 / 255 = 17.
        const uint32_t r = (x * 37 + y * 3) % 256 * a / 255, g = (y * 53 + x) % 256 * a / 255, b = (x * y) % 256 * a / 255;
        return a << 24 | r << 16 | g << 8 | b;
    });
    // An ARGB32 row is exactly w words long, so index w + 3 is column 3 of row 1; this needs a
    // picture at least 4 wide and 2 high. The pixel has alpha 128 over 64, 32 and 16, so that row
    // is mixed while the others stay opaque. Writing behind cairo's back needs the flush before
    // and the dirty mark after.
    if (look == Look::SoftPixel) {
        cairo_surface_flush(s);
        reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s))[w + 3] = 0x80402010u;
        cairo_surface_mark_dirty(s);
    }
    return s;
}

// A half-transparent gradient, so blending and copying differ.
void paintBackground(cairo_surface_t* s) { paintGradient(s, 0.5); }

// The largest difference of one channel, and how many pixels differ at all.
std::pair<int, int> difference(cairo_surface_t* a, cairo_surface_t* b) {
    // Pending drawing is flushed before the bytes are read. The size and stride of the first image
    // serve for both, so the two must have the same size and format.
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int stride = cairo_image_surface_get_stride(a);
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    int most = 0, pixels = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = cairo_image_surface_get_data(a) + y * stride + x * 4;
            const unsigned char* q = cairo_image_surface_get_data(b) + y * stride + x * 4;
            pixels += std::memcmp(p, q, 4) != 0;
            // The bytes promote to int before the subtraction, so a negative difference is kept
            // and abs sees its true size. The pair tells a rounding slip (many pixels, at most 1)
            // from a misplaced picture (few or many pixels, large values).
            for (int k = 0; k < 4; ++k) most = std::max(most, std::abs(p[k] - q[k]));
        }
    return {most, pixels};
}

} // namespace

TEST_F(RenderTest, PictureRowsAreKeptUntilThePixelsChange) {
    cairo_surface_t* hill = makePicture(40, 30, Look::Hill);
    // profileRows works the rows out and leaves them with the surface, while keptRows just looks
    // them up. Getting the same pointer back shows that nothing was worked out twice.
    const PictureRows* rows = profileRows(hill);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(keptRows(hill), rows);
    ASSERT_EQ(rows->rows.size(), 30u);
    // For a height of 30 the ragged edge lies between rows 10 and 20. Row 0 is above it
    // everywhere, row 12 has column 0 at alpha 40 beside clear pixels, rows from 26 on are below
    // the whole band, and row 29 is the clear last row.
    EXPECT_EQ(rows->rows[0], PictureRows::Clear);
    EXPECT_EQ(rows->rows[12], PictureRows::Mixed);
    EXPECT_EQ(rows->rows[28], PictureRows::Opaque);
    EXPECT_EQ(rows->rows[29], PictureRows::Clear);
    EXPECT_TRUE(rows->anyOpaque);
    EXPECT_FALSE(rows->allOpaque);
    cairo_surface_t* view = rows->opaqueView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(cairo_image_surface_get_format(view), CAIRO_FORMAT_RGB24);
    // The view shares the picture's memory. RGB24 tells cairo to ignore the alpha byte, so
    // painting an opaque row through it is a plain copy and not a blend; equal data pointers prove
    // that no pixels were duplicated.
    EXPECT_EQ(cairo_image_surface_get_data(view), cairo_image_surface_get_data(hill));
    forgetRows(hill);
    EXPECT_EQ(keptRows(hill), nullptr);
    cairo_surface_destroy(hill);

    RefPtr<Texture> tex = Texture::createWithSurface(makePicture(30, 20, Look::Opaque), "");
    tex->keepRows();
    ASSERT_NE(keptRows(tex->surface()), nullptr);
    EXPECT_TRUE(keptRows(tex->surface())->allOpaque);
    // What is known of the rows holds just as long as the pixels do, so marking them changed has
    // to drop it; otherwise a row that has become see-through could still be copied as opaque.
    tex->markPixelsChanged();
    EXPECT_EQ(keptRows(tex->surface()), nullptr);

    // A render texture's pixels change between begin and end.
    RenderTexture* canvas = RenderTexture::create(20, 10);
    ASSERT_NE(canvas, nullptr);
    canvas->getTexture()->keepRows();
    EXPECT_NE(keptRows(canvas->getTexture()->surface()), nullptr);
    // The rows have to be gone as soon as begin() returns, before anything is drawn, since drawing
    // can change any row from then on.
    canvas->begin();
    EXPECT_EQ(keptRows(canvas->getTexture()->surface()), nullptr);
    canvas->end();
}

// Each case is painted the plain way (a copy of the picture with nothing worked
// out, through cairo with the same map) and with the shortcuts frame after frame
// (the kept copy from the second frame on); every frame must give the same bytes.
TEST_F(RenderTest, PictureShortcutsPaintTheSamePixels) {
    // The table rows fill these fields in order, so a tail of "255, false, false, 0, 2" means full
    // opacity, no clip, a steady picture, no shift and a tolerance of 2. A scale of 1.05 with an
    // offset of (-4, -3.2) puts a 640 x 480 picture from -4 to 668 across and from -3.2 to 500.8
    // down, past all four edges of the target.
    struct Case {
        const char* what;
        Look look;
        int picW, picH;
        Rect rect;
        Affine m;
        int opacity;
        bool clip = false;   // a clip rectangle set on the context
        bool moving = false; // painted as a moving picture
        double shiftX = 0;   // whole pixels moved on the fourth frame
        // A small copy is resampled at another whole-pixel offset than the picture,
        // and cairo places a picture under a clip by the clip's centre: either may
        // round a bilinear weight the other way.
        int tolerance = 0;
    } cases[] = {
        {"placed whole", Look::Opaque, 100, 80, {0, 0, 100, 80}, {1, 0, 0, 1, 30, 20}, 255},
        {"full screen", Look::Opaque, kW, kH, {0, 0, kW, kH}, {1, 0, 0, 1, 0, 0}, 255},
        {"faded", Look::Opaque, 100, 80, {0, 0, 100, 80}, {1, 0, 0, 1, 30, 20}, 128},
        {"part of it", Look::Opaque, 100, 80, {10, 5, 50, 40}, {1, 0, 0, 1, -4, 60}, 255},
        {"hanging over the edges", Look::Opaque, 100, 80, {0, 0, 100, 80}, {1, 0, 0, 1, -30, 70}, 255},
        {"mirrored", Look::Opaque, 100, 80, {0, 0, 100, 80}, {-1, 0, 0, 1, 140, 10}, 255},
        {"hill", Look::Hill, kW, kH, {0, 0, kW, kH}, {1, 0, 0, 1, 0, 0}, 255},
        {"hill, faded", Look::Hill, kW, kH, {0, 0, kW, kH}, {1, 0, 0, 1, 0, 0}, 77},
        {"hill, part of it, clipped", Look::Hill, kW, kH, {20, 30, 100, 80}, {1, 0, 0, 1, 3, -9}, 255, true},
        {"frame", Look::Frame, kW, kH, {0, 0, kW, kH}, {1, 0, 0, 1, 0, 0}, 255},
        {"frame, faded, over the edges", Look::Frame, kW, kH, {0, 0, kW, kH}, {1, 0, 0, 1, -37, 21}, 140},
        {"frame, part of it, clipped", Look::Frame, kW, kH, {25, 10, 500, 400}, {1, 0, 0, 1, 9, -4}, 255, true},
        {"hill, scaled past the edges", Look::Hill, kW, kH, {0, 0, kW, kH}, {1.05, 0, 0, 1.05, -4.0, -3.2}, 255},
        {"scaled past the edges", Look::Opaque, kW, kH, {0, 0, kW, kH}, {1.05, 0, 0, 1.05, -4.0, -3.2}, 255},
        {"stretched past the edges", Look::Opaque, kW, 560, {0, 0, kW, 560}, {1, 0, 0, 1.12, 0, -147.4}, 255},
        {"large, inside", Look::Hill, 600, 450, {0, 0, 600, 450}, {1.02, 0, 0, 1.02, 10.3, 8.7}, 255},
        {"stretched, below the top edge", Look::Opaque, kW, kH, {0, 0, kW, kH}, {1.05, 0, 0, 1, -16.0, 14.3}, 255},
        {"large, inside, faded", Look::SoftPixel, 600, 450, {0, 0, 600, 450}, {1.03, 0, 0, 0.98, 30.6, 41.2}, 120},
        {"scaled past the edges, faded", Look::Opaque, kW, kH, {0, 0, kW, kH}, {1.1, 0, 0, 1.05, -8.3, -2.5}, 90},
        {"scaled inside", Look::Opaque, 100, 80, {0, 0, 100, 80}, {0.55, 0, 0, 0.6, 20.4, 30.7}, 255, false, false, 0, 2},
        {"scaled up from a corner", Look::Opaque, 60, 40, {0, 0, 60, 40}, {3.3, 0, 0, 3.2, -20.25, -10.5}, 255, false, false, 0, 2},
        {"turned past the edges", Look::Opaque, kW, kH, {0, 0, kW, kH}, {1.2, 0.1, -0.1, 1.2, -10.5, -20.2}, 255},
        {"scaled, soft pixel", Look::SoftPixel, kW, kH, {0, 0, kW, kH}, {1.05, 0, 0, 1.05, -4.0, -3.2}, 255},
        {"scaled, clipped", Look::Opaque, kW, kH, {0, 0, kW, kH}, {1.05, 0, 0, 1.05, -4.6, -3.2}, 255, true, false, 0, 4},
        {"scaled past the edges, moved", Look::Opaque, kW, kH, {0, 0, kW, kH}, {1.05, 0, 0, 1.05, -4.6, -3.2}, 255, false, false, 3},
        {"scaled inside, moved", Look::Hill, 100, 80, {0, 0, 100, 80}, {0.5, 0, 0, 0.5, 20.4, 30.7}, 200, false, false, -7},
        {"moving, scaled", Look::Opaque, kW, kH, {0, 0, kW, kH}, {1.3, 0, 0, 1.3, -10.5, -8.5}, 255, false, true},
        {"moving, scaled, faded", Look::Opaque, kW, kH, {0, 0, kW, kH}, {0.7, 0, 0, 0.8, 10.5, 8.5}, 140, false, true},
        {"moving, turned", Look::Opaque, kW, kH, {0, 0, kW, kH}, {1.0, 0.3, -0.3, 1.0, 10.5, -30.5}, 180, false, true},
        {"moving, hill", Look::Hill, kW, kH, {0, 0, kW, kH}, {1.3, 0, 0, 1.3, -10.5, -8.5}, 255, false, true},
        {"partly off the target", Look::Opaque, 100, 80, {0, 0, 100, 80}, {0.9, 0, 0, 0.9, 600, 20}, 255, false, false, 0, 2},
        {"off the target", Look::Hill, kW, kH, {0, 0, kW, kH}, {1.1, 0, 0, 1.1, 700, 20}, 255},
    };
    for (const Case& c : cases) {
        RefPtr<Texture> tex = Texture::createWithSurface(makePicture(c.picW, c.picH, c.look), "");
        // The same function draws this second picture, so its pixels equal the texture's. It is a
        // separate surface and keepRows is never called for it, which keeps the plain side free of
        // row shortcuts; the check after the frames confirms that painting didn't add rows by
        // itself.
        cairo_surface_t* plainPicture = makePicture(c.picW, c.picH, c.look);
        ASSERT_TRUE(tex);
        cairo_surface_t* want = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
        cairo_surface_t* got = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
        // This object lives through all six frames of a case, because the copy it keeps from one
        // frame is what the next ones are meant to reuse. Made inside the loop it would start
        // afresh each time and the kept copy would go untested.
        ResampledImage kept;
        for (int frame = 0; frame < 6; ++frame) {
            Affine m = c.m;
            // The map is taken anew from the case each frame, so the shift is applied once and
            // stays the same for frames 3 to 5. An offset of -4.6 moved by 3 becomes -1.6: the
            // same position within a pixel, so a copy made before the move is put to the test at a
            // new place.
            if (frame >= 3) m.tx += c.shiftX;
            paintBackground(want);
            paintBackground(got);
            {
                // Both contexts end with this block, before the surfaces are compared, and both
                // start from the same background in every frame.
                RenderContext plain(want, Size(kW, kH)), fast(got, Size(kW, kH));
                if (c.clip)
                    for (cairo_t* cr : {plain.cairo(), fast.cairo()}) {
                        cairo_rectangle(cr, 13, 17, 401, 277);
                        cairo_clip(cr);
                    }
                plain.paintImage(plainPicture, c.rect, m, static_cast<uint8_t>(c.opacity), c.moving);
                // Asked for in every frame, as the texture's owner would do, and for the texture
                // alone.
                tex->keepRows();
                // A moving picture goes straight to the context, while a steady one goes through
                // the kept copy. The last argument there names what the copy was made from: the
                // texture, its generation, the part shown and the tint.
                if (c.moving)
                    fast.paintImage(tex->surface(), c.rect, m, static_cast<uint8_t>(c.opacity), true);
                else
                    kept.paint(fast, tex->surface(), c.rect, m, static_cast<uint8_t>(c.opacity),
                               {tex.get(), tex->generation(), c.rect, Color3B::WHITE});
            }
            const auto [most, pixels] = difference(want, got);
            // At tolerance 0 a single differing byte fails the frame. Otherwise the number of
            // differing pixels is free and just the largest difference in one channel is limited,
            // so a misplaced picture still fails.
            if (c.tolerance == 0) {
                EXPECT_EQ(pixels, 0) << c.what << ", frame " << frame << ": up to " << most;
            } else {
                EXPECT_LE(most, c.tolerance) << c.what << ", frame " << frame;
            }
        }
        EXPECT_EQ(keptRows(plainPicture), nullptr);
        cairo_surface_destroy(plainPicture);
        cairo_surface_destroy(want);
        cairo_surface_destroy(got);
    }
}

// A frame whose paints are held (what later opaque pictures and fills cover is not
// painted, the clear included) against the same paints made at once with plain
// copies of the pictures: the same bytes.
TEST_F(RenderTest, HeldPaintsSkipWhatIsCoveredAndGiveTheSamePixels) {
    // Picture and Moving each append a new picture, and Change works on the last one appended, so
    // a Change needs a picture step before it.
    enum class Op {
        Clear,   // the frame's clear, `color`
        Picture, // `look` picMxpicH, part `rect`, through `m` at `opacity`
        Moving,  // the same, painted as a moving picture
        Fill,    // `rect` through `m` in `color`
        Direct,  // a line drawn straight through cairo (holding stops)
        Change,  // the last picture's pixels change before the frame ends
    };
    struct Step {
        Op op;
        Look look = Look::Opaque;
        int picW = 0, picH = 0;
        Rect rect;
        Affine m;
        int opacity = 255;
        Color4B color = kClear;
    };
    const Affine one{1, 0, 0, 1, 0, 0};
    // The first colour is opaque and can hide what lies under it; the second has alpha 128, so
    // whatever it is filled over still has to be painted.
    const Color4B sky{90, 160, 230, 255}, halfRed{120, 10, 10, 128};
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool clip = false; // a clip rectangle set before the frame
    } cases[] = {
        {"opaque background over the clear",
         {{Op::Clear, {}, 0, 0, {}, {}, 255, sky}, {Op::Picture, Look::Opaque, kW, kH, {0, 0, kW, kH}, one},
          {Op::Picture, Look::Hill, 200, 120, {0, 0, 200, 120}, {1, 0, 0, 1, 40, 300}}}},
        {"hill over a background, a soft picture over both",
         {{Op::Clear, {}, 0, 0, {}, {}, 255, kClear}, {Op::Picture, Look::Opaque, kW, kH, {0, 0, kW, kH}, one},
          {Op::Picture, Look::SoftPixel, 100, 80, {0, 0, 100, 80}, {1, 0, 0, 1, 50, 400}},
          {Op::Picture, Look::Hill, kW, kH, {0, 0, kW, kH}, {1, 0, 0, 1, 0, 30}},
          {Op::Picture, Look::SoftPixel, 100, 80, {0, 0, 100, 80}, {1, 0, 0, 1, 70, 410}, 200}}},
        {"scaled opaque pictures partly over each other",
         {{Op::Clear, {}, 0, 0, {}, {}, 255, sky}, {Op::Picture, Look::Hill, kW, kH, {0, 0, kW, kH}, one},
          {Op::Picture, Look::Opaque, 300, 200, {0, 0, 300, 200}, {1.3, 0, 0, 1.2, 20.4, 30.7}},
          {Op::Picture, Look::Opaque, 200, 200, {0, 0, 200, 200}, {0.8, 0, 0, 0.8, 200.5, 100.25}},
          {Op::Picture, Look::Opaque, 100, 80, {0, 0, 100, 80}, {-1.5, 0, 0, 1.5, 500, 50}}}},
        {"a picture wholly under a later one, faded ones cover nothing",
         {{Op::Clear, {}, 0, 0, {}, {}, 255, sky}, {Op::Picture, Look::Hill, 100, 80, {0, 0, 100, 80}, {1, 0, 0, 1, 60, 60}},
          {Op::Picture, Look::Opaque, 300, 200, {0, 0, 300, 200}, {1, 0, 0, 1, 10, 20}, 254},
          {Op::Picture, Look::Opaque, 300, 200, {0, 0, 300, 200}, {1, 0, 0, 1, 30, 40}}}},
        {"fills: whole pixels, partly covered pixels, turned, see-through",
         {{Op::Clear, {}, 0, 0, {}, {}, 255, kClear}, {Op::Fill, {}, 0, 0, {0, 0, kW, kH}, one, 255, sky},
          {Op::Fill, {}, 0, 0, {10.5, 20.25, 300, 200}, {1, 0, 0, 1, 0, 0}, 255, kGreen},
          {Op::Fill, {}, 0, 0, {0, 0, 100, 50}, {0.9, 0.3, -0.3, 0.9, 300, 100}, 255, kBlue},
          {Op::Fill, {}, 0, 0, {50, 60, 200, 200}, one, 255, halfRed},
          {Op::Fill, {}, 0, 0, {100, 100, 90, 90}, {1, 0, 0, 1, 0.5, 0}, 255, kWhite}}},
        {"part of a picture over a moving one",
         {{Op::Clear, {}, 0, 0, {}, {}, 255, sky},
          {Op::Moving, Look::Opaque, kW, kH, {0, 0, kW, kH}, {1.3, 0, 0, 1.3, -10.5, -8.5}},
          {Op::Moving, Look::Hill, kW, kH, {0, 0, kW, kH}, {1.0, 0.3, -0.3, 1.0, 10.5, -30.5}, 180},
          {Op::Picture, Look::Opaque, 400, 300, {50, 40, 200, 150}, {1, 0, 0, 1, -20, 100}},
          {Op::Picture, Look::Hill, kW, kH, {0, 0, kW, kH}, one}}},
        {"under a clip",
         {{Op::Clear, {}, 0, 0, {}, {}, 255, sky}, {Op::Picture, Look::Hill, kW, kH, {0, 0, kW, kH}, one},
          {Op::Picture, Look::Opaque, 300, 200, {0, 0, 300, 200}, {1, 0, 0, 1, 0, 0}},
          {Op::Picture, Look::Opaque, 300, 200, {0, 0, 300, 200}, {1.1, 0, 0, 1.1, 300.5, 200.5}}},
         true},
        {"drawn straight in between",
         {{Op::Clear, {}, 0, 0, {}, {}, 255, sky}, {Op::Picture, Look::Hill, kW, kH, {0, 0, kW, kH}, one},
          {Op::Direct}, {Op::Picture, Look::Opaque, kW, kH, {0, 0, kW, kH}, one},
          {Op::Picture, Look::SoftPixel, 100, 80, {0, 0, 100, 80}, {1, 0, 0, 1, 50, 400}}}},
        {"pixels changed before the frame ends",
         {{Op::Clear, {}, 0, 0, {}, {}, 255, sky}, {Op::Picture, Look::Hill, 300, 200, {0, 0, 300, 200}, {1, 0, 0, 1, 40, 50}},
          {Op::Change}, {Op::Picture, Look::SoftPixel, 100, 80, {0, 0, 100, 80}, {1, 0, 0, 1, 0, 0}}}},
        {"a frame over a background, covering a hill's corner",
         {{Op::Clear, {}, 0, 0, {}, {}, 255, sky}, {Op::Picture, Look::Opaque, kW, kH, {0, 0, kW, kH}, one},
          {Op::Picture, Look::Hill, 200, 150, {0, 0, 200, 150}, {1, 0, 0, 1, -20, -30}},
          {Op::Picture, Look::Frame, kW, kH, {0, 0, kW, kH}, one},
          {Op::Picture, Look::Frame, 300, 200, {0, 0, 300, 200}, {1, 0, 0, 1, 250, 240}, 200}}},
        {"many small opaque pieces over a hill",
         {{Op::Clear, {}, 0, 0, {}, {}, 255, sky}, {Op::Picture, Look::Hill, kW, kH, {0, 0, kW, kH}, one},
          {Op::Picture, Look::Opaque, 40, 40, {0, 0, 40, 40}, {1, 0, 0, 1, 13, 200}},
          {Op::Picture, Look::Opaque, 40, 40, {0, 0, 40, 40}, {1, 0, 0, 1, 83, 210}},
          {Op::Picture, Look::Opaque, 40, 40, {0, 0, 40, 40}, {1, 0, 0, 1, 153, 220}},
          {Op::Picture, Look::Opaque, 40, 40, {0, 0, 40, 40}, {1, 0, 0, 1, 223, 230}},
          {Op::Picture, Look::Opaque, 40, 40, {0, 0, 40, 40}, {1, 0, 0, 1, 293, 240}},
          {Op::Picture, Look::Opaque, 40, 40, {0, 0, 40, 40}, {1, 0, 0, 1, 363, 250}},
          {Op::Picture, Look::Opaque, 40, 40, {0, 0, 40, 40}, {1, 0, 0, 1, 433, 260}},
          {Op::Picture, Look::Opaque, 40, 40, {0, 0, 40, 40}, {1, 0, 0, 1, 503, 270}},
          {Op::Picture, Look::Opaque, 40, 40, {0, 0, 40, 40}, {1, 0, 0, 1, 573, 280}},
          {Op::Picture, Look::Opaque, 40, 40, {0, 0, 40, 40}, {1, 0, 0, 1, 13, 300}},
          {Op::Picture, Look::Opaque, 40, 40, {0, 0, 40, 40}, {1, 0, 0, 1, 83, 310}},
          {Op::Picture, Look::Opaque, 40, 40, {0, 0, 40, 40}, {1, 0, 0, 1, 153, 320}},
          {Op::Picture, Look::Opaque, 40, 40, {0, 0, 40, 40}, {1, 0, 0, 1, 223, 330}},
          {Op::Picture, Look::Opaque, 40, 40, {0, 0, 40, 40}, {1, 0, 0, 1, 293, 340}}}},
    };
    for (const Case& c : cases) {
        cairo_surface_t* want = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
        cairo_surface_t* got = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
        // The target starts with something the clear must replace.
        paintBackground(want);
        paintBackground(got);
        // The pictures are declared outside the block of the contexts and so outlive them: a paint
        // still held when the frame ends finds its picture alive.
        std::vector<RefPtr<Texture>> textures;
        std::vector<cairo_surface_t*> plainPictures;
        {
            RenderContext plain(want, Size(kW, kH)), fast(got, Size(kW, kH));
            // No call below ends the hold. The frame ends when the context is destroyed at the
            // close of this block, so the comparison has to come after it.
            fast.holdPaints();
            if (c.clip)
                for (RenderContext* rc : {&plain, &fast}) {
                    cairo_rectangle(rc->cairo(), 13, 17, 401, 277);
                    cairo_clip(rc->cairo());
                }
            if (c.clip) fast.holdPaints(); // cairo() stopped it
            for (const Step& s : c.steps) {
                switch (s.op) {
                case Op::Clear:
                    plain.clearTo(s.color);
                    fast.clearTo(s.color);
                    break;
                case Op::Picture:
                case Op::Moving: {
                    textures.push_back(Texture::createWithSurface(makePicture(s.picW, s.picH, s.look), ""));
                    plainPictures.push_back(makePicture(s.picW, s.picH, s.look));
                    textures.back()->keepRows();
                    const bool moving = s.op == Op::Moving;
                    plain.paintImage(plainPictures.back(), s.rect, s.m, static_cast<uint8_t>(s.opacity), moving);
                    fast.paintImage(textures.back()->surface(), s.rect, s.m, static_cast<uint8_t>(s.opacity), moving);
                    break;
                }
                case Op::Fill:
                    plain.fillRect(s.m, s.rect, s.color);
                    // Through the context's map from design space (y up) to pixels, as nodes fill.
                    fast.fillRect(s.m, s.rect, s.color);
                    break;
                case Op::Direct:
                    for (RenderContext* rc : {&plain, &fast}) {
                        // The line is see-through (alpha 0.7), so everything held so far must be
                        // on the target before it is drawn. Asking for the cairo context ends the
                        // hold, and as it isn't started again here, the later steps of this frame
                        // are painted without it.
                        cairo_t* cr = rc->cairo();
                        cairo_set_source_rgba(cr, 0.2, 0.9, 0.3, 0.7);
                        cairo_set_line_width(cr, 9);
                        cairo_move_to(cr, 20, 30);
                        cairo_line_to(cr, 600, 400);
                        cairo_stroke(cr);
                    }
                    break;
                case Op::Change:
                    // The plain side has already painted the old pixels. A held paint that read
                    // its picture only at the end of the frame would come out yellow, so it has to
                    // be made before the pixels change, at the latest when the rows are forgotten.
                    for (cairo_surface_t* pic : {plainPictures.back(), textures.back()->surface()}) {
                        forgetRows(pic); // as whoever changes a picture's pixels does first
                        cairo_t* cr = cairo_create(pic);
                        cairo_set_source_rgba(cr, 0.9, 0.9, 0.1, 1);
                        cairo_paint(cr);
                        cairo_destroy(cr);
                    }
                    textures.back()->markPixelsChanged();
                    break;
                }
            }
        }
        const auto [most, pixels] = difference(want, got);
        EXPECT_EQ(pixels, 0) << c.what << ": up to " << most;
        for (cairo_surface_t* p : plainPictures) cairo_surface_destroy(p);
        cairo_surface_destroy(want);
        cairo_surface_destroy(got);
    }
}

namespace {

// One paint of a frame (see EveryPaintPathGivesThePixelsOfPlainPainting).
struct PaintStep {
    // describe() uses these values as indexes into its table of names, so the two must keep the
    // same order.
    enum Kind : uint8_t { Clear, Picture, Fill, Direct, Change } kind = Picture;
    Look look = Look::Opaque;
    int picW = 0, picH = 0;
    Rect rect;      // the picture's part, or the fill's node-space rectangle
    Affine m;       // the picture's map to target pixels, or the fill's node to world
    int opacity = 255;
    bool moving = false;
    Color4B color = kClear;
};
struct PaintFrame {
    std::vector<PaintStep> steps;
    bool clip = false; // a clip rectangle set before the frame
};

// Puts a failing frame into words, step by step in paint order, with the part in square brackets,
// the six numbers of the map in braces and the opacity last.
std::string describe(const PaintFrame& f) {
    std::ostringstream o;
    o << (f.clip ? "clipped;" : "");
    for (const PaintStep& s : f.steps) {
        static const char* const kinds[] = {"clear", "picture", "fill", "direct", "change"};
        o << ' ' << kinds[s.kind];
        if (s.kind == PaintStep::Picture)
            o << ' ' << static_cast<int>(s.look) << ' ' << s.picW << 'x' << s.picH << (s.moving ? " moving" : "");
        if (s.kind == PaintStep::Picture || s.kind == PaintStep::Fill)
            o << " [" << s.rect.origin.x << ' ' << s.rect.origin.y << ' ' << s.rect.size.width << ' '
              << s.rect.size.height << "] {" << s.m.a << ' ' << s.m.b << ' ' << s.m.c << ' ' << s.m.d << ' ' << s.m.tx
              << ' ' << s.m.ty << "} " << s.opacity;
        o << ';';
    }
    return o.str();
}

// The frame painted over the usual background, held as the renderer holds a frame.
cairo_surface_t* paintFrame(const PaintFrame& f, int w, int h) {
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    paintBackground(target);
    std::vector<RefPtr<Texture>> pictures;
    {
        RenderContext rc(target, Size(static_cast<float>(w), static_cast<float>(h)));
        if (f.clip) {
            // The clip is set before holdPaints because asking for the cairo context would stop
            // the hold. For a 260 x 240 target it is 131 x 123 pixels at (13, 17). The caller owns
            // the surface returned.
            cairo_rectangle(rc.cairo(), 13, 17, w / 2 + 1, h / 2 + 3);
            cairo_clip(rc.cairo());
        }
        rc.holdPaints();
        for (const PaintStep& s : f.steps) {
            switch (s.kind) {
            case PaintStep::Clear: rc.clearTo(s.color); break;
            case PaintStep::Picture:
                pictures.push_back(Texture::createWithSurface(makePicture(s.picW, s.picH, s.look), ""));
                pictures.back()->keepRows();
                rc.paintImage(pictures.back()->surface(), s.rect, s.m, static_cast<uint8_t>(s.opacity), s.moving);
                break;
            case PaintStep::Fill: rc.fillRect(s.m, s.rect, s.color); break;
            case PaintStep::Direct: {
                cairo_t* cr = rc.cairo();
                cairo_set_source_rgba(cr, 0.2, 0.9, 0.3, 0.7);
                cairo_set_line_width(cr, 5);
                cairo_move_to(cr, 10, 20);
                cairo_line_to(cr, w - 30, h - 10);
                cairo_stroke(cr);
                break;
            }
            case PaintStep::Change:
                // A random frame can ask for a change before it has any picture; the step then
                // does nothing.
                if (pictures.empty()) break;
                forgetRows(pictures.back()->surface()); // as whoever changes a picture's pixels does first
                {
                    cairo_t* cr = cairo_create(pictures.back()->surface());
                    cairo_set_source_rgba(cr, 0.9, 0.9, 0.1, 1);
                    cairo_paint(cr);
                    cairo_destroy(cr);
                }
                pictures.back()->markPixelsChanged();
                break;
            }
        }
    }
    return target;
}

// The box a picture's paint was held in before it reached half a source pixel
// out: the target pixels of its corners and 2 more.
void oldHeldBox(const PaintStep& s, int box[4]) {
    const double x0 = s.rect.origin.x, y0 = s.rect.origin.y, x1 = x0 + s.rect.size.width, y1 = y0 + s.rect.size.height;
    double lx = HUGE_VAL, ly = HUGE_VAL, hx = -HUGE_VAL, hy = -HUGE_VAL;
    // All four corners go through the map, since a turn or a mirroring can make any of them the
    // outermost. A 10 x 10 picture scaled by 2 at (20.3, 15.6) reaches (40.3, 35.6), so its box is
    // 18, 13, 43, 38.
    for (double x : {x0, x1})
        for (double y : {y0, y1}) {
            const double px = s.m.a * x + s.m.c * y + s.m.tx, py = s.m.b * x + s.m.d * y + s.m.ty;
            lx = std::min(lx, px), hx = std::max(hx, px), ly = std::min(ly, py), hy = std::max(hy, py);
        }
    box[0] = static_cast<int>(std::floor(lx)) - 2, box[1] = static_cast<int>(std::floor(ly)) - 2;
    box[2] = static_cast<int>(std::ceil(hx)) + 2, box[3] = static_cast<int>(std::ceil(hy)) + 2;
}

// A one-to-one opaque picture over `box` (x0, y0, x1, y1).
PaintStep coverOf(const int box[4]) {
    // Kind, look and opacity keep their defaults: an opaque picture at full strength. The box must
    // be at least one pixel each way.
    PaintStep s;
    s.picW = box[2] - box[0], s.picH = box[3] - box[1];
    s.rect = Rect(0, 0, static_cast<float>(s.picW), static_cast<float>(s.picH));
    s.m = Affine{1, 0, 0, 1, static_cast<double>(box[0]), static_cast<double>(box[1])};
    return s;
}

// Makes frames from one seeded stream of numbers, so adding, dropping or reordering a draw changes
// every frame after it. The standard leaves the distributions' method to the library, so a seed
// need not give the same frames with another one.
class RandomFrames {
public:
    RandomFrames(uint32_t seed, int w, int h) : m_rng(seed), m_w(w), m_h(h) {}

    PaintFrame next() {
        PaintFrame f;
        f.clip = pick(0, 5) == 0;
        const Color4B clears[] = {{90, 160, 230, 255}, {120, 10, 10, 128}, kClear};
        if (pick(0, 3) != 0) f.steps.push_back({PaintStep::Clear, {}, 0, 0, {}, {}, 255, false, clears[pick(0, 2)]});
        int last = -1; // the last picture, for what covers it
        for (int i = 0, n = pick(1, 8); i < n; ++i) {
            // Of 20 equally likely values 10 give a picture, 4 a cover for the last picture (or a
            // picture if there is none), 3 a fill, 1 a direct line and 2 a change.
            const int what = pick(0, 19);
            if (what < 10 || (what < 14 && last < 0)) {
                f.steps.push_back(picture());
            } else if (what < 14) {
                int box[4];
                oldHeldBox(f.steps[static_cast<size_t>(last)], box);
                // Each edge moves by up to 3 pixels outward or 2 inward, so the cover sometimes
                // just hides the picture and sometimes just misses: a left edge of 18 ends between
                // 15 and 20.
                for (int k = 0; k < 4; ++k) box[k] += pick(-2, 3) * (k < 2 ? -1 : 1);
                box[0] = std::max(box[0], -4), box[1] = std::max(box[1], -4);
                box[2] = std::min(box[2], m_w + 4), box[3] = std::min(box[3], m_h + 4);
                // Nothing is left when the picture lies off the target. The step is skipped, so a
                // frame can have fewer steps than drawn.
                if (box[2] - box[0] < 1 || box[3] - box[1] < 1) continue;
                PaintStep cover = coverOf(box);
                if (pick(0, 2) == 0) {
                    // As an opaque fill (node space is y up from the target's bottom).
                    cover.kind = PaintStep::Fill;
                    // Flips the box to y up: rows 10 to 50 of a target 240 high become 190 to 230,
                    // so the lower edge is 240 - 50.
                    cover.rect = Rect(static_cast<float>(box[0]), static_cast<float>(m_h - box[3]),
                                      static_cast<float>(box[2] - box[0]), static_cast<float>(box[3] - box[1]));
                    cover.m = Affine::identity();
                    cover.color = {30, 200, 90, 255};
                }
                f.steps.push_back(cover);
            } else if (what < 17) {
                f.steps.push_back(fill());
            } else if (what < 18) {
                f.steps.push_back({PaintStep::Direct});
            } else {
                f.steps.push_back({PaintStep::Change});
            }
            // A picture used as a cover becomes the next one to be covered; a fill leaves the
            // choice alone, and after a change there is none until another picture comes.
            if (f.steps.back().kind == PaintStep::Picture) last = static_cast<int>(f.steps.size()) - 1;
            else if (f.steps.back().kind == PaintStep::Change) last = -1;
        }
        return f;
    }

private:
    int pick(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_rng); }
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(m_rng); }

    PaintStep picture() {
        PaintStep s;
        s.look = static_cast<Look>(pick(0, 3));
        s.picW = pick(4, 64), s.picH = pick(4, 48);
        s.rect = Rect(0, 0, static_cast<float>(s.picW), static_cast<float>(s.picH));
        if (pick(0, 3) == 0) {
            // The start lies in the first half and the size is drawn from what remains, so the
            // part never leaves the picture and is at least one pixel each way.
            const int x = pick(0, s.picW / 2), y = pick(0, s.picH / 2);
            s.rect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(pick(1, s.picW - x)),
                          static_cast<float>(pick(1, s.picH - y)));
        }
        const double w = m_w, h = m_h;
        switch (pick(0, 4)) {
        case 0: s.m = Affine{1, 0, 0, 1, static_cast<double>(pick(-s.picW / 2, m_w)), static_cast<double>(pick(-s.picH / 2, m_h))}; break;
        case 1: s.m = Affine{1, 0, 0, 1, uniform(-s.picW / 2.0, w), uniform(-s.picH / 2.0, h)}; break;
        case 2: {
            const double sx = uniform(0.3, 3), sy = pick(0, 2) == 0 ? sx : uniform(0.3, 3);
            s.m = Affine{pick(0, 3) == 0 ? -sx : sx, 0, 0, sy, uniform(-sx * s.picW / 2, w), uniform(-sy * s.picH / 2, h)};
            break;
        }
        case 3: {
            const double turn = uniform(0, 6.283), scale = uniform(0.5, 3);
            s.m = Affine{scale * std::cos(turn), scale * std::sin(turn), -scale * std::sin(turn), scale * std::cos(turn),
                         uniform(0, w), uniform(0, h)};
            break;
        }
        default: {
            // Scaled up ten times and more: the filter reaches far past the edges.
            const double scale = pick(0, 1) == 0 ? uniform(6, 24) : 10.0 * pick(1, 2);
            // The size is drawn again, smaller, so the rectangle has to be set again too: the part
            // chosen above could lie outside the new picture.
            s.picW = pick(4, 16), s.picH = pick(4, 12);
            s.rect = Rect(0, 0, static_cast<float>(s.picW), static_cast<float>(s.picH));
            s.m = Affine{scale, 0, 0, scale, uniform(-scale * 2, w / 2), uniform(-scale * 2, h / 2)};
            break;
        }
        }
        s.opacity = pick(0, 3) == 0 ? pick(1, 254) : 255;
        s.moving = pick(0, 4) == 0;
        return s;
    }

    PaintStep fill() {
        PaintStep s;
        s.kind = PaintStep::Fill;
        s.color = {static_cast<uint8_t>(pick(0, 255)), static_cast<uint8_t>(pick(0, 255)), static_cast<uint8_t>(pick(0, 255)),
                   static_cast<uint8_t>(pick(0, 2) == 0 ? pick(1, 254) : 255)};
        const double x = pick(-20, m_w), y = pick(-20, m_h);
        s.rect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(pick(1, 160)),
                      static_cast<float>(pick(1, 120)));
        s.m = Affine::identity();
        // A shift by a fraction of a pixel leaves the fill's border pixels partly covered, so they
        // can't count as hidden.
        if (pick(0, 2) == 0) s.m.tx = uniform(0, 1), s.m.ty = uniform(0, 1);
        if (pick(0, 3) == 0) {
            const double turn = uniform(0, 6.283);
            s.m = Affine{std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), uniform(0, m_w / 2.0), uniform(0, m_h / 2.0)};
        }
        return s;
    }

    std::mt19937 m_rng;
    int m_w, m_h;
};

} // namespace

// Seeded random frames of every kind of paint (clears, fills, whole, scaled, turned,
// moving and faded pictures and parts of them, pictures covered by a later opaque
// one, a clip, drawing through cairo, pixels changing) painted with the shortcuts
// and plainly, all at once: the same bytes. First the probe of a small picture
// scaled up, covered by a one-to-one opaque picture over the box it was once held
// in: its soft edge reaches out 0.5 x the scale.
TEST_F(RenderTest, EveryPaintPathGivesThePixelsOfPlainPainting) {
    constexpr int kTW = 260, kTH = 240;
    std::vector<PaintFrame> frames;
    // The filter's soft edge reaches half a source pixel out, which is 1, 3, 5 and 10 target
    // pixels here, while the old box allows 2 and the rounding. At scale 20 the picture ends at
    // 220.3 and its edge at 230.3, but the box stops at 223, so a strip of the edge shows beside
    // the cover.
    for (double scale : {2.0, 6.0, 10.0, 20.0}) {
        PaintFrame f;
        f.steps.push_back({PaintStep::Clear, {}, 0, 0, {}, {}, 255, false, {90, 160, 230, 255}});
        PaintStep small{PaintStep::Picture, Look::Opaque, 10, 10, {0, 0, 10, 10}, {scale, 0, 0, scale, 20.3, 15.6}};
        f.steps.push_back(small);
        int box[4];
        oldHeldBox(small, box);
        f.steps.push_back(coverOf(box));
        frames.push_back(f);
    }
    RandomFrames random(88, kTW, kTH);
    for (int i = 0; i < 800; ++i) frames.push_back(random.next());

    // The switch belongs to the class and not to one context, so it is turned back on by the
    // destructor, however the block is left. The whole plain frame, its context's end included, is
    // painted within that block.
    struct Plain {
        Plain() { RenderContext::setShortcutsEnabled(false); }
        ~Plain() { RenderContext::setShortcutsEnabled(true); }
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        cairo_surface_t* fast = paintFrame(frames[i], kTW, kTH);
        cairo_surface_t* plain = nullptr;
        {
            Plain off;
            plain = paintFrame(frames[i], kTW, kTH);
        }
        const auto [most, pixels] = difference(plain, fast);
        EXPECT_EQ(pixels, 0) << "frame " << i << ": up to " << most << ";" << describe(frames[i]);
        cairo_surface_destroy(fast);
        cairo_surface_destroy(plain);
    }
}
