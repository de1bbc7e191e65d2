#pragma once
// A running scene, a renderer and a temporary folder searched for pictures and
// particle files, which the tests paint and write themselves.

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/files/file_utils.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

class VisualsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogEcho(false);
        engine::clearLoggedLines();
        char tmpl[] = "/tmp/visuals_test_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        folder = tmpl;
        engine::FileUtils::getInstance().setSearchPaths({folder});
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
        std::filesystem::remove_all(folder);
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    static void frames(int n) { director()->step(n); }

    // Saves a `w` x `h` picture painted by `paint` (cairo, origin top-left) as PNG `name`.
    void writePicture(const std::string& name, int w, int h, const std::function<void(cairo_t*)>& paint) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(s);
        paint(cr);
        cairo_destroy(cr);
        EXPECT_EQ(cairo_surface_write_to_png(s, (folder + "/" + name).c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(s);
    }
    void writeSolid(const std::string& name, int w, int h, double r, double g, double b) {
        writePicture(name, w, h, [&](cairo_t* cr) {
            cairo_set_source_rgb(cr, r, g, b);
            cairo_paint(cr);
        });
    }
    void writeText(const std::string& name, const std::string& text) {
        std::ofstream(folder + "/" + name, std::ios::binary) << text;
    }

    // Pixel of the rendered buffer at design point (x, y), y up.
    [[nodiscard]] engine::Color4B at(float x, float y) const {
        return renderer.pixel(static_cast<int>(x), static_cast<int>(768 - y));
    }

    std::string folder;
    engine::Scene* scene = nullptr;
    engine::Renderer renderer;
};

inline bool near(const engine::Color4B& c, const engine::Color4B& e, int tol = 3) {
    return std::abs(c.r - e.r) <= tol && std::abs(c.g - e.g) <= tol && std::abs(c.b - e.b) <= tol &&
           std::abs(c.a - e.a) <= tol;
}

inline std::string str(const engine::Color4B& c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "(%d,%d,%d,%d)", c.r, c.g, c.b, c.a);
    return buf;
}

inline constexpr engine::Color4B kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255};
