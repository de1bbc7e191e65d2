#pragma once
// A scene of this family opened through the scene registry, as the router
// opens it, on the virtual clock; a shipped content file can be swapped for a
// small one the test writes (as a session's --assets folder does).

#include "tests/support/temp_folder.h"

#include "engine/base/types.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_registry.h"
#include "engine/services/value/value.h"

#include <gtest/gtest.h>

#include <string>

class CardsSceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `root` as content file `name`, found before the shipped one.
    void useContent(const std::string& name, const engine::Value& root);
    // Opens `cls` through the scene registry with `args` and runs one frame;
    // the scene's layer (null when none).
    engine::Node* open(const std::string& cls, const engine::SceneArgs& args);
    template <class L>
    L* openAs(const std::string& cls, const engine::SceneArgs& args) {
        return dynamic_cast<L*>(open(cls, args));
    }

    // Down and up at `at` (design point), delivered at once.
    static void tapAt(engine::Vec2 at);
    // The middle of the node's box on the screen.
    [[nodiscard]] static engine::Vec2 centreOf(const engine::Node* node);
    [[nodiscard]] static int played(const std::string& file);
    // The file of the last effect started, "" when none.
    [[nodiscard]] static std::string lastPlayed();
    [[nodiscard]] static bool logged(const std::string& part);

    testing_support::TempFolder content{"lumakin-cards"};
};

// Entries of a flash-card sheet, for fixtures.
engine::Value cardPicture(const std::string& file, engine::Vec2 at, float scale, bool tappable = true,
                          const std::string& sound = "", int z = 2);
engine::Value cardLabel(const std::string& text, engine::Vec2 at, float scale, const std::string& sound = "",
                        engine::Color3B colour = {255, 255, 255});
engine::Value cardSheet(const std::vector<engine::Value>& objects, bool isAction = false);
