#pragma once
// A find-the-target scene on the virtual clock, with small helpers to find its
// nodes, touch them and read what it counted and played.

#include "engine/base/types.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class TargetGameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `scene` and returns its layer of type L (null when it has none).
    template <class L>
    L* open(engine::Scene* scene) {
        runScene(scene);
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<L*>(child)) return layer;
        return nullptr;
    }
    static void runScene(engine::Scene* scene);

    [[nodiscard]] static engine::Node* byTag(int tag);
    [[nodiscard]] static engine::Node* byName(const std::string& name);
    // The middle of the node's box on the screen.
    [[nodiscard]] static engine::Vec2 centreOf(const engine::Node* node);
    // One touch, down and up at once.
    static void tapAt(engine::Vec2 point);
    static void tapNode(const engine::Node* node) { tapAt(centreOf(node)); }

    [[nodiscard]] static int errors();
    // Effects started, in order (silent ones included: no sound files in tests).
    [[nodiscard]] static std::vector<std::string> effects();
    [[nodiscard]] static int effectCount(const std::string& file);
    [[nodiscard]] static int praiseCount();
    [[nodiscard]] static int wrongCount();
    static void clearEffects();
    // Seconds until `key` next runs on `node`, or -1 when it is not scheduled.
    [[nodiscard]] static double nextRunOf(const engine::Node* node, const std::string& key);
    [[nodiscard]] static double intervalOf(const engine::Node* node, const std::string& key);
};
