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

// A gradient over the whole of `s`, from opaque red to a blue of alpha `endAlpha`
// at the far corner, so that blending and copying onto it differ.
inline void paintGradient(cairo_surface_t* s, double endAlpha) {
    cairo_t* cr = cairo_create(s);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_pattern_t* p =
        cairo_pattern_create_linear(0, 0, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
    cairo_pattern_add_color_stop_rgba(p, 0, 0.9, 0.2, 0.1, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.4, 0.8, endAlpha);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_destroy(cr);
}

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
