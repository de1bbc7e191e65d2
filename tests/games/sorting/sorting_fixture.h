#pragma once
// A match-the-hint scene on the virtual clock with fixture content written into
// a temporary folder searched before the shipped assets; fixture pictures get
// exact sizes.

#include "tests/support/temp_folder.h"

#include "engine/base/types.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// One hint-fill item and one entry of a content file.
std::string hintItem(const std::string& name, int size = 100, int opacity = 255, const std::string& voice = "");
std::string hintEntry(const std::string& key, bool hintAction, const std::vector<std::string>& hints,
                      const std::vector<std::string>& options);

class SortingSceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void writeContent(const std::string& file, const std::string& entries);
    template <class T>
    T* run(engine::Scene* scene) {
        runScene(scene);
        return scene->getChildrenCount() ? dynamic_cast<T*>(scene->getChildren().front()) : nullptr;
    }
    // Press at `from`, move to `to` and lift there, now.
    static void dragNow(engine::Vec2 from, engine::Vec2 to);

    [[nodiscard]] static int effectCount(const std::string& file);
    [[nodiscard]] static int praiseCount();
    [[nodiscard]] static int wrongCount();
    [[nodiscard]] static bool logged(const std::string& text);

    testing_support::TempFolder folder{"lumakin-sorting"};

private:
    static void runScene(engine::Scene* scene);
};
