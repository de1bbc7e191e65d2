#pragma once
// The painted scene with the engine's reset hooks run first.

#include "engine/base/reset_hooks.h"
#include "engine/render/asset_path.h"
#include "tests/support/painted_scene.h"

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
