#pragma once
// The painted scene with the engine's reset hooks run first.

#include "engine/base/reset_hooks.h"
#include "engine/render/asset_path.h"
#include "tests/support/painted_scene.h"

#include <cairo.h>
#include <cstdint>

class RenderTest : public testing_support::PaintedSceneTest {
protected:
    RenderTest() : PaintedSceneTest("render_test") {}
    void SetUp() override {
        engine::setLogEcho(false);
        engine::runResetHooks();
        PaintedSceneTest::SetUp();
    }
};

inline constexpr engine::Color4B kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kClear{0, 0, 0, 0};

// A w x h ARGB32 picture whose pixel at (x, y) is `pixel(x, y)` (premultiplied).
template <typename Pixel>
cairo_surface_t* paintedPicture(int w, int h, Pixel pixel) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(s);
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[y * stride + x] = pixel(x, y);
    cairo_surface_mark_dirty(s);
    return s;
}
