#pragma once
// A running scene on a freshly reset director; tests step its virtual clock.

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->step(1);
    }
    void TearDown() override { director()->reset(); }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static void frames(int n) { director()->step(n); }
    static uint64_t frame() { return director()->frameCount(); }
    // A plain node held only by the scene.
    engine::Node* addNode() {
        engine::Node* n = engine::Node::create();
        scene->addChild(n);
        return n;
    }

    engine::Scene* scene = nullptr;
};
