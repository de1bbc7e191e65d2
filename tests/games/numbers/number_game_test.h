#pragma once
// A number game opened through the scene registry, as the router opens it, on
// the virtual clock with the generated figures and a fresh memory store.

#include "core/state/skeleton_caches.h"
#include "engine/scene/director.h"
#include "engine/scene/scene_registry.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/store/user_default.h"
#include "engine/skeleton/figure_files.h"
#include "engine/testing/harness.h"
#include "games/numbers/numbers_scenes.h"

#include <gtest/gtest.h>

#include <string>

class NumberGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Harness::resetAll();
        engine::UserDefault::useMemoryStore();
        engine::FigureFiles::setSearchFolders({std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/figures"});
        preloadSkeletonCaches();
        registerNumbersScenes();
        engine::RandomSources::shared().reset(7);
    }
    void TearDown() override { engine::Harness::resetAll(); }

    // Opens class `cls` with `args`, runs it one frame; its layer (null when none).
    template <class T>
    static T* openScene(const std::string& cls, const engine::SceneArgs& args) {
        engine::Scene* scene = engine::SceneRegistry::create(cls, args);
        if (!scene) return nullptr;
        engine::Director::getInstance()->replaceScene(scene);
        engine::Harness::step(1);
        return runningLayer<T>();
    }
    // The running scene's layer, after a scene swap.
    template <class T>
    static T* runningLayer() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front());
    }
};
