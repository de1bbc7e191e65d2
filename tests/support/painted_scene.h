#pragma once
// A running scene, a renderer and a temporary folder searched for pictures and
// other files, which the tests paint and write themselves.

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/files/file_utils.h"
#include "tests/support/temp_folder.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace testing_support {

class PaintedSceneTest : public ::testing::Test {
protected:
    explicit PaintedSceneTest(const std::string& stem) : m_folder(stem) {}

    void SetUp() override {
        engine::setLogEcho(false);
        ASSERT_TRUE(m_folder.made());
        folder = m_folder.dir();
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
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    static void frames(int n) { director()->step(n); }

    // Paints a `w` x `h` picture with `paint` (cairo, origin top-left) and saves it
    // as PNG `name` in the folder; its path.
    std::string writePicture(const std::string& name, int w, int h, const std::function<void(cairo_t*)>& paint) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(s);
        paint(cr);
        cairo_destroy(cr);
        const std::string path = folder + "/" + name;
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
    void writeText(const std::string& name, const std::string& text) {
        std::ofstream(folder + "/" + name, std::ios::binary) << text;
    }

    // Pixel of the rendered buffer at design point (x, y), y up.
    [[nodiscard]] engine::Color4B at(float x, float y) const {
        return renderer.pixel(static_cast<int>(x), static_cast<int>(768 - y));
    }

    std::string folder; // without a trailing '/'
    engine::Scene* scene = nullptr;
    engine::Renderer renderer;

private:
    TempFolder m_folder;
};

} // namespace testing_support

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
