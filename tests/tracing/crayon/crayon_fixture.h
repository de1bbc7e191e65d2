#pragma once
// A running crayon tracing scene on the virtual clock, fixture content found
// before the built assets, and what the tests ask of it.

#include "engine/base/types.h"
#include "engine/scene/scene.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

class CrayonTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts `text` (a plist) under `name` in a folder searched before the built assets.
    void useContent(const std::string& name, const std::string& text);
    // Replaces the running scene with `scene` and lets one frame pass; its layer of type L, if any.
    template <class L>
    L* run(engine::Scene* scene) {
        runScene(scene);
        return scene && scene->getChildrenCount() ? dynamic_cast<L*>(scene->getChildren().front()) : nullptr;
    }

    [[nodiscard]] static int effectCount(const std::string& file);
    [[nodiscard]] static int praiseCount();
    [[nodiscard]] static bool loggedLine(const std::string& text);
    [[nodiscard]] static int completions();

    // One finger at design points (the layout scale is 1).
    static void down(engine::Vec2 at);
    static void move(engine::Vec2 at);
    static void up(engine::Vec2 at);

    testing_support::TempFolder folder{"lumakin-crayon"};

private:
    static void runScene(engine::Scene* scene);
};
