#pragma once
// A running scene on a freshly reset director, for tests that step the clock.

#include "engine/scene/director.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->step(1);
    }
    void TearDown() override { director()->reset(); }
    static engine::Director* director() { return engine::Director::getInstance(); }

    engine::Scene* scene = nullptr;
};
