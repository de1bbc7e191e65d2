// One frame drawn on the CPU: a background, 1,000 sprites (turned, scaled, some
// tinted or faded), 100 labels and one clipping node, into 1024 x 768.

#include "engine/render/affine_paint.h"
#include "engine/render/clipping_node.h"
#include "engine/render/draw_node.h"
#include "engine/render/label.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace engine;

namespace {
Texture* paintedTexture(int w, int h, double r, double g, double b) {
    Texture* t = Texture::createEmpty(w, h);
    cairo_t* cr = cairo_create(t->surface());
    cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 1, 0, 6.2832);
    cairo_set_source_rgba(cr, r, g, b, 0.9);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(t->surface());
    return t;
}

struct World {
    Scene* scene = nullptr;
    std::vector<Sprite*> sprites;
    std::vector<Label*> labels;

    // Every `rotateEvery`-th sprite is turned; the rest stand upright (scaled or not).
    World(int rotateEvery, bool withLabels = true, bool withClip = true) {
        Director* d = Director::getInstance();
        d->reset();
        scene = Scene::create();
        d->runWithScene(scene);
        d->step(1);
        scene->addChild(LayerColor::create({40, 60, 90, 255}));
        std::vector<RefPtr<Texture>> textures = {paintedTexture(64, 64, 1, 0.3, 0.2), paintedTexture(48, 48, 0.2, 0.8, 0.3),
                                                 paintedTexture(96, 64, 0.9, 0.9, 0.2), paintedTexture(32, 32, 0.5, 0.4, 1)};
        for (int i = 0; i < 1000; ++i) {
            Sprite* s = Sprite::createWithTexture(textures[i % textures.size()]);
            s->setPosition(static_cast<float>((i * 37) % 1024), static_cast<float>((i * 91) % 768));
            if (i % rotateEvery == 0) s->setRotation(static_cast<float>((i * 13) % 360));
            if (i % 2 == 0) s->setScale(0.5f + (i % 5) * 0.2f);
            if (i % 4 == 0) s->setColor({255, static_cast<uint8_t>(i % 256), 128});
            if (i % 7 == 0) s->setOpacity(160);
            scene->addChild(s, i % 3);
            sprites.push_back(s);
        }
        for (int i = 0; withLabels && i < 100; ++i) {
            const std::string text = i % 3 == 0 ? "नमस्ते " + std::to_string(i) : "Score " + std::to_string(i * 10);
            Label* l = Label::createWithSystemFont(text, "arial", 18.0f + (i % 4) * 6);
            if (i % 5 == 0) l->enableOutline({0, 0, 0, 255}, 2);
            l->setPosition(static_cast<float>((i * 97) % 1000 + 12), static_cast<float>((i * 53) % 740 + 14));
            scene->addChild(l, 5);
            labels.push_back(l);
        }
        Sprite* stencil = Sprite::createWithTexture(textures[0]);
        stencil->setScale(4);
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setAlphaThreshold(0.05f);
        clip->setPosition(512, 384);
        for (int i = 0; i < 20; ++i) {
            Sprite* s = Sprite::createWithTexture(textures[i % textures.size()]);
            s->setPosition(static_cast<float>(i * 12 - 120), static_cast<float>((i % 5) * 30 - 60));
            clip->addChild(s);
        }
        if (withClip) scene->addChild(clip, 10);
    }
    ~World() { Director::getInstance()->reset(); }
};

// A typical game frame: one sprite in ten turned, half of them scaled.
void BM_TypicalFrame(benchmark::State& state) {
    World world(10, state.range(0) & 1, state.range(0) & 2);
    Renderer renderer;
    renderer.renderScene(); // labels lay out and cache their pictures once
    int frame = 0;
    for (auto _ : state) {
        // Sprites move every frame; label text stays, so label pictures are reused.
        for (size_t i = 0; i < world.sprites.size(); i += 10) world.sprites[i]->setRotation(static_cast<float>(frame % 360));
        benchmark::DoNotOptimize(renderer.renderScene().data());
        ++frame;
    }
}
// Arguments: 3 = labels and clip, 1 = labels only, 2 = clip only, 0 = sprites only.
BENCHMARK(BM_TypicalFrame)->Arg(3)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

// The worst case: every sprite turned.
void BM_AllSpritesTurned(benchmark::State& state) {
    World world(1);
    Renderer renderer;
    renderer.renderScene();
    for (auto _ : state) benchmark::DoNotOptimize(renderer.renderScene().data());
}
BENCHMARK(BM_AllSpritesTurned)->Unit(benchmark::kMillisecond);

// Ten labels get new text every frame (laid out and drawn again).
void BM_TypicalFrameTenLabelsChanging(benchmark::State& state) {
    World world(10);
    Renderer renderer;
    renderer.renderScene();
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) world.labels[i]->setString("Score " + std::to_string(frame + i));
        benchmark::DoNotOptimize(renderer.renderScene().data());
        ++frame;
    }
}
BENCHMARK(BM_TypicalFrameTenLabelsChanging)->Unit(benchmark::kMillisecond);
} // namespace

namespace {
// A traced stroke: one dot per pixel of travel, drawn again every frame.
void BM_DrawNodeDots(benchmark::State& state) {
    Director* d = Director::getInstance();
    d->reset();
    Scene* scene = Scene::create();
    d->runWithScene(scene);
    d->step(1);
    DrawNode* trail = DrawNode::create();
    for (int i = 0; i < state.range(0); ++i)
        trail->drawDot({100.0f + (i % 800), 200.0f + 300.0f * static_cast<float>(i / 800) / 10}, 15, {1, 0.5f, 0, 1});
    scene->addChild(trail);
    Renderer renderer;
    for (auto _ : state) benchmark::DoNotOptimize(renderer.renderScene().data());
    d->reset();
}
BENCHMARK(BM_DrawNodeDots)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
} // namespace

namespace {
// A rays picture as the menu's and the result screen's: 16 soft wedges fading out
// towards the edge, transparent between them and in the corners.
cairo_surface_t* raysPicture(int size, double alpha) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    const double c = size / 2.0, r = size * 0.71;
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2 * 3.14159265358979 / 16;
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, r, a, a + 3.14159265358979 / 16);
        cairo_close_path(cr);
    }
    cairo_pattern_t* fade = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 0.9, alpha);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 0.9, 0);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

// The turning rays alone, over a 1024 x 768 frame, a new angle each time, passing
// over their clear blocks as sprites do: range(0) is the picture's size, range(1)
// its scale in percent, range(2) the kernel (AffineKernel), range(3) 0 to sample
// the clear blocks too.
void BM_TurningRays(benchmark::State& state) {
    const auto kernel = static_cast<AffineKernel>(state.range(2));
    if (!useAffineKernel(kernel)) {
        state.SkipWithError("kernel not supported here");
        return;
    }
    const int size = static_cast<int>(state.range(0));
    const double scale = state.range(1) / 100.0;
    cairo_surface_t* picture = raysPicture(size, 0.4);
    std::vector<uint32_t> background(1024 * 768, 0xff4070a0u);
    const PixelImage src{reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(picture)), size, size,
                         cairo_image_surface_get_stride(picture) / 4};
    const PixelImage dst{background.data(), 1024, 768, 1024};
    const int clip[4] = {0, 0, 1024, 768}, box[4] = {0, 0, size, size};
    const VisibleBlocks blocks(src);
    const VisibleBlocks* clearParts = state.range(3) ? &blocks : nullptr;
    int frameNo = 0;
    for (auto _ : state) {
        const double t = frameNo++ * 0.0209; // a turn in 5 s at 60 frames a second
        const double ca = scale * std::cos(t), sa = scale * std::sin(t);
        // Centred on (512, 384): the picture's centre through the turn lands there.
        const Affine m{ca, sa, -sa, ca, 512 - (ca * size / 2 - sa * size / 2), 384 - (sa * size / 2 + ca * size / 2)};
        benchmark::DoNotOptimize(paintNearestAffine(dst, clip, src, box, m, 255, clearParts));
        benchmark::ClobberMemory();
    }
    useAffineKernel(AffineKernel::Best);
    cairo_surface_destroy(picture);
}
BENCHMARK(BM_TurningRays)
    ->Args({1100, 120, 0, 1}) // the menu's; kernels: best, scalar, SSE2, AVX2
    ->Args({1100, 120, 0, 0})
    ->Args({1100, 120, 1, 1})
    ->Args({1100, 120, 2, 1})
    ->Args({1100, 120, 3, 1})
    ->Args({700, 50, 0, 1}) // the result screen's
    ->Args({700, 50, 2, 1})
    ->Unit(benchmark::kMillisecond);

// A tilting picture as a see-saw's plank or a swaying figure: range(0) x range(1)
// opaque pixels with a soft rim, over a 1024 x 768 frame, swaying up to 12 degrees
// a new angle each time, at the bilinear filter; range(2) the kernel
// (AffineKernel), or -1 for the plain cairo paint it stands in for.
void BM_TiltingPicture(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const bool plain = state.range(2) < 0;
    if (!plain && !useAffineKernel(static_cast<AffineKernel>(state.range(2)))) {
        state.SkipWithError("kernel not supported here");
        return;
    }
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    {
        cairo_t* cr = cairo_create(picture);
        cairo_rectangle(cr, 3, 3, w - 6, h - 6);
        cairo_set_source_rgba(cr, 0.8, 0.5, 0.2, 0.5);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 4);
        cairo_set_source_rgb(cr, 0.3, 0.6, 0.2);
        cairo_stroke(cr);
        cairo_rectangle(cr, 8, 8, w - 16, h - 16);
        cairo_set_source_rgb(cr, 0.9, 0.7, 0.3);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_flush(picture);
    }
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 768);
    const PixelImage src{reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(picture)), w, h,
                         cairo_image_surface_get_stride(picture) / 4};
    const PixelImage dst{reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(frame)), 1024, 768,
                         cairo_image_surface_get_stride(frame) / 4};
    const int clip[4] = {0, 0, 1024, 768}, box[4] = {0, 0, w, h};
    cairo_t* cr = cairo_create(frame);
    int frameNo = 0;
    for (auto _ : state) {
        const double t = 0.21 * std::sin(frameNo++ * 0.05); // about 12 degrees each way
        const double ca = std::cos(t), sa = std::sin(t);
        const Affine m{ca, sa, -sa, ca, 512 - (ca * w / 2 - sa * h / 2), 384 - (sa * w / 2 + ca * h / 2)};
        if (plain) {
            cairo_matrix_t cm;
            cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
            cairo_set_matrix(cr, &cm);
            cairo_set_source_surface(cr, picture, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint(cr);
        } else {
            benchmark::DoNotOptimize(paintBilinearAffine(dst, clip, src, box, m, 255));
        }
        benchmark::ClobberMemory();
    }
    cairo_destroy(cr);
    useAffineKernel(AffineKernel::Best);
    cairo_surface_destroy(frame);
    cairo_surface_destroy(picture);
}
BENCHMARK(BM_TiltingPicture)
    ->Args({410, 200, -1}) // the see-saw's plank: cairo; best, scalar, SSE2, AVX2
    ->Args({410, 200, 0})
    ->Args({410, 200, 1})
    ->Args({410, 200, 2})
    ->Args({410, 200, 3})
    ->Args({124, 280, -1}) // a swaying figure
    ->Args({124, 280, 0})
    ->Unit(benchmark::kMillisecond);
} // namespace
