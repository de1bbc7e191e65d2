#pragma once
// A running scene with one game layer on the virtual clock, for the kit's tests.

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/store/user_default.h"
#include "engine/skeleton/figure_files.h"
#include "engine/testing/harness.h"

#include <gtest/gtest.h>

class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Harness::resetAll();
        engine::UserDefault::useMemoryStore();
        engine::FigureFiles::setSearchFolders(
            {std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/figures", std::string(LUMAKIN_TEST_ASSETS) + "/figures"});
        engine::AudioEngine::getInstance().clearCalls();
        engine::RandomSources::shared().reset(5);
        game = runGame("kit_game");
    }
    void TearDown() override { engine::Harness::resetAll(); }

    // Runs a new scene named `name` with one layer and returns the layer.
    static engine::Layer* runGame(const char* name) {
        engine::Scene* scene = engine::Scene::create();
        scene->setName(name);
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        engine::Director::getInstance()->replaceScene(scene);
        engine::Harness::step(1);
        return layer;
    }

    engine::Layer* game = nullptr;
};
