#pragma once
// A running scene, a renderer and a temporary asset folder that the tests fill
// with small pictures they paint themselves.

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/base/reset_hooks.h"
#include "engine/render/asset_path.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/files/file_utils.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogEcho(false);
        engine::runResetHooks();
        char tmpl[] = "/tmp/render_test_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        assets = tmpl;
        engine::FileUtils::getInstance().setSearchPaths({assets});
        engine::PictureSizes::reset();
        engine::TextureCache::getInstance().removeAllTextures();
        director()->reset();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->step(1);
    }
    void TearDown() override {
        director()->reset();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::AutoreleasePool::drain();
        engine::PictureSizes::reset();
        engine::FileUtils::getInstance().reset();
        std::filesystem::remove_all(assets);
    }
    static engine::Director* director() { return engine::Director::getInstance(); }

    // Paints a `w` x `h` picture with `paint` (cairo, origin top-left) and saves it
    // as PNG `name` in the asset folder.
    std::string writePicture(const std::string& name, int w, int h, const std::function<void(cairo_t*)>& paint) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(s);
        paint(cr);
        cairo_destroy(cr);
        const std::string path = assets + "/" + name;
        EXPECT_EQ(cairo_surface_write_to_png(s, path.c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(s);
        return path;
    }
    // A picture of one colour (components 0..1).
    std::string writeSolid(const std::string& name, int w, int h, double r, double g, double b, double a = 1) {
        return writePicture(name, w, h, [&](cairo_t* cr) {
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_rgba(cr, r, g, b, a);
            cairo_paint(cr);
        });
    }
    // Quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
    std::string writeQuarters(const std::string& name, int w, int h) {
        return writePicture(name, w, h, [&](cairo_t* cr) {
            const double hw = w / 2.0, hh = h / 2.0;
            const double colours[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
            for (int i = 0; i < 4; ++i) {
                cairo_rectangle(cr, (i % 2) * hw, (i / 2) * hh, hw, hh);
                cairo_set_source_rgb(cr, colours[i][0], colours[i][1], colours[i][2]);
                cairo_fill(cr);
            }
        });
    }

    // Pixel of the rendered buffer at design point (x, y), y up.
    engine::Color4B at(float x, float y) const {
        return renderer.pixel(static_cast<int>(x), static_cast<int>(768 - y));
    }

    std::string assets;
    engine::Scene* scene = nullptr;
    engine::Renderer renderer;
};

inline bool near(const engine::Color4B& c, const engine::Color4B& e, int tol = 3) {
    return std::abs(c.r - e.r) <= tol && std::abs(c.g - e.g) <= tol && std::abs(c.b - e.b) <= tol &&
           std::abs(c.a - e.a) <= tol;
}

inline std::string str(const engine::Color4B& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a) + ")";
}

inline constexpr engine::Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kClear{0, 0, 0, 0};
