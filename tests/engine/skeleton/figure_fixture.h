#pragma once
// A tiny figure parsed from text (an arm on a body, three animations) on a
// running scene of a freshly reset director, for tests that step the clock.

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/figure.h"
#include "engine/skeleton/figure_files.h"

#include <gtest/gtest.h>

inline const char* kFixtureAtlas = R"(# test atlas
page fixture page.png
size 64 32
region 0 0 32 32 body
region 32 0 16 32 arm
region 48 0 16 16 arm_up
)";

// "Wave": 1 s, the arm turns 0 -> 90 degrees. "Spin": 0.5 s looping turn of the
// root 0 -> 360. "Idle": 1 s, the body grows 1 -> 1.5 -> 1 and the arm shows
// "arm_up" from 0.5 s. "Fade": 1 s, the arm's colour alpha 1 -> 0.
inline const char* kFixtureJson = R"({
  "figure": 1,
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 20},
    {"name": "arm", "parent": "body", "x": 10, "y": 5, "rotation": 0}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body", "attachments": {"body": {"width": 40, "height": 40}}},
    {"name": "arm", "bone": "arm", "color": "ffffffff", "attachment": "arm",
     "attachments": {"arm": {"y": -10, "width": 10, "height": 20}, "arm_up": {"width": 10, "height": 10}}},
    {"name": "Hat/Red", "bone": "body", "color": "ff000000", "attachment": "body",
     "attachments": {"body": {"y": 30, "width": 20, "height": 10}}}
  ],
  "animations": {
    "Wave": {"duration": 1.0, "bones": {"arm": {"rotate": [[0, 0], [1.0, 90]]}}},
    "Spin": {"duration": 0.5, "bones": {"root": {"rotate": [[0, 0], [0.5, 360]]}}},
    "Idle": {"duration": 1.0, "bones": {"body": {"scale": [[0, 1, 1], [0.5, 1.5, 1.5], [1.0, 1, 1]]}},
             "slots": {"arm": {"attachment": [[0, "arm"], [0.5, "arm_up"]]}}},
    "Fade": {"duration": 1.0, "slots": {"arm": {"color": [[0, "ffffffff"], [1.0, "ffffff00"]]}}}
  }
})";

inline engine::RefPtr<engine::SkeletonData> fixtureData() {
    auto atlas = engine::Atlas::parse(kFixtureAtlas);
    EXPECT_TRUE(atlas.has_value());
    std::string why;
    auto data = engine::SkeletonData::parse(kFixtureJson, *atlas, 1.0f, &why);
    EXPECT_TRUE(data) << why;
    return data;
}

class FigureTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->step(1);
        data = fixtureData();
        figure = engine::Figure::createWithData(data.get());
        scene->addChild(figure);
    }
    void TearDown() override {
        director()->reset();
        figure = nullptr;
        data.reset();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    // The arm's turn in degrees (its own rotation in the pose).
    [[nodiscard]] float armTurn() const { return figure->getPose().getBones()[2].rotation; }

    engine::Scene* scene = nullptr;
    engine::RefPtr<engine::SkeletonData> data;
    engine::Figure* figure = nullptr;
};

// Points figure lookups at the build's generated figures.
inline void useAppFigures() { engine::FigureFiles::setSearchFolders({LUMAKIN_FIGURE_DIR}); }
