#pragma once
// The painted scene with the logged lines cleared first.

#include "tests/support/painted_scene.h"

class VisualsTest : public testing_support::PaintedSceneTest {
protected:
    VisualsTest() : PaintedSceneTest("visuals_test") {}
    void SetUp() override {
        engine::setLogEcho(false);
        engine::clearLoggedLines();
        PaintedSceneTest::SetUp();
    }
};
