#pragma once
// A running circle sheet on the virtual clock, "dummy_dot.png" 20 x 20 (so a
// checkpoint's box is 60 x 60 at the design size), and one-finger helpers.

#include "tracing/shapes/Tracing_Shape_9.h"

#include "engine/base/types.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <string>

class ShapeSheetTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Builds and runs Tracing_Shape_9 on `background`; null when no layer was built.
    shapes::TracingSheet* open(int background = 1);
    // Runs `scene` (a sheet's createScene); its sheet, null when no layer was built.
    shapes::TracingSheet* run(engine::Scene* scene);

    // Checkpoint k of copy c where the sheet placed it.
    [[nodiscard]] engine::Vec2 cp(int c, int k) const;
    // Down on copy c's start, one move onto each checkpoint 1 .. upTo (all when -1), up unless `lift` is false.
    void trace(int c, int upTo = -1, bool lift = true, int finger = 1);

    [[nodiscard]] static int effectCount(const std::string& file);
    [[nodiscard]] static int praiseCount();
    [[nodiscard]] static int failureCount();

    shapes::TracingSheet* sheet = nullptr;
};
