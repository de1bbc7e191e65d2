/*
 * Exercises the harness's reset, clock, scene queries and JSON dump on a scene with two child
 * nodes. The fixture resets before and after each test, so the frame and time checks count from
 * zero. The scene is built and handed to the director first, then time is advanced, then queries
 * and dump read it back.
 */
#include "engine/base/reset_hooks.h"
#include "engine/scene/scene.h"
#include "engine/testing/harness.h"
#include "engine/testing/scene_dump.h"
#include "engine/testing/scene_query.h"

#include <gtest/gtest.h>

using namespace engine;

class HarnessTest : public ::testing::Test {
protected:
    void SetUp() override { Harness::resetAll(); }
    void TearDown() override { Harness::resetAll(); }
};

TEST_F(HarnessTest, ResetRunsModuleHooksAndClearsClock) {
    int resets = 0;
    addResetHook("probe", [&] { ++resets; });
    Harness::advance(2);
    Harness::resetAll();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Harness::now(), 0);
    // The first hook holds a reference to the local `resets`; replacing it here also keeps
    // TearDown's reset from running it after that local is gone.
    addResetHook("probe", [] {}); // replaced by name, not added twice
    Harness::resetAll();
    EXPECT_EQ(resets, 1);
}

TEST_F(HarnessTest, QueriesWalkInDrawOrderAndDumpReadsFields) {
    Scene* scene = Scene::create();
    scene->setName("Letter_Tracing");
    Node* back = Node::create();
    back->setName("pen");
    Node* front = Node::create();
    front->setName("overlay");
    front->setOpacity(254);
    // Added front first, so insertion order would fail: by z the walk gives pen (-1), the scene,
    // overlay (100), which puts the overlay at index 2.
    scene->addChild(front, 100, 7);
    scene->addChild(back, -1);
    Director::getInstance()->runWithScene(scene);
    Harness::advanceTo(0.5);
    EXPECT_EQ(Director::getInstance()->frameCount(), 30u);
    EXPECT_EQ(Harness::runningSceneName(), "Letter_Tracing");

    auto order = nodesInDrawOrder(runningRoot());
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], back); // z < 0 before the scene's own content
    EXPECT_EQ(findByTag(runningRoot(), 7), front);
    EXPECT_EQ(nodePath(front), "Letter_Tracing/overlay#7");

    addDumpExtension("probe", [](const Node* n, nlohmann::json& j) {
        if (n->getName() == "overlay") j["label"] = "hello";
    });
    nlohmann::json dump = dumpTree(runningRoot());
    ASSERT_EQ(dump.size(), 3u);
    EXPECT_EQ(dump[2]["name"], "overlay");
    EXPECT_EQ(dump[2]["opacity"], 254);
    EXPECT_EQ(dump[2]["z"], 100);
    EXPECT_EQ(dump[2]["depth"], 1);
    EXPECT_EQ(dump[2]["label"], "hello");
}
