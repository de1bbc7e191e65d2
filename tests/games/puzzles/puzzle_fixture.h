#pragma once
// A puzzle scene on the virtual clock with fixture content: the content files
// are written into a temporary folder searched before the shipped assets, and
// fixture pictures get exact sizes.

#include "tests/support/temp_folder.h"

#include "engine/base/types.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// One jigsaw content entry: `image` cut into `pieces`, piece k's place and panel place.
[[nodiscard]] std::string jigsoEntry(const std::string& key, const std::string& image, int pieces,
                                     const std::vector<engine::Vec2>& targets, const std::vector<engine::Vec2>& panel);

// One memory-card game: GAME_TYPE `type` and PAIR_1.. of two image arrays each (no sound).
[[nodiscard]] std::string matchCardGame(const std::string& key, int type,
                                        const std::vector<std::pair<std::string, std::string>>& pairs);

class PuzzleSceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a content file `name` holding the plist dictionary body `body`.
    void writeContent(const std::string& name, const std::string& body);
    // Runs `scene` and returns its first child as a layer of type T.
    template <class T>
    T* run(engine::Scene* scene) {
        runScene(scene);
        return scene->getChildrenCount() ? dynamic_cast<T*>(scene->getChildren().front()) : nullptr;
    }

    [[nodiscard]] static int effectCount(const std::string& file);
    [[nodiscard]] static int praiseCount();
    [[nodiscard]] static int wrongCount();
    [[nodiscard]] static bool logged(const std::string& text);

    testing_support::TempFolder folder{"lumakin-puzzles"};

private:
    static void runScene(engine::Scene* scene);
};
