#pragma once
// A running quiz scene on the virtual clock, with the built figures and
// pictures, a private folder searched first for fixture content, and counts of
// what the audio engine was asked to play.

#include "engine/base/types.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
}

class QuizTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `scene` and steps one frame; the scene's first child (the game layer).
    engine::Node* run(engine::Scene* scene);
    [[nodiscard]] static int effectCount(const std::string& file);
    [[nodiscard]] static int effectCount(const std::vector<const char*>& files);
    [[nodiscard]] static int stopAllCount();
    // Steps whole frames until `seconds` after the scene started.
    void advanceTo(double seconds) const;
    [[nodiscard]] double sinceStart() const;

    testing_support::TempFolder folder{"lumakin-quiz"};
    double startedAt = 0;
};
